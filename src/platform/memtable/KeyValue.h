#pragma once

#include "Dinheiro.h"

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>

namespace mem
{

// One value of a searched key, read where it lies: a text is viewed, not copied, so a search
// costs no copy of the key's texts. The viewed text must outlive the search.
class KeyValue
{
public:
    enum class Kind : char { Null, Integer, Money, Text };

    KeyValue() = default;
    KeyValue(qint64 integer) : m_kind(Kind::Integer), m_integer(integer) {}
    KeyValue(Dinheiro money) : m_kind(Kind::Money), m_integer(money.centavos()) {}
    KeyValue(QStringView text) : m_kind(Kind::Text), m_text(text) {}
    KeyValue(const QString &text) : KeyValue(QStringView(text)) {}

    // A variant that already holds a stored form (qint64, Dinheiro or QString) or is null;
    // anything else reads as null, so callers convert first (see storedValue).
    static KeyValue of(const QVariant &stored)
    {
        switch (stored.typeId()) {
        case QMetaType::LongLong:
            return KeyValue(*static_cast<const qint64 *>(stored.constData()));
        case QMetaType::QString:
            return KeyValue(QStringView(*static_cast<const QString *>(stored.constData())));
        default:
            if (stored.typeId() == qMetaTypeId<Dinheiro>())
                return KeyValue(*static_cast<const Dinheiro *>(stored.constData()));
            return {};
        }
    }

    Kind kind() const { return m_kind; }
    // An integer, or the count of cents of an amount.
    qint64 integer() const { return m_integer; }
    QStringView text() const { return m_text; }

private:
    Kind m_kind = Kind::Null;
    qint64 m_integer = 0;
    QStringView m_text;
};

} // namespace mem
