/*
 * Writes tables held in memory as one JSON document or as CSV text, walking rows and columns by
 * index. Each cell is converted by the type its column declares, not by what the variant holds.
 * Both formats build the whole output in memory before returning it as UTF-8. The table pointers
 * are borrowed and must not be null.
 */
#include "EscritaTabelas.h"

#include "LinhaCsv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonValue valorJson(const QVariant &v, mem::ColumnType tipo)
{
    // Tested before the conversions, which would turn a null number into 0.
    if (v.isNull())
        return QJsonValue::Null;
    switch (tipo) {
    case mem::ColumnType::Integer:
        return QJsonValue(v.toLongLong());
    case mem::ColumnType::Money:
        // The double nearest to an amount of cents writes back as its exact decimal (1226.67).
        return QJsonValue(Dinheiro::deValor(v).paraDouble());
    case mem::ColumnType::Text:
        break;
    }
    // Text columns end up here, after the switch.
    return QJsonValue(v.toString());
}

QString campoCsv(const QVariant &v, mem::ColumnType tipo)
{
    if (v.isNull())
        return {};
    // Amounts go through Dinheiro's own text and not through a double.
    return tipo == mem::ColumnType::Money ? Dinheiro::deValor(v).texto() : v.toString();
}

} // namespace

QByteArray tabelasEmJson(const std::vector<TabelaNomeada> &tabelas)
{
    return QJsonDocument(tabelasEmObjetoJson(tabelas)).toJson(QJsonDocument::Indented);
}

QJsonObject tabelasEmObjetoJson(const std::vector<TabelaNomeada> &tabelas)
{
    // A JSON object keeps its members sorted by name, so the order of `tabelas` is lost here, and
    // a repeated name would replace the earlier table. The CSV keeps both the order and the
    // repeats.
    QJsonObject todas;
    for (const auto &[nome, tabela] : tabelas) {
        QJsonArray colunas;
        for (const mem::ColumnDef &c : tabela->columns())
            colunas.append(c.name);
        // Rows are arrays without column names; a cell is matched to its column by position alone,
        // so both loops must follow columns().
        QJsonArray linhas;
        for (int r = 0; r < tabela->rowCount(); ++r) {
            QJsonArray linha;
            for (int c = 0; c < int(tabela->columns().size()); ++c)
                linha.append(valorJson(tabela->value(r, c), tabela->columns()[size_t(c)].type));
            linhas.append(linha);
        }
        todas.insert(nome, QJsonObject{{QStringLiteral("columns"), colunas}, {QStringLiteral("rows"), linhas}});
    }
    return QJsonObject{{QStringLiteral("tables"), todas}};
}

QByteArray tabelasEmCsv(const std::vector<TabelaNomeada> &tabelas)
{
    QString texto;
    for (const auto &[nome, tabela] : tabelas) {
        // Puts an empty line between two tables, and none before the first.
        if (!texto.isEmpty())
            texto += QLatin1String(kCsvDoComando.fimDeLinha);
        texto += LinhaCsv({nome}, kCsvDoComando);
        QStringList colunas;
        for (const mem::ColumnDef &c : tabela->columns())
            colunas << c.name;
        texto += LinhaCsv(colunas, kCsvDoComando);
        for (int r = 0; r < tabela->rowCount(); ++r) {
            // A null still adds an empty field, which keeps the later fields under their headings.
            QStringList campos;
            for (int c = 0; c < int(tabela->columns().size()); ++c)
                campos << campoCsv(tabela->value(r, c), tabela->columns()[size_t(c)].type);
            texto += LinhaCsv(campos, kCsvDoComando);
        }
    }
    return texto.toUtf8();
}

QByteArray tabelasNoFormato(const QString &formato, const std::vector<TabelaNomeada> &tabelas)
{
    return formato == QLatin1String("json") ? tabelasEmJson(tabelas) : tabelasEmCsv(tabelas);
}
