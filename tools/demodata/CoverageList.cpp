/*
 * Builds the fixed entries of the journal in two groups. build() puts forecasts, appropriations
 * and carried inscriptions straight into the result on the first day, while spread() prepares
 * undated entries that are joined by the later steps of the carried commitments, shuffled, and
 * only then dated. Both groups draw on the same random source and the same CommitmentBook, so
 * moving a call changes the amounts or the commitment numbers that follow it.
 */
#include "CoverageList.h"

#include <algorithm>

namespace demo {
namespace {

using catalog::BudgetLine;
using catalog::CarriedCommitment;
using catalog::Revenue;
using catalog::RevenueShare;

// The ficha must exist in the catalog: the search result is dereferenced without a test for the
// end. The reference points into a static list and stays valid.
const BudgetLine &budgetLine(int ficha)
{
    return *std::find_if(catalog::budgetLines().begin(), catalog::budgetLines().end(),
                         [ficha](const BudgetLine &line) { return line.ficha == ficha; });
}

// Matches the code exactly as the catalog spells it, so "171803" is found only in that short form,
// not padded with zeros.
const Revenue &revenue(const char *code)
{
    return *std::find_if(catalog::revenues().begin(), catalog::revenues().end(),
                         [code](const Revenue &r) { return r.code == QLatin1String(code); });
}

// Ficha 17 is tested first because it is the one line that goes without a budget line. Of the
// others, multiples of three also carry their codes on the entry.
ClassificationRoute routeOf(const BudgetLine &budget)
{
    if (budget.ficha == 17)
        return ClassificationRoute::CommitmentOnly;
    return budget.ficha % 3 == 0 ? ClassificationRoute::BudgetLineAndEntry : ClassificationRoute::BudgetLine;
}

// The entries spread over the year; dated later.
std::vector<Event> spread(SeededRandom &random, CommitmentBook &book)
{
    // Null until build() assigns the day. In the loop below, percent / 1200 is a share of one
    // month: 1,200,000,000 cents a year at 60 percent gives 60,000,000. Multiplying first keeps
    // the truncation to one step.
    const QDate undated;
    std::vector<Event> events;
    for (const Revenue &revenue : catalog::revenues())
        for (const RevenueShare &share : revenue.shares)
            events.push_back(entries::collection(undated, revenue, share.earmark,
                                                 random.around(revenue.annualCents * share.percent / 1200), false));

    const Revenue &iptu = revenue("11180111");
    const Revenue &iss = revenue("11180231");
    const Revenue &fpm = revenue("17180121");
    const Revenue &icms = revenue("17280111");
    const Revenue &ipva = revenue("17280121");
    const Revenue &susUniao = revenue("171803");
    const Revenue &susEstado = revenue("17280311");
    const Revenue &deposits = revenue("132101");
    // Takes the first share listed in the catalog, so reordering a revenue's shares changes which
    // earmark these entries use.
    const auto firstEarmark = [](const Revenue &r) { return r.shares.front().earmark; };
    const auto tenth = [&](const BudgetLine &b) { return random.around(b.annualCents / 10); };

    events.push_back(entries::deduction(undated, iptu, firstEarmark(iptu), random.around(iptu.annualCents / 1000)));
    events.push_back(entries::deduction(undated, susUniao, firstEarmark(susUniao), random.around(susUniao.annualCents / 1000)));
    // A deduction on a combination that has neither forecast nor collection.
    events.push_back(entries::deduction(undated, susEstado, {"02", "300", "001"}, random.around(susEstado.annualCents / 1000)));
    events.push_back(entries::forecastChange(undated, iptu, firstEarmark(iptu), account::forecastIncrease,
                                             random.around(iptu.annualCents / 20)));
    // Uses the last share, 05/351, whereas the deduction above uses the first, 05/312, so the two
    // entries of this revenue fall on different earmarks.
    events.push_back(entries::forecastChange(undated, susUniao, susUniao.shares.back().earmark, account::forecastIncrease,
                                             random.around(susUniao.annualCents / 20)));
    events.push_back(entries::forecastChange(undated, fpm, firstEarmark(fpm), account::forecastTransfers,
                                             random.around(fpm.annualCents / 20)));
    events.push_back(entries::forecastChange(undated, iss, firstEarmark(iss), account::forecastTransfers,
                                             random.around(iss.annualCents / 20)));
    events.push_back(entries::forecastChange(undated, ipva, firstEarmark(ipva), account::forecastDecrease,
                                             random.around(ipva.annualCents / 20)));
    events.push_back(entries::appropriationChange(undated, budgetLine(4), account::supplement, tenth(budgetLine(4))));
    events.push_back(entries::appropriationChange(undated, budgetLine(6), account::supplement, tenth(budgetLine(6))));
    events.push_back(entries::appropriationChange(undated, budgetLine(13), account::cancelledAppropriation, tenth(budgetLine(13))));
    events.push_back(entries::appropriationChange(undated, budgetLine(1), account::reallocation, tenth(budgetLine(1))));
    events.push_back(entries::revenueInBank(undated, iptu, random.around(iptu.annualCents / 100)));

    // A month's commitment of every category of every budget line.
    for (const BudgetLine &budget : catalog::budgetLines())
        for (const QString &catec : budget.commitmentCategories)
            events.push_back(entries::commitmentFlow(undated, book.charge(budget, catec, routeOf(budget)),
                                                     random.around(budget.annualCents / 12)));

    // Entry types the Quadros leave out, and amounts left empty.
    Event outsideRevenue = entries::collection(undated, iptu, firstEarmark(iptu), random.around(iptu.annualCents / 100), false);
    // Built as an ordinary collection and changed only in its entry type, so the type alone sets
    // it apart.
    outsideRevenue.setEntryType(ie::outsideRevenue);
    Event outsideAll = entries::collection(undated, icms, firstEarmark(icms), random.around(icms.annualCents / 100), false);
    outsideAll.setEntryType(ie::outsideAll);
    Event appropriationOutside = entries::appropriationChange(undated, budgetLine(4), account::supplement,
                                                              random.around(budgetLine(4).annualCents / 50));
    appropriationOutside.setEntryType(ie::outsideAll);
    const BudgetLine &medicines = budgetLine(15);
    // The route is given outright: routeOf() would return BudgetLineAndEntry for ficha 15, a
    // multiple of three.
    Event commitmentOutside = entries::commitment(undated, book.charge(medicines, medicines.catec, ClassificationRoute::BudgetLine),
                                                  random.around(medicines.annualCents / 50), false);
    commitmentOutside.setEntryType(ie::outsideRevenue);
    Event withoutDebit = entries::collection(undated, iss, firstEarmark(iss), random.around(iss.annualCents / 100), false);
    // Empties the debit side of the first line only; the amount and the rest of the entry stay as
    // built.
    withoutDebit.lines.front().debit.reset();
    Event withoutCredit = entries::appropriationChange(undated, budgetLine(20), account::supplement,
                                                       random.around(budgetLine(20).annualCents / 50));
    withoutCredit.lines.front().credi.reset();
    Event withoutSource = entries::collection(undated, deposits, {QString(), "300", "000"},
                                              random.around(deposits.annualCents / 100), false);
    // The list holds pointers so that the events can be moved. A braced list of events would hold
    // const copies, which cannot be moved from.
    for (Event *event : {&outsideRevenue, &outsideAll, &appropriationOutside, &commitmentOutside, &withoutDebit,
                         &withoutCredit, &withoutSource})
        events.push_back(std::move(*event));
    return events;
}

} // namespace

// `days` must hold at least one day and be in ascending order, since the result takes its order
// from the day index.
std::vector<Event> CoverageList::build(const std::vector<QDate> &days, SeededRandom &random, CommitmentBook &book)
{
    const QDate first = days.front();
    std::vector<Event> list;
    // A whole year's forecast for each share, without random variation: 1,200,000,000 cents at 25
    // percent gives 300,000,000.
    for (const Revenue &revenue : catalog::revenues())
        for (const RevenueShare &share : revenue.shares)
            list.push_back(entries::forecast(first, revenue, share.earmark, revenue.annualCents * share.percent / 100));
    for (const Revenue &revenue : catalog::revenues())
        if (revenue.fundeb)
            list.push_back(entries::fundebForecast(first, revenue));
    for (const BudgetLine &budget : catalog::budgetLines())
        list.push_back(entries::appropriation(first, budget, budget.ficha % 3 == 0));

    // Runs before the carried commitments are numbered. With a fresh book, spread() takes PKEMP 1
    // to 49, and the four carried ones get 50 to 53.
    std::vector<Event> later = spread(random, book);
    for (const CarriedCommitment &carried : catalog::carriedCommitments()) {
        // Unprocessed 400,000 gives 200,000 to liquidate and 40,000 to put into liquidation;
        // processed 100,000 gives 70,000 to pay. The inscription receives these same sums, so they
        // must match the three later entries.
        const qint64 liquidatedLater = carried.unprocessedCents / 2;
        const qint64 inLiquidationLater = carried.unprocessedCents / 10;
        const qint64 paidLater = carried.processedCents * 70 / 100;
        Event inscription = entries::carriedInscription(first, carried, book.carryOver(carried),
                                                        liquidatedLater + inLiquidationLater, paidLater);
        // Refers into `inscription`, so the three entries using it have to be built before that
        // event is moved into the list.
        const Commitment &commitment = inscription.opened.front();
        later.push_back(entries::liquidation(first, commitment, liquidatedLater));
        later.push_back(entries::carriedIntoLiquidation(first, commitment, inLiquidationLater));
        later.push_back(entries::payment(first, commitment, paidLater));
        list.push_back(std::move(inscription));
    }

    // Fisher-Yates shuffle from the back. It may put a carried commitment's payment before its
    // liquidation, which is harmless to the amounts because the payment comes out of the processed
    // part.
    for (size_t i = later.size(); i > 1; --i)
        std::swap(later[i - 1], later[size_t(random.below(i))]);
    const size_t count = later.size();
    for (size_t i = 0; i < count; ++i) {
        // Rounds (i + 1) * days / count up, then subtracts 1. With 10 days and 4 entries the
        // indexes are 2, 4, 7 and 9: never below 0, never decreasing, and the last entry always on
        // the last day.
        const size_t day = ((i + 1) * days.size() + count - 1) / count - 1;
        later[i].setDate(int(day), days[day]);
        list.push_back(std::move(later[i]));
    }
    return list;
}

} // namespace demo
