/*
 * Checks the rewriting of named parameters into question marks, together with the list that tells
 * which name belongs to each position. The same conversion is then applied to the log's own
 * statements, to pin down the names they expect.
 */
#include "ParametrosNomeados.h"
#include "TdmNewLog.h"

#include <gtest/gtest.h>

namespace {

struct Caso
{
    const char *sql;
    const char *esperado;
    // One entry per question mark, in order and in upper case; a repeated name is repeated here.
    QStringList nomes;
};

TEST(ParametrosNomeados, ConverteSoOsNomesForaDeTextosEComentarios)
{
    // Quotes and comments hide a colon. The doubled quote in 'it''s :B' does not end the text, and
    // a text that is never closed runs to the end, so its :A stays as it is.
    const Caso casos[] = {
        {"SELECT * FROM T WHERE A = :A", "SELECT * FROM T WHERE A = ?", {"A"}},
        {"UPDATE T SET X=:valor1 WHERE ID=:Id", "UPDATE T SET X=? WHERE ID=?", {"VALOR1", "ID"}},
        {"SELECT :A, :B, :A FROM RDB$DATABASE", "SELECT ?, ?, ? FROM RDB$DATABASE", {"A", "B", "A"}},
        {"SELECT ':A' || 'it''s :B' FROM T WHERE C=:C", "SELECT ':A' || 'it''s :B' FROM T WHERE C=?",
         {"C"}},
        {"SELECT \"X:Y\" FROM T", "SELECT \"X:Y\" FROM T", {}},
        {"SELECT 1 -- :A\nFROM T /* :B */ WHERE D=:D", "SELECT 1 -- :A\nFROM T /* :B */ WHERE D=?",
         {"D"}},
        {"SELECT CAST(:P AS DATE), '1:2' FROM T", "SELECT CAST(? AS DATE), '1:2' FROM T", {"P"}},
        {"SELECT 'sem fim :A", "SELECT 'sem fim :A", {}},
    };
    for (const Caso &c : casos) {
        const SqlPosicional r = ConverteParametrosNomeados(QString::fromUtf8(c.sql));
        EXPECT_EQ(r.texto, QString::fromUtf8(c.esperado)) << c.sql;
        EXPECT_EQ(r.nomesPorPosicao, c.nomes) << c.sql;
    }
}

TEST(ParametrosNomeados, ComandosDoLogTemOsParametrosEsperados)
{
    // Renaming or reordering a parameter in either statement shows up here.
    EXPECT_EQ(ConverteParametrosNomeados(TdmNewLog::kSqlChavePrimaria).nomesPorPosicao,
              QStringList{"TABELA"});
    EXPECT_EQ(ConverteParametrosNomeados(TdmNewLog::kSqlLog).nomesPorPosicao,
              (QStringList{"USUARIO", "ACAO", "TABELA", "LOG", "SQL", "CAMINHOARQ", "NOMEARQ",
                           "VERSAOARQ"}));
}

} // namespace
