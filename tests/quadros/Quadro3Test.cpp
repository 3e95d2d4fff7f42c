/*
 * Checks the Quadro 3 generator end to end: journal entries go into the test database, the
 * generator turns them into a table, and the rows are compared with amounts worked out by hand.
 * The fixture loads the classification tables first, because budget lines, commitments and names
 * are looked up there. A test then builds entries from a common template, changes the fields it is
 * about, inserts them, generates the table, finds a row by its full line key and compares its five
 * amounts. Blocks 1 and 2 hold the typical and atypical subfunctions, so many tests insert the
 * same entry under both.
 */
#include "QuadroFixture.h"
#include "TEnsinoQ3.h"

#include <QStringList>

namespace {

// Budget lines and commitments every case can point at.
const char *const kClassificacoes = "INSERT INTO DESDIS VALUES (1, '10', '301', '3.3.90.30.00', '90');"
                                    "INSERT INTO DESDIS VALUES (2, NULL, NULL, NULL, '90');"
                                    "INSERT INTO DESPES VALUES (1, '10.305.0001', '3.3.90.39.00', '3.3.90.36.00');"
                                    "INSERT INTO DESPES VALUES (2, '10.122.0001', NULL, '3.1.90.11.00');"
                                    "INSERT INTO TABSUBFUNCAO VALUES ('301', 'Atenção Básica');"
                                    "INSERT INTO TABSUBFUNCAO VALUES ('305', 'Vigilância Epidemiológica');"
                                    "INSERT INTO TABCATEC VALUES ('3.3.90.30.00', 'Material de Consumo');"
                                    "INSERT INTO TABCATEC VALUES ('3.3.90.39.00', 'Outros Serviços de Terceiros - PJ');"
                                    "INSERT INTO FONGRUPO VALUES ('01', 'Tesouro');"
                                    "INSERT INTO VINCODIGO VALUES ('310', '001', 'Saúde - Geral')";

class Quadro3 : public QuadroFixture
{
protected:
    Quadro3() { db.run(kClassificacoes); }

    // The period end is fixed at 31 March 2020, so an entry counts or not by its date against that
    // day. With the default scale of 1 the amounts keep their cents; a scale of 1000 gives
    // thousands.
    mem::MemTable gera(int escala = 1)
    {
        ContextoExecucao execucao(consulta, ParametrosExecucao::para(QDate(2020, 3, 31), escala));
        mem::MemTable t;
        TEnsinoQ3::GeraQuadro(t, execucao);
        return t;
    }

    // A line of function 10 on budget line 1, own resources, earmark 310/001.
    static Lancamento l(const char *balco, const char *debit, const char *credi, const char *subfuncao = "301",
                        const char *catec = "3.3.90.30.00")
    {
        Lancamento x{balco, "", QDate(2020, 2, 1), 1, debit, credi, "01", "310", "001", "10", subfuncao, catec};
        x.fichaDes = 1;
        return x;
    }

    // Looks a row up by the whole line key, with function 10 fixed. The values must stand in the
    // order of ChaveLinha, which differs from the parameter order here: source and earmark come
    // before category and modality. Gives -1 when there is no such row, which tests use to prove
    // absence.
    static int procura(const mem::MemTable &t, int quadro, const char *subfuncao, const char *catec,
                       const char *modalidade = "90", const char *fon = "01", const char *vin = "310",
                       const char *cod = "001")
    {
        return t.locate(TEnsinoQ3::ChaveLinha, {quadro, "10", subfuncao, fon, vin, cod, catec, modalidade});
    }

