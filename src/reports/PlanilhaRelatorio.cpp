/*
 * Builds the heading texts of a spreadsheet, taking the fixed ones from the Quadro's
 * DiferencasQuadro record.
 */
#include "PlanilhaRelatorio.h"

#include "DiferencasQuadro.h"

#include <stdexcept>

QString TextoPeriodo(const QString &dataIniText, const QString &dataFimText)
{
    return QStringLiteral("Período: ") + dataIniText + QStringLiteral("  até  ") + dataFimText;
}

CabecalhoPlanilha CabecalhoPlanilhaQuadro(int quadro, const RegistroCliente &cliente, const QString &periodo,
                                          int escala)
{
    const DiferencasQuadro *diferencas = DiferencasDoQuadro(quadro);
    // An unknown number throws before the record is read.
    if (!diferencas)
        throw std::invalid_argument("quadro inexistente: " + std::to_string(quadro));
    const MolduraQuadro &moldura = diferencas->moldura;
    // Only a scale of 1 gives R$ 1; other values give R$ 1000.
    return {cliente.CLNT1, moldura.anexo, moldura.titulo.linhas.front().texto, periodo,
            escala == 1 ? QStringLiteral("R$ 1") : QStringLiteral("R$ 1000")};
}
