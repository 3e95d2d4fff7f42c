#include "ErroConversao.h"
#include "MensagensAnotadas.h"
#include "RegistrosSessao.h"
#include "TEvCriptografa.h"
#include "TfrmVantorModulo.h"
#include "ValoresSessao.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Fixed seed: a failure can be replayed.
std::mt19937 sorteio(20200331);

QByteArray bytesAleatorios(int tamanho)
{
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray b(tamanho, '\0');
    for (char &c : b)
        c = char(byte(sorteio));
    return b;
}

// Mostly whole records, some a little off, a few of any size.
int tamanhoDeResposta()
{
    std::uniform_int_distribution<int> tipo(0, 9);
    std::uniform_int_distribution<int> perto(-3, 3);
    std::uniform_int_distribution<int> qualquer(0, 3000);
    const int t = tipo(sorteio);
    return t < 6 ? 890 : t < 8 ? 890 + perto(sorteio) : qualquer(sorteio);
}

TEST(FuzzSessao, RandomRepliesNeverGrantAccessNorReadPastTheirEnd)
{
    MensagensAnotadas mensagens;
    TfrmVantorModulo forma({"tl", "S"}, mensagens);
    for (int i = 0; i < 5000; ++i) {
        Sessao = ValoresSessao();
        mensagens.mostradas.clear();
        // Half of them with length bytes that fit their fields.
        QByteArray registro = bytesAleatorios(tamanhoDeResposta());
        if (i % 2 == 0 && registro.size() == 890)
            for (int deslocamento : {0, 121, 222, 343, 444, 545, 646, 747, 859})
                registro[deslocamento] = char(quint8(registro[deslocamento]) % 11);
        forma.WMCopyData(registro);
        ASSERT_TRUE(Sessao.respostaRecebida);
        ASSERT_FALSE(Sessao.acessoLiberado); // no request was made, so no echo can match
        ASSERT_EQ(mensagens.mostradas.size(), 1u);
        ASSERT_EQ(mensagens.mostradas[0].texto,
                  "Este Módulo só poderá ser aberto pelo Módulo Principal!!!\rOperação Cancelada!!!");
        ASSERT_LE(Sessao.usuario.size(), 120);
        ASSERT_LE(Sessao.textoC.size(), 120);
        ASSERT_LE(Sessao.textoB.size(), 100);
        ASSERT_LE(Sessao.codigoUsuario.size(), 3);
    }
}

TEST(FuzzSessao, RandomHexadecimalTextsDecodeToHalfTheirLength)
{
    TEvCriptografa cripto;
    const QString alfabeto = QStringLiteral("0123456789ABCDEFabcdef xyZ\t-ção\u20ac");
    std::uniform_int_distribution<int> tamanho(0, 400);
    std::uniform_int_distribution<int> letra(0, int(alfabeto.size()) - 1);
    for (int i = 0; i < 5000; ++i) {
        QString texto;
        for (int n = tamanho(sorteio); n > 0; --n)
            texto += alfabeto.at(letra(sorteio));
        const QString decodificado = cripto.CriptoHexToText(texto);
        ASSERT_EQ(decodificado.size(), texto.size() / 2);
        for (QChar c : decodificado)
            ASSERT_LT(c.unicode(), 256);
        // Decoding and encoding again gives the canonical form of the whole pairs.
        ASSERT_EQ(cripto.CriptoHexToText(cripto.TextToCriptoHex(decodificado)), decodificado);
        try {
            cripto.Cripto128ToText(texto);
        } catch (const ErroConversao &) {
            // digits it cannot read: the only failure allowed
        }
    }
}

TEST(FuzzSessao, RandomTextsSurviveTheRecords)
{
    TEvCriptografa cripto;
    std::uniform_int_distribution<int> tamanho(0, 80);
    std::uniform_int_distribution<int> codigo(0, 255);
    for (int i = 0; i < 2000; ++i) {
        QString usuario;
        for (int n = tamanho(sorteio); n > 0; --n)
            usuario += QChar(char16_t(codigo(sorteio)));
        const RespostaSessao resposta{usuario, "", "", "", "", "", "", "", ""};
        const auto lida = RespostaSessao::le(cripto, resposta.registro(cripto));
        ASSERT_TRUE(lida);
        // 120 hexadecimal digits hold 60 characters: the last ones, as the cipher reverses the text.
        ASSERT_EQ(lida->usuario, usuario.right(60));
    }
}

} // namespace
