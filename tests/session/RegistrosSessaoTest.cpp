/*
 * Pins the byte layout of the request and reply records. A field is one length byte, counting
 * hexadecimal digits and not characters, followed by the enciphered digits and zeros up to its
 * capacity. Records are written with registro() and read back with le() under one fixed key, so
 * the expected bytes can be worked out by hand.
 */
#include "RegistrosSessao.h"
#include "TEvCriptografa.h"

#include <gtest/gtest.h>

namespace {

class Registros : public ::testing::Test
{
protected:
    Registros() { cripto.setKey("ab"); }
    TEvCriptografa cripto;
};

TEST_F(Registros, RequestByteForByte)
{
    const PedidoSessao pedido{"4242", "K7QX2M9RTB4WZ1HD8N4242", "0"};
    const QByteArray r = pedido.registro(cripto);
    ASSERT_EQ(r.size(), 303);
    const struct
    {
        int deslocamento;
        QString valor;
    } campos[] = {{0, "4242"}, {101, "K7QX2M9RTB4WZ1HD8N4242"}, {202, "0"}};
    // Built independently of registro(): the fields start 101 bytes apart, one length byte plus
    // 100 digits, and three of them make 303.
    QByteArray esperado(303, '\0');
    for (const auto &c : campos) {
        const QByteArray hex = cripto.TextToCriptoHex(c.valor).toLatin1();
        esperado[c.deslocamento] = char(hex.size());
        esperado.replace(c.deslocamento + 1, hex.size(), hex);
    }
    EXPECT_EQ(r, esperado);
    EXPECT_EQ(quint8(r[101]), 44); // 22 characters, two digits each
    // Worked through: 0x32 xor 0x63 is 0x51, 0x34 xor 0x63 is 0x57, 0x32 xor 0x65 is 0x57 and 0x34
    // xor 0x65 is 0x51.
    EXPECT_EQ(r.mid(1, 8), QByteArray("51575751")); // "2424" xor b+1, a+2, b+3, a+4

    const auto lido = PedidoSessao::le(cripto, r);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->janela, "4242");
    EXPECT_EQ(lido->autenticacao, "K7QX2M9RTB4WZ1HD8N4242");
    EXPECT_EQ(lido->modulo, "0");
}

TEST_F(Registros, FieldsAreCutToTheirCapacity)
{
    // 60 characters are 120 hexadecimal digits: the field keeps 100 of them, 50 characters' worth.
    const QString longo = QString(60, u'x');
    const QByteArray r = PedidoSessao{longo, "", ""}.registro(cripto);
    EXPECT_EQ(quint8(r[0]), 100);
    EXPECT_EQ(quint8(r[101]), 0);
    const QString volta = PedidoSessao::le(cripto, r)->janela;
    EXPECT_EQ(volta.size(), 50);
}

TEST_F(Registros, ReplyOffsetsAndChecks)
{
    RespostaSessao resposta{"MARIA", "b", "c", "d", "12345", "f", "ECO", "F", "T"};
    QByteArray r = resposta.registro(cripto);
    ASSERT_EQ(r.size(), 890);
    // The gaps give the capacities: 121 - 0 leaves 120 digits after the length byte, 222 - 121
    // leaves 100, and 758 - 747 leaves 10.
    for (int deslocamento : {0, 121, 222, 343, 444, 545, 646, 747, 859})
        EXPECT_GT(quint8(r[deslocamento]), 0) << deslocamento;
    EXPECT_EQ(quint8(r[758]), 0); // not written, not read
    EXPECT_EQ(quint8(r[747]), 2);
    EXPECT_EQ(r.mid(748, 2), cripto.TextToCriptoHex("F").toLatin1());

    const auto lida = RespostaSessao::le(cripto, r);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->usuario, "MARIA");
    EXPECT_EQ(lida->codigoUsuario, "12345");
    EXPECT_EQ(lida->eco, "ECO");
    EXPECT_EQ(lida->logado, "F");
    EXPECT_EQ(lida->permissao, "T");

    // Sizes under 890 cut the record and larger ones pad it; even one byte either way must be
    // refused.
    for (int tamanho : {0, 303, 889, 891, 2000})
        EXPECT_FALSE(RespostaSessao::le(cripto, r.left(tamanho).leftJustified(tamanho, 'A'))) << tamanho;

    // A length byte above the capacity reads the capacity and no further: the logged-in field
    // (capacity 10) then reads 10 digits, never the permission field's bytes.
    r[747] = char(255);
    // Fills the field exactly, bytes 748 to 757. Taken at its word, a length of 255 would run to
    // byte 1003, beyond the 890 of the record.
    r.replace(748, 10, "4142434445");
    const auto cortada = RespostaSessao::le(cripto, r);
    ASSERT_TRUE(cortada);
    EXPECT_EQ(cortada->logado, cripto.CriptoHexToText("4142434445"));
    EXPECT_EQ(cortada->permissao, "T");
}

} // namespace
