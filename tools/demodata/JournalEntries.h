#pragma once

#include "DemoCatalog.h"
#include "JournalLine.h"

#include <vector>

// The accounting entries of the demo journal: which accounts a forecast, a collection, a commitment,
// a liquidation or a payment touches, and how an expense line carries its classification.
namespace demo {

// Entry types (IE). The revenue Quadros take the types up to 32; the expense Quadro leaves out 34.
namespace ie {
constexpr int forecast = 1;
constexpr int forecastChange = 2;
constexpr int collection = 3;
constexpr int deduction = 4;
constexpr int appropriation = 5;
constexpr int appropriationChange = 6;
constexpr int commitment = 7;
constexpr int cancellation = 8;
constexpr int liquidation = 9;
constexpr int payment = 10;
constexpr int carriedOver = 11;
constexpr int assets = 12;
constexpr int outsideRevenue = 33;
constexpr int outsideAll = 34;
} // namespace ie

// Accounts of the audit court's chart (PCASP).
namespace account {
inline const QString forecast = QStringLiteral("521110000");
inline const QString forecastDeduction = QStringLiteral("521120101");
inline const QString forecastIncrease = QStringLiteral("521210100");
inline const QString forecastDecrease = QStringLiteral("521210200");
inline const QString forecastTransfers = QStringLiteral("521210301");
inline const QString toCollect = QStringLiteral("621100000");
inline const QString collected = QStringLiteral("621200000");
inline const QString fundebDeduction = QStringLiteral("621320000");
inline const QString otherDeduction = QStringLiteral("621390000");
inline const QString appropriation = QStringLiteral("522110100");
inline const QString supplement = QStringLiteral("522120101");
inline const QString reallocation = QStringLiteral("522130100");
inline const QString cancelledAppropriation = QStringLiteral("522190100");
inline const QString creditAvailable = QStringLiteral("622110000");
inline const QString committed = QStringLiteral("622130100");
inline const QString liquidated = QStringLiteral("622130300");
inline const QString paid = QStringLiteral("622130400");
inline const QString carriedToLiquidate = QStringLiteral("853210000");
inline const QString carriedInLiquidation = QStringLiteral("853220000");
inline const QString carriedLiquidated = QStringLiteral("853230000");
inline const QString carriedPaid = QStringLiteral("853240000");
inline const QString bank = QStringLiteral("111111901");
inline const QString suppliers = QStringLiteral("213110100");
inline const QString payroll = QStringLiteral("211110101");
inline const QString taxRevenue = QStringLiteral("421120100");
inline const QString services = QStringLiteral("332310100");
} // namespace account

// How an expense line finds its function, subfunction, category and modality: through its budget
// line (FICHA_DES), its commitment (PKEMP) and, on some lines, the codes written on the line itself.
struct Classification
{
    const catalog::BudgetLine *budget = nullptr; // charged to; null for a carried-over one without it
    bool throughBudget = true;                   // FICHA_DES on the line
    bool onEntry = false;                        // CDFUNCAO, CDSUBFUNCAO, CDCATEC on the line
    int pkemp = 0;
    QString catec;                               // the commitment's detailed category
    catalog::Earmark earmark;
};

// An open commitment: what it still has to liquidate and to pay.
struct Commitment
{
    Classification classification;
    bool carriedOver = false; // from the year before (restos a pagar)
    qint64 toLiquidate = 0;
    qint64 toPay = 0;
};

// A DESPES row.
struct CommitmentRow
{
    int pkemp;
    QString cfproAnt;
    QString catec;
    QString catecAnt;
};

// The lines of one operation, the commitments it creates and what they leave open.
struct Event
{
    int day = 0; // index of its working day
    std::vector<JournalLine> lines;
    std::vector<CommitmentRow> rows;
    std::vector<Commitment> opened;

    void setDate(int dayIndex, const QDate &date);
    void setEntryType(int type);
};

namespace entries {

using catalog::BudgetLine;
using catalog::CarriedCommitment;
using catalog::Earmark;
using catalog::Revenue;

Event forecast(const QDate &date, const Revenue &revenue, const Earmark &earmark, qint64 cents);
Event fundebForecast(const QDate &date, const Revenue &revenue);
Event forecastChange(const QDate &date, const Revenue &revenue, const Earmark &earmark, const QString &balco,
                     qint64 cents);
Event collection(const QDate &date, const Revenue &revenue, const Earmark &earmark, qint64 cents,
                 bool withCounterpart);
Event deduction(const QDate &date, const Revenue &revenue, const Earmark &earmark, qint64 cents);

Event appropriation(const QDate &date, const BudgetLine &budget, bool onEntry);
Event appropriationChange(const QDate &date, const BudgetLine &budget, const QString &balco, qint64 cents);
// The commitment's DESPES row comes with it.
Event commitment(const QDate &date, const Classification &classification, qint64 cents, bool withCounterpart);
// Committed, 80% liquidated and 60% paid on the same day, as payroll and utility bills are.
Event commitmentFlow(const QDate &date, const Classification &classification, qint64 cents);
Event liquidation(const QDate &date, const Commitment &commitment, qint64 cents);
Event payment(const QDate &date, const Commitment &commitment, qint64 cents);
Event cancellation(const QDate &date, const Commitment &commitment, qint64 cents);

// A commitment of the year before with its DESPES row; `movedLater` and `paidLater` stay reserved for
// the entries that will move them.
Event carriedInscription(const QDate &date, const CarriedCommitment &carried, const Classification &classification,
                         qint64 movedLater, qint64 paidLater);
Event carriedIntoLiquidation(const QDate &date, const Commitment &commitment, qint64 cents);

// Entries of the balance sheet and of the income statement, outside every Quadro.
Event revenueInBank(const QDate &date, const Revenue &revenue, qint64 cents);
Event supplierPaid(const QDate &date, qint64 cents);
Event payrollAccrued(const QDate &date, qint64 cents);

} // namespace entries
} // namespace demo
