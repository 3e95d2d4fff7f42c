#pragma once

#include "ReportDocument.h"
#include "ReportElement.h"

#include <vector>

namespace rpt
{

// A system text whose value is known only once the pages are counted.
struct PendingText {
    std::size_t item; // index of the TextItem in the owning item list
    SystemValue value;
};

// One print of a band: its items relative to the band's top-left corner.
struct PlacedBand {
    double height = 0.0;
    bool visible = true;
    int row = -1; // the data row it was printed for, -1 for none
    std::vector<Item> items;
    std::vector<PendingText> pending;

    // Appends `other`'s items moved by `offset`, keeping its pending texts.
    void append(const PlacedBand &other, QPointF offset);
};

void translate(Item &item, QPointF offset);

} // namespace rpt
