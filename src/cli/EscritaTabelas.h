#pragma once

#include "MemTable.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <utility>
#include <vector>

using TabelaNomeada = std::pair<QString, const mem::MemTable *>;

// {"tables": {"cdsQ1": {"columns": [...], "rows": [[...], ...]}}}: rows in the table's current
// order, amounts as numbers as stored, null as null.
QByteArray tabelasEmJson(const std::vector<TabelaNomeada> &tabelas);
// The same document as an object, for outputs that add their own members beside "tables".
QJsonObject tabelasEmObjetoJson(const std::vector<TabelaNomeada> &tabelas);

// One table after another, each headed by its name, then its column names; fields separated by
// commas, texts quoted when they need it, numbers as stored with a decimal point, null as nothing.
QByteArray tabelasEmCsv(const std::vector<TabelaNomeada> &tabelas);

// The tables as `formato` asks: "json" as tabelasEmJson, anything else as tabelasEmCsv.
QByteArray tabelasNoFormato(const QString &formato, const std::vector<TabelaNomeada> &tabelas);
