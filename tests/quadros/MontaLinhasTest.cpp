#include "FbError.h"
#include "MontaLinhas.h"
#include "QuadroFixture.h"

namespace {

// A minimal revenue layout: match key QUADRO;RECEITA, amounts of three passes; every case runs
// with the passes' own statements and with the unified one.
class MontaLinhasMecanica : public QuadroFixture, public ::testing::WithParamInterface<Instrucoes>
{
protected:
    MontaLinhasMecanica()
    {
        t.define({{"QUADRO", mem::ColumnType::Integer},
                  {"SEQ", mem::ColumnType::Integer},
                  {"RECEITA", mem::ColumnType::Text, 13},
                  {"TITULO", mem::ColumnType::Text, 255},
                  {"PREV_INICIAL", mem::ColumnType::Money},
                  {"ACUMULADO", mem::ColumnType::Money}});
        formato.chave = "QUADRO;RECEITA";
        formato.colunasChaveConsulta = {"CODRE"};
        formato.colunasValor = {"PREV_INICIAL", "ACUMULADO"};
        formato.copias = {{"RECEITA", "CODRE"}};
    }

    static Passo soma(const char *conta, ModoPasso modo, const char *destino,
                      Montante::Saldo saldo = Montante::Saldo::CreditoMenosDebito)
    {
        static const CabecaPassos porCodigo{
            {{QStringLiteral("P.CODRE"), QStringLiteral("CODRE"), false, Leitura::Receita}}, {}, {}, "P.CODRE", ""};
        const CondicaoPasso condicao{{{"WHERE ", Leitura::Conta, QStringLiteral("P.BALCO = '%1'").arg(conta)}}, " "};
        return {&porCodigo, {saldo, false, "V"}, condicao, destino, modo};
    }
    std::vector<Passo> passos()
    {
        return {soma("A", ModoPasso::Acrescenta, "PREV_INICIAL", Montante::Saldo::DebitoMenosCredito),
                soma("C", ModoPasso::Substitui, "ACUMULADO"), soma("D", ModoPasso::Subtrai, "ACUMULADO")};
    }
    void monta(const Secao &secao, const std::vector<Passo> &p)
    {
        ContextoExecucao contexto(consulta, ParametrosExecucao::para(QDate(2020, 12, 31), 1, GetParam()));
        MontaLinhas(t, contexto, formato, secao, p);
    }