    struct Valores
    {
        // The brace lists in the tests fill these by position: initial, updated, committed,
        // liquidated, paid.
        double inicial, atualizado, empenhado, liquidado, pago;
    };
    static void confere(const mem::MemTable &t, int r, const Valores &v)
    {
        // A missing row stops only this helper, before it reads amounts at index -1; the calling
        // test is marked as failed but goes on with its next statement.
        ASSERT_GE(r, 0);
        EXPECT_EQ(num(t, r, "INICIAL"), v.inicial);
        EXPECT_EQ(num(t, r, "ATUALIZADO"), v.atualizado);
        EXPECT_EQ(num(t, r, "EMPENHADO"), v.empenhado);
        EXPECT_EQ(num(t, r, "LIQUIDADO"), v.liquidado);
        EXPECT_EQ(num(t, r, "PAGO"), v.pago);
    }
};

TEST_F(Quadro3, FiveColumnsOfATypicalLine)
{
    Lancamento antesDoPeriodo = l("522110100", "1000.00", "0.00");
    antesDoPeriodo.data = QDate(2020, 1, 2); // no lower date bound
    // Function 04 with no health function: its 5555.00 would show up either in the amounts or as a
    // second row if the function were not filtered.
    Lancamento outraFuncao = l("622130400", "0.00", "5555.00");
    outraFuncao.cdfuncao = "04";
    insereLancamentos(db, {
                              antesDoPeriodo,
                              l("522120101", "200.00", "0.00"), // updated appropriation only
                              l("522130100", "333.00", "0.00"), // 52213: no appropriation column
                              l("622130100", "0.00", "800.00"), // committed
                              l("622130300", "0.00", "500.00"), // committed and liquidated
                              l("622130400", "0.00", "300.00"), // committed, liquidated and paid
                              l("853240000", "0.00", "10.00"),  // all three expense columns
                              outraFuncao,
                          });
    const mem::MemTable t = gera();
    ASSERT_EQ(t.rowCount(), 1);
    // Initial is 1000. Updated adds the 200 of 522120101, giving 1200. Committed is 800 + 500 +
    // 300 + 10 = 1610, liquidated drops the 800 and leaves 810, and paid keeps only 300 + 10 =
    // 310.
    confere(t, 0, {1000.00, 1200.00, 1610.00, 810.00, 310.00});

    // These are compared by column position, so the list also fixes the order of the descriptive
    // columns ahead of the amounts. Moving or inserting one there breaks this test.
    const QStringList esperado = {"1",
                                  "1",
                                  "10",
                                  "301",
                                  "Atenção Básica",
                                  "FUNÇÃO: 10 - SAÚDE / SUBFUNÇÕES TÍPICAS DA SAÚDE",
                                  "01",
                                  "Tesouro",
                                  "310",
                                  "001",
                                  "Saúde - Geral",
                                  "3.3.90.30.00",
                                  "90",
                                  "Material de Consumo"};
    for (int c = 0; c < esperado.size(); ++c)
        EXPECT_EQ(t.value(0, c).toString(), esperado[c]) << t.columns()[size_t(c)].name.toStdString();
}

TEST_F(Quadro3, SubfunctionRangesChooseTheBlock)
{
    struct Caso
    {
        const char *subfuncao;
        int quadro; // 0: in neither block
        int seq;
    };
    // Both edges of the typical range are covered: 301 and 306 belong to block 1, while 300 and
    // 307 fall to block 2. Between 360 and 369, which are in block 2, the codes tried from 361 to
    // 368 belong to neither block.
    const Caso casos[] = {
        {"303", 1, 1}, {"301", 1, 1}, {"306", 1, 1}, {"122", 2, 3}, {"300", 2, 3}, {"307", 2, 3},
        {"360", 2, 3}, {"369", 2, 3}, {"361", 0, 0}, {"365", 0, 0}, {"368", 0, 0},
    };
    std::vector<Lancamento> linhas;
    for (const Caso &c : casos) {
        // One appropriation and one paid expense per subfunction, so a row in the right block
        // shows 100 in both appropriation columns and 40 in all three expense columns.
        linhas.push_back(l("522110100", "100.00", "0.00", c.subfuncao));
        linhas.push_back(l("622130400", "0.00", "40.00", c.subfuncao));
    }
    insereLancamentos(db, linhas);
    const mem::MemTable t = gera();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.subfuncao);
        // Both blocks are searched for every code, so a subfunction that landed in the wrong
        // block, or in both, would be caught.
        for (int quadro : {1, 2}) {
            const int r = procura(t, quadro, c.subfuncao, "3.3.90.30.00");
            if (quadro != c.quadro) {
                EXPECT_EQ(r, -1);
                continue;
            }
            confere(t, r, {100.00, 100.00, 40.00, 40.00, 40.00});
            EXPECT_EQ(t.value(r, "SEQ").toInt(), c.seq);
        }
    }
}

