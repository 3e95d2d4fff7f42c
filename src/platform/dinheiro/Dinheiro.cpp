/*
 * Does exact money arithmetic on a signed 64-bit count of cents. Products and scaling go through
 * 128-bit integers, and divisions go through razao, so there is one rounding rule: half away from
 * zero. Results outside the range throw ErroDinheiro, while the readers deNumero, deTexto and
 * deDouble return nullopt for input they cannot hold exactly. Percentages use the same type, with
 * 15% stored as 1500.
 */
#include "Dinheiro.h"

#include <QByteArray>
#include <QLocale>
#include <algorithm>
#include <limits>
#include <string>

namespace {

// Gives 1 for zero or less. Callers stay at 36 or below, within the 128-bit range.
__int128 potenciaDeDez(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

qint64 cabe(__int128 v)
{
    if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min())
        throw ErroDinheiro();
    return qint64(v);
}

} // namespace

ErroDinheiro::ErroDinheiro()
    : std::overflow_error(kTexto)
{
}

// Rounds to the nearest whole number of cents, halves away from zero: -25 over 10 gives 2 with
// remainder 5, so it goes up to 3 and returns -3.
Dinheiro Dinheiro::razao(__int128 numerador, __int128 denominador)
{
    if (denominador == 0)
        throw std::invalid_argument("Dinheiro::razao: denominator 0");
    if (denominador < 0) {
        numerador = -numerador;
        denominador = -denominador;
    }
    const bool negativo = numerador < 0;
    // Negated as unsigned, because the lowest signed value has no positive counterpart.
    const unsigned __int128 n = negativo ? -static_cast<unsigned __int128>(numerador) : numerador;
    const unsigned __int128 d = static_cast<unsigned __int128>(denominador);
    unsigned __int128 q = n / d;
    const unsigned __int128 resto = n % d;
    // Written as a subtraction because doubling the remainder could overflow.
    if (resto >= d - resto) // twice the remainder reaches the divisor: a half or more goes up
        ++q;
    if (q > static_cast<unsigned __int128>(std::numeric_limits<qint64>::max()))
        throw ErroDinheiro();
    return Dinheiro(negativo ? -qint64(q) : qint64(q));
}

// The strict reader, used for sums: null is zero, and whatever is not an exact amount throws
// instead of being rounded.
Dinheiro Dinheiro::deValor(const QVariant &valor)
{
    if (valor.isNull())
        return {};
    // deNumero without the doubles: a binary value is never an amount here.
    if (valor.typeId() != QMetaType::Double && valor.typeId() != QMetaType::Float)
        if (const auto exato = deNumero(valor))
            return *exato;
    throw std::invalid_argument("Dinheiro::deValor: not an exact amount: " +
                                std::string(valor.typeName() ? valor.typeName() : "?"));
}

// Integers are whole units, so 12 becomes 1200 cents. Strings and other types give nullopt; only
// deTexto reads text.
std::optional<Dinheiro> Dinheiro::deNumero(const QVariant &valor)
{
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return deDouble(valor.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
        // Multiplied in 128 bits so that the range check sees the true product.
        const __int128 centavos = __int128(valor.toLongLong()) * 100;
        if (centavos > std::numeric_limits<qint64>::max() || centavos < std::numeric_limits<qint64>::min())
            return std::nullopt;
        return Dinheiro(qint64(centavos));
    }
    default:
        if (valor.typeId() == qMetaTypeId<Dinheiro>())
            return *static_cast<const Dinheiro *>(valor.constData());
        return std::nullopt;
    }
}

// Reads `inteiro` times ten to the power `escala`. 12345 with scale -2 is already cents, 123.45;
// with scale -4 it is 1.2345 and rounds to 1.23.
Dinheiro Dinheiro::deEscalado(qint64 inteiro, int escala)
{
    if (escala >= -2) {
        // Up to 10 to the 18th, the product with a 64-bit number still fits 128 bits.
        if (escala + 2 > 18)
            throw ErroDinheiro();
        return Dinheiro(cabe(__int128(inteiro) * potenciaDeDez(escala + 2)));
    }
    // A 64-bit number has at most 19 digits, so divided by more than 10 to the 36th it rounds to
    // zero.
    if (-escala - 2 > 36)
        return Dinheiro();
    return razao(inteiro, potenciaDeDez(-escala - 2));
}

