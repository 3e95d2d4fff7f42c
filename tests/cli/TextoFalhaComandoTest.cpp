#include "ErroConfiguracao.h"
#include "FbError.h"
#include "Tdm.h"
#include "TextoFalhaComando.h"

#include <functional>
#include <gtest/gtest.h>
#include <new>

namespace {

// A run that fails prints a text the accountant can read: a lost connection in Portuguese, as the
// window says it, not the server's English; every other failure as its own text.
TEST(TextoFalhaComando, EveryFailureIsPrintedInTheWindowsWords)
{
    struct Caso
    {
        std::function<void()> lanca;
        QString texto;
    };
    const Caso casos[] = {
        {[] { throw fb::Error(QStringLiteral("Error reading data from the connection."), {335544726}); },
         "Erro Lendo dados da Conexão. Contate o Adminstrador da Rede"},
        // a status the table does not know keeps the server's text rather than losing it
        {[] { throw fb::Error(QStringLiteral("Something unforeseen"), {335540000}); }, "Something unforeseen"},
        {[] { throw ErroInicializacao(QStringLiteral("Erro na Base de Dados"), QStringLiteral("linha 1\rlinha 2")); },
         "linha 1\nlinha 2"},
        {[] { throw ErroConfiguracao(QStringLiteral("Valor inválido em TELV_INSTRUCOES: x.")); },
         "Valor inválido em TELV_INSTRUCOES: x."},
        {[] { throw std::bad_alloc(); }, "Memória insuficiente para concluir a operação."},
    };
    for (const Caso &c : casos) {
        try {
            c.lanca();
            ADD_FAILURE() << "nothing thrown for " << c.texto.toStdString();
        } catch (const std::exception &e) {
            EXPECT_EQ(TextoFalhaComando(e), c.texto);
        }
    }
}

} // namespace
