/*
 * Checks that saving pending changes of several client datasets is all or nothing. Each test hands
 * _Salvar a list of dataset names with one data packet per name, then reads the tables back
 * through the fixture's own connection, so it sees what was really committed. Refusals by the
 * database, errors raised outside it and a lost connection must all leave the seeded rows as they
 * were and the checked datasets closed.
 */
#include "ErroGravacao.h"
#include "FbError.h"
#include "ModuloTeste.h"

#include <stdexcept>

namespace {

// The packet holds column definitions, the rows as they were read and the changes still to apply.
// The single row matches the one the fixture inserts.
PacoteDados clientes(QList<AlteracaoPendente> alteracoes)
{
    return {{{"ID", TipoCampo::Inteiro}, {"NOME", TipoCampo::Texto}},
            {{1, "ANA"}},
            std::move(alteracoes)};
}

PacoteDados itens(QList<AlteracaoPendente> alteracoes)
{
    return {{{"PEDIDO", TipoCampo::Inteiro}, {"ITEM", TipoCampo::Inteiro},
             {"QTDE", TipoCampo::DecimalFixo}},
            {{1, 1, 2.5}},
            std::move(alteracoes)};
}

// Each field carries its name, type, old value and new value. An inclusion fills only the new
// values.
const AlteracaoPendente incluiBia{TipoAtualizacao::Inclusao,
                                  {{{"ID", TipoCampo::Inteiro, {}, 2},
                                    {"NOME", TipoCampo::Texto, {}, "BIA"}}}};
// The nullopt as new value of ID means the field was not changed. The old value 1 still identifies
// the row to update.
const AlteracaoPendente renomeiaAna{TipoAtualizacao::Alteracao,
                                    {{{"ID", TipoCampo::Inteiro, 1, std::nullopt},
                                      {"NOME", TipoCampo::Texto, "ANA", "ANA MARIA"}}}};

AlteracaoPendente incluiItem(int item, double qtde)
{
    return {TipoAtualizacao::Inclusao,
            {{{"PEDIDO", TipoCampo::Inteiro, {}, 1},
              {"ITEM", TipoCampo::Inteiro, {}, item},
              {"QTDE", TipoCampo::DecimalFixo, {}, qtde}}}};
}

// An exclusion carries only old values, which here match the seeded item.
const AlteracaoPendente excluiItem1{TipoAtualizacao::Exclusao,
                                    {{{"PEDIDO", TipoCampo::Inteiro, 1, std::nullopt},
                                      {"ITEM", TipoCampo::Inteiro, 1, std::nullopt},
                                      {"QTDE", TipoCampo::DecimalFixo, 2.5, std::nullopt}}}};

class Salvar : public ComDm
{
protected:
    // The inner query fixes the order before LIST joins the names, so the result can be compared
    // as one string such as ANA MARIA|BIA.
    QString nomes() { return consulta("SELECT LIST(NOME, '|') FROM (SELECT NOME FROM "
                                      "CLIENTE_TESTE ORDER BY ID)")[0][0].toString(); }
    // QTDE is NUMERIC(14,2), so its text always has two decimals: a quantity of 4 for item 2 reads
    // 2=4.00.
    QString itensGravados()
    {
        return consulta("SELECT LIST(ITEM || '=' || QTDE, '|') FROM (SELECT ITEM, QTDE FROM "
                        "ITEM_TESTE ORDER BY ITEM)")[0][0].toString();
    }

