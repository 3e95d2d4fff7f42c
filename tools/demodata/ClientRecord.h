#pragma once

#include <QString>

namespace fb {
class Transaction;
}

namespace demo {

// The entity of the demo database: its CADCLI row and its logo in LOGO.
class ClientRecord
{
public:
    static const QString entityName;
    static const QString address;
    static const QString taxNumber;

    static void write(fb::Transaction &transaction, int ano);
};

} // namespace demo
