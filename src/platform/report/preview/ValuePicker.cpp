/*
 * Collects a page's traceable values, sorts them into reading order and answers moves as indices
 * into that list. The vertical moves rely on the sorting, since they walk the list outward from
 * the current value.
 */
#include "ValuePicker.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rpt
{

namespace
{

constexpr double kSameLine = 1.0; // mm: tops closer than this are one printed line

bool sameLine(const TextItem &a, const TextItem &b)
{
    return std::abs(a.rect.top() - b.rect.top()) < kSameLine;
}

bool overlapsColumn(const TextItem &a, const TextItem &b)
{
    // Columns that only touch do not overlap: 10 to 20 and 20 to 30 are separate.
    return a.rect.left() < b.rect.right() && b.rect.left() < a.rect.right();
}

} // namespace

ValuePicker::ValuePicker(const Page &page, const std::function<bool(const ValueOrigin &)> &accepts)
{
    if (!accepts)
        return;
    for (const Item &drawn : page.items) {
        const auto *text = std::get_if<TextItem>(&drawn);
        if (text && text->origin && accepts(*text->origin))
            m_items.push_back(text);
    }
    // Stable, so values at the same position keep their drawing order.
    std::stable_sort(m_items.begin(), m_items.end(), [](const TextItem *a, const TextItem *b) {
        if (!sameLine(*a, *b))
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
}

int ValuePicker::at(QPointF mm) const
{
    for (int i = 0; i < count(); ++i)
        if (item(i).rect.contains(mm))
            return i;
    return -1;
}

int ValuePicker::next(int from) const
{
    if (count() == 0)
        return -1;
    return from < 0 ? 0 : std::min(from + 1, count() - 1);
}

int ValuePicker::previous(int from) const
{
    if (count() == 0)
        return -1;
    return from < 0 ? count() - 1 : std::max(from - 1, 0);
}

int ValuePicker::below(int from) const
{
    return vertical(from, 1);
}

int ValuePicker::above(int from) const
{
    return vertical(from, -1);
}

// Returns the first value on another line that shares the column, even if a nearer line has none.
// With no value chosen, down starts at the first and up at the last.
int ValuePicker::vertical(int from, int direction) const
{
    if (from < 0)
        return direction > 0 ? next(from) : previous(from);
    const TextItem &origin = item(from);
    int nearestLine = -1; // the first value met on the nearest other line
    for (int i = from + direction; i >= 0 && i < count(); i += direction) {
        if (sameLine(item(i), origin))
            continue;
        if (nearestLine < 0)
            nearestLine = i;
        if (overlapsColumn(item(i), origin))
            return i;
    }
    if (nearestLine < 0)
        return from;
    // No line that way has a value in this column: the nearest line, from its start.
    int first = nearestLine;
    // Going up, the nearest line is entered at its right end, so walk back to its leftmost value.
    while (first - 1 >= 0 && sameLine(item(first - 1), item(nearestLine)))
        --first;
    return first;
}

} // namespace rpt
