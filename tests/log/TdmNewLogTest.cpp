/*
 * Checks the log writer end to end: each test calls it and then reads the rows back from LOG_DB in
 * a temporary database. Record changes are logged with their key, a heading and their fields,
 * while logins, messages and SQL texts get a fixed layout. The last tests cover the switch that
 * turns logging off and what happens when the database can't be used, where logout alone stays
 * silent.
 */
#include "FbError.h"
#include "FbStatement.h"
#include "IdentificacaoMaquina.h"
#include "IdentificacaoPrograma.h"
#include "TdmNewLog.h"
#include "TempDatabase.h"

#include <gtest/gtest.h>

namespace {

// Columns stay as variants, so the tests can tell a null column from an empty text.
struct LinhaLog
{
    QVariant usuario, acao, tabela, log, sql, caminho, nome, versao;
};

class TdmNewLogTest : public ::testing::Test
{
protected:
    // LOG_DB comes with the suite's tables; the fixture adds only the tables whose changes are
    // logged.
    TdmNewLogTest() : db(TempDatabase::Conteudo::TabelasDaSuite)
    {
        // One table for each key case: a single column, two columns and no key at all.
        db.run(QStringLiteral(
            "CREATE TABLE CLIENTE_TESTE (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), "
            "OBS VARCHAR(40));"
            "CREATE TABLE ITEM_TESTE (PEDIDO INTEGER NOT NULL, ITEM INTEGER NOT NULL, "
            "QTDE NUMERIC(14,2), CONSTRAINT PK_ITEM_TESTE PRIMARY KEY (PEDIDO, ITEM));"
            "CREATE TABLE SEM_CHAVE (ID INTEGER, NOME VARCHAR(40))"));
        log.setConexaoProjeto(&db.attachment());
    }

    std::vector<LinhaLog> linhas()
    {
        fb::Transaction tr(db.attachment());
        // The rows are read after the commit, so the result set must hold them itself. Ordering by
        // ID lets the tests match rows to calls by position.
        const fb::ResultSet rs = fb::query(
            tr, QStringLiteral("SELECT USUARIO, ACAO, TABELA, LOG, SQL, CAMINHOARQ, NOMEARQ, "
                               "VERSAOARQ FROM LOG_DB ORDER BY ID"));
        tr.commit();
        std::vector<LinhaLog> out;
        // The fields of LinhaLog are filled by position, so the SELECT list and the struct must
        // keep the same order.
        for (const fb::Row &r : rs.rows)
            out.push_back({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]});
        return out;
    }

    LinhaLog unica()
    {
        const std::vector<LinhaLog> todas = linhas();
        // A fatal assertion can't be used in a function that returns a value, so an empty row is
        // returned when nothing was written and front() is never called on an empty vector.
        EXPECT_EQ(todas.size(), 1u);
        return todas.empty() ? LinhaLog{} : todas.front();
    }

    // Takes an old and a new value for each column; nullopt as the new one means that the column
    // did not change.
    static RegistroAlteracao cliente(QVariant idAntigo, std::optional<QVariant> idNovo,
                                     QVariant nomeAntigo, std::optional<QVariant> nomeNovo,
                                     QVariant obsAntigo, std::optional<QVariant> obsNovo)
    {
        return {{{"ID", TipoCampo::Inteiro, idAntigo, idNovo},
                 {"NOME", TipoCampo::Texto, nomeAntigo, nomeNovo},
                 {"OBS", TipoCampo::Texto, obsAntigo, obsNovo}}};
    }

    // Must come before log, which is given the address of its attachment and so has to be
    // destroyed first.
    TempDatabase db;
    TdmNewLog log;
};

TEST_F(TdmNewLogTest, InclusaoGravaChaveCabecalhoECamposComTexto)
{
    // The table name is given in lower case, yet its key is found and the name is stored in upper
    // case.
    log.Log("ana", "cliente_teste", cliente({}, 7, {}, "ANA", {}, QVariant()),
            TipoAtualizacao::Inclusao);
    const LinhaLog l = unica();
    EXPECT_EQ(l.usuario.toString(), "ana");
    EXPECT_EQ(l.acao.toString(), "INCLUIU");
    EXPECT_EQ(l.tabela.toString(), "CLIENTE_TESTE");
    // Key line, blank line, heading, blank line, then one field per line, each ended by CR LF. OBS
    // is null and does not appear.
    EXPECT_EQ(l.log.toString(), " -> New PK: ID=7\r\n"
                                "\r\n"
                                "---[ Registro Incluído (Web) ]---\r\n"
                                "\r\n"
                                "ID=7\r\n"
                                "NOME=ANA\r\n");
    EXPECT_FALSE(l.sql.isValid());
    EXPECT_EQ(l.caminho.toString(), PastaPrograma());
    EXPECT_EQ(l.nome.toString(), "test_log");
    EXPECT_EQ(l.versao.toString(), VersaoArquivo());
}

