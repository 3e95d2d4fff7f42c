#pragma once

#include <QString>

namespace mem
{

enum class ColumnType { Integer, Text, Float };

// One column of a MemTable. size is the maximum length of a Text column (0: unlimited).
struct ColumnDef {
    QString name;
    ColumnType type;
    int size = 0;
};

} // namespace mem
