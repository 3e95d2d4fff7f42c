#include "JournalGenerator.h"

#include "BatchInsert.h"
#include "DemoCatalog.h"
#include "JournalWriter.h"
#include "SeededRandom.h"

#include <algorithm>
#include <array>

namespace demo {
namespace {

using catalog::BudgetLine;
using catalog::CarriedCommitment;
using catalog::Earmark;
using catalog::Revenue;
using catalog::RevenueShare;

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

// Accounts of the audit court's chart (PCASP) that the lines are posted to.
namespace account {
const QString forecast = QStringLiteral("521110000");
const QString forecastDeduction = QStringLiteral("521120101");
const QString forecastIncrease = QStringLiteral("521210100");
const QString forecastDecrease = QStringLiteral("521210200");
const QString forecastTransfers = QStringLiteral("521210301");
const QString toCollect = QStringLiteral("621100000");
const QString collected = QStringLiteral("621200000");
const QString fundebDeduction = QStringLiteral("621320000");
const QString otherDeduction = QStringLiteral("621390000");
const QString appropriation = QStringLiteral("522110100");
const QString supplement = QStringLiteral("522120101");
const QString reallocation = QStringLiteral("522130100");
const QString cancelledAppropriation = QStringLiteral("522190100");
const QString creditAvailable = QStringLiteral("622110000");
const QString committed = QStringLiteral("622130100");
const QString liquidated = QStringLiteral("622130300");
const QString paid = QStringLiteral("622130400");
const QString carriedToLiquidate = QStringLiteral("853210000");
const QString carriedInLiquidation = QStringLiteral("853220000");
const QString carriedLiquidated = QStringLiteral("853230000");
const QString carriedPaid = QStringLiteral("853240000");
const QString bank = QStringLiteral("111111901");
const QString suppliers = QStringLiteral("213110100");
const QString payroll = QStringLiteral("211110101");
const QString taxRevenue = QStringLiteral("421120100");
const QString services = QStringLiteral("332310100");
} // namespace account

enum class Kind { Collection, Restitution, ForecastChange, AppropriationChange, Commitment, Liquidation, Payment,
                  Cancellation, Assets };

struct KindMix
{
    Kind kind;
    std::int64_t weight;
    double linesPerEvent; // on average, to scale amounts to the number of events expected
};

constexpr std::array<KindMix, 9> kindMix = {{
    {Kind::Collection, 40, 1.9},
    {Kind::Restitution, 1, 1.0},
    {Kind::ForecastChange, 1, 1.0},
    {Kind::AppropriationChange, 2, 1.0},
    {Kind::Commitment, 12, 1.5},
    {Kind::Liquidation, 12, 2.0},
    {Kind::Payment, 11, 2.0},
    {Kind::Cancellation, 1, 2.0},
    {Kind::Assets, 8, 2.0},
}};

// Working days of the year: Monday to Friday, without New Year's Day and Christmas.
std::vector<QDate> workingDays(int ano)
{
    std::vector<QDate> days;
    for (QDate day(ano, 1, 1); day.year() == ano; day = day.addDays(1)) {
        const bool holiday = (day.month() == 1 && day.day() == 1) || (day.month() == 12 && day.day() == 25);
        if (day.dayOfWeek() <= 5 && !holiday)
            days.push_back(day);
    }
    return days;
}

void setDebit(JournalLine &line, qint64 cents)
{
    line.debit = cents;
    line.credi = 0;
}

void setCredit(JournalLine &line, qint64 cents)
{
    line.debit = 0;
    line.credi = cents;
}

const BudgetLine &budgetLine(int ficha)
{
    return *std::find_if(catalog::budgetLines().begin(), catalog::budgetLines().end(),
                         [ficha](const BudgetLine &line) { return line.ficha == ficha; });
}

const Revenue &revenue(const char *code)
{
    return *std::find_if(catalog::revenues().begin(), catalog::revenues().end(),
                         [code](const Revenue &r) { return r.code == QLatin1String(code); });
}

// How an expense line finds its function, subfunction, category and modality: through its budget
// line (FICHA_DES), its commitment (PKEMP) and, on some lines, the codes written on the line itself.
struct Classification
{
    const BudgetLine *budget = nullptr; // charged to; null for a commitment of the year before without one
    bool throughBudget = true;          // FICHA_DES on the line
    bool onEntry = false;
    int pkemp = 0;
    QString catec;
    Earmark earmark;
};

struct Commitment
{
    Classification classification;
    bool carriedOver = false;
    qint64 toLiquidate = 0;
    qint64 toPay = 0;
    bool awaitingPayment = false;
};

struct CommitmentRow
{
    int pkemp;
    QString cfproAnt;
    QString catec;
    QString catecAnt;
};

struct Event
{
    int day = 0;
    std::vector<JournalLine> lines;
    std::vector<CommitmentRow> rows;
    std::vector<Commitment> opened; // what is left of its commitments for the later entries
};

} // namespace

class JournalGenerator::Plan
{
public:
    Plan(int ano, std::uint64_t seed);

