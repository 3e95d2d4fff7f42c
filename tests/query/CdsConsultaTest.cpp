/*
 * Runs the journal query from filter to result: MontaInstrucao turns a FiltrosConsulta into SQL,
 * Carrega executes it into a MemTable, and the tests compare the rows, their accounts and the
 * total. The expected values depend on the entries that criaDiarioConsulta puts into the database,
 * so a change there must be carried over here. Besides the filters, the tests cover texts
 * containing SQL and a statement that fails halfway through a session. The final test sums a table
 * filled by hand and needs no database.
 */
#include "CdsConsulta.h"
#include "DiarioConsulta.h"
#include "FbError.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "InstrucaoConsulta.h"

#include "DinheiroTeste.h"

#include <gtest/gtest.h>

namespace {

class ConsultaDiario : public ::testing::Test
{
protected:
    // db is declared further down but, as a member, is constructed before this body runs, so the
    // tables exist when the entries go in.
    ConsultaDiario() { criaDiarioConsulta(db); }

    // Loads into a new table each time, so no rows carry over from an earlier filter.
    mem::MemTable consulta(const FiltrosConsulta &filtros)
    {
        mem::MemTable t;
        CdsConsulta::Carrega(db.attachment(), InstrucaoConsulta::MontaInstrucao(filtros), t);
        return t;
    }
    // The accounts of the listed rows, in order.
    QStringList contas(const FiltrosConsulta &filtros)
    {
        // One entry per group, not per account: an account split over two subfunctions appears
        // twice, which lets the lists below check the grouping too.
        const mem::MemTable t = consulta(filtros);
        QStringList r;
        for (int i = 0; i < t.rowCount(); ++i)
            r << t.value(i, CdsConsulta::BALCO).toString();
        return r;
    }
    // Counts through a transaction of its own, so it sees the committed state and not a snapshot
    // kept from before.
    qint64 linhasDoDiario()
    {
        fb::Transaction tr(db.attachment());
        return fb::query(tr, "SELECT COUNT(*) FROM CONDIA_TCE").rows.front().front().toLongLong();
    }

    TempDatabase db{TempDatabase::Conteudo::TabelasDaSuite};
};

// Lets a case set a few fields by name and leave the others at their defaults. The lambdas passed
// in must capture nothing, or they would not convert to this function pointer.
FiltrosConsulta com(void (*ajusta)(FiltrosConsulta &))
{
    FiltrosConsulta f;
    ajusta(f);
    return f;
}

// What the query lists without a filter, and therefore what an ignored filter must give as well.
// 621200000 is there twice, once for subfunction 301 and once for 302.
const QStringList kTodas = {"562120000", "62'100000", "621200000", "621200000", "621210000", "622130100"};

} // namespace

TEST_F(ConsultaDiario, NoFilterListsEveryGroupWithAnAccountInOrder)
{
    const mem::MemTable t = consulta({});
    // An ASSERT, because the loops below read six rows by index.
    ASSERT_EQ(t.rowCount(), 6);
    const QStringList colunas = {"BALCO", "DATAE", "FUNCAO", "SUBFUNCAO", "FONGRUPO", "VINGRUPO",
                                 "VINCODIGO", "CATEC", "NOME", "EMPENHADO"};
    for (int c = 0; c < colunas.size(); ++c)
        EXPECT_EQ(t.columns()[size_t(c)].name, colunas[c]);

    // Amounts are given as doubles, and that type is what sends them to the Dinheiro comparison
    // below; the other values are compared as they are.
    const QVariantList esperadas[] = {
        {"562120000", "2020-04-01T00:00:00", "12", "361", "02", "320", "001", "3.3.90.30.00", "Material de Consumo", 5.0},
        {"62'100000", "2020-01-20T00:00:00", "10", "301", "01", "310", "001", "3.3.90.30.00", "Material de Consumo", 7.0},
        // Credits only: the debits' sum is null, and so is the difference, shown as 0.
        {"621200000", "2020-01-10T00:00:00", "10", "301", "01", "310", "001", "3.3.90.30.00", "Material de Consumo", 0.0},
        {"621200000", "2020-01-10T00:00:00", "10", "302", "01", "310", "001", "3.3.90.39.00",
         "Outros Serviços de Terceiros - PJ", 50.0},
        // Null earmarks read "000" and group together.
        {"621210000", "2020-02-15T00:00:00", "10", "301", "01", "000", "000", "3.3.90.30.00", "Material de Consumo", 241.0},
        // Classified by its commitment's former programme and category.
        {"622130100", "2020-03-31T00:00:00", "10", "305", "01", "310", "002", "3.3.90.39.00",
         "Outros Serviços de Terceiros - PJ", 1000.1},
    };
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < CdsConsulta::kColunas; ++c)
            if (esperadas[r][c].typeId() == QMetaType::Double) // an amount, written as its decimal
                EXPECT_EQ(Dinheiro::deValor(t.value(r, c)), Dinheiro::deDouble(esperadas[r][c].toDouble()))
                    << "linha " << r << " coluna " << c;
            else
                EXPECT_EQ(t.value(r, c), esperadas[r][c]) << "linha " << r << " coluna " << c;
    // 5 + 7 + 0 + 50 + 241 + 1000.10 = 1303.10.
    EXPECT_EQ(CdsConsulta::Total(t), 1303.10_r);
}

