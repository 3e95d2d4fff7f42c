/*
 * Checks the two texts built from a changed record: the key line and the list of fields. What goes
 * into them depends on the kind of update: an insertion reads the new values, a deletion the old
 * ones and an alteration both. The tests work on records in memory, without a database.
 */
#include "MontaTextoLog.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Key ID (integer) and NOME: a change set row with the values given.
RegistroAlteracao registro(QVariant idAntigo, std::optional<QVariant> idNovo,
                           QVariant nomeAntigo = {}, std::optional<QVariant> nomeNovo = {})
{
    // A new value of nullopt means that none was given, while a null QVariant is a value given as
    // null. NOME defaults to null and nullopt, so key tests can leave it out.
    return {{{"ID", TipoCampo::Inteiro, idAntigo, idNovo},
             {"NOME", TipoCampo::Texto, nomeAntigo, nomeNovo}}};
}

TEST(MontaChave, LinhaDaChaveConformeOTipoDeAtualizacao)
{
    const QStringList id{"ID"};
    // The old part appears for deletions and alterations, the new part only when the key has a new
    // value. An insertion has no old part, so its line begins with the arrow, and it is empty when
    // the new key is null or missing. Changing NOME alone leaves just the old key.
    const struct
    {
        RegistroAlteracao registro;
        TipoAtualizacao tipo;
        const char *esperado;
    } casos[] = {
        {registro({}, 7), TipoAtualizacao::Inclusao, " -> New PK: ID=7"},
        {registro({}, QVariant()), TipoAtualizacao::Inclusao, ""},
        {registro({}, std::nullopt), TipoAtualizacao::Inclusao, ""},
        {registro(7, std::nullopt), TipoAtualizacao::Exclusao, "Old PK: ID=7"},
        {registro(7, std::nullopt, "ANA", "BIA"), TipoAtualizacao::Alteracao, "Old PK: ID=7"},
        {registro(7, 8), TipoAtualizacao::Alteracao, "Old PK: ID=7 -> New PK: ID=8"},
        {registro(QVariant(), std::nullopt), TipoAtualizacao::Exclusao, "Old PK: ID=Em branco"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(MontaChave(id, c.registro, c.tipo), QString::fromUtf8(c.esperado)) << c.esperado;
}

TEST(MontaChave, ChaveCompostaDecididaPelaPrimeiraColuna)
{
    const RegistroAlteracao r{{{"PEDIDO", TipoCampo::Inteiro, 1, std::nullopt},
                               {"ITEM", TipoCampo::Inteiro, 2, 3}}};
    const QStringList chave{"PEDIDO", "ITEM"};
    // Only ITEM changed: the first key column has no new value, so no new part.
    EXPECT_EQ(MontaChave(chave, r, TipoAtualizacao::Alteracao), "Old PK: PEDIDO=1 ITEM=2");

    // Here the first column has a new value, so the new part lists the whole key, and ITEM, which
    // has none, reads "Em branco".
    const RegistroAlteracao trocado{{{"PEDIDO", TipoCampo::Inteiro, 1, 5},
                                     {"ITEM", TipoCampo::Inteiro, 2, std::nullopt}}};
    EXPECT_EQ(MontaChave(chave, trocado, TipoAtualizacao::Alteracao),
              "Old PK: PEDIDO=1 ITEM=2 -> New PK: PEDIDO=5 ITEM=Em branco");
}

TEST(MontaChave, ColunaDaChaveAusenteDoRegistroFalha)
{
    // Each key column is looked up in the record, and a missing one throws instead of giving a
    // partial key.
    EXPECT_THROW(MontaChave({"CODIGO"}, registro(1, 1), TipoAtualizacao::Exclusao),
                 std::out_of_range);
}

TEST(MontaCampos, InclusaoListaSoValoresComTexto)
{
    // OBS is null, APELIDO is empty and VALOR has no new value: all three are left out.
    const RegistroAlteracao r{{{"ID", TipoCampo::Inteiro, {}, 7},
                               {"NOME", TipoCampo::Texto, {}, "ANA"},
                               {"OBS", TipoCampo::Texto, {}, QVariant()},
                               {"APELIDO", TipoCampo::Texto, {}, QString()},
                               {"VALOR", TipoCampo::Flutuante, {}, std::nullopt}}};
    EXPECT_EQ(MontaCampos(r, TipoAtualizacao::Inclusao), (QStringList{"ID=7", "NOME=ANA"}));
}

TEST(MontaCampos, ExclusaoListaOsValoresAntigos)
{
    const RegistroAlteracao r{{{"ID", TipoCampo::Inteiro, 7, std::nullopt},
                               {"NOME", TipoCampo::Texto, "ANA", std::nullopt},
                               {"OBS", TipoCampo::Texto, QVariant(), std::nullopt},
                               {"VALOR", TipoCampo::Moeda, 12.5, std::nullopt}}};
    // The null OBS is skipped here too, and the money value 12.5 is written with two decimals.
    EXPECT_EQ(MontaCampos(r, TipoAtualizacao::Exclusao),
              (QStringList{"ID=7", "NOME=ANA", "VALOR=12.50"}));
}

TEST(MontaCampos, AlteracaoListaSoCamposQueMudaram)
{
    // ID has no new value and so counts as unchanged. A new value that is null or empty is written
    // as "Apagou", whereas an old null is written as "Em branco".
    const RegistroAlteracao r{{{"ID", TipoCampo::Inteiro, 7, std::nullopt},
                               {"NOME", TipoCampo::Texto, "ANA", QVariant()},
                               {"OBS", TipoCampo::Texto, QVariant(), "novo"},
                               {"APELIDO", TipoCampo::Texto, "Aninha", QString()},
                               {"VALOR", TipoCampo::Moeda, 1.0, 2.25}}};
    EXPECT_EQ(MontaCampos(r, TipoAtualizacao::Alteracao),
              (QStringList{"NOME -> Old=ANA -> New=Apagou", "OBS -> Old=Em branco -> New=novo",
                           "APELIDO -> Old=Aninha -> New=Apagou",
                           "VALOR -> Old=1.00 -> New=2.25"}));
}

} // namespace
