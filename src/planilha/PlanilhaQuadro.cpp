/*
 * Joins layouts, row assembly and file writing for one Quadro. Every sheet is assembled before the
 * file is touched, so a missing field throws with nothing written.
 */
#include "PlanilhaQuadro.h"

#include "EscritaXlsx.h"
#include "FolhasQuadro.h"

#include <stdexcept>

void GravaPlanilhaQuadro(const QString &arquivo, const CabecalhoPlanilha &cabecalho, int quadro,
                         const std::vector<const mem::MemTable *> &tabelas)
{
    const std::vector<FolhaQuadro> &folhas = FolhasDoQuadro(quadro);
    // Layouts and tables are matched by position, so their counts must agree; an unknown Quadro
    // has no layouts and ends here too.
    if (folhas.empty() || folhas.size() != tabelas.size())
        throw std::invalid_argument("tabelas do quadro " + std::to_string(quadro) + " incompletas");
    std::vector<FolhaMontada> montadas;
    for (size_t i = 0; i < folhas.size(); ++i)
        montadas.push_back(MontaFolha(folhas[i], *tabelas[i]));
    const QStringList linhas = {cabecalho.entidade, cabecalho.anexo + QStringLiteral(" - ") + cabecalho.titulo,
                                cabecalho.periodo, QStringLiteral("Valores em ") + cabecalho.unidade};
    EscreveXlsx(arquivo, linhas, montadas);
}