TEST_F(TdmNewLogTest, AlteracaoQueApagaUmCampo)
{
    // ID has no new value, so the key line has only its old part. OBS did not change, which leaves
    // NOME as the only field listed.
    log.Log("ana", "CLIENTE_TESTE", cliente(7, std::nullopt, "ANA", QVariant(), {}, std::nullopt),
            TipoAtualizacao::Alteracao);
    const LinhaLog l = unica();
    EXPECT_EQ(l.acao.toString(), "ALTEROU");
    EXPECT_EQ(l.log.toString(), "Old PK: ID=7\r\n"
                                "\r\n"
                                "---[ Campo(s) Alterado(s) (Web) ]---\r\n"
                                "\r\n"
                                "NOME -> Old=ANA -> New=Apagou\r\n");
}

TEST_F(TdmNewLogTest, ExclusaoComChaveComposta)
{
    const RegistroAlteracao item{{{"PEDIDO", TipoCampo::Inteiro, 3, std::nullopt},
                                  {"ITEM", TipoCampo::Inteiro, 1, std::nullopt},
                                  {"QTDE", TipoCampo::DecimalFixo, 2.5, std::nullopt}}};
    // The call doesn't say which columns form the key: they are looked up by table name, so both
    // must appear in the first line.
    log.Log("ana", "item_teste", item, TipoAtualizacao::Exclusao);
    const LinhaLog l = unica();
    EXPECT_EQ(l.acao.toString(), "EXCLUIU");
    EXPECT_EQ(l.tabela.toString(), "ITEM_TESTE");
    EXPECT_EQ(l.log.toString(), "Old PK: PEDIDO=3 ITEM=1\r\n"
                                "\r\n"
                                "---[ Registro Excluído (Web) ]---\r\n"
                                "\r\n"
                                "PEDIDO=3\r\n"
                                "ITEM=1\r\n"
                                "QTDE=2.50\r\n");
}

TEST_F(TdmNewLogTest, TabelaSemChaveOuDesconhecidaAindaGravaORegistro)
{
    // Neither table yields a key. Both calls must still write the record, with the same fixed
    // message in place of the key line.
    const RegistroAlteracao r{{{"ID", TipoCampo::Inteiro, {}, 1},
                               {"NOME", TipoCampo::Texto, {}, "X"}}};
    log.Log("ana", "sem_chave", r, TipoAtualizacao::Inclusao);
    log.Log("ana", "nao_existe", r, TipoAtualizacao::Inclusao);
    const std::vector<LinhaLog> todas = linhas();
    ASSERT_EQ(todas.size(), 2u);
    const QString esperado = "Tabela não existe... Erro no processo de LOG\r\n"
                             "\r\n"
                             "---[ Registro Incluído (Web) ]---\r\n"
                             "\r\n"
                             "ID=1\r\n"
                             "NOME=X\r\n";
    EXPECT_EQ(todas[0].log.toString(), esperado);
    EXPECT_EQ(todas[0].tabela.toString(), "SEM_CHAVE");
    EXPECT_EQ(todas[1].log.toString(), esperado);
    EXPECT_EQ(todas[1].tabela.toString(), "NAO_EXISTE");
}

TEST_F(TdmNewLogTest, UsuarioAparadoCortadoEmTrintaEAparadoDeNovo)
{
    // 40 characters between blanks; the 30th is a blank, so the cut ends in one.
    const QString nome = QStringLiteral("  Joana Maria de Souza Ferreira Albuquerqu   ");
    const QString miolo = nome.trimmed();
    ASSERT_EQ(miolo.size(), 40);
    log.Log_Msg(nome, "x");
    // The first 30 characters are the 29 of "Joana Maria de Souza Ferreira" and a blank, which the
    // second trim removes.
    EXPECT_EQ(unica().usuario.toString(), miolo.left(30).trimmed());
    EXPECT_EQ(unica().usuario.toString(), "Joana Maria de Souza Ferreira");
}

