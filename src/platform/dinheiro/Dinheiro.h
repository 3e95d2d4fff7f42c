#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QStringView>
#include <QtGlobal>
#include <compare>
#include <optional>
#include <stdexcept>

// An exact amount of two decimals: a count of cents. Amounts of the journal (NUMERIC columns,
// which the engine gives as scaled integers), every sum and every figure of a Quadro travel as
// this, never as a binary double; so do percentages, which are stored with two decimals too
// (16.00 means 16%).
//
// Every rounding is of the exact decimal value, to the cent, a half going away from zero
// (12.345 -> 12.35, -0.125 -> -0.13): the rule of the federal manual of the fiscal reports.
// Arithmetic that leaves the range of a 64-bit count of cents throws ErroDinheiro, whose text is
// the user's.
class Dinheiro
{
public:
    constexpr Dinheiro() = default;
    static constexpr Dinheiro deCentavos(qint64 centavos) { return Dinheiro(centavos); }
    // `inteiro` * 10^escala, as the engine gives a NUMERIC or DECIMAL (escala -2 for NUMERIC(14,2));
    // a finer value is rounded to the cent.
    static Dinheiro deEscalado(qint64 inteiro, int escala);
    // A plain decimal text ("1226.67", "-0.5", "12"; C locale, blanks around ignored): nothing when
    // it is not one or would need rounding.
    static std::optional<Dinheiro> deTexto(QStringView texto);
    // The decimal that a double literal stands for (its shortest round-trip text, 12.35 for 12.35),
    // when it has at most two decimals; nothing otherwise. For values typed as numbers by people.
    static std::optional<Dinheiro> deDouble(double valor);
    // A value read from a statement or a table: null is 0, an integer whole units, a Dinheiro
    // itself; anything else (a double, a text) throws std::invalid_argument, a fault of ours.
    static Dinheiro deValor(const QVariant &valor);
    // A number as an amount: a Dinheiro, an integer (whole units) or a double through deDouble;
    // nothing for anything else or a double with more than two decimals.
    static std::optional<Dinheiro> deNumero(const QVariant &valor);
    // The exact quotient numerador / denominador cents, rounded to the cent.
    static Dinheiro razao(__int128 numerador, __int128 denominador);

    constexpr qint64 centavos() const { return m_centavos; }
    // The double nearest to the decimal: only for drawing (charts) and for spreadsheet cells,
    // whose numbers are doubles by their format.
    double paraDouble() const { return double(m_centavos) / 100.0; }
    // The shortest exact text, C locale: "1226.67", "1226.5", "1226", "-0.05".
    QString texto() const;
    // Fixed-point text with `casas` decimals (C locale: "-1234.50" for 2, "-1235" for 0), rounded
    // from the exact value, a half away from zero.
    QString emCasas(int casas) const;

    // This amount as a percentage of `base`, rounded to the hundredth of a percent; nothing when
    // the base is 0.
    std::optional<Dinheiro> percentualDe(Dinheiro base) const;
    // `percentual` percent of this amount (15.00 for 15%), rounded to the cent.
    Dinheiro vezesPercentual(Dinheiro percentual) const;

    Dinheiro operator-() const;
    Dinheiro &operator+=(Dinheiro outro);
    Dinheiro &operator-=(Dinheiro outro);
    friend Dinheiro operator+(Dinheiro a, Dinheiro b) { return a += b; }
    friend Dinheiro operator-(Dinheiro a, Dinheiro b) { return a -= b; }
    friend constexpr auto operator<=>(Dinheiro, Dinheiro) = default;
    constexpr bool isZero() const { return m_centavos == 0; }

private:
    constexpr explicit Dinheiro(qint64 centavos) : m_centavos(centavos) {}
    qint64 m_centavos = 0;
};

Q_DECLARE_METATYPE(Dinheiro)

// An amount beyond what the module can add up (about 92 quadrillion reais).
class ErroDinheiro : public std::overflow_error
{
public:
    static constexpr const char *kTexto = "Um valor ultrapassa o limite que o módulo consegue somar "
                                          "(cerca de 92 quatrilhões de reais). Verifique os valores do Diário.";
    ErroDinheiro();
};