TEST_F(Quadro3, EntryType34AndLaterEntriesCountInNoColumn)
{
    struct Caso
    {
        int ie;
        QDate data;
        const char *catec; // a line of its own
        bool conta;
    };
    // Type 33 sits next to the excluded 34 and must still count. The end date is inclusive: 31
    // March counts, 1 April does not.
    const Caso casos[] = {
        {34, QDate(2020, 2, 1), "3.3.90.30.01", false},
        {33, QDate(2020, 2, 1), "3.3.90.30.02", true},
        {1, QDate(2020, 3, 31), "3.3.90.30.03", true},
        {1, QDate(2020, 4, 1), "3.3.90.30.04", false},
    };
    std::vector<Lancamento> linhas;
    for (const Caso &c : casos)
        for (const char *subfuncao : {"302", "122"})
            for (const char *conta : {"522110100", "622130400"}) {
                // Accounts starting with 5 get a debit and those starting with 6 a credit, the
                // sides on which each kind of column counts as positive.
                Lancamento x =
                    l(conta, conta[0] == '5' ? "9.00" : "0.00", conta[0] == '6' ? "4.00" : "0.00", subfuncao, c.catec);
                x.ie = c.ie;
                x.data = c.data;
                linhas.push_back(x);
            }
    insereLancamentos(db, linhas);
    const mem::MemTable t = gera();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.catec);
        for (const auto &[quadro, subfuncao] : {std::pair{1, "302"}, std::pair{2, "122"}}) {
            const int r = procura(t, quadro, subfuncao, c.catec);
            // When a case is excluded, both its appropriation and its expense drop out, so no row
            // may be left, not even one with zeros.
            if (c.conta)
                confere(t, r, {9.00, 9.00, 4.00, 4.00, 4.00});
            else
                EXPECT_EQ(r, -1) << "block " << quadro;
        }
    }
}

TEST_F(Quadro3, ExpenseAccountPatternsOfEachBlock)
{
    struct Caso
    {
        const char *balco;
        Valores tipica;  // expense columns of the typical block
        Valores atipica; // and of the atypical one
    };
    // The blocks differ on accounts with extra digits. 622130301 is only committed in block 1 but
    // also liquidated in block 2, and 622130401 likewise reaches paid only in block 2. With the
    // 8532 accounts it is block 1 that accepts more: 8532100001 is committed there and counts
    // nowhere in block 2. Changing one block's patterns to match the other's breaks these rows.
    const Caso casos[] = {
        {"622130100", {0, 0, 100, 0, 0}, {0, 0, 100, 0, 0}},
        {"622130300", {0, 0, 100, 100, 0}, {0, 0, 100, 100, 0}},
        {"622130301", {0, 0, 100, 0, 0}, {0, 0, 100, 100, 0}},
        {"622130400", {0, 0, 100, 100, 100}, {0, 0, 100, 100, 100}},
        {"622130401", {0, 0, 100, 0, 0}, {0, 0, 100, 100, 100}},
        {"853210000", {0, 0, 100, 0, 0}, {0, 0, 100, 0, 0}},
        {"8532100001", {0, 0, 100, 0, 0}, {0, 0, 0, 0, 0}},
        {"853230000", {0, 0, 100, 100, 0}, {0, 0, 100, 100, 0}},
        {"8532300001", {0, 0, 100, 100, 0}, {0, 0, 0, 100, 0}},
        {"853240000", {0, 0, 100, 100, 100}, {0, 0, 100, 100, 100}},
        {"8532400001", {0, 0, 100, 100, 0}, {0, 0, 0, 100, 0}},
        {"622140000", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    // One category per case keeps the cases on lines of their own.
    auto categoria = [](size_t i) { return QStringLiteral("3.3.90.30.%1").arg(i + 10); };
    std::vector<Lancamento> linhas;
    for (size_t i = 0; i < std::size(casos); ++i)
        for (const char *subfuncao : {"302", "122"}) {
            Lancamento x = l(casos[i].balco, "0.00", "100.00", subfuncao);
            x.cdcatec = categoria(i);
            linhas.push_back(x);
        }
    insereLancamentos(db, linhas);
    const mem::MemTable t = gera();
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].balco);
        // Kept in a variable because procura takes a plain character pointer, which must stay
        // valid for the lookups in both blocks.
        const QByteArray catec = categoria(i).toLatin1();
        for (const auto &[quadro, subfuncao, v] :
             {std::tuple{1, "302", casos[i].tipica}, std::tuple{2, "122", casos[i].atipica}}) {
            const int r = procura(t, quadro, subfuncao, catec.constData());
            // These entries carry no appropriation, so an account that matches no expense column
            // must leave no row at all.
            if (v.empenhado == 0 && v.liquidado == 0 && v.pago == 0)
                EXPECT_EQ(r, -1) << "block " << quadro;
            else
                confere(t, r, v);
        }
    }
}

