/*
 * Writes the sign apart from the digits, so -5 becomes "-0.05".
 */
#include "Cents.h"

namespace demo {

QString centsText(qint64 cents)
{
    // Negated as unsigned, because negating the lowest qint64 would overflow.
    const quint64 magnitude = cents < 0 ? quint64(0) - quint64(cents) : quint64(cents);
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace demo
