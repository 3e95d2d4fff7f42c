/*
 * Checks how a data module hands its database connection to the components it owns: commands,
 * including those a derived class adds, and the audit log. A module takes the main module's
 * connection when it is built, passes on any later change, and puts its own connection back on a
 * command before opening it. The last tests do without the main module, where the connection stays
 * null until one is set.
 */
#include "FbError.h"
#include "ModuloTeste.h"
#include "Tdm.h"

namespace {

// The first four commands are inherited from the base module and the last is declared by the
// derived one, so the loops over this list cover both.
std::vector<const ComandoModulo *> comandos(const TdmTeste &modulo)
{
    return {&modulo.sqlAux, &modulo.sqlValida, &modulo.sqlBusca, &modulo.sqlAtualiza,
            &modulo.sqlProprio};
}

using ConexaoDoModulo = ComDm;

TEST_F(ConexaoDoModulo, ModuloDerivadoNasceLigadoAConexaoDoDm)
{
    TdmTeste modulo;
    fb::Attachment *conexao = &dm->Conexao();
    EXPECT_EQ(modulo.Conexao(), conexao);
    for (const ComandoModulo *comando : comandos(modulo))
        EXPECT_EQ(comando->conexao(), conexao);
    EXPECT_EQ(modulo.log().ConexaoProjeto(), conexao);

    modulo.sqlProprio.setSQL(QStringLiteral("SELECT NOME FROM CLIENTE_TESTE WHERE ID = :ID"));
    modulo.sqlProprio.setParametro(QStringLiteral("ID"), 1);
    // ASSERT stops the test on an empty result, because the next line indexes the first row.
    ASSERT_EQ(modulo.sqlProprio.abre().rows.size(), 1u);
    EXPECT_EQ(modulo.sqlProprio.linhas().rows[0][0].toString(), "ANA");

    // The private audit log writes through the same connection.
    modulo.log().Log_Msg(QStringLiteral("ana"), QStringLiteral("teste"));
    EXPECT_EQ(consulta(QStringLiteral("SELECT LOG FROM LOG_DB")).size(), 1u);
}

// Uses a second database that stays open beside the fixture's, so comparing addresses tells which
// connection a component holds.
TEST_F(ConexaoDoModulo, NovaConexaoChegaATodosOsComponentes)
{
    TdmTeste modulo;
    TempDatabase outra(TempDatabase::Conteudo::TabelasDaSuite);
    modulo.setConexao(&outra.attachment());
    for (const ComandoModulo *comando : comandos(modulo))
        EXPECT_EQ(comando->conexao(), &outra.attachment());
    EXPECT_EQ(modulo.log().ConexaoProjeto(), &outra.attachment());

    // The other database has no CLIENTE_TESTE: the statement really runs there.
    modulo.sqlBusca.setSQL(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_TESTE"));
    EXPECT_THROW(modulo.sqlBusca.abre(), fb::Error);
}

// One command is pointed at a database without CLIENTE_TESTE and the other at no connection at
// all. Both queries can only return the seeded row's count of 1 if opening first restores the
// module's connection.
TEST_F(ConexaoDoModulo, AntesDeAbrirVoltaAConexaoDoModulo)
{
    TdmTeste modulo;
    TempDatabase outra(TempDatabase::Conteudo::TabelasDaSuite);
    modulo.sqlAux.setConexao(&outra.attachment());
    modulo.sqlProprio.setConexao(nullptr);
    modulo.sqlAux.setSQL(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_TESTE"));
    EXPECT_EQ(modulo.sqlAux.abre().rows.at(0).at(0).toInt(), 1);
    EXPECT_EQ(modulo.sqlAux.conexao(), &dm->Conexao());
    modulo.sqlProprio.setSQL(QStringLiteral("SELECT COUNT(*) FROM ITEM_TESTE"));
    EXPECT_EQ(modulo.sqlProprio.abre().rows.at(0).at(0).toInt(), 1);
}

TEST(ModuloSemDm, NasceSemConexaoEFalhaAoAbrir)
{
    // Holds only if fixtures that ran earlier in this process cleared the global pointer on
    // teardown.
    ASSERT_EQ(dm, nullptr);
    TdmTeste modulo;
    EXPECT_EQ(modulo.Conexao(), nullptr);
    EXPECT_EQ(modulo.sqlProprio.conexao(), nullptr);
    modulo.sqlAux.setSQL(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    EXPECT_THROW(modulo.sqlAux.abre(), fb::Error);
}

TEST(ModuloSemDm, ComponenteCriadoDepoisRecebeAConexaoAtual)
{
    TempDatabase db(TempDatabase::Conteudo::TabelasDaSuite);
    TdmBase modulo;
    modulo.setConexao(&db.attachment());
    ComandoModulo tardio(modulo, QStringLiteral("sqlTardio"));
    EXPECT_EQ(tardio.conexao(), &db.attachment());
    {
        // A component gone before its owner leaves the owner's list.
        ComandoModulo breve(modulo, QStringLiteral("sqlBreve"));
    }
    // By now sqlBreve has been destroyed, so this walk over the registered components must not
    // reach it, while sqlTardio must still receive the null.
    modulo.setConexao(nullptr);
    EXPECT_EQ(tardio.conexao(), nullptr);
}

} // namespace
