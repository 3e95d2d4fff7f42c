#include "Arredonda.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

unsigned __int128 potenciaDeDez(int n)
{
    unsigned __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

std::string decimal(unsigned __int128 v)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(v % 10)));
        v /= 10;
    } while (v);
    return digits;
}

} // namespace

double Arredonda(double valor, int casas)
{
    if (valor == 0.0)
        return 0.0; // never -0.0, which would print as "-0"
    if (!std::isfinite(valor) || casas < 0 || casas > 18)
        return valor;

    // |valor| = mantissa * 2^expoente exactly, with an integer mantissa below 2^53.
    int expoente = 0;
    const double fracao = std::frexp(std::fabs(valor), &expoente);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fracao, 53));
    expoente -= 53;
    if (expoente >= 0)
        return valor; // already an integer

    const unsigned __int128 potencia = potenciaDeDez(casas);
    const unsigned __int128 escalado = static_cast<unsigned __int128>(mantissa) * potencia;
    const int deslocamento = -expoente;
    unsigned __int128 inteiro = 0;
    if (deslocamento < 127) {
        inteiro = escalado >> deslocamento;
        const unsigned __int128 resto = escalado - (inteiro << deslocamento);
        const unsigned __int128 metade = static_cast<unsigned __int128>(1) << (deslocamento - 1);
        if (resto >= metade)
            ++inteiro;
    }

    // Below 2^53 the rounded integer is an exact double, as is the power of ten (casas <= 18), and
    // IEEE division gives the double nearest to their quotient: what the decimal read back gives.
    if (inteiro <= (static_cast<unsigned __int128>(1) << 53)) {
        const double resultado = static_cast<double>(static_cast<std::uint64_t>(inteiro)) /
                                 static_cast<double>(static_cast<std::uint64_t>(potencia));
        return valor < 0 && resultado != 0.0 ? -resultado : resultado;
    }
    std::string texto = decimal(inteiro);
    if (casas > 0) {
        if (texto.size() <= std::size_t(casas))
            texto.insert(0, std::size_t(casas) + 1 - texto.size(), '0');
        texto.insert(texto.size() - std::size_t(casas), 1, '.');
    }
    double resultado = 0.0;
    std::from_chars(texto.data(), texto.data() + texto.size(), resultado);
    return valor < 0 && resultado != 0.0 ? -resultado : resultado;
}