    qint64 coveringLines() const;
    JournalSummary write(fb::Transaction &transaction, qint64 lines);

private:
    // Lines
    JournalLine line(const QString &balco, int day, int type) const;
    JournalLine revenueLine(const QString &balco, int day, int type, const Revenue &revenue, const Earmark &earmark) const;
    JournalLine expenseLine(const QString &balco, int day, int type, const Classification &classification) const;

    // Events of both the fixed list and the random part
    Event forecast(const Revenue &revenue, const RevenueShare &share) const;
    Event fundebForecast(const Revenue &revenue) const;
    Event appropriation(const BudgetLine &budget) const;
    Event carriedInscription(const CarriedCommitment &carried, qint64 movedLater, qint64 paidLater);
    Event carriedIntoLiquidation(int day, const Commitment &commitment, qint64 cents) const;
    Event collection(int day, const Revenue &revenue, const Earmark &earmark, qint64 cents, bool withCounterpart) const;
    Event deduction(int day, const Revenue &revenue, const Earmark &earmark, qint64 cents) const;
    Event forecastChange(int day, const Revenue &revenue, const Earmark &earmark, const QString &balco, qint64 cents) const;
    Event appropriationChange(int day, const BudgetLine &budget, const QString &balco, qint64 cents) const;
    Event commitment(int day, const Classification &classification, qint64 cents, bool withCounterpart) const;
    Event commitmentFlow(int day, const Classification &classification, qint64 cents) const;
    Event liquidation(int day, const Commitment &commitment, qint64 cents) const;
    Event payment(int day, const Commitment &commitment, qint64 cents) const;
    Event cancellation(int day, const Commitment &commitment, qint64 cents) const;
    Event assets(int day);
    Event revenueInBank(int day, const Revenue &revenue, qint64 cents) const;
    CommitmentRow commitmentRow(const Classification &classification) const;
    Classification classification(const BudgetLine &budget, const QString &catec, int mode);

    // The fixed list
    void planCoverage();
    std::vector<Event> coverageSpread();

    // The random part
    void scaleTo(qint64 randomLines);
    Event randomEvent(int day);
    Event randomCollection(int day);
    Event settle(int day, std::vector<int> &pool, Kind kind);
    qint64 vary(qint64 cents);
    qint64 share(qint64 cents, int lowPercent, int highPercent);
    void open(const Commitment &commitment);

    void post(const Event &event, qint64 &allowance, JournalWriter &journal, BatchInsert &commitments,
              JournalSummary &summary);

    SeededRandom m_random;
    std::vector<QDate> m_days;
    std::vector<Event> m_coverage;
    int m_nextPkemp = 1;

    std::vector<Commitment> m_commitments;
    std::vector<int> m_toLiquidate; // indexes into m_commitments
    std::vector<int> m_toPay;

