#pragma once

#include "PlacedBand.h"

#include <vector>

namespace rpt
{

struct Report;

// One band print in data order, before it is given a page.
struct StreamEntry {
    enum class Kind { Title, GroupHeader, GroupFooter, Detail, Summary };

    Kind kind;
    PlacedBand band;
    int level = -1;           // group bands: index into Report::groups
    std::size_t groupEnd = 0; // group header: index one past its group's footer
};

// Walks the report's rows through its groups and lays out every band once, in print order,
// running the band hooks as it goes. Group sums are computed over the group's rows before its
// header is laid out, so a header can show them. `run` is the run's copy of the layout.
// Throws ReportError for a group without a field.
std::vector<StreamEntry> buildStream(Report &run);

} // namespace rpt
