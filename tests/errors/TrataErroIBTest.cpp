/*
 * Checks how a database error becomes the one message a user reads. The first three tests build
 * errors by hand from a server text and a list of status codes, so they need no database; the
 * fixture at the end provokes real errors in a temporary one to see that the engine's own codes
 * lead to the same texts. TrataErroIB is observed through MensagensAnotadas, which keeps what was
 * shown, while CodigoStatus and TraducaoErroIB are called directly for the chosen code and its
 * text.
 */
#include "FbError.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "MensagensAnotadas.h"
#include "TempDatabase.h"
#include "TrataErroIB.h"

#include <gtest/gtest.h>

namespace {

const QString kServidor = QStringLiteral("texto do servidor");

TEST(TrataErroIB, EveryListedCodeShowsItsTextOnceUnderAtencao)
{
    // Texts are compared whole, spaces and \r breaks included. Rows that contain kServidor's words
    // show that the server's text is added to the translation: 335544402 gives "Internal ERROR. "
    // followed by "texto do servidor".
    const struct
    {
        int32_t codigo;
        QString texto; // as shown for kServidor
    } casos[] = {
        {335544321, "Expressão numérica inválida ou string truncada. Contate Suporte"},
        {335544324, "Endereço inválido para o Banco de dados. Conexão não está Ativatexto do servidor"},
        {335544346, "Tabelas de Sistema Corrompidas"},
        {335544363, "Operação inválida. Transação inválida ou Nula. Reinicie o Computador "},
        {335544375, "O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase Server não foi "
                    "instalado\r(*) O Interbase Server foi desinstalado do Servidor\r(*) O Serviço do Interbase Server "
                    "não está sendo ativado na inicalização do Windows\rdigite CTRL+ALT+DEL Verifique se o serviço "
                    "INTERBASE SERVER está ativo"},
        {335544402, "Internal ERROR. texto do servidor"},
        {335544404, "Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e contate "
                    "Tiberon\rou email suporte@tiberon.com.br"},
        {335544415, "Internal ERROR. texto do servidor"},
        {335544451, "A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo "
                    "atualizado por outro Usuário"},
        {335544466, "Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não foram "
                    "excluídos"},
        {335544472, "Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administradortexto do servidor"},
        {335544517, "Exceção encontrata no banco de dados. texto do servidor"},
        {335544531, "Voce não pode entrar com um Registro NULO."},
        {335544665, "Chave Primária já existente. Regitro não pode ser duplicado"},
        {335544676, "Falta de Memória no Servidor Interbase"},
        {335544706, "O Nome do Servidor não foi Encontrado texto do servidor"},
        {335544721, "O servidor de rede selecionado no SetupServer não foi encontrado texto do servidor"},
        {335544722, "Erro na Conexão de Rede Local texto do servidor"},
        {335544726, "Erro Lendo dados da Conexão. Contate o Adminstrador da Rede"},
        {335544741, "Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na "
                    "\rlocalidade selecionada ou tente mais tarde."},
        {335544751, "O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido"},
        {335544753, "Usuário Já Existente no Interbase"},
        {335544754, "Erro Adicionando Usuário"},
        {335544755, "Erro Modificando dados do Usuário"},
        {335544756, "Erro deletando Usuário do Servidor Interbase"},
    };
    for (const auto &c : casos) {
        // A new recorder for each code: with a shared one the count below would be 2 at the second
        // row.
        MensagensAnotadas mensagens;
        TrataErroIB(fb::Error(kServidor, {c.codigo}), mensagens);
        // ASSERT, because mostradas[0] below must not be read from an empty list.
        ASSERT_EQ(mensagens.mostradas.size(), 1u) << c.codigo;
        EXPECT_EQ(mensagens.mostradas[0].texto, c.texto) << c.codigo;
        EXPECT_EQ(mensagens.mostradas[0].titulo, "Atenção");
        EXPECT_EQ(mensagens.mostradas[0].icone, IconeMensagem::Informacao);
    }
}

// A code without a translation falls back to the server's text under the same title, but with the
// warning icon instead of the information icon of the listed codes. An empty code list is treated
// the same way.
TEST(TrataErroIB, UnlistedCodesShowTheServersOwnText)
{
    // Between two listed codes, far below and above them, and none at all.
    for (const std::vector<intptr_t> &codigos :
         {std::vector<intptr_t>{335544400}, {335544322}, {1}, {335545000, 335544569}, {}}) {
        MensagensAnotadas mensagens;
        TrataErroIB(fb::Error(kServidor, codigos), mensagens);
        ASSERT_EQ(mensagens.mostradas.size(), 1u);
        EXPECT_EQ(mensagens.mostradas[0].titulo, "Atenção");
        EXPECT_EQ(mensagens.mostradas[0].texto, kServidor);
        EXPECT_EQ(mensagens.mostradas[0].icone, IconeMensagem::Aviso);
    }
}

TEST(TrataErroIB, TheFirstListedCodeOfTheStatusVectorDecides)
{
    // An update conflict arrives as deadlock, update conflict, concurrent transaction.
    const fb::Error conflito(kServidor, {335544336, 335544451, 335544878});
    // The head of the list does not win by itself: 335544336 comes first but has no translation,
    // so the search goes on to 335544451.
    EXPECT_EQ(CodigoStatus(conflito), 335544451);
    EXPECT_TRUE(TraducaoErroIB(conflito).texto.startsWith("A atualização atual conflita"));
    // With no listed code the first one is returned as it came, and with no code at all the result
    // is 0.
    EXPECT_EQ(CodigoStatus(fb::Error(kServidor, {335544569, 335544580})), 335544569);
    EXPECT_EQ(CodigoStatus(fb::Error(kServidor, {})), 0);
    // Compared as signed 32-bit numbers.
    EXPECT_EQ(CodigoStatus(fb::Error(kServidor, {intptr_t(0xFFFFFFFF)})), -1);
}

// The codes as the embedded engine really reports them.
class ErroServidorReal : public ::testing::Test
{
protected:
    // db is declared last in the class but is still built before this body runs. Each test gets
    // its own fixture, and so an empty table T.
    ErroServidorReal() { db.run("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY)"); }

