#pragma once

#include <QString>

namespace mem
{

// Money: an exact amount of two decimals (Dinheiro), kept as a count of cents.
enum class ColumnType { Integer, Text, Money };

// One column of a MemTable. size is the maximum length of a Text column (0: unlimited).
struct ColumnDef {
    QString name;
    ColumnType type;
    int size = 0;
};

} // namespace mem
