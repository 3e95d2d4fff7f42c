#pragma once

#include "Dinheiro.h"

// An exact value in cents, numerador / denominador: what the Quadros compute before storing it,
// an amount divided by the scale or a running total of TotalizaLinha. Nothing here is a binary
// double; a step past 128 bits throws ErroDinheiro.
class ValorExato
{
public:
    ValorExato() = default;
    ValorExato(Dinheiro valor) : m_numerador(valor.centavos()) {}

    __int128 numerador() const { return m_numerador; }
    __int128 denominador() const { return m_denominador; }
    bool isZero() const { return m_numerador == 0; }

    ValorExato operator+(const ValorExato &b) const;
    ValorExato operator-(const ValorExato &b) const;
    // The product and the quotient of the values in reais (not of their counts of cents).
    ValorExato operator*(const ValorExato &b) const;
    ValorExato operator/(const ValorExato &b) const; // b must not be zero
    ValorExato divididoPor(qint64 divisor) const;

private:
    ValorExato(__int128 numerador, __int128 denominador);
    __int128 m_numerador = 0;
    __int128 m_denominador = 1;
};

// Rounds the exact value to two decimals, a value exactly halfway going away from zero
// (12.345 -> 12.35, -0.125 -> -0.13); a result of zero has no sign.
Dinheiro Arredonda(const ValorExato &valor);