    TdmTeste modulo;
};

// Covers the three kinds of change in one save: a rename and an inclusion in the first dataset, an
// exclusion and an inclusion in the second. Only the first packet comes back, with its changes
// merged into the rows and its pending list empty.
TEST_F(Salvar, GravaOsDoisConjuntosERetornaOPrimeiroIncorporado)
{
    const PacoteDados salvo =
        modulo._Salvar({"cdsClientes", "cdsItens"},
                       {clientes({renomeiaAna, incluiBia}), itens({excluiItem1, incluiItem(2, 4)})});
    EXPECT_EQ(nomes(), "ANA MARIA|BIA");
    EXPECT_EQ(itensGravados(), "2=4.00");

    EXPECT_TRUE(salvo.alteracoes.isEmpty());
    ASSERT_EQ(salvo.linhas.size(), 2);
    EXPECT_EQ(salvo.linhas[0], (QVariantList{1, "ANA MARIA"}));
    EXPECT_EQ(salvo.linhas[1], (QVariantList{2, "BIA"}));
    EXPECT_FALSE(modulo.cdsClientes.ativo());
    EXPECT_FALSE(modulo.cdsItens.ativo());
}

// Item 2 is acceptable and item 1 repeats a primary key, so exactly one record is counted as
// refused. The customers, valid and listed first, must be undone as well.
TEST_F(Salvar, SegundoConjuntoRecusadoNaoGravaNadaEFechaAmbos)
{
    // Item 1 of order 1 exists already: the database refuses the inclusion.
    try {
        modulo._Salvar({"cdsClientes", "cdsItens"},
                       {clientes({renomeiaAna, incluiBia}), itens({incluiItem(2, 1), incluiItem(1, 3)})});
        FAIL() << "a refused record must fail the save";
    } catch (const ErroGravacao &erro) {
        EXPECT_EQ(erro.registrosRecusados(), 1);
        EXPECT_TRUE(erro.texto().startsWith(
            "As alterações não foram gravadas: 1 registro(s) recusado(s) pela base de dados.\n"));
        EXPECT_TRUE(erro.texto().contains("PRIMARY", Qt::CaseInsensitive)) << erro.what();
    }
    EXPECT_EQ(nomes(), "ANA");
    EXPECT_EQ(itensGravados(), "1=2.50");
    EXPECT_FALSE(modulo.cdsClientes.ativo());
    EXPECT_FALSE(modulo.cdsItens.ativo());
}

// Item 2 with quantity 5 satisfies the table's CHECK and item 3 with -1 does not; neither may
// remain.
TEST_F(Salvar, RecusaPorRestricaoDaTabela)
{
    // QTDE must be positive.
    EXPECT_THROW(modulo._Salvar({"cdsItens"}, {itens({incluiItem(2, 5), incluiItem(3, -1)})}),
                 ErroGravacao);
    EXPECT_EQ(itensGravados(), "1=2.50");
}

TEST_F(Salvar, ErroForaDaBaseTambemDesfazTudo)
{
    // Without key columns the second dataset cannot tell which row to rename, so the failure is an
    // invalid_argument rather than a database refusal. BIA, from the first dataset, must not
    // remain either.
    ConjuntoCliente semChave(modulo, "cdsSemChave", "CLIENTE_TESTE", {});
    EXPECT_THROW(modulo._Salvar({"cdsClientes", "cdsSemChave"},
                                {clientes({incluiBia}), clientes({renomeiaAna})}),
                 std::invalid_argument);
    EXPECT_EQ(nomes(), "ANA");
    EXPECT_FALSE(modulo.cdsClientes.ativo());
    EXPECT_FALSE(semChave.ativo());
}

// The fixture's connection is the one that runs the DELETE and is spared by CURRENT_CONNECTION,
// which is why nomes() still works after the module's connection is gone. The system flag leaves
// the engine's own attachments alone.
TEST_F(Salvar, ConexaoPerdidaFalhaComErroDaBaseEFechaOsConjuntos)
{
    // Another attachment ends the module's connection, as an administrator or a restart would.
    db.run("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
           "AND MON$SYSTEM_FLAG = 0");
    EXPECT_THROW(modulo._Salvar({"cdsClientes", "cdsItens"},
                                {clientes({renomeiaAna}), itens({incluiItem(2, 4)})}),
                 fb::Error);
    EXPECT_FALSE(modulo.cdsClientes.ativo());
    EXPECT_FALSE(modulo.cdsItens.ativo());
    EXPECT_EQ(nomes(), "ANA");
}

TEST_F(Salvar, SemAlteracoesDevolveOPacoteComoVeio)
{
    const PacoteDados salvo = modulo._Salvar({"cdsClientes"}, {clientes({})});
    EXPECT_EQ(salvo.linhas, (QList<QVariantList>{{1, "ANA"}}));
    EXPECT_EQ(nomes(), "ANA");
}

// Three calls are rejected as invalid arguments: a name the module does not have, the name of a
// command instead of a dataset, and two names with a single packet.
TEST_F(Salvar, NomesQueNaoSaoConjuntosDoModulo)
{
    EXPECT_THROW(modulo._Salvar({"cdsOutro"}, {clientes({incluiBia})}), std::invalid_argument);
    EXPECT_THROW(modulo._Salvar({"sqlAux"}, {clientes({incluiBia})}), std::invalid_argument);
    EXPECT_THROW(modulo._Salvar({"cdsClientes", "cdsItens"}, {clientes({incluiBia})}),
                 std::invalid_argument);
    EXPECT_EQ(nomes(), "ANA");
}

// A plain TEST has no ComDm, so no main module exists and the module starts without a connection.
TEST(SalvarSemConexao, FalhaComErroDaBaseEFecha)
{
    TdmTeste modulo;
    EXPECT_THROW(modulo._Salvar({"cdsClientes"}, {clientes({incluiBia})}), fb::Error);
    EXPECT_FALSE(modulo.cdsClientes.ativo());
}

} // namespace
