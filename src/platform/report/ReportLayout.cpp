/*
 * Adds a group nested inside those already there; the returned reference holds until the next
 * addGroup.
 */
#include "ReportLayout.h"

namespace rpt
{

Group &Report::addGroup(const QString &field)
{
    Group group;
    group.field = field;
    groups.push_back(std::move(group));
    return groups.back();
}

} // namespace rpt
