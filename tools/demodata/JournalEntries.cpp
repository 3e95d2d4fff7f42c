/*
 * Turns each operation into an Event of debit and credit lines without keeping any state. The
 * public functions pick accounts and entry type, revenueLine() or expenseLine() fills in the
 * codes, and debit() or credit() sets the amount. Operations that start a commitment also return
 * its row and its open balance; later ones take that Commitment but leave its balances to the
 * caller. Every event starts on day 0 until setDate() is called.
 */
#include "JournalEntries.h"

namespace demo {

// Sets the day index and the date of every line together, so the two cannot drift apart.
void Event::setDate(int dayIndex, const QDate &date)
{
    day = dayIndex;
    for (JournalLine &line : lines)
        line.datae = date;
}

// Overwrites the type of all lines, even where they differ: a collection with its education fund
// deduction holds types 3 and 4, and both become the given one.
void Event::setEntryType(int type)
{
    for (JournalLine &line : lines)
        line.ie = type;
}

namespace entries {
namespace {

JournalLine line(const QString &balco, const QDate &date, int type)
{
    JournalLine result;
    result.balco = balco;
    result.datae = date;
    result.ie = type;
    return result;
}

// Takes the line by value, so a caller can build one and reuse it; clearing the other side keeps a
// line from carrying both amounts.
JournalLine debit(JournalLine line, qint64 cents)
{
    line.debit = cents;
    line.credi = 0;
    return line;
}

JournalLine credit(JournalLine line, qint64 cents)
{
    line.debit = 0;
    line.credi = cents;
    return line;
}

JournalLine revenueLine(const QString &balco, const QDate &date, int type, const Revenue &revenue,
                        const Earmark &earmark)
{
    JournalLine result = line(balco, date, type);
    result.codre = revenue.code;
    result.fongrupo = earmark.fongrupo;
    result.vingrupo = earmark.vingrupo;
    result.vincodigo = earmark.vincodigo;
    return result;
}

// The budget line number, the commitment key and the codes on the line are written independently,
// so a line can carry any mix of them. The earmark comes from the classification, which also works
// for a carried-over commitment without a budget line.
JournalLine expenseLine(const QString &balco, const QDate &date, int type, const Classification &classification)
{
    JournalLine result = line(balco, date, type);
    result.fongrupo = classification.earmark.fongrupo;
    result.vingrupo = classification.earmark.vingrupo;
    result.vincodigo = classification.earmark.vincodigo;
    if (classification.budget && classification.throughBudget)
        result.fichaDes = classification.budget->ficha;
    // Zero means no commitment, and the field keeps its default.
    if (classification.pkemp)
        result.pkemp = classification.pkemp;
    if (classification.onEntry && classification.budget) {
        result.cdfuncao = classification.budget->funcao;
        result.cdsubfuncao = classification.budget->subfuncao;
        // The commitment's detailed category wins; the budget line's own is used only when that is
        // empty.
        result.cdcatec = classification.catec.isEmpty() ? classification.budget->catec : classification.catec;
    }
    return result;
}

// Keeps a pointer to the budget line, which must outlive the result. The key stays 0 and the
// category empty, so the lines name no commitment.
Classification onBudget(const BudgetLine &budget, bool onEntry)
{
    Classification result;
    result.budget = &budget;
    result.onEntry = onEntry;
    result.earmark = budget.earmark;
    return result;
}

// Needs a budget line, as it reads the program from it without a test; carriedInscription() builds
// its own row for that reason.
CommitmentRow rowOf(const Classification &classification)
{
    return {classification.pkemp, classification.budget->programa, classification.catec, QString()};
}

// Moves an amount from one account to the next, as liquidations and payments do.
Event transfer(const QDate &date, int type, const QString &from, const QString &to,
               const Classification &classification, qint64 cents)
{
    // Both sides carry the same classification, so the amount moves between accounts within one
    // budget line and commitment.
    return {0, {debit(expenseLine(from, date, type, classification), cents),
                credit(expenseLine(to, date, type, classification), cents)}, {}, {}};
}

} // namespace

Event forecast(const QDate &date, const Revenue &revenue, const Earmark &earmark, qint64 cents)
{
    return {0, {debit(revenueLine(account::forecast, date, ie::forecast, revenue, earmark), cents)}, {}, {}};
}

// Posts one deduction for the full year under the first share's earmark, not one per share, so the
// revenue needs at least one share. A forecast of 1,000,000 cents gives a credit of 200,000.
Event fundebForecast(const QDate &date, const Revenue &revenue)
{
    const JournalLine deduction =
        revenueLine(account::forecastDeduction, date, ie::forecast, revenue, revenue.shares.front().earmark);
    return {0, {credit(deduction, revenue.annualCents / 5)}, {}, {}};
}

// The amount is passed as positive in both directions: the account decides the side, with a
// decrease credited and every other account debited.
Event forecastChange(const QDate &date, const Revenue &revenue, const Earmark &earmark, const QString &balco,
                     qint64 cents)
{
    const JournalLine change = revenueLine(balco, date, ie::forecastChange, revenue, earmark);
    return {0, {balco == account::forecastDecrease ? credit(change, cents) : debit(change, cents)}, {}, {}};
}

// A collection of 10,000 cents credits 10,000, debits the same with the counterpart, and for an
// education fund revenue credits a 2,000 deduction. The collected line stays gross, and the
// division drops fractions: 99 cents deduct 19.
Event collection(const QDate &date, const Revenue &revenue, const Earmark &earmark, qint64 cents,
                 bool withCounterpart)
{
    Event event{0, {credit(revenueLine(account::collected, date, ie::collection, revenue, earmark), cents)}, {}, {}};
    if (withCounterpart)
        event.lines.push_back(debit(revenueLine(account::toCollect, date, ie::collection, revenue, earmark), cents));
    if (revenue.fundeb)
        event.lines.push_back(
            credit(revenueLine(account::fundebDeduction, date, ie::deduction, revenue, earmark), cents / 5));
    return event;
}

Event deduction(const QDate &date, const Revenue &revenue, const Earmark &earmark, qint64 cents)
{
    return {0, {credit(revenueLine(account::otherDeduction, date, ie::deduction, revenue, earmark), cents)}, {}, {}};
}

Event appropriation(const QDate &date, const BudgetLine &budget, bool onEntry)
{
    const JournalLine line = expenseLine(account::appropriation, date, ie::appropriation, onBudget(budget, onEntry));
    return {0, {debit(line, budget.annualCents)}, {}, {}};
}

// Works like forecastChange(): only the cancellation account is credited, and cents stays
// positive.
Event appropriationChange(const QDate &date, const BudgetLine &budget, const QString &balco, qint64 cents)
{
    const JournalLine change = expenseLine(balco, date, ie::appropriationChange, onBudget(budget, false));
    return {0, {balco == account::cancelledAppropriation ? credit(change, cents) : debit(change, cents)}, {}, {}};
}

Event commitment(const QDate &date, const Classification &classification, qint64 cents, bool withCounterpart)
{
    Event event{0, {credit(expenseLine(account::committed, date, ie::commitment, classification), cents)},
                {rowOf(classification)}, {}};
    if (withCounterpart)
        event.lines.push_back(debit(expenseLine(account::creditAvailable, date, ie::commitment, classification), cents));
    // The full amount starts as still to liquidate, with nothing to pay until a liquidation
    // happens.
    Commitment open;
    open.classification = classification;
    open.toLiquidate = cents;
    event.opened.push_back(open);
    return event;
}

Event commitmentFlow(const QDate &date, const Classification &classification, qint64 cents)
{
    // Multiplying before dividing keeps the cents: 101 gives 80 liquidated and 60 paid.
    const qint64 liquidatedCents = cents * 80 / 100;
    const qint64 paidCents = cents * 60 / 100;
    Event event = commitment(date, classification, cents, false);
    // Only the lines are merged, since the transfers bring no rows or open commitments of their
    // own.
    for (Event step : {transfer(date, ie::liquidation, account::committed, account::liquidated, classification,
                                liquidatedCents),
                       transfer(date, ie::payment, account::liquidated, account::paid, classification, paidCents)})
        event.lines.insert(event.lines.end(), step.lines.begin(), step.lines.end());
    Commitment &open = event.opened.front();
    // What stays open is taken by subtraction, so rounding loses nothing: 101 cents leave 21 to
    // liquidate and 20 to pay, which with the 60 paid add up to 101. These match the balances the
    // lines leave on the committed and liquidated accounts.
    open.toLiquidate = cents - liquidatedCents;
    open.toPay = liquidatedCents - paidCents;
    return event;
}

// The amount is not compared with what is still open, and the commitment is left unchanged, so the
// caller must keep cents within toLiquidate and lower it afterwards.
Event liquidation(const QDate &date, const Commitment &commitment, qint64 cents)
{
    if (commitment.carriedOver)
        return transfer(date, ie::carriedOver, account::carriedToLiquidate, account::carriedLiquidated,
                        commitment.classification, cents);
    return transfer(date, ie::liquidation, account::committed, account::liquidated, commitment.classification, cents);
}

Event payment(const QDate &date, const Commitment &commitment, qint64 cents)
{
    if (commitment.carriedOver)
        return transfer(date, ie::carriedOver, account::carriedLiquidated, account::carriedPaid,
                        commitment.classification, cents);
    return transfer(date, ie::payment, account::liquidated, account::paid, commitment.classification, cents);
}

// A current commitment gives its amount back to the available credit. A carried-over one has no
// credit of this year to return to, so it gets a single debit with no counterpart.
Event cancellation(const QDate &date, const Commitment &commitment, qint64 cents)
{
    if (commitment.carriedOver)
        return {0, {debit(expenseLine(account::carriedToLiquidate, date, ie::carriedOver, commitment.classification), cents)},
                {}, {}};
    return transfer(date, ie::cancellation, account::committed, account::creditAvailable, commitment.classification,
                    cents);
}

// The lines post the full carried amounts, while the open balance leaves out what later entries
// will take: 50,000 unprocessed with 20,000 moved later leaves 30,000 to liquidate. That keeps
// other liquidations and payments from using the reserved part. The row fills the earlier year's
// category and leaves the current one empty.
Event carriedInscription(const QDate &date, const CarriedCommitment &carried, const Classification &classification,
                         qint64 movedLater, qint64 paidLater)
{
    Commitment open;
    open.carriedOver = true;
    open.classification = classification;
    open.toLiquidate = carried.unprocessedCents - movedLater;
    open.toPay = carried.processedCents - paidLater;
    return {0,
            {credit(expenseLine(account::carriedToLiquidate, date, ie::carriedOver, classification), carried.unprocessedCents),
             credit(expenseLine(account::carriedLiquidated, date, ie::carriedOver, classification), carried.processedCents)},
            {{classification.pkemp, carried.cfproAnt, QString(), carried.catecAnt}},
            {open}};
}

// Draws on the amount held back as movedLater, which the commitment's toLiquidate no longer
// includes.
Event carriedIntoLiquidation(const QDate &date, const Commitment &commitment, qint64 cents)
{
    return transfer(date, ie::carriedOver, account::carriedToLiquidate, account::carriedInLiquidation,
                    commitment.classification, cents);
}

// Both lines take the first share's earmark, whatever the number of shares, so the list must not
// be empty.
Event revenueInBank(const QDate &date, const Revenue &revenue, qint64 cents)
{
    const Earmark &earmark = revenue.shares.front().earmark;
    return {0, {debit(revenueLine(account::bank, date, ie::assets, revenue, earmark), cents),
                credit(revenueLine(account::taxRevenue, date, ie::assets, revenue, earmark), cents)}, {}, {}};
}

Event supplierPaid(const QDate &date, qint64 cents)
{
    JournalLine outOfBank = line(account::bank, date, ie::assets);
    // Only the bank side names a source group; the supplier side has no earmark at all.
    outOfBank.fongrupo = QStringLiteral("01");
    return {0, {debit(line(account::suppliers, date, ie::assets), cents), credit(outOfBank, cents)}, {}, {}};
}

Event payrollAccrued(const QDate &date, qint64 cents)
{
    return {0, {debit(line(account::services, date, ie::assets), cents), credit(line(account::payroll, date, ie::assets), cents)},
            {}, {}};
}

} // namespace entries
} // namespace demo
