/*
 * Appends elements to a band and finds them by name, the first match winning. A returned reference
 * holds only until the next add, which may reallocate the vector.
 */
#include "ReportBand.h"

#include "ReportError.h"

namespace rpt
{

Element &Band::add(Element element)
{
    elements.push_back(std::move(element));
    return elements.back();
}

Element &Band::element(const QString &name)
{
    for (auto &element : elements) {
        if (element.name == name)
            return element;
    }
    throw ReportError(
        QStringLiteral("Elemento \"%1\" inexistente na faixa do relatório.").arg(name));
}

} // namespace rpt