    // Runs a command that is expected to fail and hands back its error by value, so the result
    // outlives both the exception and the transaction.
    fb::Error erroDe(const QString &comando)
    {
        fb::Transaction transacao(db.attachment());
        try {
            fb::execute(transacao, comando);
        } catch (const fb::Error &e) {
            return e;
        }
        // FAIL() would not compile here, since it returns without a value. The test is marked as
        // failed and the caller goes on with an empty error.
        ADD_FAILURE() << "sem erro: " << comando.toStdString();
        return fb::Error(QString());
    }

    TempDatabase db;
};

TEST_F(ErroServidorReal, PrimaryKeyViolationAndMissingTable)
{
    db.run("INSERT INTO T (ID) VALUES (1)");
    const MensagemErro duplicado = TraducaoErroIB(erroDe("INSERT INTO T (ID) VALUES (1)"));
    // The same text the table above expects for 335544665, here reached from the engine's own
    // status codes.
    EXPECT_EQ(duplicado.texto, "Chave Primária já existente. Regitro não pode ser duplicado");
    EXPECT_EQ(duplicado.titulo, "Atenção");

    const fb::Error semTabela = erroDe("SELECT X FROM NAO_EXISTE");
    const MensagemErro desconhecido = TraducaoErroIB(semTabela);
    // The wording belongs to the engine, so it is compared with the error itself and not with a
    // fixed text.
    EXPECT_EQ(desconhecido.texto, semTabela.text());
    EXPECT_TRUE(desconhecido.texto.contains("NAO_EXISTE"));
    EXPECT_EQ(desconhecido.titulo, "Atenção");
}

} // namespace
