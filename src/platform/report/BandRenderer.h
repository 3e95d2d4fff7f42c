#pragma once

#include "PlacedBand.h"
#include "RowGroups.h"

#include <optional>

namespace rpt
{

struct Band;
class DataSource;

// What a band prints for: the current row, and the rows its sums cover (none outside group
// bands, the summary and the title).
struct BandScope {
    const DataSource *data = nullptr;
    int row = -1;
    std::optional<RowRange> sumRows;
};

// Runs the band's hook, then lays out its visible elements. Sub-reports and wrapped texts
// that need more room than their box stretch the band; elements below them move down.
PlacedBand renderBand(Band &band, const BandScope &scope);

} // namespace rpt