TEST_F(Quadro3, ClassificationsFallBackToBudgetLineAndCommitment)
{
    struct Caso
    {
        const char *cdfuncao, *cdsubfuncao, *cdcatec;
        // QVariant lets a case leave the link empty with {}, meaning an entry without a budget
        // line or without a commitment.
        QVariant ficha, pkemp;
        const char *amount;
        int quadro;
        const char *subfuncao, *catec, *modalidade;
    };
    const Caso casos[] = {
        {"10", "303", "3.3.90.40.00", 1, 1, "1.00", 1, "303", "3.3.90.40.00", "90"}, // the entry's own
        {"", "", "", 1, 1, "2.00", 1, "301", "3.3.90.39.00", "90"},                  // commitment before budget line
        {"", "", "", 1, {}, "4.00", 1, "301", "3.3.90.30.00", "90"},                 // budget line
        {"", "", "", {}, 1, "8.00", 1, "305", "3.3.90.39.00", ""},                   // commitment only
        {"", "", "", 2, 2, "16.00", 2, "122", "3.1.90.11.00", "90"},     // earlier category of the commitment
        {"", "304", "", 1, {}, "32.00", 1, "304", "3.3.90.30.00", "90"}, // own subfunction, budget
                                                                         // line's function
    };
    std::vector<Lancamento> linhas;
    for (const Caso &c : casos) {
        Lancamento x = l("522110100", c.amount, "0.00", c.cdsubfuncao, c.cdcatec);
        x.cdfuncao = c.cdfuncao;
        x.fichaDes = c.ficha;
        x.pkemp = c.pkemp;
        linhas.push_back(x);
    }
    insereLancamentos(db, linhas);
    const mem::MemTable t = gera();
    // One row per case shows that no two merged. The amounts are distinct powers of two, so a
    // wrong sum would also tell which entries were added together.
    EXPECT_EQ(t.rowCount(), int(std::size(casos)));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.amount);
        const int r = procura(t, c.quadro, c.subfuncao, c.catec, c.modalidade);
        ASSERT_GE(r, 0);
        EXPECT_EQ(num(t, r, "INICIAL"), QString(c.amount).toDouble());
    }
    // Names follow the classification found, wherever it came from.
    const int viaEmpenho = procura(t, 1, "305", "3.3.90.39.00", "");
    EXPECT_EQ(t.value(viaEmpenho, "FUNCAONOME").toString(), QStringLiteral("Vigilância Epidemiológica"));
    EXPECT_EQ(t.value(viaEmpenho, "NOME").toString(), QStringLiteral("Outros Serviços de Terceiros - PJ"));
}

