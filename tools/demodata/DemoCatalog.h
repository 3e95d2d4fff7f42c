#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The fixed reference data of the demo municipality: revenue codes, source groups, earmarks,
// subfunctions, economic categories and budget lines. The journal generator draws its lines from it
// and the reference tables are written from it, so names and codes always agree.
namespace demo::catalog {

// Source group, earmark group and earmark code carried by a journal line (empty: NULL).
struct Earmark
{
    QString fongrupo;
    QString vingrupo;
    QString vincodigo;
};

struct RevenueShare
{
    Earmark earmark;
    int percent;
};

struct Revenue
{
    QString code;           // journal code, digits only
    QString name;
    qint64 annualCents;     // initial forecast of the year
    int collectionWeight;   // how often it is collected, relative to the others
    bool fundeb;            // every collection has 20% deducted for the education fund
    std::vector<RevenueShare> shares;
};

// A budget line of the expense budget (a DESDIS row) and the shape of its commitments.
struct BudgetLine
{
    int ficha;
    QString funcao;
    QString subfuncao;
    QString catec;
    QString modalidade;
    QString programa;       // "10.301.0010.2001": function, subfunction, program, action
    Earmark earmark;
    qint64 annualCents;     // initial appropriation
    QStringList commitmentCategories; // detailed categories its commitments carry (DESPES.CATEC)
};

// A commitment of the year before, still to be settled (restos a pagar).
struct CarriedCommitment
{
    QString cfproAnt;
    QString catecAnt;
    std::optional<int> ficha; // the current budget line it is charged to, when there is one
    Earmark earmark;
    qint64 unprocessedCents;  // not yet liquidated at the turn of the year
    qint64 processedCents;    // liquidated, not yet paid
};

struct CodeName
{
    QString code;
    QString name;
};

struct EarmarkName
{
    QString vingrupo;
    QString vincodigo;
    QString name;
};

// A RECTAB row: the code with separators, its name and a left-over CODRENUMERO (empty: NULL).
struct RevenueTableRow
{
    QString codre;
    QString nomre;
    QString codrenumero;
};

const std::vector<Revenue> &revenues();
const std::vector<BudgetLine> &budgetLines();
const std::vector<CarriedCommitment> &carriedCommitments();
const std::vector<CodeName> &sourceGroups();
const std::vector<EarmarkName> &earmarks();
const std::vector<CodeName> &subfunctions();
const std::vector<CodeName> &categories();
std::vector<RevenueTableRow> revenueTable();

// "11180111" -> "1118.01.11.00": the separated form RECTAB keeps.
QString separatedRevenueCode(const QString &digits);

} // namespace demo::catalog
