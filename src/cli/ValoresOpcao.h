#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Values that several forms of the quadros command take. Each gives nothing, with the user's
// message in `erro`, when the text is not valid.

// A date "DD/MM/AAAA" given to `opcao`.
std::optional<QDate> DataDaOpcao(const QString &opcao, const QString &valor, QString &erro);
// What is left after a form's own options: --formato ("csv" or "json") and --config, which every
// form takes, into `formato` and `config`; any other option is refused. False, with the message in
// `erro`, for an unknown option or a format that is not valid.
bool OpcaoComum(const QString &opcao, const QString &valor, QString &formato, QString &config, QString &erro);
