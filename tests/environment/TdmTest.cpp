/*
 * Runs the main data module against a real Firebird database prepared by the fixture. Settings
 * reach Tdm only through TELV.INI, so the start-up tests change a key there, construct a Tdm, and
 * put the old value back. The other tests open the module normally and check what it reads, which
 * transactions it uses and how the previous year's connection is described. The last test covers
 * the login, which takes its password from an environment variable when that is set.
 */
#include "ErroConfiguracao.h"
#include "AnoFiscalTeste.h"
#include "ConfiguracaoConexao.h"
#include "FbError.h"
#include "FbStatement.h"
#include "Tdm.h"

#include <gtest/gtest.h>

namespace {

// A program folder whose TELV.INI points at a fiscal-year database in the suite's layout.
class MainDataModule : public ::testing::Test, public AnoFiscalTeste
{
};

TEST_F(MainDataModule, TestsTheConfiguredFileAndConnects)
{
    EXPECT_TRUE(Tdm::TestaBase("TELV2020.FDB", "D"));
    EXPECT_FALSE(Tdm::TestaBase("TELV2021.FDB", "D"));
    EXPECT_FALSE(Tdm::TestaBase("TELV2020.FDB", "DA")); // ARQ2019 does not exist
    Tdm modulo;
    EXPECT_TRUE(modulo.Conexao().isOpen());
}

TEST_F(MainDataModule, MissingDatabaseOrLibraryEndsWithTheStartUpMessage)
{
    struct Caso
    {
        const char *chave;
        const char *valor;
    };
    // The second value names zlib, a library other than the Firebird client, and must end in the
    // same message as a wrong path.
    for (const Caso &c : {Caso{"Caminho_Base_Dados", "/nao/existe/"}, Caso{"DLL", "libz.so.1"}}) {
        const IniFile i = ini();
        const QString antes = i.readString("TELV", c.chave);
        i.writeString("TELV", c.chave, c.valor);
        try {
            Tdm modulo;
            // ADD_FAILURE lets the test go on where FAIL would return, so the old value is still
            // restored and the next case fails for its own key alone.
            ADD_FAILURE() << c.chave;
        } catch (const ErroInicializacao &e) {
            EXPECT_EQ(e.titulo(), "Erro na Base de Dados");
            EXPECT_EQ(e.mensagem(), "Base de Dados do sistema não encontrada !!! O Sistema será finalizado.");
        }
        i.writeString("TELV", c.chave, antes);
    }
    // An empty year is a fault of TELV.INI, said as such rather than as a missing database.
    const QString ano = ini().readString("TELV", "ano");
    ini().writeString("TELV", "ano", "");
    try {
        Tdm modulo;
        ADD_FAILURE() << "ano";
    } catch (const ErroConfiguracao &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Exercício inválido em TELV.INI: \"\".");
    }
    ini().writeString("TELV", "ano", ano);
    ini().writeString("TELV", "DLL", "libz.so.1");
    // The two answers differ within one process, so the key is read anew on each call. An empty
    // DLL is no error: a client library is still found.
    EXPECT_FALSE(Tdm::BibliotecaClienteDisponivel());
    ini().writeString("TELV", "DLL", "");
    EXPECT_TRUE(Tdm::BibliotecaClienteDisponivel());
}

TEST_F(MainDataModule, ClientRecordAndLogo)
{
    Tdm modulo;
    // With no customer row yet, the record comes back empty instead of an exception. The same
    // module sees the row further down, so each call queries again.
    const RegistroCliente vazio = modulo.cdsCliente();
    EXPECT_TRUE(vazio.CLNT1.isEmpty());
    EXPECT_TRUE(modulo.cdsLogo().isEmpty());

    db.run("INSERT INTO CADCLI (CODIGO, CLNT1, ENDERE, CGC, MEXER) VALUES "
           "(1, 'Prefeitura Municipal de São José', 'Praça da Matriz, 100', '12.345.678/0001-90', '2020')");
    fb::Transaction tr(db.attachment());
    fb::execute(tr, "INSERT INTO LOGO (LOGO, MOSTRA) VALUES (?, 'S')", {QByteArray("\x89PNG\r\n\x1a\n", 8)});
    // Firebird shows uncommitted rows to no other transaction, so the module could not read the
    // logo before this.
    tr.commit();

    const RegistroCliente c = modulo.cdsCliente();
    EXPECT_EQ(c.CLNT1, "Prefeitura Municipal de São José");
    EXPECT_EQ(c.ENDERE, "Praça da Matriz, 100");
    EXPECT_EQ(c.CGC, "12.345.678/0001-90");
    EXPECT_EQ(c.MEXER, "2020");
    EXPECT_EQ(modulo.cdsLogo(), QByteArray("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(MainDataModule, QueriesRunReadOnlyAndStatementsCommitAtOnce)
{
    Tdm modulo;
    // The transaction looks itself up in Firebird's monitoring table, where 1 means read-only.
    const QString somenteLeitura = QStringLiteral(
        "SELECT MON$READ_ONLY FROM MON$TRANSACTIONS WHERE MON$TRANSACTION_ID = CURRENT_TRANSACTION");
    for (ConsultaClasse *runner : {&modulo.cdsClasse, &modulo.qrAtualiza})
        EXPECT_EQ(runner->abre(somenteLeitura).rows.front().front().toInt(), 1);
    // RETURNING makes the insert yield a row like a query, so only the read-only transaction stops
    // it.
    EXPECT_THROW(modulo.cdsClasse.abre("INSERT INTO CADCLI (CODIGO, CGC) VALUES (7, '1') RETURNING CODIGO"),
                 fb::Error);

    modulo.qrAtualiza.executa("INSERT INTO RECTAB (CODRE) VALUES ('1113.03.11.00')");
    // A separate attachment finds the row only if executa has already committed it.
    fb::Transaction outroUsuario(db.attachment(), fb::Transaction::Access::ReadOnly);
    EXPECT_EQ(fb::query(outroUsuario, "SELECT COUNT(*) FROM RECTAB").rows.front().front().toInt(), 1);
}

TEST_F(MainDataModule, PreviousYearConnectionIsPreparedForThePreviousFolder)
{
    // Only settings are returned: the 2019 folder does not exist, so nothing could be opened
    // there.
    const fb::AttachSettings anterior = Tdm::ConexaoAnt();
    EXPECT_EQ(anterior.database, pasta() + "ARQ2019/TELV2019.FDB");
    EXPECT_EQ(anterior.charset, "WIN1252");
    EXPECT_EQ(anterior.dialect, 3);
}

TEST(SuiteLogin, DefaultsAndOverrides)
{
    qunsetenv("TELV_DB_SENHA");
    EXPECT_EQ(CredenciaisSuite::atuais().usuario, "HFYQYQAYDD5");
    EXPECT_EQ(CredenciaisSuite::atuais().senha, "qarn");
    EXPECT_EQ(CredenciaisSuite::atuais().papel, "RoleName");
    qputenv("TELV_DB_SENHA", "outra");
    EXPECT_EQ(configuracaoConexao("x").password, "outra");
    // Later tests in this process would otherwise log in with the changed password.
    qunsetenv("TELV_DB_SENHA");
}

} // namespace
