/*
 * Checks a SQL command with named parameters against a temporary database: how values reach their
 * positions, when they are forgotten, and which transaction a run belongs to. The fixture creates
 * the table T and hands its attachment to the command under test. Queries go through abre, which
 * leaves rows to read until fecha, while writes go through executa, with or without a transaction
 * of the caller.
 */
#include "ComandoSQL.h"
#include "FbError.h"
#include "TempDatabase.h"

#include <gtest/gtest.h>

namespace {

class ComandoSQLTest : public ::testing::Test
{
protected:
    ComandoSQLTest()
    {
        db.run(QStringLiteral("CREATE TABLE T (ID INTEGER, NOME VARCHAR(20))"));
        comando.setConexao(&db.attachment());
    }

    // Counts with a command of its own, so the text and values already set in comando survive the
    // count.
    int contaLinhas()
    {
        ComandoSQL conta(QStringLiteral("SELECT COUNT(*) FROM T"));
        conta.setConexao(&db.attachment());
        return conta.abre().rows.at(0).at(0).toInt();
    }

    // Declared before comando, so it is built first and destroyed last: comando is given the
    // address of its attachment.
    TempDatabase db;
    ComandoSQL comando;
};

TEST_F(ComandoSQLTest, NomeRepetidoRecebeOMesmoValorEmCadaPosicao)
{
    comando.setSQL(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:ID, :NOME)"));
    // The lower-case name finds :ID, so the lookup ignores case.
    comando.setParametro(QStringLiteral("id"), 1);
    comando.setParametro(QStringLiteral("NOME"), QStringLiteral("ANA"));
    comando.executa();

    comando.setSQL(
        QStringLiteral("SELECT NOME FROM T WHERE ID = :ID AND (:ID > 0 OR NOME = ':ID')"));
    // ID stands three times in the text but is listed once, and the one inside quotes is plain
    // text. The single value 1 below fills both real positions, which gives ID = 1 and 1 > 0, so
    // the row of ANA is found.
    EXPECT_EQ(comando.parametros(), QStringList{"ID"});
    comando.setParametro(QStringLiteral("ID"), 1);
    ASSERT_EQ(comando.abre().rows.size(), 1u);
    EXPECT_TRUE(comando.ativo());
    EXPECT_EQ(comando.linhas().rows[0][0].toString(), "ANA");
    comando.fecha();
    EXPECT_FALSE(comando.ativo());
    EXPECT_TRUE(comando.linhas().rows.empty());
}

TEST_F(ComandoSQLTest, ParametroDesconhecidoOuSemValor)
{
    comando.setSQL(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:ID, :NOME)"));
    // The refused name leaves the command usable: the same text runs below with only ID set.
    EXPECT_THROW(comando.setParametro(QStringLiteral("CODIGO"), 1), fb::Error);
    // A parameter never given is null.
    comando.setParametro(QStringLiteral("ID"), 2);
    comando.executa();
    comando.setSQL(QStringLiteral("SELECT COUNT(*) FROM T WHERE NOME IS NULL"));
    EXPECT_EQ(comando.abre().rows.at(0).at(0).toInt(), 1);
}

TEST_F(ComandoSQLTest, NovoTextoEsqueceOsValores)
{
    comando.setSQL(QStringLiteral("SELECT :A FROM RDB$DATABASE"));
    comando.setParametro(QStringLiteral("A"), 5);
    // Even an identical text drops the 5, so values have to be set after setSQL.
    comando.setSQL(QStringLiteral("SELECT :A FROM RDB$DATABASE"));
    EXPECT_FALSE(comando.parametro(QStringLiteral("A")).isValid());
}

TEST_F(ComandoSQLTest, ConsultaCorreSomenteLeitura)
{
    // The query asks the engine about the very transaction that abre runs it in.
    comando.setSQL(QStringLiteral(
        "SELECT MON$READ_ONLY FROM MON$TRANSACTIONS WHERE MON$TRANSACTION_ID = CURRENT_TRANSACTION"));
    EXPECT_EQ(comando.abre().rows.front().front().toInt(), 1);
    // RETURNING gives the insert a row to open, yet the read-only transaction refuses the write
    // and the table stays empty.
    comando.setSQL(QStringLiteral("INSERT INTO T (ID) VALUES (:ID) RETURNING ID"));
    comando.setParametro(QStringLiteral("ID"), 8);
    EXPECT_THROW(comando.abre(), fb::Error);
    EXPECT_EQ(contaLinhas(), 0);
}

TEST_F(ComandoSQLTest, NaTransacaoDoChamadorSoValeOQueEleConfirma)
{
    comando.setSQL(QStringLiteral("INSERT INTO T (ID) VALUES (:ID)"));
    comando.setParametro(QStringLiteral("ID"), 9);
    {
        fb::Transaction tr(db.attachment());
        comando.executa(tr);
        tr.rollback();
    }
    EXPECT_EQ(contaLinhas(), 0);
    fb::Transaction tr(db.attachment());
    // The value 9 set before the rollback is still there, so the command runs again without
    // setting it.
    comando.executa(tr);
    tr.commit();
    EXPECT_EQ(contaLinhas(), 1);
}

} // namespace
