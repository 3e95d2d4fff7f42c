#pragma once

#include "Dinheiro.h"

#include <ostream>
#include <stdexcept>

// Amounts written in tests as the decimals they are: 1226.67_r is exactly 1226,67.
inline Dinheiro operator""_r(const char *texto)
{
    const auto valor = Dinheiro::deTexto(QString::fromLatin1(texto));
    if (!valor)
        throw std::invalid_argument(texto);
    return *valor;
}

// GoogleTest prints an amount as its decimal text.
inline void PrintTo(const Dinheiro &valor, std::ostream *os)
{
    *os << valor.texto().toStdString();
}