    WeightedChoice m_kinds;
    WeightedChoice m_revenues;
    std::vector<WeightedChoice> m_shares;
    WeightedChoice m_budgets;
    std::vector<double> m_expectedCollections; // per revenue, in the random part
    std::vector<double> m_expectedCommitments; // per budget line, in the random part
};

namespace {

std::vector<std::int64_t> kindWeights()
{
    std::vector<std::int64_t> weights;
    for (const KindMix &mix : kindMix)
        weights.push_back(mix.weight);
    return weights;
}

std::vector<std::int64_t> revenueWeights()
{
    std::vector<std::int64_t> weights;
    for (const Revenue &revenue : catalog::revenues())
        weights.push_back(revenue.collectionWeight);
    return weights;
}

std::vector<std::int64_t> shareWeights(const Revenue &revenue)
{
    std::vector<std::int64_t> weights;
    for (const RevenueShare &share : revenue.shares)
        weights.push_back(share.percent);
    return weights;
}

// Larger budget lines see more commitments: one more in the draw for every R$ 1 million.
std::int64_t budgetWeight(const BudgetLine &line)
{
    return 1 + line.annualCents / 100'000'000;
}

std::vector<std::int64_t> budgetWeights()
{
    std::vector<std::int64_t> weights;
    for (const BudgetLine &line : catalog::budgetLines())
        weights.push_back(budgetWeight(line));
    return weights;
}

std::vector<WeightedChoice> sharesOfEveryRevenue()
{
    std::vector<WeightedChoice> choices;
    for (const Revenue &revenue : catalog::revenues())
        choices.emplace_back(shareWeights(revenue));
    return choices;
}

} // namespace

JournalGenerator::Plan::Plan(int ano, std::uint64_t seed)
    : m_random(seed), m_days(workingDays(ano)), m_kinds(kindWeights()), m_revenues(revenueWeights()),
      m_shares(sharesOfEveryRevenue()), m_budgets(budgetWeights())
{
    planCoverage();
}

qint64 JournalGenerator::Plan::coveringLines() const
{
    qint64 lines = 0;
    for (const Event &event : m_coverage)
        lines += qint64(event.lines.size());
    return lines;
}

// ---------------------------------------------------------------------------------------------- lines

JournalLine JournalGenerator::Plan::line(const QString &balco, int day, int type) const
{
    JournalLine line;
    line.balco = balco;
    line.datae = m_days[size_t(day)];
    line.ie = type;
    return line;
}

JournalLine JournalGenerator::Plan::revenueLine(const QString &balco, int day, int type, const Revenue &revenue,
                                                const Earmark &earmark) const
{
    JournalLine result = line(balco, day, type);
    result.codre = revenue.code;
    result.fongrupo = earmark.fongrupo;
    result.vingrupo = earmark.vingrupo;
    result.vincodigo = earmark.vincodigo;
    return result;
}

JournalLine JournalGenerator::Plan::expenseLine(const QString &balco, int day, int type,
                                                const Classification &classification) const
{
    JournalLine result = line(balco, day, type);
    result.fongrupo = classification.earmark.fongrupo;
    result.vingrupo = classification.earmark.vingrupo;
    result.vincodigo = classification.earmark.vincodigo;
    if (classification.budget && classification.throughBudget)
        result.fichaDes = classification.budget->ficha;
    if (classification.pkemp)
        result.pkemp = classification.pkemp;
    if (classification.onEntry && classification.budget) {
        result.cdfuncao = classification.budget->funcao;
        result.cdsubfuncao = classification.budget->subfuncao;
        result.cdcatec = classification.catec.isEmpty() ? classification.budget->catec : classification.catec;
    }
    return result;
}

// --------------------------------------------------------------------------------------------- events

Event JournalGenerator::Plan::forecast(const Revenue &revenue, const RevenueShare &share) const
{
    JournalLine line = revenueLine(account::forecast, 0, ie::forecast, revenue, share.earmark);
    setDebit(line, revenue.annualCents * share.percent / 100);
    return {0, {line}, {}, {}};
}

Event JournalGenerator::Plan::fundebForecast(const Revenue &revenue) const
{
    JournalLine line = revenueLine(account::forecastDeduction, 0, ie::forecast, revenue, revenue.shares.front().earmark);
    setCredit(line, revenue.annualCents / 5);
    return {0, {line}, {}, {}};
}

Event JournalGenerator::Plan::appropriation(const BudgetLine &budget) const
{
    Classification onBudget;
    onBudget.budget = &budget;
    onBudget.onEntry = budget.ficha % 3 == 0;
    onBudget.earmark = budget.earmark;
    JournalLine line = expenseLine(account::appropriation, 0, ie::appropriation, onBudget);
    setDebit(line, budget.annualCents);
    return {0, {line}, {}, {}};
}

// What the fixed list moves later is kept out of the random entries' reach.
Event JournalGenerator::Plan::carriedInscription(const CarriedCommitment &carried, qint64 movedLater,
                                                 qint64 paidLater)
{
    Commitment commitment;
    commitment.carriedOver = true;
    commitment.classification.budget = carried.ficha ? &budgetLine(*carried.ficha) : nullptr;
    commitment.classification.pkemp = m_nextPkemp++;
    commitment.classification.earmark = carried.earmark;
    commitment.toLiquidate = carried.unprocessedCents - movedLater;
    commitment.toPay = carried.processedCents - paidLater;

    Event event;
    event.rows.push_back({commitment.classification.pkemp, carried.cfproAnt, QString(), carried.catecAnt});
    JournalLine unprocessed = expenseLine(account::carriedToLiquidate, 0, ie::carriedOver, commitment.classification);
    setCredit(unprocessed, carried.unprocessedCents);
    JournalLine processed = expenseLine(account::carriedLiquidated, 0, ie::carriedOver, commitment.classification);
    setCredit(processed, carried.processedCents);
    event.lines = {unprocessed, processed};
    event.opened.push_back(commitment);
    return event;
}

Event JournalGenerator::Plan::collection(int day, const Revenue &revenue, const Earmark &earmark, qint64 cents,
                                         bool withCounterpart) const
{
    Event event{day, {}, {}, {}};
    JournalLine collected = revenueLine(account::collected, day, ie::collection, revenue, earmark);
    setCredit(collected, cents);
    event.lines.push_back(collected);
    if (withCounterpart) {
        JournalLine toCollect = revenueLine(account::toCollect, day, ie::collection, revenue, earmark);
        setDebit(toCollect, cents);
        event.lines.push_back(toCollect);
    }
    if (revenue.fundeb) {
        JournalLine fundeb = revenueLine(account::fundebDeduction, day, ie::deduction, revenue, earmark);
        setCredit(fundeb, cents / 5);
        event.lines.push_back(fundeb);
    }
    return event;
}

Event JournalGenerator::Plan::deduction(int day, const Revenue &revenue, const Earmark &earmark, qint64 cents) const
{
    JournalLine line = revenueLine(account::otherDeduction, day, ie::deduction, revenue, earmark);
    setCredit(line, cents);
    return {day, {line}, {}, {}};
}

Event JournalGenerator::Plan::forecastChange(int day, const Revenue &revenue, const Earmark &earmark,
                                             const QString &balco, qint64 cents) const
{
    JournalLine line = revenueLine(balco, day, ie::forecastChange, revenue, earmark);
    if (balco == account::forecastDecrease)
        setCredit(line, cents);
    else
        setDebit(line, cents);
    return {day, {line}, {}, {}};
}

Event JournalGenerator::Plan::appropriationChange(int day, const BudgetLine &budget, const QString &balco,
                                                  qint64 cents) const
{
    Classification onBudget;
    onBudget.budget = &budget;
    onBudget.earmark = budget.earmark;
    JournalLine line = expenseLine(balco, day, ie::appropriationChange, onBudget);
    if (balco == account::cancelledAppropriation)
        setCredit(line, cents);
    else
        setDebit(line, cents);
    return {day, {line}, {}, {}};
}

CommitmentRow JournalGenerator::Plan::commitmentRow(const Classification &classification) const
{
    return {classification.pkemp, classification.budget->programa, classification.catec, QString()};
}

// Mode 0: through the budget line only; 1: the codes also on the line; 2: through the commitment
// only (no budget line, hence no modality).
Classification JournalGenerator::Plan::classification(const BudgetLine &budget, const QString &catec, int mode)
{
    Classification result;
    result.budget = &budget;
    result.throughBudget = mode != 2;
    result.onEntry = mode == 1;
    result.pkemp = m_nextPkemp++;
    result.catec = catec;
    result.earmark = budget.earmark;
    return result;
}

Event JournalGenerator::Plan::commitment(int day, const Classification &classification, qint64 cents,
                                         bool withCounterpart) const
{
    Event event{day, {}, {}, {}};
    JournalLine committed = expenseLine(account::committed, day, ie::commitment, classification);
    setCredit(committed, cents);
    event.lines.push_back(committed);
    if (withCounterpart) {
        JournalLine available = expenseLine(account::creditAvailable, day, ie::commitment, classification);
        setDebit(available, cents);
        event.lines.push_back(available);
    }
    Commitment open;
    open.classification = classification;
    open.toLiquidate = cents;
    event.opened.push_back(open);
    return event;
}

// Committed, 80% liquidated and 60% paid on the same day, as payroll and utility bills are.
Event JournalGenerator::Plan::commitmentFlow(int day, const Classification &classification, qint64 cents) const
{
    const qint64 liquidatedCents = cents * 80 / 100;
    const qint64 paidCents = cents * 60 / 100;
    Event event{day, {}, {}, {}};
    JournalLine committed = expenseLine(account::committed, day, ie::commitment, classification);
    setCredit(committed, cents);
    JournalLine leavingCommitted = expenseLine(account::committed, day, ie::liquidation, classification);
    setDebit(leavingCommitted, liquidatedCents);
    JournalLine liquidated = expenseLine(account::liquidated, day, ie::liquidation, classification);
    setCredit(liquidated, liquidatedCents);
    JournalLine leavingLiquidated = expenseLine(account::liquidated, day, ie::payment, classification);
    setDebit(leavingLiquidated, paidCents);
    JournalLine paid = expenseLine(account::paid, day, ie::payment, classification);
    setCredit(paid, paidCents);
    event.lines = {committed, leavingCommitted, liquidated, leavingLiquidated, paid};

    Commitment open;
    open.classification = classification;
    open.toLiquidate = cents - liquidatedCents;
    open.toPay = liquidatedCents - paidCents;
    event.opened.push_back(open);
    return event;
}

Event JournalGenerator::Plan::liquidation(int day, const Commitment &commitment, qint64 cents) const
{
    const int type = commitment.carriedOver ? ie::carriedOver : ie::liquidation;
    JournalLine from = expenseLine(commitment.carriedOver ? account::carriedToLiquidate : account::committed, day,
                                   type, commitment.classification);
    setDebit(from, cents);
    JournalLine to = expenseLine(commitment.carriedOver ? account::carriedLiquidated : account::liquidated, day, type,
                                 commitment.classification);
    setCredit(to, cents);
    return {day, {from, to}, {}, {}};
}

// A commitment of the year before whose liquidation has begun and is not finished.
Event JournalGenerator::Plan::carriedIntoLiquidation(int day, const Commitment &commitment, qint64 cents) const
{
    JournalLine from = expenseLine(account::carriedToLiquidate, day, ie::carriedOver, commitment.classification);
    setDebit(from, cents);
    JournalLine to = expenseLine(account::carriedInLiquidation, day, ie::carriedOver, commitment.classification);
    setCredit(to, cents);
    return {day, {from, to}, {}, {}};
}

Event JournalGenerator::Plan::payment(int day, const Commitment &commitment, qint64 cents) const
{
    const int type = commitment.carriedOver ? ie::carriedOver : ie::payment;
    JournalLine from = expenseLine(commitment.carriedOver ? account::carriedLiquidated : account::liquidated, day, type,
                                   commitment.classification);
    setDebit(from, cents);
    JournalLine to = expenseLine(commitment.carriedOver ? account::carriedPaid : account::paid, day, type,
                                 commitment.classification);
    setCredit(to, cents);
    return {day, {from, to}, {}, {}};
}

Event JournalGenerator::Plan::cancellation(int day, const Commitment &commitment, qint64 cents) const
{
    if (commitment.carriedOver) {
        JournalLine cancelled = expenseLine(account::carriedToLiquidate, day, ie::carriedOver, commitment.classification);
        setDebit(cancelled, cents);
        return {day, {cancelled}, {}, {}};
    }
    JournalLine cancelled = expenseLine(account::committed, day, ie::cancellation, commitment.classification);
    setDebit(cancelled, cents);
    JournalLine available = expenseLine(account::creditAvailable, day, ie::cancellation, commitment.classification);
    setCredit(available, cents);
    return {day, {cancelled, available}, {}, {}};
}

// Entries of the balance sheet and of the income statement: outside every Quadro, though some carry a
// revenue code or a source of resources.
Event JournalGenerator::Plan::assets(int day)
{
    const qint64 cents = m_random.between(100'000, 20'000'000);
    switch (m_random.below(3)) {
    case 0:
        return revenueInBank(day, catalog::revenues()[m_revenues.pick(m_random)], cents);
    case 1: {
        JournalLine owed = line(account::suppliers, day, ie::assets);
        setDebit(owed, cents);
        JournalLine outOfBank = line(account::bank, day, ie::assets);
        outOfBank.fongrupo = QStringLiteral("01");
        setCredit(outOfBank, cents);
        return {day, {owed, outOfBank}, {}, {}};
    }
    default: {
        JournalLine expense = line(account::services, day, ie::assets);
        setDebit(expense, cents);
        JournalLine due = line(account::payroll, day, ie::assets);
        setCredit(due, cents);
        return {day, {expense, due}, {}, {}};
    }
    }
}

Event JournalGenerator::Plan::revenueInBank(int day, const Revenue &revenue, qint64 cents) const
{
    JournalLine inBank = revenueLine(account::bank, day, ie::assets, revenue, revenue.shares.front().earmark);
    setDebit(inBank, cents);
    JournalLine earned = revenueLine(account::taxRevenue, day, ie::assets, revenue, revenue.shares.front().earmark);
    setCredit(earned, cents);
    return {day, {inBank, earned}, {}, {}};
}

// ------------------------------------------------------------------------------------ the fixed list

void JournalGenerator::Plan::planCoverage()
{
    for (const Revenue &revenue : catalog::revenues())
        for (const RevenueShare &share : revenue.shares)
            m_coverage.push_back(forecast(revenue, share));
    for (const Revenue &revenue : catalog::revenues())
        if (revenue.fundeb)
            m_coverage.push_back(fundebForecast(revenue));
    for (const BudgetLine &budget : catalog::budgetLines())
        m_coverage.push_back(appropriation(budget));

    std::vector<Event> spread = coverageSpread();
    for (const CarriedCommitment &carried : catalog::carriedCommitments()) {
        const qint64 liquidatedLater = carried.unprocessedCents / 2;
        const qint64 inLiquidationLater = carried.unprocessedCents / 10;
        const qint64 paidLater = carried.processedCents * 70 / 100;
        Event inscription = carriedInscription(carried, liquidatedLater + inLiquidationLater, paidLater);
        const Commitment &commitment = inscription.opened.front();
        spread.push_back(liquidation(0, commitment, liquidatedLater));
        spread.push_back(carriedIntoLiquidation(0, commitment, inLiquidationLater));
        spread.push_back(payment(0, commitment, paidLater));
        m_coverage.push_back(std::move(inscription));
    }

    // Mixed in a seed-given order, then laid over the year so that the last one falls on its last
    // working day.
    for (size_t i = spread.size(); i > 1; --i)
        std::swap(spread[i - 1], spread[size_t(m_random.below(i))]);
    const size_t count = spread.size();
    const size_t days = m_days.size();
    for (size_t i = 0; i < count; ++i) {
        Event &event = spread[i];
        event.day = int(((i + 1) * days + count - 1) / count - 1);
        for (JournalLine &line : event.lines)
            line.datae = m_days[size_t(event.day)];
        m_coverage.push_back(std::move(event));
    }
}

std::vector<Event> JournalGenerator::Plan::coverageSpread()
{
    std::vector<Event> spread;
    for (const Revenue &revenue : catalog::revenues())
        for (const RevenueShare &share : revenue.shares)
            spread.push_back(collection(0, revenue, share.earmark, vary(revenue.annualCents * share.percent / 1200), false));

    const Revenue &iptu = revenue("11180111");
    const Revenue &iss = revenue("11180231");
    const Revenue &fpm = revenue("17180121");
    const Revenue &ipva = revenue("17280121");
    const Revenue &icms = revenue("17280111");
    const Revenue &susUniao = revenue("171803");
    const Revenue &susEstado = revenue("17280311");
    const Revenue &deposits = revenue("132101");
    spread.push_back(deduction(0, iptu, iptu.shares.front().earmark, vary(iptu.annualCents / 1000)));
    spread.push_back(deduction(0, susUniao, susUniao.shares.front().earmark, vary(susUniao.annualCents / 1000)));
    // A deduction on a combination that has neither forecast nor collection.
    spread.push_back(deduction(0, susEstado, {"02", "300", "001"}, vary(susEstado.annualCents / 1000)));
    spread.push_back(forecastChange(0, iptu, iptu.shares.front().earmark, account::forecastIncrease, vary(iptu.annualCents / 20)));
    spread.push_back(forecastChange(0, susUniao, susUniao.shares.back().earmark, account::forecastIncrease,
                                    vary(susUniao.annualCents / 20)));
    spread.push_back(forecastChange(0, fpm, fpm.shares.front().earmark, account::forecastTransfers, vary(fpm.annualCents / 20)));
    spread.push_back(forecastChange(0, iss, iss.shares.front().earmark, account::forecastTransfers, vary(iss.annualCents / 20)));
    spread.push_back(forecastChange(0, ipva, ipva.shares.front().earmark, account::forecastDecrease, vary(ipva.annualCents / 20)));
    spread.push_back(appropriationChange(0, budgetLine(4), account::supplement, vary(budgetLine(4).annualCents / 10)));
    spread.push_back(appropriationChange(0, budgetLine(6), account::supplement, vary(budgetLine(6).annualCents / 10)));
    spread.push_back(appropriationChange(0, budgetLine(13), account::cancelledAppropriation, vary(budgetLine(13).annualCents / 10)));
    spread.push_back(appropriationChange(0, budgetLine(1), account::reallocation, vary(budgetLine(1).annualCents / 10)));
    spread.push_back(revenueInBank(0, iptu, vary(iptu.annualCents / 100)));

    for (const BudgetLine &budget : catalog::budgetLines()) {
        const int mode = budget.ficha == 17 ? 2 : budget.ficha % 3 == 0 ? 1 : 0;
        for (const QString &catec : budget.commitmentCategories) {
            const Classification charged = classification(budget, catec, mode);
            Event flow = commitmentFlow(0, charged, vary(budget.annualCents / 12));
            flow.rows.push_back(commitmentRow(charged));
            spread.push_back(std::move(flow));
        }
    }

    // Entry types the Quadros leave out, and amounts left empty.
    Event outsideRevenue = collection(0, iptu, iptu.shares.front().earmark, vary(iptu.annualCents / 100), false);
    Event outsideAll = collection(0, icms, icms.shares.front().earmark, vary(icms.annualCents / 100), false);
    Event appropriationOutside = appropriationChange(0, budgetLine(4), account::supplement, vary(budgetLine(4).annualCents / 50));
    const Classification chargedOutside = classification(budgetLine(15), budgetLine(15).catec, 0);
    Event commitmentOutside = commitment(0, chargedOutside, vary(budgetLine(15).annualCents / 50), false);
    commitmentOutside.rows.push_back(commitmentRow(chargedOutside));
    for (JournalLine &line : outsideRevenue.lines)
        line.ie = ie::outsideRevenue;
    for (JournalLine &line : outsideAll.lines)
        line.ie = ie::outsideAll;
    appropriationOutside.lines.front().ie = ie::outsideAll;
    commitmentOutside.lines.front().ie = ie::outsideRevenue;
    spread.push_back(std::move(outsideRevenue));
    spread.push_back(std::move(outsideAll));
    spread.push_back(std::move(appropriationOutside));
    spread.push_back(std::move(commitmentOutside));

    Event withoutDebit = collection(0, iss, iss.shares.front().earmark, vary(iss.annualCents / 100), false);
    withoutDebit.lines.front().debit.reset();
    Event withoutCredit = appropriationChange(0, budgetLine(20), account::supplement, vary(budgetLine(20).annualCents / 50));
    withoutCredit.lines.front().credi.reset();
    Event withoutSource = collection(0, deposits, {QString(), "300", "000"}, vary(deposits.annualCents / 100), false);
    spread.push_back(std::move(withoutDebit));
    spread.push_back(std::move(withoutCredit));
    spread.push_back(std::move(withoutSource));
    return spread;
}

// ---------------------------------------------------------------------------------- the random part

void JournalGenerator::Plan::scaleTo(qint64 randomLines)
{
    std::int64_t totalWeight = 0;
    double linesPerEvent = 0;
    for (const KindMix &mix : kindMix) {
        totalWeight += mix.weight;
        linesPerEvent += double(mix.weight) * mix.linesPerEvent;
    }
    linesPerEvent /= double(totalWeight);
    const double events = double(randomLines) / linesPerEvent;
    const auto eventsOf = [&](Kind kind) {
        const auto mix = std::find_if(kindMix.begin(), kindMix.end(), [kind](const KindMix &m) { return m.kind == kind; });
        return events * double(mix->weight) / double(totalWeight);
    };

    std::int64_t revenueWeight = 0;
    for (const Revenue &revenue : catalog::revenues())
        revenueWeight += revenue.collectionWeight;
    m_expectedCollections.clear();
    for (const Revenue &revenue : catalog::revenues())
        m_expectedCollections.push_back(eventsOf(Kind::Collection) * revenue.collectionWeight / double(revenueWeight));

    std::int64_t budgetTotal = 0;
    for (const BudgetLine &line : catalog::budgetLines())
        budgetTotal += budgetWeight(line);
    m_expectedCommitments.clear();
    for (const BudgetLine &line : catalog::budgetLines())
        m_expectedCommitments.push_back(eventsOf(Kind::Commitment) * double(budgetWeight(line)) / double(budgetTotal));
}

qint64 JournalGenerator::Plan::vary(qint64 cents)
{
    return std::max<qint64>(1, cents * m_random.between(500, 1500) / 1000);
}

qint64 JournalGenerator::Plan::share(qint64 cents, int lowPercent, int highPercent)
{
    return std::max<qint64>(1, cents * m_random.between(lowPercent, highPercent) / 100);
}

Event JournalGenerator::Plan::randomCollection(int day)
{
    const size_t index = m_revenues.pick(m_random);
    const Revenue &revenue = catalog::revenues()[index];
    const RevenueShare &share = revenue.shares[m_shares[index].pick(m_random)];
    // About 97% of the year's forecast is collected, over the collections expected (one a month at least).
    const double expected = std::max(12.0, m_expectedCollections[index] * share.percent / 100.0);
    const auto typical = qint64(double(revenue.annualCents * share.percent / 100) * 0.97 / expected);
    Event event = collection(day, revenue, share.earmark, vary(typical), m_random.chance(500));
    if (m_random.chance(20)) { // a collection reversed
        JournalLine &collected = event.lines.front();
        setDebit(collected, std::max<qint64>(1, *collected.credi / 10));
        event.lines.resize(1);
    }
    return event;
}

Event JournalGenerator::Plan::settle(int day, std::vector<int> &pool, Kind kind)
{
    if (pool.empty())
        return randomCollection(day);
    const size_t position = size_t(m_random.below(pool.size()));
    const int index = pool[position];
    Commitment &commitment = m_commitments[size_t(index)];
    const auto leave = [&] {
        pool[position] = pool.back();
        pool.pop_back();
    };

    if (kind == Kind::Liquidation) {
        const qint64 cents = m_random.chance(700) ? commitment.toLiquidate : share(commitment.toLiquidate, 20, 90);
        commitment.toLiquidate -= cents;
        if (commitment.toLiquidate <= 0)
            leave();
        commitment.toPay += cents;
        if (!commitment.awaitingPayment) {
            commitment.awaitingPayment = true;
            m_toPay.push_back(index);
        }
        return liquidation(day, commitment, cents);
    }
    if (kind == Kind::Payment) {
        const qint64 cents = m_random.chance(750) ? commitment.toPay : share(commitment.toPay, 20, 90);
        commitment.toPay -= cents;
        if (commitment.toPay <= 0) {
            commitment.awaitingPayment = false;
            leave();
        }
        return payment(day, commitment, cents);
    }
    const qint64 cents = std::min(commitment.toLiquidate, share(commitment.toLiquidate, 5, 30));
    commitment.toLiquidate -= cents;
    if (commitment.toLiquidate <= 0)
        leave();
    return cancellation(day, commitment, cents);
}

void JournalGenerator::Plan::open(const Commitment &commitment)
{
    const int index = int(m_commitments.size());
    m_commitments.push_back(commitment);
    Commitment &stored = m_commitments.back();
    if (stored.toLiquidate > 0)
        m_toLiquidate.push_back(index);
    if (stored.toPay > 0) {
        stored.awaitingPayment = true;
        m_toPay.push_back(index);
    }
}

Event JournalGenerator::Plan::randomEvent(int day)
{
    Event event;
    switch (kindMix[m_kinds.pick(m_random)].kind) {
    case Kind::Collection:
        event = randomCollection(day);
        break;
    case Kind::Restitution: {
        const Revenue &revenue = catalog::revenues()[m_revenues.pick(m_random)];
        event = deduction(day, revenue, revenue.shares.front().earmark, vary(revenue.annualCents / 2000));
        break;
    }
    case Kind::ForecastChange: {
        const size_t index = m_revenues.pick(m_random);
        const Revenue &revenue = catalog::revenues()[index];
        const Earmark &earmark = revenue.shares[m_shares[index].pick(m_random)].earmark;
        const std::uint64_t draw = m_random.below(100);
        const QString &balco = draw < 60   ? account::forecastIncrease
                               : draw < 85 ? account::forecastDecrease
                                           : account::forecastTransfers;
        event = forecastChange(day, revenue, earmark, balco, vary(revenue.annualCents / 50));
        break;
    }
    case Kind::AppropriationChange: {
        const BudgetLine &budget = catalog::budgetLines()[m_budgets.pick(m_random)];
        const std::uint64_t draw = m_random.below(100);
        const QString &balco = draw < 60   ? account::supplement
                               : draw < 85 ? account::cancelledAppropriation
                                           : account::reallocation;
        event = appropriationChange(day, budget, balco, vary(budget.annualCents / 30));
        break;
    }
    case Kind::Commitment: {
        const size_t index = m_budgets.pick(m_random);
        const BudgetLine &budget = catalog::budgetLines()[index];
        const QString &catec = budget.commitmentCategories[qsizetype(m_random.below(budget.commitmentCategories.size()))];
        const std::uint64_t draw = m_random.below(100);
        const Classification charged = classification(budget, catec, draw < 55 ? 0 : draw < 95 ? 1 : 2);
        const auto typical = qint64(double(budget.annualCents) * 0.9 / std::max(12.0, m_expectedCommitments[index]));
        event = commitment(day, charged, vary(typical), m_random.chance(500));
        event.rows.push_back(commitmentRow(charged));
        break;
    }
    case Kind::Liquidation:
        event = settle(day, m_toLiquidate, Kind::Liquidation);
        break;
    case Kind::Payment:
        event = settle(day, m_toPay, Kind::Payment);
        break;
    case Kind::Cancellation:
        event = settle(day, m_toLiquidate, Kind::Cancellation);
        break;
    case Kind::Assets:
        event = assets(day);
        break;
    }

    if (m_random.chance(30)) {
        const int type = m_random.chance(500) ? ie::outsideRevenue : ie::outsideAll;
        for (JournalLine &line : event.lines)
            line.ie = type;
    }
    for (JournalLine &line : event.lines) {
        if (!m_random.chance(20))
            continue;
        if (line.debit == 0)
            line.debit.reset();
        else if (line.credi == 0)
            line.credi.reset();
    }
    return event;
}

// ----------------------------------------------------------------------------------------- writing

void JournalGenerator::Plan::post(const Event &event, qint64 &allowance, JournalWriter &journal,
                                  BatchInsert &commitments, JournalSummary &summary)
{
    for (const CommitmentRow &row : event.rows) {
        commitments.add({row.pkemp, row.cfproAnt, row.catec.isEmpty() ? QVariant() : QVariant(row.catec),
                         row.catecAnt.isEmpty() ? QVariant() : QVariant(row.catecAnt)});
        ++summary.commitments;
    }
    for (const Commitment &commitment : event.opened)
        open(commitment);
    for (const JournalLine &line : event.lines) {
        if (allowance <= 0)
            return;
        journal.add(line);
        --allowance;
        ++summary.lines;
        summary.debitCents += line.debit.value_or(0);
        summary.creditCents += line.credi.value_or(0);
    }
}

JournalSummary JournalGenerator::Plan::write(fb::Transaction &transaction, qint64 lines)
{
    qint64 coverageAllowance = std::min(lines, coveringLines());
    const qint64 randomLines = lines - coverageAllowance;
    qint64 randomAllowance = randomLines;
    scaleTo(randomLines);

    JournalWriter journal(transaction);
    BatchInsert commitments(transaction, QStringLiteral("DESPES"),
                            {QStringLiteral("PKEMP"), QStringLiteral("CFPRO_ANT"), QStringLiteral("CATEC"),
                             QStringLiteral("CATEC_ANT")});
    JournalSummary summary;
    const auto days = qint64(m_days.size());
    size_t next = 0;
    for (int day = 0; day < int(days); ++day) {
        for (; next < m_coverage.size() && m_coverage[next].day == day; ++next)
            post(m_coverage[next], coverageAllowance, journal, commitments, summary);
        const qint64 dueByToday = randomLines * (day + 1) / days;
        while (randomLines - randomAllowance < dueByToday)
            post(randomEvent(day), randomAllowance, journal, commitments, summary);
    }
    journal.flush();
    commitments.flush();
    return summary;
}

// ------------------------------------------------------------------------------------------ facade

JournalGenerator::JournalGenerator(int ano, std::uint64_t seed) : m_plan(std::make_unique<Plan>(ano, seed)) {}

JournalGenerator::~JournalGenerator() = default;

qint64 JournalGenerator::coveringLines() const
{
    return m_plan->coveringLines();
}

JournalSummary JournalGenerator::write(fb::Transaction &transaction, qint64 lines)
{
    return m_plan->write(transaction, lines);
}

} // namespace demo
