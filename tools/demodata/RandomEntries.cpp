/*
 * Draws one journal event at a time: a weighted pick chooses the kind, then a catalog item, then
 * an amount around a typical size. The typical size is the item's yearly amount divided by the
 * events expected for it, which the constructor works out from the number of lines. Liquidations,
 * payments and cancellations depend on the shared commitment book, so the caller must open a drawn
 * event's commitments there before it draws the next. Adding, removing or reordering a random draw
 * changes all that follows it for the same seed.
 */
#include "RandomEntries.h"

#include <algorithm>
#include <array>

namespace demo {
namespace {

using catalog::BudgetLine;
using catalog::Revenue;
using catalog::RevenueShare;

enum class Kind { Collection, Restitution, ForecastChange, AppropriationChange, Commitment, Liquidation, Payment,
                  Cancellation, Assets };

struct KindMix
{
    Kind kind;
    std::int64_t weight;
    double linesPerEvent; // on average, to know how many events a number of lines makes
};

// WeightedChoice returns a position in this table, and kindWeights() keeps the same order. A
// changed weight or average also shifts the amounts, through expectedEvents().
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

template <typename Item, typename Weight>
std::vector<std::int64_t> weightsOf(const std::vector<Item> &items, Weight weight)
{
    std::vector<std::int64_t> weights;
    for (const Item &item : items)
        weights.push_back(weight(item));
    return weights;
}

// Larger budget lines see more commitments: one more in the draw for every R$ 1 million.
std::int64_t budgetWeight(const BudgetLine &line)
{
    // Whole millions only: a line of R$ 2.5 million weighs 3. The 1 keeps small lines in the draw.
    return 1 + line.annualCents / 100'000'000;
}

// One choice for each revenue, in catalog order, so that an index picked from m_revenues also
// finds its shares here.
std::vector<WeightedChoice> sharesOfEveryRevenue()
{
    std::vector<WeightedChoice> choices;
    for (const Revenue &revenue : catalog::revenues())
        choices.emplace_back(weightsOf(revenue.shares, [](const RevenueShare &share) { return share.percent; }));
    return choices;
}

std::vector<std::int64_t> kindWeights()
{
    std::vector<std::int64_t> weights;
    for (const KindMix &mix : kindMix)
        weights.push_back(mix.weight);
    return weights;
}

// Events of a kind expected among those that `lines` lines make.
double expectedEvents(Kind kind, qint64 lines)
{
    std::int64_t totalWeight = 0;
    double linesPerEvent = 0;
    for (const KindMix &mix : kindMix) {
        totalWeight += mix.weight;
        linesPerEvent += double(mix.weight) * mix.linesPerEvent;
    }
    linesPerEvent /= double(totalWeight);
    const auto mix = std::find_if(kindMix.begin(), kindMix.end(), [kind](const KindMix &m) { return m.kind == kind; });
    return double(lines) / linesPerEvent * double(mix->weight) / double(totalWeight);
}

} // namespace

// The random sequence and the book are kept by reference and must outlive this object. The weight
// vectors are temporaries, which is enough because WeightedChoice keeps only its own running sums.
RandomEntries::RandomEntries(SeededRandom &random, CommitmentBook &book, qint64 lines)
    : m_random(random), m_book(book), m_kinds(kindWeights()),
      m_revenues(weightsOf(catalog::revenues(), [](const Revenue &r) { return std::int64_t(r.collectionWeight); })),
      m_shares(sharesOfEveryRevenue()), m_budgets(weightsOf(catalog::budgetLines(), budgetWeight))
{
    std::int64_t revenueWeight = 0;
    for (const Revenue &revenue : catalog::revenues())
        revenueWeight += revenue.collectionWeight;
    // Splits the expected collections among the revenues by the same weights that m_revenues draws
    // with; otherwise the yearly totals would drift from the forecast.
    for (const Revenue &revenue : catalog::revenues())
        m_expectedCollections.push_back(expectedEvents(Kind::Collection, lines) * revenue.collectionWeight /
                                        double(revenueWeight));

    std::int64_t budgetTotal = 0;
    for (const BudgetLine &line : catalog::budgetLines())
        budgetTotal += budgetWeight(line);
    for (const BudgetLine &line : catalog::budgetLines())
        m_expectedCommitments.push_back(expectedEvents(Kind::Commitment, lines) * double(budgetWeight(line)) /
                                        double(budgetTotal));
}

Event RandomEntries::draw(const QDate &date)
{
    Event event;
    bool drawn = true;
    switch (kindMix[m_kinds.pick(m_random)].kind) {
    case Kind::Collection:
        event = collection(date);
        break;
    case Kind::Restitution: {
        const Revenue &revenue = catalog::revenues()[m_revenues.pick(m_random)];
        // Centred on one two-thousandth of the year's forecast and booked on the revenue's first
        // share.
        event = entries::deduction(date, revenue, revenue.shares.front().earmark, m_random.around(revenue.annualCents / 2000));
        break;
    }
    case Kind::ForecastChange:
        event = forecastChange(date);
        break;
    case Kind::AppropriationChange:
        event = appropriationChange(date);
        break;
    case Kind::Commitment:
        event = commitment(date);
        break;
    case Kind::Liquidation:
        drawn = m_book.liquidateOne(m_random, date, event);
        break;
    case Kind::Payment:
        drawn = m_book.payOne(m_random, date, event);
        break;
    case Kind::Cancellation:
        drawn = m_book.cancelPartOfOne(m_random, date, event);
        break;
    case Kind::Assets:
        event = assets(date);
        break;
    }
    // The book reports false when it finds no commitment to work on, so the draw becomes a
    // collection and still yields an event.
    if (!drawn) // nothing open to settle yet
        event = collection(date);

    // About 3% of the events change their entry type, half of them to each of the two values.
    if (m_random.chance(30))
        event.setEntryType(m_random.chance(500) ? ie::outsideRevenue : ie::outsideAll);
    for (JournalLine &line : event.lines) {
        if (!m_random.chance(20))
            continue;
        // An empty optional does not equal 0, so only an amount present as zero is emptied. The
        // else keeps a line with two zeros from losing both.
        if (line.debit == 0)
            line.debit.reset();
        else if (line.credi == 0)
            line.credi.reset();
    }
    return event;
}

Event RandomEntries::collection(const QDate &date)
{
    const size_t index = m_revenues.pick(m_random);
    const Revenue &revenue = catalog::revenues()[index];
    const RevenueShare &share = revenue.shares[m_shares[index].pick(m_random)];
    // About 97% of the forecast is collected over the year, in at least one collection a month.
    const double expected = std::max(12.0, m_expectedCollections[index] * share.percent / 100.0);
    // With R$ 1,200,000 forecast, a 50% share and 100 collections expected, 50 fall to the share
    // and each is about R$ 11,640. With only 10 expected, the floor of 12 applies and each is
    // about R$ 48,500.
    const auto typical = qint64(double(revenue.annualCents * share.percent / 100) * 0.97 / expected);
    // Drawn before the call below, because C++ leaves the order in which arguments are evaluated
    // open and a seed must give the same draws everywhere.
    const qint64 cents = m_random.around(typical);
    Event event = entries::collection(date, revenue, share.earmark, cents, m_random.chance(500));
    if (m_random.chance(20)) { // a collection reversed
        JournalLine &reversed = event.lines.front();
        // A tenth of the amount moves to the debit side, at least one cent; the event's other
        // lines are dropped.
        reversed.debit = std::max<qint64>(1, cents / 10);
        reversed.credi = 0;
        event.lines.resize(1);
    }
    return event;
}

Event RandomEntries::commitment(const QDate &date)
{
    const size_t index = m_budgets.pick(m_random);
    const BudgetLine &budget = catalog::budgetLines()[index];
    // The category list must not be empty, since the index drawn would then point past its end.
    const QString &catec = budget.commitmentCategories[qsizetype(m_random.below(budget.commitmentCategories.size()))];
    const std::uint64_t draw = m_random.below(100);
    // 55% take the first route, 40% the second and 5% the third.
    const ClassificationRoute route = draw < 55   ? ClassificationRoute::BudgetLine
                                      : draw < 95 ? ClassificationRoute::BudgetLineAndEntry
                                                  : ClassificationRoute::CommitmentOnly;
    // Aims at 90% of the budget line over the year, with the same floor of 12 as in collection().
    const auto typical = qint64(double(budget.annualCents) * 0.9 / std::max(12.0, m_expectedCommitments[index]));
    const qint64 cents = m_random.around(typical);
    return entries::commitment(date, m_book.charge(budget, catec, route), cents, m_random.chance(500));
}

Event RandomEntries::forecastChange(const QDate &date)
{
    const size_t index = m_revenues.pick(m_random);
    const Revenue &revenue = catalog::revenues()[index];
    const catalog::Earmark &earmark = revenue.shares[m_shares[index].pick(m_random)].earmark;
    const std::uint64_t draw = m_random.below(100);
    // Split 60, 25 and 15%; the amount centres on 2% of the year's forecast.
    const QString &balco = draw < 60 ? account::forecastIncrease : draw < 85 ? account::forecastDecrease
                                                                             : account::forecastTransfers;
    return entries::forecastChange(date, revenue, earmark, balco, m_random.around(revenue.annualCents / 50));
}

Event RandomEntries::appropriationChange(const QDate &date)
{
    const BudgetLine &budget = catalog::budgetLines()[m_budgets.pick(m_random)];
    const std::uint64_t draw = m_random.below(100);
    const QString &balco = draw < 60 ? account::supplement : draw < 85 ? account::cancelledAppropriation
                                                                       : account::reallocation;
    // About 3.3% of the line's yearly amount, give or take half.
    return entries::appropriationChange(date, budget, balco, m_random.around(budget.annualCents / 30));
}

Event RandomEntries::assets(const QDate &date)
{
    // From R$ 1,000 to R$ 200,000, whatever the size of the journal.
    const qint64 cents = m_random.between(100'000, 20'000'000);
    switch (m_random.below(3)) {
    case 0:
        return entries::revenueInBank(date, catalog::revenues()[m_revenues.pick(m_random)], cents);
    case 1:
        return entries::supplierPaid(date, cents);
    default:
        return entries::payrollAccrued(date, cents);
    }
}

} // namespace demo
