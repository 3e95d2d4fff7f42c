#pragma once

#include "ReportBand.h"

namespace rpt
{

// Rows with equal values of `field` (and of every outer group's field) form one group.
struct Group {
    QString field;
    // Each group starts on a fresh page (a page that already has body bands is ended).
    bool startNewPage = false;
    // A group that does not fit in what is left of the page moves to the next page, when it
    // fits on an empty one; a group taller than a page flows from where it is.
    bool keepTogether = false;
    // The header is printed again at the top of every following page of the group.
    bool reprintHeader = false;
    Band header;
    Band footer;
};

} // namespace rpt
