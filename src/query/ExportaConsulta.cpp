/*
 * Writes a table to a CSV file as a line of column names, a line per row and a closing total line.
 * Each cell is formatted by its column's type or position, and free text is quoted where needed.
 * Any failure is thrown before the commit succeeds, so an unfinished file never takes the target's
 * place.
 */
#include "ExportaConsulta.h"

#include "FormatoConsulta.h"

#include <QSaveFile>
#include <QStringList>
#include <stdexcept>

namespace {

// Inner quotes are doubled and the whole field is wrapped: a;"b" becomes "a;""b""". Text with
// blanks at either end is quoted too, so that they remain part of the field.
QString campoTexto(QString texto)
{
    if (texto.contains(QLatin1Char(';')) || texto.contains(QLatin1Char('"')) || texto.contains(QLatin1Char('\n')) ||
        texto.contains(QLatin1Char('\r')) || texto != texto.trimmed())
        texto = QLatin1Char('"') + texto.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return texto;
}

// Null is tested first, so a missing amount gives an empty field and not a zero.
QString campo(const QVariant &valor, mem::ColumnType tipo, bool data)
{
    if (valor.isNull())
        return {};
    if (tipo == mem::ColumnType::Float)
        return FormatoConsulta::decimal(valor.toDouble());
    if (data)
        return FormatoConsulta::data(valor.toString());
    return campoTexto(valor.toString());
}

[[noreturn]] void falha(const QString &caminho, const QString &motivo)
{
    throw std::runtime_error(
        QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, motivo).toStdString());
}

} // namespace

void ExportaConsultaCsv(const mem::MemTable &cds, double total, const QString &caminho)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        falha(caminho, arquivo.errorString());
    const QLatin1String fimLinha("\r\n");
    QStringList nomes;
    for (const mem::ColumnDef &c : cds.columns())
        nomes << c.name;
    QByteArray bloco = QByteArrayLiteral("\xEF\xBB\xBF") + (nomes.join(QLatin1Char(';')) + fimLinha).toUtf8();
    const int colunas = int(cds.columns().size());
    const int datae = cds.columnIndex(QStringLiteral("DATAE"));
    for (int r = 0; r < cds.rowCount(); ++r) {
        QStringList campos;
        for (int c = 0; c < colunas; ++c)
            campos << campo(cds.value(r, c), cds.columns()[size_t(c)].type, c == datae);
        bloco += (campos.join(QLatin1Char(';')) + fimLinha).toUtf8();
        // Written in pieces, so a whole year never sits twice in memory.
        if (bloco.size() > (1 << 20)) {
            // A short write counts as a failure, not only an error result.
            if (arquivo.write(bloco) != bloco.size())
                falha(caminho, arquivo.errorString());
            bloco.clear();
        }
    }
    // The line has as many fields as the table has columns, which must be at least two.
    QStringList ultima(colunas);
    ultima[colunas - 2] = QStringLiteral("TOTAL");
    ultima[colunas - 1] = FormatoConsulta::decimal(total);
    bloco += (ultima.join(QLatin1Char(';')) + fimLinha).toUtf8();
    if (arquivo.write(bloco) != bloco.size() || !arquivo.commit())
        falha(caminho, arquivo.errorString());
}
