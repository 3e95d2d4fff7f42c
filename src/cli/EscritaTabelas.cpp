#include "EscritaTabelas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonValue valorJson(const QVariant &v, mem::ColumnType tipo)
{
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
    return QJsonValue(v.toString());
}

QString campoCsv(const QVariant &v, mem::ColumnType tipo)
{
    if (v.isNull())
        return {};
    if (tipo == mem::ColumnType::Money)
        return Dinheiro::deValor(v).texto();
    QString texto = v.toString();
    if (tipo == mem::ColumnType::Text &&
        (texto.contains(QLatin1Char(',')) || texto.contains(QLatin1Char('"')) || texto.contains(QLatin1Char('\n')) ||
         texto.contains(QLatin1Char('\r')) || texto != texto.trimmed()))
        texto = QLatin1Char('"') + texto.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return texto;
}

} // namespace

QByteArray tabelasEmJson(const std::vector<TabelaNomeada> &tabelas)
{
    return QJsonDocument(tabelasEmObjetoJson(tabelas)).toJson(QJsonDocument::Indented);
}

QJsonObject tabelasEmObjetoJson(const std::vector<TabelaNomeada> &tabelas)
{
    QJsonObject todas;
    for (const auto &[nome, tabela] : tabelas) {
        QJsonArray colunas;
        for (const mem::ColumnDef &c : tabela->columns())
            colunas.append(c.name);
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
    QStringList linhas;
    for (const auto &[nome, tabela] : tabelas) {
        if (!linhas.isEmpty())
            linhas << QString();
        linhas << nome;
        QStringList colunas;
        for (const mem::ColumnDef &c : tabela->columns())
            colunas << c.name;
        linhas << colunas.join(QLatin1Char(','));
        for (int r = 0; r < tabela->rowCount(); ++r) {
            QStringList campos;
            for (int c = 0; c < int(tabela->columns().size()); ++c)
                campos << campoCsv(tabela->value(r, c), tabela->columns()[size_t(c)].type);
            linhas << campos.join(QLatin1Char(','));
        }
    }
    return (linhas.join(QStringLiteral("\n")) + QLatin1Char('\n')).toUtf8();
}

QByteArray tabelasNoFormato(const QString &formato, const std::vector<TabelaNomeada> &tabelas)
{
    return formato == QLatin1String("json") ? tabelasEmJson(tabelas) : tabelasEmCsv(tabelas);
}
