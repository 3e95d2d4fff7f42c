#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Values that several forms of the quadros command take. Each gives nothing, with the user's
// message in `erro`, when the text is not valid.

// A date "DD/MM/AAAA" given to `opcao`.
std::optional<QDate> DataDaOpcao(const QString &opcao, const QString &valor, QString &erro);
// What is left after a form's own options: --formato ("csv" or "json") and --config, which every
// form takes, into `formato` and `config`; any other option is refused. False, with the message in
// `erro`, for an unknown option or a format that is not valid.
bool OpcaoComum(const QString &opcao, const QString &valor, QString &formato, QString &config, QString &erro);

// Reads `argumentos` as pairs "--opcao valor", handing each to `trata` (false, with the message
// in `erro`, ends the reading). False, with the message in `erro`, for an option without its value
// or a stray argument.
bool PercorreOpcoes(const QStringList &argumentos, QString &erro,
                    const std::function<bool(const QString &opcao, const QString &valor)> &trata);
