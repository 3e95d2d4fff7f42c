#include "ExportaConsulta.h"

#include "CdsConsulta.h"
#include "FormatoConsulta.h"
#include "WholeSaveFile.h"

#include <QStringList>
#include <stdexcept>

namespace {

QString campoTexto(QString texto)
{
    if (texto.contains(QLatin1Char(';')) || texto.contains(QLatin1Char('"')) || texto.contains(QLatin1Char('\n')) ||
        texto.contains(QLatin1Char('\r')) || texto != texto.trimmed())
        texto = QLatin1Char('"') + texto.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return texto;
}

QString campo(const QVariant &valor, int coluna)
{
    if (valor.isNull())
        return {};
    switch (coluna) {
    case CdsConsulta::EMPENHADO:
        return FormatoConsulta::decimal(valor.toDouble());
    case CdsConsulta::DATAE:
        return FormatoConsulta::data(valor.toString());
    default:
        return campoTexto(valor.toString());
    }
}

[[noreturn]] void falha(const QString &caminho, const QString &motivo)
{
    throw std::runtime_error(
        QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, motivo).toStdString());
}

} // namespace

void ExportaConsultaCsv(const mem::MemTable &cds, double total, const QString &caminho)
{
    rpt::WholeSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        falha(caminho, arquivo.errorString());
    const QLatin1String fimLinha("\r\n");
    QStringList nomes;
    for (const mem::ColumnDef &c : cds.columns())
        nomes << c.name;
    QByteArray bloco = QByteArrayLiteral("\xEF\xBB\xBF") + (nomes.join(QLatin1Char(';')) + fimLinha).toUtf8();
    const int colunas = int(cds.columns().size());
    for (int r = 0; r < cds.rowCount(); ++r) {
        QStringList campos;
        for (int c = 0; c < colunas; ++c)
            campos << campo(cds.value(r, c), c);
        bloco += (campos.join(QLatin1Char(';')) + fimLinha).toUtf8();
        // Written in pieces, so a whole year never sits twice in memory.
        if (bloco.size() > (1 << 20)) {
            if (arquivo.write(bloco) != bloco.size())
                falha(caminho, arquivo.errorString());
            bloco.clear();
        }
    }
    QStringList ultima(colunas);
    ultima[CdsConsulta::NOME] = QStringLiteral("TOTAL");
    ultima[CdsConsulta::EMPENHADO] = FormatoConsulta::decimal(total);
    bloco += (ultima.join(QLatin1Char(';')) + fimLinha).toUtf8();
    // A full disk may take part of a block without an error: only a file that got every byte
    // replaces the target.
    if (arquivo.write(bloco) != bloco.size() || !arquivo.commitWhole())
        falha(caminho, arquivo.errorString());
}
