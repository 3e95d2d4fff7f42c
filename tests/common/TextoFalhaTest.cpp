/*
 * Pins the text shown for each kind of exception. Every case throws a real exception, which is
 * caught as std::exception and converted, so the converter has to recognise the concrete type from
 * the base reference alone.
 */
#include "ErroConfiguracao.h"
#include "ErroGravacao.h"
#include "FbError.h"
#include "MemError.h"
#include "TextoFalha.h"

#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

// Whatever reaches a boundary becomes a text the user can read: our own exceptions as they are
// (accents intact), the standard library's behind a Portuguese lead-in.
TEST(TextoFalha, EveryExceptionBecomesTextForTheUser)
{
    struct Caso
    {
        std::function<void()> lanca;
        QString texto;
    };
    // A refusal without database detail ends at its own sentence, with no trailing line break.
    // Standard exceptions keep their what() text after the lead-in, except bad_alloc, which has a
    // sentence of its own.
    const Caso casos[] = {
        {[] { throw fb::Error(QStringLiteral("Conexão perdida"), {335544726}); }, "Conexão perdida"},
        {[] { throw ErroConfiguracao(QStringLiteral("Não foi possível ler o arquivo de configuração x.")); },
         "Não foi possível ler o arquivo de configuração x."},
        {[] { throw mem::Error(QStringLiteral("Coluna inexistente: VALOR")); }, "Coluna inexistente: VALOR"},
        {[] { throw ErroGravacao(1, QString()); },
         "As alterações não foram gravadas: 1 registro(s) recusado(s) pela base de dados."},
        {[] { throw std::bad_alloc(); }, "Memória insuficiente para concluir a operação."},
        {[] { throw std::out_of_range("vector::_M_range_check"); },
         "Falha interna do programa: vector::_M_range_check"},
        {[] { throw std::invalid_argument("quadro inexistente: 4"); },
         "Falha interna do programa: quadro inexistente: 4"},
    };
    for (const Caso &c : casos) {
        try {
            c.lanca();
            // Reached only when a case throws nothing; it records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "nothing thrown for " << c.texto.toStdString();
        } catch (const std::exception &e) {
            EXPECT_EQ(TextoFalha(e), c.texto);
        }
    }
}

} // namespace
