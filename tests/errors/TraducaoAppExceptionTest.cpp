/*
 * Checks how error texts, mostly English, become the Portuguese messages shown to the user.
 * TraducaoAppException first sorts an exception into a class, and the class decides which set of
 * text patterns applies, if any. Each table row is therefore tried twice: once on the translator
 * of its class, and once wrapped in an exception and sent through the dispatcher, and both ways
 * must give the same message. The later tests cover texts with pieces missing, conversion errors
 * and the sorting itself.
 */
#include "ClasseErro.h"
#include "ErroConfiguracao.h"
#include "ErroConversao.h"
#include "ErroGravacao.h"
#include "FbError.h"
#include "MemError.h"
#include "TraducaoAppException.h"

#include <gtest/gtest.h>

namespace {

// Lines shared by the messages about an outdated table structure. Each rule adds its own ending
// after the third, which is why that one has no full stop. Lines within a message are parted by a
// lone \r, so these comparisons depend on it.
const QString kL1 = "Atualize a estrutura dos arquivos!!!";
const QString kL2 = "Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!";
const QString kL3 = "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"";

// The input text followed by the whole expected message. The defaults describe the common outcome,
// so a row spells out title, icon or reconnection only where a rule departs from it.
struct Caso
{
    QString msg;
    QString texto;
    QString titulo = "Atenção";
    IconeMensagem icone = IconeMensagem::Informacao;
    // Expected true only where the text reports a failed network request, the one case in these
    // tables that asks for the connection to be opened again.
    bool reabre = false;
};

// Compares every part of the message and labels each failure with the input text, since the loops
// calling it set no trace of their own.
void confere(const MensagemErro &m, const Caso &c)
{
    EXPECT_EQ(m.texto, c.texto) << c.msg.toStdString();
    EXPECT_EQ(m.titulo, c.titulo) << c.msg.toStdString();
    EXPECT_EQ(m.icone, c.icone) << c.msg.toStdString();
    EXPECT_EQ(m.reabreConexao, c.reabre) << c.msg.toStdString();
}

// The order of the rules matters because patterns overlap: a text with "Key violation" gets one
// message when it stands alone and another when a primary key is named after it.
TEST(TraducaoAppException, DatabaseLayerPatternsInTheirOrder)
{
    // Pieces of the text are carried over into the message. From "12 is not a valid value for
    // field 'PercPerda'. The allowed range is 0 to 100" come the value 12, the field, shown as
    // "Percentual da Perda", and the limits 0 and 100. A percent sign follows the value and the
    // upper limit but not the lower one, even for "Quantidade", whose name is kept as it is. Where
    // no table precedes the field, its place in the sentence stays blank. A text that fits no rule
    // passes unchanged, and an empty one gets a fixed sentence.
    const Caso casos[] = {
        {"sqlConsulta: Field 'NOME' not found",
         "O Campo \"NOME\" não foi encontrado na tabela sqlConsulta!! \r" + kL1 + "\r" + kL2 + "\r\r" + kL3 +
             "-\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site.",
         "ERRO DE ESTRUTURA"},
        {"Field 'NOME' NOT FOUND", // no table before it, and the test on upper case
         "O Campo \"NOME\" não foi encontrado na tabela !! \r" + kL1 + "\r" + kL2 + "\r\r" + kL3 +
             "-\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site.",
         "ERRO DE ESTRUTURA"},
        {"cdsQ1: Field 'VALOR' is not of the expected type",
         "O Tipo do Campo \"VALOR\" foi modificado !!  \r" + kL1 +
             "\rEntre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - \"Correção da "
             "Estrutura\"!!!\r\r" +
             kL3 + " pela internet no site.",
         "ERRO DE ESTRUTURA"},
        {"Key violation", "Não foi possível inserir este Registro. Violação de Chave!!", "Atenção",
         IconeMensagem::Aviso},
        {"Key violation.\nViolation of PRIMARY KEY",
         "Violação de chave primária! Código já existe! Verifique! \rKey violation.\nViolation of PRIMARY KEY"},
        {"Master has detail records. Cannot delete or modify.",
         "Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s).\r\rVerifique e tente "
         "novamente..."},
        {"'31/02/2020' is not a valid date", "Data inválida, favor redigitá-la."},
        {"Field 'NOME' must have a value", "O Campo 'NOME' deve ser preenchido!!"},
        {"Record locked by another user. Table: RECTAB",
         "Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\rVerifique, ou tente mais tarde."},
        {"Record/Key deleted", "Este registro foi excluído por outro usuário!!"},
        {"Field value required. Field: NOME", "O Campo NOME deve ser preenchido!!"},
        {"Cannot perform this operation on a closed dataset", "Um Arquivo utilizado por esta janela não está Aberto!!"},
        {"There is no default printer currently selected",
         "ATENÇÃO! Não existe impressora instala ou definida como padrão."},
        {"Table does not exist. File: C:\\DADOS\\X.DB", "O Arquivo não existe. -> C:\\DADOS\\X.DB"},
        {"Dataset not in edit or insert mode", "O Arquivo não está em modo edição ou inserção!!"},
        {"Cannot focus a disabled or invisible window", "Não é possível focar uma janela invisível ou inexistente!!"},
        {"Cannot perform this operation on an empty dataset", "Operação inválida em uma tabela vazia!!"},
        {"Circular datalinks are not allowed", "Ocorreu um Circular Datalink!!"},
        {"'1,2,3' is not a valid floating point value", "Número inválido favor redigitá-lo!"},
        {"Invalid input value.  Use escape key to abandon changes",
         "Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o conteúdo anterior"},
        {"12 is not a valid value for field 'PercPerda'. The allowed range is 0 to 100",
         "O Valor Informado de: <12%> é Inválido!!  O Valor do Campo  <Percentual da Perda>  deve estar entre  <0>  e  "
         "<100%>"},
        {"150 is not a valid value for field 'PercConsumo'. The allowed range is 10 to 99",
         "O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual de Consumo>  deve estar entre  <10>  "
         "e  <99%>"},
        {"-3 is not a valid value for field 'Quantidade'. The allowed range is 1 to 2147483647",
         "O Valor Informado de: <-3%> é Inválido!!  O Valor do Campo  <Quantidade>  deve estar entre  <1>  e  "
         "<2147483647%>"},
        {"Unable to complete network request to host \"servidor\"",
         "FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete network request to host \"servidor\"", "Atenção",
         IconeMensagem::Informacao, true},
        {"A tabela de resultado não tem a coluna XYZ.", "A tabela de resultado não tem a coluna XYZ."},
        {"", "Ocorreu um erro na base de dados, sem descrição."},
    };
    for (const Caso &c : casos) {
        confere(TraducaoErroBaseDados(c.msg), c);
        // mem::Error has to be sorted into the database class for this to match the direct call
        // above.
        confere(TraducaoAppException(mem::Error(c.msg)), c);
    }
}

// The rules cut names and limits out of the text by looking for what surrounds them, so each input
// here lacks something a cut relies on: an apostrophe that opens and never closes, a range named
// before the field, a range without numbers. The result may be odd, but it must be some text.
TEST(TraducaoAppException, RulesOfAnotherShapeNeverReadPastTheText)
{
    // Each pattern present, the pieces around it missing.
    for (const char *msg : {"Field", "must have a value", "Field value required", "is not a valid value for field",
                               "The allowed range is is not a valid value for field", "Table does not exist",
                               "Field 'SEM FIM not found", "x is not a valid value for field 'A'. The allowed range is"})
        EXPECT_FALSE(TraducaoErroBaseDados(msg).texto.isEmpty()) << msg;
    // None of these has a line break followed by a name, and the case varies. The structure title
    // must still be chosen, with whatever name can be found.
    for (const char *msg : {"Table unknown", "column unknown", "UNKNOWN COLUMN UNKNOWN"})
        EXPECT_EQ(TraducaoOutroErro(msg).titulo, "ERRO DE ESTRUTURA") << msg;
}

TEST(TraducaoAppException, OtherErrorPatterns)
{
    // The name is taken from the second line: "Table unknown", then "CONDIA_TCE", then the
    // position, which is dropped. A text without a known pattern is quoted after a fixed
    // introduction, unlike in the database class, where it passes unchanged.
    const Caso casos[] = {
        {"Table unknown\nCONDIA_TCE\nAt line 1, column 15",
         "A Tabela \"CONDIA_TCE\" não foi encontrada no banco de dados !! \r" + kL1 + "\r" + kL2 + "\r\r" + kL3 +
             "-\"TABDEF\" pelo atualizador automático ou pela internet no site. ",
         "ERRO DE ESTRUTURA"},
        {"Column unknown\nP.BALCOX\nAt line 1, column 8",
         "O Campo \"P.BALCOX\" não foi encontrado na tabela !! \r" + kL1 + "\r" + kL2 + "\r\r" + kL3 +
             "-\"TABDEF\" através do módulo \"atualizador automático via internet\" ou pelo site.",
         "ERRO DE ESTRUTURA"},
        {"unable to complete network request", "FALHA DE CONEXÃO. TENTE NOVAMENTE!!unable to complete network request",
         "Atenção", IconeMensagem::Informacao, true},
        {"Arquivo sem permissão", "O seguinte erro ocorreu...\rErro:Arquivo sem permissão"},
        // A database-layer pattern means nothing outside the database layer.
        {"Key violation", "O seguinte erro ocorreu...\rErro:Key violation"},
    };
    for (const Caso &c : casos) {
        confere(TraducaoOutroErro(c.msg), c);
        // std::runtime_error carries plain bytes, UTF-8 here. The row "Arquivo sem permissão"
        // matches only if the dispatcher decodes them as such.
        confere(TraducaoAppException(std::runtime_error(c.msg.toStdString())), c);
    }
}

TEST(TraducaoAppException, ConversionErrorsExplainThenQuote)
{
    // No pattern is looked up for this class: the same explanation precedes every text, and the
    // original follows the colon without a blank.
    const Caso c{"'abc' is not a valid integer value",
                 "Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa permitida! O "
                 "seguinte Erro Ocorreu:'abc' is not a valid integer value"};
    confere(TraducaoAppException(ErroConversao(c.msg)), c);
}

TEST(TraducaoAppException, OurExceptionTypesStandForThePlatformsClasses)
{
    // What separates the two kinds of fb::Error is the list of status codes: with codes it is a
    // server error, and without them, as in the next check, it belongs to the database class.
    const fb::Error servidor("Table unknown\nX", {335544569, 335544580});
    EXPECT_EQ(ClasseDoErro(servidor), ClasseErro::Servidor);
    EXPECT_EQ(ClasseDoErro(fb::Error("Módulo sem conexão com a base de dados.")), ClasseErro::BaseDados);
    EXPECT_EQ(ClasseDoErro(mem::Error("x")), ClasseErro::BaseDados);
    EXPECT_EQ(ClasseDoErro(ErroGravacao(1, "x")), ClasseErro::BaseDados);
    EXPECT_EQ(ClasseDoErro(ErroConversao("x")), ClasseErro::Conversao);
    EXPECT_EQ(ClasseDoErro(ErroConfiguracao("x")), ClasseErro::Outro);
    // Anything that is not one of the recognised types lands in the class with the general
    // patterns, as ErroConfiguracao does too.
    EXPECT_EQ(ClasseDoErro(std::runtime_error("x")), ClasseErro::Outro);

    // A server error with a status code never reaches the text patterns.
    const MensagemErro m = TraducaoAppException(servidor);
    // The text begins with "Table unknown", which the general patterns would turn into the
    // structure message with its own title. The plain title and the untouched text show that those
    // patterns were not consulted.
    EXPECT_EQ(m.titulo, "Atenção");
    EXPECT_EQ(m.texto, "Table unknown\nX");
    // Texts keep their accents through every class.
    EXPECT_EQ(TextoDoErro(mem::Error("Coluna inválida")), "Coluna inválida");
    // This type and mem::Error above are both read back as Unicode text, so an accent garbled on
    // the way would show up here.
    EXPECT_EQ(TextoDoErro(ErroConfiguracao("Configuração inválida")), "Configuração inválida");
}

} // namespace