TEST_F(TdmNewLogTest, TextosDeLoginLogoutEMensagens)
{
    // The order of these calls is the order of the expected rows below.
    log.Log_Login_Completo("  ana  ", "ESTACAO01", "contabil", "10.0.0.5");
    log.Log_Login("ana");
    log.Log_Login_Erro(" bia ");
    log.Log_Logout("ana");
    log.Log_SQL("ana", "UPDATE X SET Y=1", TAcao::acExecutou);
    log.Log_Msg("ana", "texto livre");
    log.Log_Implanta("ana", "implantação");

    // The short login calls receive no machine data, so the expected text is built from the same
    // functions that identify this machine. Log_Login_Completo uses its arguments instead.
    const QString maquina = "Computador utilizado: " + NomeComputador() + " (" + EnderecoIP() +
                            ")\r\nUsuário do Windows: " + UsuarioWindows() + "\r\n";
    const struct
    {
        const char *acao;
        QString log;
    } esperados[] = {
        {"ENTROU", "Computador utilizado: ESTACAO01 (10.0.0.5)\r\nUsuário do Windows: contabil\r\n"
                   "(Web) \r\n"},
        {"ENTROU", maquina + "(Web) \r\n"},
        {"ACESSO", maquina +
                       "Tentativa de acesso com usuário ' bia ' não cadastrado ou senha inválida.\r\n"
                       "(Web) \r\n"},
        {"SAIU", "(Web)"},
        {"EXECUTOU", "(Web) UPDATE X SET Y=1"},
        {"MSG", "(Web) texto livre"},
        {"IMPLANTA", "(Web) implantação"},
    };
    const std::vector<LinhaLog> todas = linhas();
    // Fatal, because the loop below indexes the expected rows by the number of rows read.
    ASSERT_EQ(todas.size(), std::size(esperados));
    for (size_t i = 0; i < todas.size(); ++i) {
        EXPECT_EQ(todas[i].acao.toString(), esperados[i].acao) << i;
        EXPECT_EQ(todas[i].log.toString(), esperados[i].log) << i;
        EXPECT_FALSE(todas[i].tabela.isValid()) << i;
        // Log_SQL too leaves the SQL column null: its statement goes into LOG after the "(Web) "
        // mark.
        EXPECT_FALSE(todas[i].sql.isValid()) << i;
    }
    EXPECT_EQ(todas[0].usuario.toString(), "ana");
    // The user column is trimmed, while the message of the failed login quotes ' bia ' with its
    // blanks.
    EXPECT_EQ(todas[2].usuario.toString(), "bia");
}

TEST_F(TdmNewLogTest, TextoLongoCabeNoMemo)
{
    // 70000 characters are more than one blob segment of 65535 bytes can hold, and the accented
    // letter also shows any damage from the character set.
    const QString longo = QString(70000, u'ç');
    log.Log_Msg("ana", longo);
    const QString gravado = unica().log.toString();
    // The six extra characters are the "(Web) " mark with its blank. Comparing lengths first makes
    // a cut text easy to spot.
    EXPECT_EQ(gravado.size(), longo.size() + 6);
    EXPECT_EQ(gravado, "(Web) " + longo);
}

TEST_F(TdmNewLogTest, IgnoraLogNaoGravaNada)
{
    log.setIgnoraLog(true);
    log.Log("ana", "CLIENTE_TESTE", cliente({}, 1, {}, "A", {}, std::nullopt),
            TipoAtualizacao::Inclusao);
    log.Log_Login("ana");
    log.Log_Login_Erro("ana");
    log.Log_Login_Completo("ana", "PC", "u", "1.2.3.4");
    log.Log_Logout("ana");
    log.Log_SQL("ana", "x", TAcao::acSQL);
    log.Log_Msg("ana", "x");
    log.Log_Implanta("ana", "x");
    EXPECT_TRUE(linhas().empty());

    // The switch works both ways, and the row written now shows that the silence above came from
    // it alone.
    log.setIgnoraLog(false);
    log.Log_Logout("ana");
    EXPECT_EQ(linhas().size(), 1u);
}

TEST_F(TdmNewLogTest, SemBaseOLogoutSeCalaEOsDemaisFalham)
{
    TempDatabase outra(TempDatabase::Conteudo::TabelasDaSuite);
    log.setConexaoProjeto(&outra.attachment());
    // The log still points at this attachment, which is now closed. Logout hides the failure,
    // while a message or a record change passes it to the caller.
    outra.attachment().detach();
    EXPECT_NO_THROW(log.Log_Logout("ana"));
    EXPECT_THROW(log.Log_Msg("ana", "x"), fb::Error);
    EXPECT_THROW(log.Log("ana", "CLIENTE_TESTE", cliente({}, 1, {}, "A", {}, std::nullopt),
                         TipoAtualizacao::Inclusao),
                 fb::Error);

    // With no connection at all the split is the same: logout is silent and login throws.
    log.setConexaoProjeto(nullptr);
    EXPECT_NO_THROW(log.Log_Logout("ana"));
    EXPECT_THROW(log.Log_Login("ana"), fb::Error);
}

TEST_F(TdmNewLogTest, BaseApagadaDepoisDeAbertaNaoAtrapalhaOLogout)
{
    TempDatabase outra(TempDatabase::Conteudo::TabelasDaSuite);
    log.setConexaoProjeto(&outra.attachment());
    // The file goes while the attachment is still open, unlike the test above, where the
    // connection itself was closed.
    ASSERT_TRUE(QFile::remove(outra.path()));
    EXPECT_NO_THROW(log.Log_Logout("ana"));
}

TEST_F(TdmNewLogTest, ErroDoInsertChegaAoChamador)
{
    // The constraint refuses only rows with the action MSG, so the failure comes from the insert
    // itself while the connection still works.
    db.run(QStringLiteral("ALTER TABLE LOG_DB ADD CONSTRAINT CK_SEM_MSG CHECK (ACAO <> 'MSG')"));
    EXPECT_THROW(log.Log_Msg("ana", "x"), fb::Error);
    // Another action is accepted right after the refused one, so a failed insert does not block
    // the next.
    EXPECT_NO_THROW(log.Log_SQL("ana", "x", TAcao::acSQL));
    EXPECT_EQ(linhas().size(), 1u);
}

} // namespace
