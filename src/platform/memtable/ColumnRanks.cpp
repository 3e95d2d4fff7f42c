#include "ColumnRanks.h"

#include <QHashFunctions>
#include <QStringView>
#include <algorithm>
#include <numeric>

namespace mem
{
namespace
{

// An integer (or count of cents) with its bits turned so that their unsigned order is the
// numbers' order.
quint64 orderedBits(const ColumnData &c, int id)
{
    return quint64(c.integer(id)) ^ (quint64(1) << 63);
}

ColumnRanks rankNumbers(const ColumnData &c, int rows)
{
    // Rows in a run share their value: only the first of each run is looked at twice.
    std::vector<quint64> values;
    for (int id = 0; id < rows; ++id)
        if (!c.isNull(id) && (values.empty() || orderedBits(c, id) != values.back()))
            values.push_back(orderedBits(c, id));
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());

    ColumnRanks ranks{std::vector<quint32>(size_t(rows), 0), quint32(values.size())};
    quint64 previous = 0;
    quint32 previousRank = 0;
    for (int id = 0; id < rows; ++id) {
        if (c.isNull(id))
            continue;
        const quint64 bits = orderedBits(c, id);
        if (previousRank == 0 || bits != previous) {
            previousRank = quint32(std::lower_bound(values.begin(), values.end(), bits) - values.begin()) + 1;
            previous = bits;
        }
        ranks.ofRow[size_t(id)] = previousRank;
    }
    return ranks;
}

// The distinct texts of a column numbered from 0 as they are met. While they are met in order, as
// a statement's rows often give them, they stay a sorted list searched by halves, and a text
// greater than all before it is new without a search; the first one met out of order puts them
// in a hash (one array of slots holding a number + 1, 0 for empty, probed linearly).
class DistinctTexts
{
public:
    quint32 numberOf(QStringView text)
    {
        if (m_slots.empty()) {
            if (m_texts.empty() || m_texts.back().compare(text, Qt::CaseSensitive) < 0)
                return add(text);
            const auto found = std::lower_bound(m_texts.begin(), m_texts.end(), text, [](QStringView a, QStringView b) {
                return a.compare(b, Qt::CaseSensitive) < 0;
            });
            if (*found == text)
                return quint32(found - m_texts.begin());
            m_inOrder = false;
            rehash(64);
        }
        if (2 * (m_texts.size() + 1) > m_slots.size())
            rehash(2 * m_slots.size());
        size_t i = qHash(text) & m_mask;
        for (; m_slots[i] != 0; i = (i + 1) & m_mask)
            if (m_texts[m_slots[i] - 1] == text)
                return m_slots[i] - 1;
        m_slots[i] = add(text) + 1;
        return m_slots[i] - 1;
    }
    const std::vector<QStringView> &texts() const { return m_texts; }
    // Whether the numbers follow the texts' order.
    bool inOrder() const { return m_inOrder; }

private:
    quint32 add(QStringView text)
    {
        m_texts.push_back(text);
        return quint32(m_texts.size()) - 1;
    }

    void rehash(size_t size)
    {
        while (2 * (m_texts.size() + 1) > size)
            size *= 2;
        m_slots.assign(size, 0);
        m_mask = size - 1;
        for (size_t n = 0; n < m_texts.size(); ++n) {
            size_t i = qHash(m_texts[n]) & m_mask;
            while (m_slots[i] != 0)
                i = (i + 1) & m_mask;
            m_slots[i] = quint32(n) + 1;
        }
    }

    std::vector<QStringView> m_texts;
    std::vector<quint32> m_slots; // empty while the texts are in order
    size_t m_mask = 0;
    bool m_inOrder = true;
};

ColumnRanks rankTexts(const ColumnData &c, int rows)
{
    // Rows are numbered by their distinct text; a row that repeats its predecessor's text, the
    // usual case, costs no lookup.
    ColumnRanks ranks{std::vector<quint32>(size_t(rows), 0), 0};
    DistinctTexts distinct;
    QStringView previous;
    quint32 previousNumber = 0;
    for (int id = 0; id < rows; ++id) {
        if (c.isNull(id))
            continue;
        const QStringView text = c.text(id);
        if (previousNumber == 0 || text != previous) {
            previousNumber = distinct.numberOf(text) + 1;
            previous = text;
        }
        ranks.ofRow[size_t(id)] = previousNumber;
    }
    const std::vector<QStringView> &texts = distinct.texts();
    ranks.highest = quint32(texts.size());
    if (distinct.inOrder())
        return ranks; // the numbers are the ranks
    // Otherwise the numbers are put in the texts' order.
    std::vector<quint32> byText(texts.size());
    std::iota(byText.begin(), byText.end(), 0);
    std::sort(byText.begin(), byText.end(),
              [&texts](quint32 a, quint32 b) { return texts[a].compare(texts[b], Qt::CaseSensitive) < 0; });
    std::vector<quint32> rankOfNumber(texts.size() + 1, 0);
    for (size_t r = 0; r < byText.size(); ++r)
        rankOfNumber[byText[r] + 1] = quint32(r) + 1;
    for (quint32 &rank : ranks.ofRow)
        rank = rankOfNumber[rank];
    return ranks;
}

} // namespace

ColumnRanks rankColumn(const ColumnData &column, int rows)
{
    return column.type() == ColumnType::Text ? rankTexts(column, rows) : rankNumbers(column, rows);
}

} // namespace mem
