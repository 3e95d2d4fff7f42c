/*
 * Turns the face names found in layouts into names the font system can resolve, ignoring case.
 * Whole names are tried first, then printer names by their beginning and ending. The replacement
 * names are not keys themselves, so mapping a font twice gives the same result as once.
 */
#include "FontFaces.h"

#include <array>
#include <utility>

namespace rpt
{

QString installedFace(const QString &layoutFace)
{
    static const std::array<std::pair<QLatin1StringView, QLatin1StringView>, 9> exact{{
        {QLatin1StringView("Arial"), QLatin1StringView("Liberation Sans")},
        {QLatin1StringView("Helvetica"), QLatin1StringView("Liberation Sans")},
        {QLatin1StringView("Times New Roman"), QLatin1StringView("Liberation Serif")},
        {QLatin1StringView("Courier New"), QLatin1StringView("Liberation Mono")},
        {QLatin1StringView("Courier"), QLatin1StringView("Liberation Mono")},
        {QLatin1StringView("MS Sans Serif"), QLatin1StringView("DejaVu Sans")},
        {QLatin1StringView("Microsoft Sans Serif"), QLatin1StringView("DejaVu Sans")},
        {QLatin1StringView("Tahoma"), QLatin1StringView("DejaVu Sans")},
        {QLatin1StringView("Verdana"), QLatin1StringView("DejaVu Sans")},
    }};
    // The trailing space belongs to the prefix: "Roman 10cpi" matches, a family such as "Romantic"
    // does not.
    static const std::array<std::pair<QLatin1StringView, QLatin1StringView>, 3> printerFaces{{
        {QLatin1StringView("Roman "), QLatin1StringView("Liberation Serif")},
        {QLatin1StringView("Draft "), QLatin1StringView("Liberation Mono")},
        {QLatin1StringView("Sans Serif "), QLatin1StringView("Liberation Sans")},
    }};

    const QString face = layoutFace.trimmed();
    for (const auto &[name, installed] : exact) {
        if (face.compare(name, Qt::CaseInsensitive) == 0)
            return installed;
    }
    // Both ends must match, so "Draft 12cpi" becomes Liberation Mono while "Draft Pro" falls
    // through and stays as named.
    for (const auto &[prefix, installed] : printerFaces) {
        if (face.startsWith(prefix, Qt::CaseInsensitive) &&
            face.endsWith(QLatin1StringView("cpi"), Qt::CaseInsensitive))
            return installed;
    }
    // An unknown name comes back trimmed, an empty one stays empty.
    return face;
}

Font installedFont(const Font &font)
{
    Font installed = font;
    installed.family = installedFace(font.family);
    return installed;
}

} // namespace rpt
