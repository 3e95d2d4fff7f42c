/*
 * Exercises the state a data module carries for its screen: the current condition, the message and
 * focus fields, and the number formatting that goes with them. The first three tests set values
 * through the setters and read them back, while the error accumulator and the mask formatter are
 * driven by tables of cases. The modules are built without a database, since none of these
 * operations needs one.
 */
#include "TdmBase.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(MensagensTdmBase, EstadoInicial)
{
    TdmBase modulo;
    EXPECT_EQ(modulo.Condicao(), tCondicao::tIndefinida);
    EXPECT_FALSE(modulo.Incluindo());
    EXPECT_FALSE(modulo.Alterando());
    EXPECT_TRUE(modulo.MsgErro().isEmpty());
}

TEST(MensagensTdmBase, IncluindoEAlterandoSeguemACondicao)
{
    TdmBase modulo;
    modulo.setCondicao(tCondicao::tIncluindo);
    EXPECT_TRUE(modulo.Incluindo());
    EXPECT_FALSE(modulo.Alterando());
    modulo.setCondicao(tCondicao::tAlterando);
    EXPECT_FALSE(modulo.Incluindo());
    EXPECT_TRUE(modulo.Alterando());
    modulo.setCondicao(tCondicao::tExcluindo);
    EXPECT_FALSE(modulo.Incluindo());
    EXPECT_FALSE(modulo.Alterando());
}

// The condition has to survive the clearing: a module in the middle of an alteration drops its
// messages but stays in that alteration.
TEST(MensagensTdmBase, LimparMsgsEsvaziaTudoMenosACondicao)
{
    TdmBase modulo;
    modulo.setMsgSucesso("ok");
    modulo.setMsgErro("erro");
    modulo.setMsgPergunta("?");
    modulo.setComponenteFocus("evDataFim");
    modulo.setComponenteClick("BtnImprimir");
    modulo.setTabFocus("tab1");
    modulo.setTabFocus2("tab2");
    modulo.setCondicao(tCondicao::tAlterando);
    modulo.LimparMsgs();
    for (const QString &campo : {modulo.MsgSucesso(), modulo.MsgErro(), modulo.MsgPergunta(),
                                 modulo.ComponenteFocus(), modulo.ComponenteClick(),
                                 modulo.TabFocus(), modulo.TabFocus2()})
        EXPECT_TRUE(campo.isEmpty()) << campo.toStdString();
    EXPECT_TRUE(modulo.Alterando());
}

TEST(MensagensTdmBase, TratarErroBaseAcumulaSemRepetir)
{
    // An error is appended after two carriage returns, unless it is blank or already contained in
    // the accumulated text, so "rede" adds nothing to "Falha de rede". A blank starting text is
    // replaced rather than extended, and the spaces around a text that is kept are preserved.
    const struct
    {
        QString inicial;
        QStringList erros;
        QString esperado;
    } casos[] = {
        {"", {"A", "B"}, "A\r\rB"},
        {"", {"Operation aborted", "Operation aborted"}, "Operação Cancelada"},
        {"A", {"   "}, "A"},
        {"", {"", "  x  "}, "  x  "},
        {"   ", {"A"}, "A"},
        {"Falha de rede", {"rede"}, "Falha de rede"},
        {"", {"A", "B", "A"}, "A\r\rB"},
    };
    for (const auto &c : casos) {
        TdmBase modulo;
        modulo.setMsgErro(c.inicial);
        for (const QString &erro : c.erros)
            modulo.Tratar_Erro_Base(erro);
        EXPECT_EQ(modulo.MsgErro(), c.esperado) << c.erros.join('|').toStdString();
    }
}

TEST(MensagensTdmBase, FormataComMascaraNoPadraoBrasileiroQualquerQueSejaORegional)
{
    // A default-constructed QLocale copies the current default, kept here so that the last line
    // can restore it for later tests in the same process. The US locale swaps the Brazilian
    // separators, so a formatter that followed the default would give 1,234.50.
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A null value counts as zero, halves round away from zero (0.125 gives 0,13), and a negative
    // that rounds to zero loses its sign. Each # is an optional decimal: under 0.0## the value
    // 12.5 stays 12,5 and 12.34567 becomes 12,346.
    const struct
    {
        const char *mascara;
        QVariant valor;
        const char *esperado;
    } casos[] = {
        {"0.00", 1234.5, "1.234,50"},
        {"0.00", -1234.5, "-1.234,50"},
        {"0.00", QVariant(), "0,00"},
        {"0.00", 0, "0,00"},
        {"0.00", 1234567.891, "1.234.567,89"},
        {"0.00", 0.125, "0,13"},
        {"0.00", -0.001, "0,00"},
        {"0", 999999.5, "1.000.000"},
        {"0.0##", 12.5, "12,5"},
        {"0.0##", 12.34567, "12,346"},
        {"00.00", 5, "05,00"},
        {"0.00", qint64(123456789012), "123.456.789.012,00"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TdmBase::FormataComMascara(c.mascara, c.valor), QString::fromUtf8(c.esperado))
            << c.mascara << " " << c.valor.toString().toStdString();
    EXPECT_THROW(TdmBase::FormataComMascara("R$ 0.00", 1), std::invalid_argument);
    QLocale::setDefault(anterior);
}

} // namespace
