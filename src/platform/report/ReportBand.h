#pragma once

#include "BandContext.h"
#include "ReportElement.h"

#include <functional>
#include <vector>

namespace rpt
{

// Called before a band prints. Changes it makes to the band (texts, fonts, visibility of the
// band or of its elements) last for the rest of the run, as a flip-flop shading needs; the
// layout the run was started from is not touched.
using BandHook = std::function<void(BandContext &)>;

struct Band {
    double height = 0.0; // mm; grows when a sub-report or wrapped text needs more
    std::vector<Element> elements;
    BandHook beforePrint;
    bool visible = true;

    Element &add(Element element);
    // Throws ReportError when no element has that name.
    Element &element(const QString &name);
};

} // namespace rpt
