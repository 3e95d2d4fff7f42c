/*
 * Calculates with exact fractions of cents in 128-bit integers, leaving rounding to one final
 * step. Each operation builds its result through the private constructor, which normalises it, and
 * the checked helpers throw ErroDinheiro when a product or sum does not fit.
 */
#include "Arredonda.h"

#include <stdexcept>

namespace {

__int128 absoluto(__int128 v)
{
    return v < 0 ? -v : v;
}

__int128 gcd(__int128 a, __int128 b)
{
    a = absoluto(a);
    b = absoluto(b);
    while (b != 0) {
        const __int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

__int128 vezes(__int128 a, __int128 b)
{
    __int128 r;
    if (__builtin_mul_overflow(a, b, &r))
        throw ErroDinheiro();
    return r;
}

__int128 mais(__int128 a, __int128 b)
{
    __int128 r;
    if (__builtin_add_overflow(a, b, &r))
        throw ErroDinheiro();
    return r;
}

} // namespace

ValorExato::ValorExato(__int128 numerador, __int128 denominador)
{
    if (denominador == 0)
        throw std::invalid_argument("ValorExato: denominator 0");
    // Keeps the sign in the numerator only.
    if (denominador < 0) {
        numerador = -numerador;
        denominador = -denominador;
    }
    // Reducing keeps later products small. Zero becomes 0/1, as gcd(0, d) is d.
    const __int128 comum = gcd(numerador, denominador);
    m_numerador = comum > 1 ? numerador / comum : numerador;
    m_denominador = comum > 1 ? denominador / comum : denominador;
}

ValorExato ValorExato::operator+(const ValorExato &b) const
{
    // 1/3 + 1/2 becomes (2 + 3) / 6. Overflow is checked before reduction.
    return {mais(vezes(m_numerador, b.m_denominador), vezes(b.m_numerador, m_denominador)),
            vezes(m_denominador, b.m_denominador)};
}

ValorExato ValorExato::operator-(const ValorExato &b) const
{
    return *this + ValorExato(-b.m_numerador, b.m_denominador);
}

// 2.00 times 3.00 is 200 * 300 / 100 = 600 cents.
ValorExato ValorExato::operator*(const ValorExato &b) const
{
    // (x/100) * (y/100) reais are x*y/100 cents.
    return {vezes(m_numerador, b.m_numerador), vezes(vezes(m_denominador, b.m_denominador), 100)};
}

// A zero divisor makes the denominator 0, which the constructor rejects with
// std::invalid_argument.
ValorExato ValorExato::operator/(const ValorExato &b) const
{
    // (x/100) / (y/100) reais are 100*x/y cents.
    return {vezes(vezes(m_numerador, b.m_denominador), 100), vezes(m_denominador, b.m_numerador)};
}

ValorExato ValorExato::divididoPor(qint64 divisor) const
{
    return {m_numerador, vezes(m_denominador, divisor)};
}

Dinheiro Arredonda(const ValorExato &valor)
{
    return Dinheiro::razao(valor.numerador(), valor.denominador());
}