    mem::MemTable t;
    FormatoLinhas formato;
};

TEST_P(MontaLinhasMecanica, LaterPassesFindTheFirstRowOrAppendWithSignedAmounts)
{
    insereLancamentos(db, {
        {"A", "X1", QDate(2020, 1, 1), 1, "100.00", "0.00"},
        {"C", "X1", QDate(2020, 1, 1), 1, "0.00", "1000.00"},
        {"D", "X1", QDate(2020, 1, 1), 1, "0.00", "150.00"},
        {"C", "X2", QDate(2020, 1, 1), 1, "0.00", "20.00"}, // only collected
        {"D", "X3", QDate(2020, 1, 1), 1, "0.00", "150.00"}, // only deducted
    });
    monta({1, 4, "sec"}, passos());
    ASSERT_EQ(t.rowCount(), 3);
    const int x1 = t.locate("QUADRO;RECEITA", {1, "X1"});
    EXPECT_EQ(Dinheiro::deValor(t.value(x1, "PREV_INICIAL")).paraDouble(), 100.0);
    EXPECT_EQ(Dinheiro::deValor(t.value(x1, "ACUMULADO")).paraDouble(), 850.0);
    const int x2 = t.locate("QUADRO;RECEITA", {1, "X2"});
    EXPECT_EQ(Dinheiro::deValor(t.value(x2, "PREV_INICIAL")).paraDouble(), 0.0);
    EXPECT_EQ(Dinheiro::deValor(t.value(x2, "ACUMULADO")).paraDouble(), 20.0);
    EXPECT_EQ(t.value(x2, "SEQ").toInt(), 4);
    EXPECT_EQ(Dinheiro::deValor(t.value(t.locate("QUADRO;RECEITA", {1, "X3"}), "ACUMULADO")).paraDouble(), -150.0);
}

TEST_P(MontaLinhasMecanica, TwoSectionsReturningOneCodeUpdateTheFirstRow)
{
    insereLancamentos(db, {
        {"A", "X1", QDate(2020, 1, 1), 1, "100.00", "0.00"},
        {"C", "X1", QDate(2020, 1, 1), 1, "0.00", "70.00"},
    });
    monta({1, 4, "primeira"}, passos());
    monta({1, 11, "segunda"}, passos());
    ASSERT_EQ(t.rowCount(), 2);
    // Both initial passes append; both collected passes replace the amount of the first row.
    EXPECT_EQ(t.value(0, "SEQ").toInt(), 4);
    EXPECT_EQ(Dinheiro::deValor(t.value(0, "ACUMULADO")).paraDouble(), 70.0);
    EXPECT_EQ(t.value(1, "SEQ").toInt(), 11);
    EXPECT_EQ(Dinheiro::deValor(t.value(1, "ACUMULADO")).paraDouble(), 0.0);
}

TEST_P(MontaLinhasMecanica, NullCodeIsMatchedAsEmptyText)
{
    insereLancamentos(db, {
        {"A", "", QDate(2020, 1, 1), 1, "5.00", "0.00"},
        {"C", "", QDate(2020, 1, 1), 1, "0.00", "7.00"},
    });
    monta({1, 4, "sec"}, passos());
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_EQ(Dinheiro::deValor(t.value(0, "ACUMULADO")).paraDouble(), 7.0);
}

TEST_P(MontaLinhasMecanica, DatabaseErrorPropagatesAndKeepsRowsMadeSoFar)
{
    insereLancamentos(db, {{"A", "X1", QDate(2020, 1, 1), 1, "1.00", "0.00"}});
    auto p = passos();
    p[1].condicao.termos.front().texto = "P.COLUNA_QUE_NAO_EXISTE = 1";
    EXPECT_THROW(monta({1, 4, "sec"}, p), fb::Error);
    // The unified statement fails before any pass is applied.
    EXPECT_EQ(t.rowCount(), GetParam() == Instrucoes::Especificadas ? 1 : 0);
}

// A group whose rows in a pass carry only NULL amounts is still a group of that pass; a group
// that only another pass sees is not one of this pass (a second section's first pass appends
// only its own codes).
TEST_P(MontaLinhasMecanica, GroupsOfEachPassWithNullAmounts)
{
    insereLancamentos(db, {
        {"A", "X1", QDate(2020, 1, 1), 1, "", ""},
        {"C", "X2", QDate(2020, 1, 1), 1, "", "30.00"},
    });
    monta({1, 4, "primeira"}, passos());
    monta({1, 11, "segunda"}, passos());
    ASSERT_EQ(t.rowCount(), 3);
    EXPECT_EQ(t.value(0, "RECEITA").toString(), "X1");
    EXPECT_EQ(t.value(1, "RECEITA").toString(), "X2");
    EXPECT_EQ(t.value(2, "RECEITA").toString(), "X1");
    EXPECT_EQ(t.value(2, "SEQ").toInt(), 11);
    EXPECT_EQ(Dinheiro::deValor(t.value(1, "ACUMULADO")).paraDouble(), 0.0); // 30 - NULL
}

// A revenue layout counts a key once per pass: the join names a code once per name it finds. Keys
// of several columns are told apart by all their texts, not by the texts run together.
TEST(MontaLinhasReceitas, AKeyGivenAgainInThePassCountsNoMore)
{
    mem::MemTable t;
    t.define({{"QUADRO", mem::ColumnType::Integer},
              {"SEQ", mem::ColumnType::Integer},
              {"GRUPO", mem::ColumnType::Text, 5},
              {"RECEITA", mem::ColumnType::Text, 13},
              {"TITULO", mem::ColumnType::Text, 255},
              {"VALOR", mem::ColumnType::Money}});
    FormatoLinhas formato;
    formato.chave = "QUADRO;GRUPO;RECEITA";
    formato.colunasChaveConsulta = {"GRUPO", "CODRE"};
    formato.colunasValor = {"VALOR"};
    formato.copias = {{"GRUPO", "GRUPO"}, {"RECEITA", "CODRE"}};
    formato.colunaCodigoReceita = "CODRE";
    formato.colunaNomeReceita = "NOMRE";
    fb::ResultSet rs;
    rs.columns = {"GRUPO", "CODRE", "NOMRE", "V"};
    // Amounts as the engine gives a NUMERIC(14,2): exact counts of cents.
    const auto v = [](qint64 reais) { return QVariant::fromValue(Dinheiro::deCentavos(reais * 100)); };
    rs.rows = {{"1", "12", "um", v(1000)},  {"11", "2", "dois", v(2000)}, {"1", "12", "outro nome", v(1000)},
               {"", "112", "tres", v(3000)}, {"112", "", "quatro", v(4000)}, {QVariant(), "112", "cinco", v(9000)}};
    for (const ModoPasso modo : {ModoPasso::Acrescenta, ModoPasso::Subtrai}) {
        const Passo passo{nullptr, {Montante::Saldo::DebitoMenosCredito, false, "V"}, {}, "VALOR", modo};
        AplicaPasso(t, rs, formato, {1, 1, "sec"}, passo, 1000);
    }
    ASSERT_EQ(t.rowCount(), 4);
    const std::pair<QVariantList, double> esperados[] = {
        {{1, "1", "12"}, 0.0}, {{1, "11", "2"}, 0.0}, {{1, "", "112"}, 0.0}, {{1, "112", ""}, 0.0}};
    for (const auto &[chave, valor] : esperados) {
        const int linha = t.locate(formato.chave, chave);
        ASSERT_GE(linha, 0) << chave[1].toString().toStdString() << "/" << chave[2].toString().toStdString();
        EXPECT_EQ(Dinheiro::deValor(t.value(linha, "VALOR")).paraDouble(), valor);
    }
}

// EfeitoDoPasso states what AplicaPasso does to a key given by several groups, so that the trace
// that replays it lists the lines of the groups the cell holds: every mode, with and without
// revenue names, a key of one to three groups, on a new row and on one an earlier pass made.
TEST(MontaLinhasRegra, AplicaPassoDoesWhatEfeitoDoPassoSays)
{
    const auto dinheiro = [](qint64 centavos) { return QVariant::fromValue(Dinheiro::deCentavos(centavos)); };
    const qint64 valores[] = {1, 10, 100}; // each group's amount, in cents
    const qint64 anterior = 1000;          // what an earlier pass left in the cell
    for (const bool nomeia : {false, true})
        for (const ModoPasso modo : {ModoPasso::Acrescenta, ModoPasso::Substitui, ModoPasso::Subtrai})
            for (size_t grupos = 1; grupos <= 3; ++grupos)
                for (const bool existe : {false, true}) {
                    if (modo == ModoPasso::Acrescenta && existe)
                        continue; // the first pass always makes its rows
                    const std::string caso = std::string(nomeia ? "com nomes, " : "") + "modo " +
                                             std::to_string(int(modo)) + ", " + std::to_string(grupos) +
                                             " grupos" + (existe ? ", linha existente" : "");
                    mem::MemTable t;
                    t.define({{"QUADRO", mem::ColumnType::Integer},
                              {"SEQ", mem::ColumnType::Integer},
                              {"RECEITA", mem::ColumnType::Text, 13},
                              {"TITULO", mem::ColumnType::Text, 255},
                              {"VALOR", mem::ColumnType::Money}});
                    FormatoLinhas formato;
                    formato.chave = "QUADRO;RECEITA";
                    formato.colunasChaveConsulta = {"CODRE"};
                    formato.colunasValor = {"VALOR"};
                    formato.copias = {{"RECEITA", "CODRE"}};
                    if (nomeia) {
                        formato.colunaCodigoReceita = "CODRE";
                        formato.colunaNomeReceita = "NOMRE";
                    }
                    fb::ResultSet rs;
                    rs.columns = {"CODRE", "NOMRE", "V"};
                    if (existe) {
                        rs.rows = {{"K", "nome", dinheiro(anterior)}};
                        AplicaPasso(t, rs, formato, {1, 1, "sec"},
                                    {nullptr, {Montante::Saldo::DebitoMenosCredito, false, "V"}, {}, "VALOR",
                                     ModoPasso::Acrescenta},
                                    1);
                    }
                    rs.rows.clear();
                    for (size_t g = 0; g < grupos; ++g)
                        rs.rows.push_back({"K", QStringLiteral("nome %1").arg(g), dinheiro(valores[g])});
                    AplicaPasso(t, rs, formato, {1, 1, "sec"},
                                {nullptr, {Montante::Saldo::DebitoMenosCredito, false, "V"}, {}, "VALOR", modo}, 1);

                    // Each row of the key, in order, is what the rule says its cell holds.
                    for (int r = 0; r < t.rowCount(); ++r) {
                        const EfeitoNaCelula efeito = EfeitoDoPasso(modo, nomeia, grupos, size_t(r));
                        qint64 esperado = (existe && !efeito.substitui) ? anterior : 0;
                        for (const size_t g : efeito.grupos)
                            esperado += efeito.sinal * valores[g];
                        EXPECT_EQ(Dinheiro::deValor(t.value(r, "VALOR")).centavos(), esperado) << caso << ", linha " << r;
                    }
                    const size_t linhas = modo == ModoPasso::Acrescenta ? (nomeia ? 1 : grupos) : 1;
                    EXPECT_EQ(size_t(t.rowCount()), linhas) << caso;
                    EXPECT_TRUE(EfeitoDoPasso(modo, nomeia, grupos, linhas).grupos.empty() ||
                                modo != ModoPasso::Acrescenta)
                        << caso << ": a row the pass did not make";
                }
}

INSTANTIATE_TEST_SUITE_P(Instrucoes, MontaLinhasMecanica,
                         ::testing::Values(Instrucoes::Especificadas, Instrucoes::Unificadas),
                         [](const auto &info) {
                             return info.param == Instrucoes::Especificadas ? "Especificadas" : "Unificadas";
                         });

} // namespace
