#pragma once

#include "PlacedBand.h"

namespace rpt
{

struct Report;

// Every band of a sub-report for all its rows, stacked from the top: one tall band to be
// placed inside the parent's band. A sub-report without rows prints nothing.
PlacedBand renderSubReport(const Report &report);

} // namespace rpt
