/*
 * Turns a field's value into Brazilian display text. formatValue gives empty text for null, sends
 * numbers with a format to formatNumber and everything else to plainText, which takes no format.
 * formatNumber splits the format at semicolons into positive, negative and zero sections, and
 * NumberPicture reads one section and prints a magnitude without its sign. Dinheiro and double
 * share this path but have their own digits().
 */
#include "DisplayFormat.h"

#include "Dinheiro.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace rpt
{

namespace
{

const QLocale &brazil()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

bool isPictureChar(QChar c)
{
    return c == u'#' || c == u'0' || c == u',' || c == u'.';
}

struct NumberPicture {
    QString prefix;
    QString suffix;
    int decimals = 0;
    bool grouping = false;
    bool leadingZero = true; // "#.00" prints ",50" for 0.5
    bool hasPicture = false; // a zero section may be plain text

    // The first unbroken run of picture characters is the picture; what surrounds it is printed as
    // it stands. "(#,##0.00)" gives prefix "(", suffix ")", grouping, a leading zero and 8 - 5 - 1
    // = 2 decimals.
    explicit NumberPicture(const QString &section)
    {
        int start = 0;
        while (start < section.size() && !isPictureChar(section[start]))
            ++start;
        int end = start;
        while (end < section.size() && isPictureChar(section[end]))
            ++end;
        prefix = section.left(start);
        suffix = section.mid(end);
        const QString picture = section.mid(start, end - start);
        hasPicture = !picture.isEmpty();
        const int point = picture.indexOf(u'.');
        const QString integerPart = point < 0 ? picture : picture.left(point);
        grouping = integerPart.contains(u',');
        leadingZero = integerPart.contains(u'0');
        if (point >= 0)
            decimals = int(picture.size() - point - 1 - picture.mid(point + 1).count(u','));
    }

    // An exact amount's magnitude in cents, rounded to the picture's decimals from its exact
    // decimal value (a half going up).
    QString digits(Dinheiro magnitude) const
    {
        if (!hasPicture)
            return {};
        const QString fixed = magnitude.emCasas(decimals);
        const qsizetype point = fixed.indexOf(u'.');
        // Dots are inserted from the right, so positions further left stay valid: 1234567 gets one
        // at 4 and one at 1, giving 1.234.567. Stopping at i > 0 keeps 123 from starting with a
        // dot.
        QString integer = point < 0 ? fixed : fixed.left(point);
        if (grouping)
            for (qsizetype i = integer.size() - 3; i > 0; i -= 3)
                integer.insert(i, u'.');
        if (point < 0)
            return integer;
        if (!leadingZero && integer == QLatin1String("0"))
            integer.clear();
        return integer + u',' + fixed.mid(point + 1);
    }

    QString digits(double magnitude) const
    {
        if (!hasPicture)
            return {};
        QLocale locale = brazil();
        if (!grouping)
            locale.setNumberOptions(QLocale::OmitGroupSeparator);
        QString text = locale.toString(magnitude, 'f', decimals);
        // Only magnitudes that print below 1 start with 0. Requiring decimals keeps a lone "0"
        // from becoming empty text.
        if (!leadingZero && text.startsWith(u'0') && decimals > 0)
            text.remove(0, 1);
        return text;
    }
};

bool hasNonZeroDigit(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c != u'0'; });
}

// `Number`: double or Dinheiro.
template <typename Number> QString formatNumber(Number value, const QString &format)
{
    const QStringList sections = format.split(u';');
    const bool hasNegative = sections.size() > 1 && !sections[1].isEmpty();
    const bool hasZero = sections.size() > 2 && !sections[2].isEmpty();
    const bool negative = value < Number();

    // A negative section brings its own marks, so the minus is added only without one: -5 prints
    // "(5,00)" with "0.00;(0.00)" and "-5,00" with "0.00".
    const NumberPicture chosen(negative && hasNegative ? sections[1] : sections[0]);
    const QString digits = chosen.digits(negative ? -value : value);
    // Zero is judged on the rounded digits, not on the value. With "0.00", -0.001 gives "0,00" and
    // goes through the positive section, so it prints without a minus.
    if (!hasNonZeroDigit(digits)) {
        if (hasZero) {
            const NumberPicture zero(sections[2]);
            return zero.prefix + zero.digits(Number()) + zero.suffix;
        }
        const NumberPicture positive(sections[0]);
        return positive.prefix + positive.digits(Number()) + positive.suffix;
    }
    const QString sign = negative && !hasNegative ? QStringLiteral("-") : QString();
    return sign + chosen.prefix + digits + chosen.suffix;
}

QString plainText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // Prints as many decimals as the number needs and no thousands dots: 1234.5 becomes
        // "1234,5".
        QLocale locale = brazil();
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    default:
        if (value.typeId() == qMetaTypeId<Dinheiro>()) {
            QString text = value.value<Dinheiro>().texto();
            return text.replace(u'.', u',');
        }
        return value.toString();
    }
}

} // namespace

bool isNullValue(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

bool isNumericValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        // Dinheiro's type id is registered at run time, so it cannot be a case label.
        return value.typeId() == qMetaTypeId<Dinheiro>();
    }
}

QString formatValue(const QVariant &value, const QString &format)
{
    if (isNullValue(value))
        return {};
    if (!format.isEmpty() && value.typeId() == qMetaTypeId<Dinheiro>())
        return formatNumber(value.value<Dinheiro>(), format);
    if (!format.isEmpty() && isNumericValue(value))
        return formatNumber(value.toDouble(), format);
    return plainText(value);
}

} // namespace rpt