TEST_F(Quadro3, ExcludedModalitiesAndCategoryKeepOnlyTheirAppropriation)
{
    struct Caso
    {
        QVariant ficha;
        const char *catec;
        bool despesa; // counts in the expense columns
    };
    db.run("INSERT INTO DESDIS VALUES (71, '10', '301', NULL, '71');"
           "INSERT INTO DESDIS VALUES (72, '10', '301', NULL, '72');"
           "INSERT INTO DESDIS VALUES (73, '10', '301', NULL, '73');"
           "INSERT INTO DESDIS VALUES (74, '10', '301', NULL, '74');"
           "INSERT INTO DESDIS VALUES (99, '10', '301', NULL, NULL)");
    // 3.3.90.47.12 is excluded together with longer codes that begin with it, such as
    // 3.3.90.47.129, while 3.3.90.47.13 and 3.3.90.47.00 still count.
    const Caso casos[] = {
        {71, "3.3.71.70.00", false}, {72, "3.3.72.70.00", true}, {73, "3.3.73.70.00", false},
        {74, "3.3.74.70.00", false}, {1, "3.3.90.47.12", false}, {1, "3.3.90.47.129", false},
        {1, "3.3.90.47.13", true},   {1, "3.3.90.47.00", true},  {99, "3.3.90.30.00", false}, // no modality
        {{}, "3.3.90.31.00", false},                                                          // no budget line at all
    };
    std::vector<Lancamento> linhas;
    for (const Caso &c : casos)
        for (const char *conta : {"522110100", "622130400"}) {
            Lancamento x =
                l(conta, conta[0] == '5' ? "70.00" : "0.00", conta[0] == '6' ? "30.00" : "0.00", "301", c.catec);
            x.fichaDes = c.ficha;
            linhas.push_back(x);
        }
    insereLancamentos(db, linhas);
    const mem::MemTable t = gera();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.catec);
        // Found by category alone because the modality varies from case to case. Each category
        // belongs to one case, and its appropriation of 70 is what keeps the row there even when
        // the expense is excluded.
        const int r = t.rowsMatching(QStringLiteral("CATEC = '%1'").arg(c.catec)).at(0);
        const double despesa = c.despesa ? 30.00 : 0.0;
        confere(t, r, {70.00, 70.00, despesa, despesa, despesa});
    }
}

TEST_F(Quadro3, LineFirstSeenInACommitmentAndWithoutEarmark)
{
    // A blank earmark and a blank source are keyed differently: the earmark becomes 000/000, while
    // the source stays empty text. That makes three rows with the ordinary line.
    Lancamento semVinculo = l("622130100", "0.00", "25.00");
    semVinculo.vingrupo.clear();
    semVinculo.vincodigo.clear();
    Lancamento semFonte = l("522110100", "40.00", "0.00");
    semFonte.fongrupo.clear();
    insereLancamentos(db, {semVinculo, semFonte, l("522110100", "10.00", "90.00")}); // credit balance
    const mem::MemTable t = gera();
    ASSERT_EQ(t.rowCount(), 3);
    const int r = procura(t, 1, "301", "3.3.90.30.00", "90", "01", "000", "000");
    confere(t, r, {0.0, 0.0, 25.00, 0.0, 0.0});
    EXPECT_EQ(t.value(r, "TITULO").toString(), QStringLiteral("FUNÇÃO: 10 - SAÚDE / SUBFUNÇÕES TÍPICAS DA SAÚDE"));
    EXPECT_EQ(t.value(r, "VINCODIGONOME").toString(), "");
    confere(t, procura(t, 1, "301", "3.3.90.30.00", "90", "", "310", "001"), {40.00, 40.00, 0, 0, 0});
    // Appropriation is debit minus credit, 10 - 90 = -80, and a negative balance is kept rather
    // than cut to zero.
    confere(t, procura(t, 1, "301", "3.3.90.30.00"), {-80.00, -80.00, 0, 0, 0});
}

TEST_F(Quadro3, ThousandsScaleDividesBeforeRounding)
{
    insereLancamentos(db, {l("522110100", "1234567.89", "0.00"), l("622130400", "0.00", "1235.00")});
    const mem::MemTable t = gera(1000);
    // 1234567.89 / 1000 = 1234.56789 gives 1234.57, and 1235 / 1000 = 1.235 gives 1.24, the half
    // cent going up.
    confere(t, 0, {1234.57, 1234.57, 1.24, 1.24, 1.24});
}

