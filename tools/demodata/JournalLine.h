#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace demo {

// One line of the audit court's journal CONDIA_TCE, named after its columns. Empty texts and
// empty optionals are stored as NULL; amounts are counts of cents.
struct JournalLine
{
    QString balco;
    QString codre;
    QDate datae;
    int ie = 0;
    std::optional<qint64> debit;
    std::optional<qint64> credi;
    QString fongrupo;
    QString vingrupo;
    QString vincodigo;
    QString cdfuncao;
    QString cdsubfuncao;
    QString cdcatec;
    std::optional<int> fichaDes;
    std::optional<int> pkemp;
};

} // namespace demo
