/*
 * Checks how a field value becomes log text according to its type, and how a decimal number is
 * written with chosen separators and digit counts. Both tests walk a table of cases, so a new rule
 * is one more row.
 */
#include "FormataValor.h"
#include "FormatoDecimal.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

namespace {

struct Caso
{
    TipoCampo tipo;
    // Two kinds of nothing are possible here, no value at all and a null variant, and both must
    // read as "Em branco".
    std::optional<QVariant> valor;
    QString esperado;
};

TEST(FormataValor, PorTipoDeCampo)
{
    const QString branco = QStringLiteral("Em branco");
    // Floating and money values get at least two decimals, so 1234.5 gives 1234.50, and 0.1234567
    // is rounded to five. -0.000001 rounds to zero and must lose its sign. 9007199254740993 is
    // 2^53 + 1, which a double can't hold, so a detour through double would show. The last four
    // rows have a value and still give an empty text, not "Em branco", because of their type.
    const Caso casos[] = {
        {TipoCampo::Flutuante, 1234.5, "1234.50"},
        {TipoCampo::Flutuante, 0.1234567, "0.12346"},
        {TipoCampo::Flutuante, 1234567.891, "1234567.891"},
        {TipoCampo::Moeda, -0.5, "-0.50"},
        {TipoCampo::Moeda, -0.000001, "0.00"},
        {TipoCampo::DecimalFixo, 10.0, "10.00"},
        {TipoCampo::Flutuante, 0.0, "0.00"},
        {TipoCampo::Inteiro, 42, "42"},
        {TipoCampo::InteiroCurto, -3, "-3"},
        {TipoCampo::InteiroLongo, qint64(9007199254740993), "9007199254740993"},
        {TipoCampo::Logico, true, "True"},
        {TipoCampo::Logico, false, "False"},
        {TipoCampo::Texto, QStringLiteral("José d'Ávila"), "José d'Ávila"},
        {TipoCampo::Memo, QStringLiteral("linha 1\r\nlinha 2"), "linha 1\r\nlinha 2"},
        {TipoCampo::Data, QDate(2020, 3, 5), "05/03/2020"},
        {TipoCampo::Hora, QTime(7, 8, 9), "07:08:09"},
        {TipoCampo::DataHora, QDateTime(QDate(2020, 12, 31), QTime(23, 59, 1)),
         "31/12/2020 23:59:01"},
        {TipoCampo::Timestamp, QDateTime(QDate(2021, 1, 2), QTime(0, 0)), "02/01/2021 00:00:00"},
        {TipoCampo::Inteiro, QVariant(), branco},
        {TipoCampo::Inteiro, std::nullopt, branco},
        {TipoCampo::Texto, QString(), branco},
        {TipoCampo::Data, QVariant(QDate()), branco},
        {TipoCampo::TextoLargo, QStringLiteral("x"), ""},
        {TipoCampo::Palavra, 5, ""},
        {TipoCampo::AutoIncremento, 5, ""},
        {TipoCampo::Decimal, 1.5, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FormataValor(c.tipo, c.valor), c.esperado)
            << int(c.tipo) << " " << c.esperado.toStdString();
}

TEST(FormatoDecimal, AgrupaArredondaEPreenche)
{
    FormatoDecimal brasil;
    brasil.decimaisMinimos = 2;
    brasil.decimaisMaximos = 2;
    brasil.separadorDecimal = u',';
    brasil.separadorMilhar = u'.';
    FormatoDecimal semInteiro = brasil;
    // No integer digit is required, so 0.5 is written ",50" without the leading zero.
    semInteiro.inteirosMinimos = 0;
    FormatoDecimal doisInteiros = brasil;
    doisInteiros.inteirosMinimos = 2;
    // Between two and three decimals: 5 is padded to "05,00" and 5.1234 is rounded to "05,123".
    doisInteiros.decimaisMaximos = 3;

    const struct
    {
        double valor;
        // A reference to one of the formats above, which must therefore outlive the table.
        const FormatoDecimal &formato;
        const char *esperado;
    } casos[] = {
        {1234.5, brasil, "1.234,50"},
        {-1234.5, brasil, "-1.234,50"},
        {999.995, brasil, "1.000,00"},   // 999.995 is stored a hair above the half
        {0.125, brasil, "0,13"},         // an exact half goes away from zero
        {-0.125, brasil, "-0,13"},
        {1234567890.12, brasil, "1.234.567.890,12"},
        {0.004, brasil, "0,00"},
        {-0.004, brasil, "0,00"},
        {0.5, semInteiro, ",50"},
        {5, doisInteiros, "05,00"},
        {5.1234, doisInteiros, "05,123"},
        {123, brasil, "123,00"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FormataDecimal(c.valor, c.formato), QString::fromUtf8(c.esperado)) << c.valor;
}

} // namespace