TEST_F(ConsultaDiario, EachFilterSelectsWhatItsLiteralTextSelects)
{
    struct Caso
    {
        const char *nome;
        FiltrosConsulta filtros;
        QStringList contas;
    };
    // Text filters match from the start of the value, and LIKE wildcards stay active: "62_1" finds
    // 62'1... and 6221..., but not 6212..., whose fourth character is 2.
    const Caso casos[] = {
        {"conta 6212 sem preencher", com([](FiltrosConsulta &f) { f.conta = "6212"; }),
         {"621200000", "621200000", "621210000"}},
        {"_ é um caractere qualquer", com([](FiltrosConsulta &f) { f.conta = "62_1"; }), {"62'100000", "622130100"}},
        {"apóstrofo é caractere", com([](FiltrosConsulta &f) { f.conta = "62'"; }), {"62'100000"}},
        {"% no meio", com([](FiltrosConsulta &f) { f.conta = "6%3"; }), {"622130100"}},
        {"datas inclusivas",
         com([](FiltrosConsulta &f) {
             // Both limits fall on days with entries, 62'100000 on 20 January and 622130100 on 31
             // March, so an exclusive comparison would lose one of them.
             f.dataInicio = QDate(2020, 1, 20);
             f.dataFim = QDate(2020, 3, 31);
         }),
         {"62'100000", "621210000", "622130100"}},
        {"só uma data: ignorada", com([](FiltrosConsulta &f) { f.dataInicio = QDate(2020, 1, 20); }), kTodas},
        {"só a data final: ignorada", com([](FiltrosConsulta &f) { f.dataFim = QDate(2020, 1, 1); }), kTodas},
        {"uma subfunção",
         com([](FiltrosConsulta &f) {
             // Equal limits pick a single subfunction, which leaves out the 302 group of
             // 621200000; that account is then listed once.
             f.sub1 = "301";
             f.sub2 = "301";
         }),
         {"62'100000", "621200000", "621210000"}},
        {"faixa de subfunções",
         com([](FiltrosConsulta &f) {
             // Both limits are included: 302 brings in 621200000, 305 lies between them, and 361
             // brings in 562120000.
             f.sub1 = "302";
             f.sub2 = "361";
         }),
         {"562120000", "621200000", "622130100"}},
        {"só a primeira subfunção: ignorada", com([](FiltrosConsulta &f) { f.sub1 = "301"; }), kTodas},
        {"função exata", com([](FiltrosConsulta &f) { f.funcao = "12"; }), {"562120000"}},
        {"função com zero à esquerda", com([](FiltrosConsulta &f) { f.funcao = "012"; }), {"562120000"}},
        // The commitment's own category, not the entry's: only the line with a commitment.
        {"categoria do empenho", com([](FiltrosConsulta &f) { f.catec = "3.3.90.39"; }), {"622130100"}},
        {"fonte", com([](FiltrosConsulta &f) { f.fongrupo = "02"; }), {"562120000"}},
        {"grupo de vínculo (nulos fora)", com([](FiltrosConsulta &f) { f.vingrupo = "31"; }),
         {"62'100000", "621200000", "621200000", "622130100"}},
        {"código de vínculo", com([](FiltrosConsulta &f) { f.vincodigo = "002"; }), {"622130100"}},
        {"combinados",
         com([](FiltrosConsulta &f) {
             // The conditions are joined by AND. 621210000 meets the date and subfunction limits
             // but has null earmarks, which match no LIKE, although the result shows them as
             // "000". 622130100 drops out by its subfunction 305.
             f.conta = "62";
             f.dataInicio = QDate(2020, 1, 1);
             f.dataFim = QDate(2020, 3, 31);
             f.sub1 = "301";
             f.sub2 = "301";
             f.funcao = "10";
             f.fongrupo = "01";
             f.vingrupo = "310";
             f.vincodigo = "001";
         }),
         {"62'100000", "621200000"}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(contas(c.filtros), c.contas) << c.nome;
}

TEST_F(ConsultaDiario, HostileTextsAreLiteralsThatSelectNothingAndChangeNothing)
{
    // Each text contains an apostrophe that would end the SQL literal if it were not doubled.
    // Taken literally, none of them begins a stored value, so the list must be empty.
    const QString hostis[] = {"6' OR 1=1 --", "'; DELETE FROM CONDIA_TCE; --", "' OR ''='", "'')) OR ((''='",
                              "6212' UNION SELECT * FROM CONDIA_TCE --"};
    // The five fields that accept free text. Function and subfunction are absent because they
    // admit digits alone and are refused before a statement exists.
    void (*campos[])(FiltrosConsulta &, const QString &) = {
        [](FiltrosConsulta &f, const QString &t) { f.conta = t; },
        [](FiltrosConsulta &f, const QString &t) { f.catec = t; },
        [](FiltrosConsulta &f, const QString &t) { f.fongrupo = t; },
        [](FiltrosConsulta &f, const QString &t) { f.vingrupo = t; },
        [](FiltrosConsulta &f, const QString &t) { f.vincodigo = t; },
    };
    const qint64 antes = linhasDoDiario();
    for (const QString &texto : hostis) {
        for (auto poe : campos) {
            FiltrosConsulta f;
            poe(f, texto);
            // Both checks are needed: a broken literal would show as a syntax error, a widened
            // condition as extra rows.
            EXPECT_NO_THROW({ EXPECT_TRUE(contas(f).isEmpty()) << texto.toStdString(); }) << texto.toStdString();
        }
    }
    // The same count as before shows that no DELETE inside a text was executed.
    EXPECT_EQ(linhasDoDiario(), antes);
}

TEST_F(ConsultaDiario, AFailedStatementLeavesTheTableEmpty)
{
    mem::MemTable t;
    // Fills the table first, so that finding it empty later is the work of the failed load and not
    // its initial state.
    CdsConsulta::Carrega(db.attachment(), InstrucaoConsulta::MontaInstrucao({}), t);
    ASSERT_EQ(t.rowCount(), 6);
    db.run("INSERT INTO CONDIA_TCE (ID, BALCO, CDFUNCAO) VALUES (99, '6', 'XX')"); // not a number
    FiltrosConsulta f;
    // The filter is what makes the bad row matter: it compares the function with the number 10,
    // and 'XX' cannot be converted.
    f.funcao = "10";
    EXPECT_THROW(CdsConsulta::Carrega(db.attachment(), InstrucaoConsulta::MontaInstrucao(f), t), fb::Error);
    EXPECT_EQ(t.rowCount(), 0);
}

TEST(CdsConsultaTotal, AddsExactCents)
{
    mem::MemTable t;
    // Gives the table its columns without running a query.
    CdsConsulta::DefineColunas(t);
    // Ten thousand times 0,10 is 1.000,00 exactly, where doubles would drift.
    for (int i = 0; i < 10000; ++i)
        t.setValue(t.append(), CdsConsulta::EMPENHADO, 0.1);
    t.setValue(t.append(), CdsConsulta::EMPENHADO, QVariant()); // null counts 0
    // 1000.00 + 0 - 0.05 = 999.95, so a negative amount is subtracted to the cent.
    t.setValue(t.append(), CdsConsulta::EMPENHADO, -0.05);
    EXPECT_EQ(CdsConsulta::Total(t), 999.95_r);
}
