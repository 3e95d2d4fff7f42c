#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Values that several forms of the quadros command take. Each gives nothing, with the user's
// message in `erro`, when the text is not valid.

// A date "DD/MM/AAAA" given to `opcao`.
std::optional<QDate> DataDaOpcao(const QString &opcao, const QString &valor, QString &erro);
// "csv" or "json".
std::optional<QString> FormatoDaOpcao(const QString &valor, QString &erro);
