#pragma once

#include "ReportDocument.h"

namespace rpt
{

// How a single-line text wider than its box is made to fit:
// 1. its point size shrinks to fit, but never below kMinimumShrink of the design size;
// 2. what is still too wide is elided at the end with "…", unless it must be kept whole
//    (numbers, page indications): it is then drawn past its box, on the side away from its
//    alignment. A cut figure would misstate an amount; a crowded one does not.
// Wrapped texts are left alone: their box grows downwards instead.
constexpr double kMinimumShrink = 0.75;

void fitText(TextItem &item, bool keepWhole);

} // namespace rpt