// Accepts an optional sign, digits and one decimal point, with no thousands separators. "-1.5"
// collects 15 with one decimal, is scaled by 10 and gives -150 cents.
std::optional<Dinheiro> Dinheiro::deTexto(QStringView texto)
{
    texto = texto.trimmed();
    bool negativo = false;
    if (!texto.isEmpty() && (texto.front() == u'-' || texto.front() == u'+')) {
        negativo = texto.front() == u'-';
        texto = texto.mid(1);
    }
    __int128 centavos = 0;
    int digitos = 0;
    int decimais = -1; // -1 until the point
    for (const QChar c : texto) {
        if (c == u'.' && decimais < 0) {
            decimais = 0;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int d = c.unicode() - u'0';
        // Zeros after the cents change nothing and are skipped: "1.500" is read, "1.505" is
        // refused.
        if (decimais >= 2) {
            if (d != 0)
                return std::nullopt; // more than cents: not an amount of ours
            continue;
        }
        if (decimais >= 0)
            ++decimais;
        centavos = centavos * 10 + d;
        // Twenty digits and the later factor of 100 stay within 128 bits. Leading zeros count too.
        if (++digitos > 20)
            return std::nullopt;
    }
    // Refuses empty text, a lone sign and a lone point.
    if (digitos == 0)
        return std::nullopt;
    centavos *= potenciaDeDez(2 - std::max(decimais, 0));
    if (centavos > std::numeric_limits<qint64>::max())
        return std::nullopt;
    return Dinheiro(negativo ? -qint64(centavos) : qint64(centavos));
}

std::optional<Dinheiro> Dinheiro::deDouble(double valor)
{
    // The shortest text that reads back as the same double turns 0.1 into "0.1", not its long
    // binary expansion. 0.125 has three decimals and gives nullopt, as do infinity and NaN.
    const QByteArray curto = QByteArray::number(valor, 'f', QLocale::FloatingPointShortest);
    return deTexto(QString::fromLatin1(curto));
}

QString Dinheiro::texto() const
{
    // The fixed text without the zeros that end its cents.
    QString s = emCasas(2);
    // "12.50" becomes "12.5"; "100.00" stops at the point and ends as "100".
    while (s.endsWith(u'0') && s.contains(u'.'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

QString Dinheiro::emCasas(int casas) const
{
    casas = std::max(casas, 0);
    // Below two places the amount is rounded first: -1.25 at one place is -125 over 10, which
    // gives -13 and prints "-1.3".
    const Dinheiro arredondado = casas >= 2 ? *this : razao(m_centavos, casas == 1 ? 10 : 100);
    const qint64 unidades = arredondado.m_centavos;
    // The sign is taken after rounding, so -0.04 at one place prints "0.0" without a minus.
    const bool negativo = unidades < 0;
    const unsigned long long absoluto =
        negativo ? 0ULL - static_cast<unsigned long long>(unidades) : static_cast<unsigned long long>(unidades);
    const unsigned long long potencia = casas >= 2 ? 100 : casas == 1 ? 10 : 1;
    QString s = QString::number(absoluto / potencia);
    if (casas > 0) {
        s += u'.';
        // Padding keeps the leading zero of small cents, so 5 cents print as "0.05". Places beyond
        // two are filled with zeros below.
        s += QString::number(absoluto % potencia).rightJustified(std::min(casas, 2), u'0');
        s += QString(casas - std::min(casas, 2), u'0');
    }
    return negativo ? QStringLiteral("-") + s : s;
}

// 150.00 of 1000.00 is 15000 * 10000 / 100000 = 1500, that is 15.00%. A zero base has no
// percentage and gives nullopt.
std::optional<Dinheiro> Dinheiro::percentualDe(Dinheiro base) const
{
    if (base.isZero())
        return std::nullopt;
    // valor / base * 100, in hundredths of a percent.
    return razao(__int128(m_centavos) * 10000, base.m_centavos);
}

// 15.00% of 200.00 is 20000 * 1500 / 10000 = 3000 cents, or 30.00.
Dinheiro Dinheiro::vezesPercentual(Dinheiro percentual) const
{
    return razao(__int128(m_centavos) * percentual.m_centavos, 10000);
}

Dinheiro Dinheiro::operator-() const
{
    // The lowest 64-bit value has no positive counterpart, so negating it throws.
    if (m_centavos == std::numeric_limits<qint64>::min())
        throw ErroDinheiro();
    return Dinheiro(-m_centavos);
}

Dinheiro &Dinheiro::operator+=(Dinheiro outro)
{
    // The builtin returns true on overflow, which is reported as an exception instead of a wrapped
    // amount.
    if (__builtin_add_overflow(m_centavos, outro.m_centavos, &m_centavos))
        throw ErroDinheiro();
    return *this;
}

Dinheiro &Dinheiro::operator-=(Dinheiro outro)
{
    if (__builtin_sub_overflow(m_centavos, outro.m_centavos, &m_centavos))
        throw ErroDinheiro();
    return *this;
}
