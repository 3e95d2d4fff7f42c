#pragma once

#include "ReportDocument.h"

#include <QPointF>

#include <functional>
#include <vector>

namespace rpt
{

// The values of one page that can be traced (Document::traceValue accepts their origin), in
// reading order (top to bottom, then left to right), and the moves between them that the
// keyboard makes. Indices run from 0 to count() - 1; -1 is "none". The page must outlive it.
class ValuePicker
{
public:
    ValuePicker() = default;
    ValuePicker(const Page &page, const std::function<bool(const ValueOrigin &)> &accepts);

    int count() const { return int(m_items.size()); }
    const TextItem &item(int index) const { return *m_items[std::size_t(index)]; }

    // The value drawn at `mm` (paper millimetres), -1 when none.
    int at(QPointF mm) const;
    // Reading order; from -1 they start at the first (next) or the last (previous) value.
    int next(int from) const;
    int previous(int from) const;
    // The nearest value below (above) on another line whose column overlaps `from`'s, else the
    // first value of the nearest line below (above); `from` itself when there is none.
    int below(int from) const;
    int above(int from) const;

private:
    int vertical(int from, int direction) const;

    std::vector<const TextItem *> m_items;
};

} // namespace rpt
