#pragma once

#include <QString>
#include <QStringList>

namespace fb {
class Attachment;
}

namespace demo {

// The suite's tables that the module reads or writes (tools/schema.sql, built into the library).
// Tables are created before the data and the secondary indexes after it, which loads faster.
class DemoSchema
{
public:
    static QString script();
    // The script's statements without comments, in order.
    static QStringList statements();
    // The names of the tables the script creates.
    static QStringList tableNames();

    static void createTables(fb::Attachment &attachment);
    static void createIndexes(fb::Attachment &attachment);
};

} // namespace demo