TEST_F(Quadro3, RowsFollowTheLineKeyWhateverTheirOrderOfArrival)
{
    insereLancamentos(db, {
                              l("622130100", "0.00", "1.00", "122",
                                "3.3.90.30.00"), // atypical, first seen as a commitment
                              l("522110100", "1.00", "0.00", "303", "3.3.90.39.00"),
                              l("622130100", "0.00", "1.00", "303", "3.3.90.30.00"),
                              l("522110100", "1.00", "0.00", "301", "3.3.90.39.00"),
                              l("522110100", "1.00", "0.00", "302", "3.3.90.30.00"),
                          });
    // The table is made here rather than by gera because the test needs to empty it and fill it a
    // second time.
    mem::MemTable t;
    ContextoExecucao execucao(consulta, ParametrosExecucao::para(QDate(2020, 3, 31), 1));
    TEnsinoQ3::GeraQuadro(t, execucao);
    auto ordem = [](const mem::MemTable &t) {
        QStringList linhas;
        for (int r = 0; r < t.rowCount(); ++r)
            linhas << t.value(r, "QUADRO").toString() + "/" + t.value(r, "SUBFUNCAO").toString() + "/" +
                          t.value(r, "CATEC").toString();
        return linhas;
    };
    // Block comes first, then subfunction, then category. The block 2 line arrives first but ends
    // last, and for 303 category 39 arrives before 30 yet follows it.
    const QStringList esperado = {"1/301/3.3.90.39.00", "1/302/3.3.90.30.00", "1/303/3.3.90.30.00",
                                  "1/303/3.3.90.39.00", "2/122/3.3.90.30.00"};
    EXPECT_EQ(ordem(t), esperado);
    EXPECT_EQ(t.index(), TEnsinoQ3::ChaveLinha);

    // A later run into the emptied table reuses its columns and finds the same lines.
    t.clear();
    TEnsinoQ3::GeraQuadro(t, execucao);
    EXPECT_EQ(ordem(t), esperado);
}

TEST_F(Quadro3, JournalWithoutHealthExpensesGivesAnEmptyTable)
{
    // Function 12 in an otherwise valid entry, so the empty result can only come from the function
    // filter.
    Lancamento educacao = l("522110100", "100.00", "0.00");
    educacao.cdfuncao = "12";
    insereLancamentos(db, {educacao});
    EXPECT_EQ(gera().rowCount(), 0);
}

// Reaches the block pass to show which block numbers it serves.
class PassoDoQuadro3 : public TEnsinoQ3
{
public:
    using TEnsinoQ3::Condicao;
    using TEnsinoQ3::MontaLinhas;
};

TEST_F(Quadro3, BlockPassServesBlocksOneToFourOnly)
{
    insereLancamentos(db, {l("522110100", "100.00", "0.00"), l("622130100", "0.00", "60.00")});
    ContextoExecucao execucao(consulta, ParametrosExecucao::para(QDate(2020, 3, 31), 1));
    std::array<CondicaoPasso, TEnsinoQ3::kColunas> condicoes;
    // The conditions of block 1 are passed with every block number below. Since the entries are in
    // subfunction 301 they match each time, so a difference in rows comes from the block number
    // alone.
    for (int c = 0; c < TEnsinoQ3::kColunas; ++c)
        condicoes[size_t(c)] = PassoDoQuadro3::Condicao(1, TEnsinoQ3::Coluna(c), execucao.dataFimSQL());
    // only blocks 1 and 2 have conditions
    EXPECT_TRUE(PassoDoQuadro3::Condicao(3, TEnsinoQ3::INICIAL, execucao.dataFimSQL()).vazia());

    mem::MemTable t;
    TEnsinoQ3::GeraQuadro(t, execucao); // for the columns
    // Numbers 0 and 5, just outside the range, add nothing; 3 and 4 each add the one line, keyed
    // by the block number passed in.
    for (const auto &[quadro, linhas] : {std::pair{0, 0}, std::pair{3, 1}, std::pair{4, 1}, std::pair{5, 0}}) {
        t.clear();
        PassoDoQuadro3::MontaLinhas(execucao, quadro, 7, t, "T", condicoes);
        ASSERT_EQ(t.rowCount(), linhas) << "block " << quadro;
        if (linhas)
            confere(t, procura(t, quadro, "301", "3.3.90.30.00"), {100.00, 100.00, 60.00, 0, 0});
    }
    // A column without condition is left at 0.
    t.clear();
    // Only the updated column loses its condition. It falls from 100 to 0, while the initial 100
    // and the committed 60 stay as they were.
    condicoes[TEnsinoQ3::ATUALIZADO] = {};
    PassoDoQuadro3::MontaLinhas(execucao, 1, 1, t, "T", condicoes);
    confere(t, 0, {100.00, 0, 60.00, 0, 0});
}

} // namespace
