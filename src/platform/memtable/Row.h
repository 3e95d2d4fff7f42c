#pragma once

#include <QVariant>
#include <vector>

namespace mem
{

// The values of one row, one per column, as the column stores them: qint64, double or QString;
// a null value is an empty QVariant.
using Row = std::vector<QVariant>;

} // namespace mem
