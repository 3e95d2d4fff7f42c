#include "Inicializacao.h"
#include "InstalacaoQuebrada.h"
#include "MensagensAnotadas.h"
#include "Tdm.h"
#include "TdmBase.h"
#include "TdmNewLog.h"

#include <gtest/gtest.h>

namespace {

// The window's start-up on a broken installation: one message, the program ends, and no global
// is left pointing at a destroyed object.
TEST(FalhasDaInicializacao, EachFaultShowsOneMessageAndEndsWithTheGlobalsCleared)
{
    InstalacaoQuebrada instalacao;
    for (const FalhaLocal &falha : falhasLocais()) {
        SCOPED_TRACE(falha.nome);
        falha.quebra(instalacao);
        MensagensAnotadas mensagens;
        EXPECT_EQ(Inicializa({"tl", "S", "ana"}, mensagens), 1);
        ASSERT_EQ(mensagens.mostradas.size(), 1u);
        EXPECT_EQ(mensagens.mostradas[0].titulo, Tdm::kTituloErroBase);
        EXPECT_EQ(mensagens.mostradas[0].texto, falha.mensagem(instalacao));
        EXPECT_EQ(dm, nullptr);
        EXPECT_EQ(dmBase, nullptr);
        EXPECT_EQ(dmNewLog, nullptr);
        instalacao.restaura();
    }
}

} // namespace
