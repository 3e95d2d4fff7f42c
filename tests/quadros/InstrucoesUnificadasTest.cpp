#include "InstrucaoUnificada.h"
#include "LeituraPorFins.h"
#include "QuadroFixture.h"
#include "TEnsinoQ1.h"
#include "TEnsinoQ2.h"
#include "TEnsinoQ3.h"
#include "TEnsinoQ5.h"

#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <map>

namespace {

// The unified statements must give the tables of the reference statements, cell for cell, on a
// journal made to sit on every edge of the WHERE texts: each LIKE pattern they contain matched
// and nearly matched, NULL debits and credits, IE around 32 and 34, entries on the period's last
// day and the day after, a revenue code that the names table joins three times, functions and
// subfunctions around their bounds, modalities that the expense filters leave out, and commitments
// that supply what the line lacks (one the lines name that has no row, one whose columns are all
// null).
class InstrucoesUnificadas : public QuadroFixture
{
protected:
    static QDate fim() { return {2020, 3, 31}; }

    using Gerador = std::function<void(std::vector<mem::MemTable *> &, ContextoExecucao &)>;

    // Every table a generator fills, run with each kind of statement.
    std::vector<std::vector<mem::MemTable>> rodaAmbas(size_t tabelas, const Gerador &gera)
    {
        std::vector<std::vector<mem::MemTable>> resultado;
        for (const Instrucoes instrucoes : {Instrucoes::Especificadas, Instrucoes::Unificadas}) {
            ContextoExecucao contexto(consulta, ParametrosExecucao::para(fim(), 1000, instrucoes));
            resultado.emplace_back(tabelas);
            std::vector<mem::MemTable *> ponteiros;
            for (mem::MemTable &t : resultado.back())
                ponteiros.push_back(&t);
            gera(ponteiros, contexto);
        }
        return resultado;
    }

    // `semBrancosFinais`: texts compared without their trailing blanks, for columns whose twins the
    // database puts in one group and shows as either of them.
    static void comparaTabelas(const std::vector<mem::MemTable> &esperadas, const std::vector<mem::MemTable> &obtidas,
                               bool semBrancosFinais = false)
    {
        const auto celula = [semBrancosFinais](const mem::MemTable &t, int r, int c) {
            const QVariant v = t.value(r, c);
            if (!semBrancosFinais || v.typeId() != QMetaType::QString)
                return v;
            QString texto = v.toString();
            while (texto.endsWith(u' '))
                texto.chop(1);
            return QVariant(texto);
        };
        for (size_t t = 0; t < esperadas.size(); ++t) {
            const mem::MemTable &e = esperadas[t], &o = obtidas[t];
            ASSERT_EQ(o.rowCount(), e.rowCount()) << "table " << t;
            for (int r = 0; r < e.rowCount(); ++r)
                for (int c = 0; c < int(e.columns().size()); ++c) {
                    const QVariant x = celula(e, r, c), y = celula(o, r, c);
                    EXPECT_TRUE(x.isNull() == y.isNull() && x.typeId() == y.typeId() && x == y)
                        << "table " << t << " row " << r << " column " << e.columns()[size_t(c)].name.toStdString()
                        << ": " << x.toString().toStdString() << " / " << y.toString().toStdString();
                }
        }
    }

    // The literals that the reference statements compare a column with through LIKE.
    static QStringList padroes(const QStringList &instrucoes, const QString &coluna)
    {
        const QRegularExpression like(QRegularExpression::escape(coluna) + QStringLiteral("\\s+(?:NOT\\s+)?LIKE\\s+'([^']*)'"),
                                      QRegularExpression::CaseInsensitiveOption);
        QSet<QString> vistos;
        for (const QString &sql : instrucoes)
            for (auto it = like.globalMatch(sql); it.hasNext();)
                vistos.insert(it.next().captured(1));
        QStringList lista(vistos.begin(), vistos.end());
        lista.sort();
        return lista;
    }

    // For each pattern a value it matches and two it just misses (one fixed character short, the
    // last fixed character changed), cut to the column's width.
    static QStringList valoresEmVolta(const QStringList &padroes, int largura)
    {
        QSet<QString> valores;
        for (const QString &p : padroes) {
            QString fixo = p;
            fixo.replace(u'_', u'1');
            const bool prefixo = fixo.endsWith(u'%');
            fixo.remove(u'%');
            valores.insert((prefixo ? fixo + QStringLiteral("7") : fixo).left(largura));
            if (fixo.isEmpty())
                continue;
            valores.insert(fixo.chopped(1));
            QString trocado = fixo;
            trocado.back() = trocado.back() == u'9' ? u'8' : QChar(trocado.back().unicode() + 1);
            valores.insert(trocado.left(largura));
        }
        QStringList lista(valores.begin(), valores.end());
        lista.sort();
        return lista;
    }

    // `datas`: the days the lines fall on, in turn; `variaHoras`: some lines also later in their
    // day (after a period's bound '31.03.2020', which is midnight) and some without a date.
    void preparaDiario(const std::vector<QDate> &datas = {fim(), fim().addDays(1), QDate(2020, 1, 2)},
                       bool variaHoras = false)
    {
        // The reference statements of every Quadro, to take their patterns from.
        QStringList instrucoes;
        consulta.registraInstrucoes(&instrucoes);
        rodaAmbas(3, [](std::vector<mem::MemTable *> &t, ContextoExecucao &c) {
            TEnsinoQ1::GeraQuadro(*t[0], c);
            TEnsinoQ2::GeraQuadro(*t[1], QStringLiteral("C"), c);
            TEnsinoQ3::GeraQuadro(*t[2], c);
        });
        consulta.registraInstrucoes(nullptr);

        const QStringList contas = valoresEmVolta(padroes(instrucoes, QStringLiteral("P.BALCO")), 18);
        const QStringList receitas = valoresEmVolta(padroes(instrucoes, QStringLiteral("P.CODRE")), 20);
        QStringList categorias = valoresEmVolta(padroes(instrucoes, QStringLiteral("E.CATEC_ANT)")), 13);
        categorias << QStringLiteral("3.1.90.11.00") << QStringLiteral("3.3.90.30.00") << QString();
        ASSERT_GT(contas.size(), 20);
        ASSERT_GT(receitas.size(), 100);

        db.run(QStringLiteral("INSERT INTO DESDIS VALUES (1, '10', '301', '3.3.90.39.00', '90');"
                              "INSERT INTO DESDIS VALUES (2, '10', '362', NULL, '71');"
                              "INSERT INTO DESDIS VALUES (3, '11', '303', NULL, '73');"
                              "INSERT INTO DESDIS VALUES (4, NULL, NULL, NULL, '74');"
                              "INSERT INTO DESPES VALUES (1, '10.301.0001', '3.3.90.39.00', NULL);"
                              "INSERT INTO DESPES VALUES (2, '10.302.0001', NULL, '3.3.90.47.12');"
                              "INSERT INTO DESPES VALUES (3, '12.361.0001', '3.3.90.47.12', '3.3.90.30.00');"
                              "INSERT INTO DESPES VALUES (4, NULL, NULL, NULL);"
                              "INSERT INTO DESPES VALUES (5, '10.305', '3.1.90.11.00', NULL);"
                              "INSERT INTO DESPES VALUES (6, '10.301.0002', '3.3.90.39.00', NULL);"
                              // each like another but in one column read
                              "INSERT INTO DESPES VALUES (7, '10.302.0001', NULL, '3.3.90.30.00');"
                              "INSERT INTO DESPES VALUES (8, '12.301.0001', '3.3.90.39.00', NULL);"
                              "INSERT INTO DESPES VALUES (9, '10.301.0001', '3.3.90.47.12', NULL);"
                              // one code named twice, and twice under one name: its rows join three times
                              "INSERT INTO RECTAB VALUES ('1113.03.11.70', 'IPTU', '1113031170000');"
                              "INSERT INTO RECTAB VALUES ('1113.03.11.71', 'IPTU', '1113031170000');"
                              "INSERT INTO RECTAB VALUES ('1113.03.11.72', 'IPTU - outro', '1113031170000');"));

        const int ies[] = {32, 33, 31, 34};
        const char *valores[] = {"10.01", "", "0.00", "1234.56", "", "7.35"};
        const char *fontes[] = {"01", "03", "04", "02", "05", "06", "07", ""};
        const char *vinculos[] = {"310", "311", "351", "361", "300", "400", "", "320"};
        const char *funcoes[] = {"10", "", "11"};
        const char *subfuncoes[] = {"301", "306", "300", "307", "", "361", "368", "369", "362"};
        const QVariant fichas[] = {QVariant(), 1, 2, 3, 4};
        const QVariant empenhos[] = {QVariant(), 1, 2, 3, 4, 5, 6, 7, 8, 9, 99};

        std::vector<Lancamento> linhas;
        size_t i = 0;
        for (const QString &receita : receitas)
            for (const QString &conta : contas) {
                auto de = [&i](const auto &pool, size_t passo) { return pool[(i * passo + i / 7) % std::size(pool)]; };
                Lancamento l{conta, receita, de(datas, 5), de(ies, 3), de(valores, 1), de(valores, 5),
                             de(fontes, 3), de(vinculos, 5), "001", de(funcoes, 2), de(subfuncoes, 4),
                             categorias[qsizetype((i * 11 + i / 3) % size_t(categorias.size()))],
                             de(fichas, 3), de(empenhos, 5)};
                if (variaHoras) {
                    l.hora = i % 4 == 1 ? QTime(10, 30) : QTime(0, 0);
                    l.semData = i % 17 == 3;
                }
                linhas.push_back(l);
                ++i;
            }
        insereLancamentos(db, linhas);
    }
};

TEST_F(InstrucoesUnificadas, GiveTheTablesOfTheReferenceStatements)
{
    preparaDiario();

    struct Caso
    {
        const char *nome;
        size_t tabelas;
        int linhasMinimas; // of the first table: the fixture reaches the detail rows
        Gerador gera;
    };
    const Caso casos[] = {
        {"Quadro 1", 1, 20, [](auto &t, auto &c) { TEnsinoQ1::GeraQuadro(*t[0], c); }},
        {"Quadro 2 (C)", 1, 20, [](auto &t, auto &c) { TEnsinoQ2::GeraQuadro(*t[0], QStringLiteral("C"), c); }},
        {"Quadro 2 (O)", 1, 20, [](auto &t, auto &c) { TEnsinoQ2::GeraQuadro(*t[0], QStringLiteral("O"), c); }},
        {"Quadro 3", 1, 20, [](auto &t, auto &c) { TEnsinoQ3::GeraQuadro(*t[0], c); }},
        {"Quadro 5", 3, 3, [](auto &t, auto &c) { TEnsinoQ5::GeraQuadro(*t[0], *t[1], *t[2], c); }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto r = rodaAmbas(caso.tabelas, caso.gera);
        EXPECT_GE(r[0].front().rowCount(), caso.linhasMinimas);
        comparaTabelas(r[0], r[1]);
    }
}

// The runs of several period ends reading the journal together give, at each end, the tables of
// that end's reference statements, with one statement per statement shape for all the ends.
TEST_F(InstrucoesUnificadas, PeriodEndsReadTogetherGiveEachEndsTables)
{
    const std::vector<QDate> fins = {{2020, 3, 31}, {2020, 6, 30}, {2020, 9, 30}, {2020, 12, 31}};
    preparaDiario({fins[0], fins[0].addDays(1), fins[1], QDate(2020, 1, 2), fins[1].addDays(1), fins[3],
                   QDate(2020, 8, 15), fins[3].addDays(1)},
                  true);
    LeituraPorFins conjunta(consulta, fins);

    struct Caso
    {
        const char *nome;
        size_t tabelas;
        Gerador gera;
    };
    const Caso casos[] = {
        {"Quadro 1", 1, [](auto &t, auto &c) { TEnsinoQ1::GeraQuadro(*t[0], c); }},
        {"Quadro 2 (C)", 1, [](auto &t, auto &c) { TEnsinoQ2::GeraQuadro(*t[0], QStringLiteral("C"), c); }},
        {"Quadro 3", 1, [](auto &t, auto &c) { TEnsinoQ3::GeraQuadro(*t[0], c); }},
        {"Quadro 5", 3, [](auto &t, auto &c) { TEnsinoQ5::GeraQuadro(*t[0], *t[1], *t[2], c); }},
    };
    const auto roda = [&](const QDate &fim, Instrucoes instrucoes, LeituraPorFins *leitura, const Caso &caso) {
        ContextoExecucao contexto(consulta, ParametrosExecucao::para(fim, 1000, instrucoes), leitura);
        std::vector<mem::MemTable> tabelas(caso.tabelas);
        std::vector<mem::MemTable *> ponteiros;
        for (mem::MemTable &t : tabelas)
            ponteiros.push_back(&t);
        caso.gera(ponteiros, contexto);
        return tabelas;
    };
    // A later end first as well: a statement read for one end serves the others in any order.
    QStringList emitidas;
    consulta.registraInstrucoes(&emitidas);
    std::map<std::pair<size_t, size_t>, std::vector<mem::MemTable>> juntas;
    for (const size_t f : {3, 0, 1, 2})
        for (size_t c = 0; c < std::size(casos); ++c)
            juntas[{f, c}] = roda(fins[f], Instrucoes::Unificadas, &conjunta, casos[c]);
    consulta.registraInstrucoes(nullptr);
    EXPECT_EQ(emitidas.filter(QStringLiteral("UNIF_PERIODO")).size(), 3) << emitidas.join('\n').toStdString();

    for (size_t f = 0; f < fins.size(); ++f)
        for (size_t c = 0; c < std::size(casos); ++c) {
            SCOPED_TRACE(std::string(casos[c].nome) + " " + fins[f].toString(Qt::ISODate).toStdString());
            const std::vector<mem::MemTable> referencia = roda(fins[f], Instrucoes::Especificadas, nullptr, casos[c]);
            EXPECT_GE(referencia.front().rowCount(), 3);
            comparaTabelas(referencia, juntas[{f, c}]);
        }
    // The lines are spread over the ends: each end has figures of its own.
    const auto arrecadado = [&](size_t fim) { return juntas[{fim, 0}][0].sum("ACUMULADO", "SEQ = 0050"); };
    EXPECT_NE(arrecadado(0), arrecadado(1));
    EXPECT_NE(arrecadado(1), arrecadado(3));

    ContextoExecucao outroFim(consulta, ParametrosExecucao::para(QDate(2020, 5, 31), 1000, Instrucoes::Unificadas),
                              &conjunta);
    mem::MemTable q3;
    EXPECT_THROW(TEnsinoQ3::GeraQuadro(q3, outroFim), std::invalid_argument);
}

// Texts that compare equal but for trailing blanks group together in the database while LIKE tells
// them apart: '622130400' is counted by two Quadro 3 passes, its blank-ended twin by only one.
TEST_F(InstrucoesUnificadas, AccountsThatDifferOnlyInTrailingBlanks)
{
    db.run(QStringLiteral("INSERT INTO DESDIS VALUES (1, '10', '301', '3.3.90.39.00', '90')"));
    std::vector<Lancamento> linhas;
    const char *contas[] = {"622130400", "622130400 ", "622130400  ", "622130300", "622130300 "};
    for (size_t i = 0; i < std::size(contas); ++i)
        linhas.push_back({contas[i], QString(), QDate(2020, 1, 2), 1, QString::number(100 * (i + 1)),
                          QString::number(i + 1), "01", "310", "001", "10", "301",
                          QStringLiteral("3.3.90.30.00"), 1, QVariant()});
    insereLancamentos(db, linhas);
    const auto r = rodaAmbas(1, [](std::vector<mem::MemTable *> &t, ContextoExecucao &c) { TEnsinoQ3::GeraQuadro(*t[0], c); });
    EXPECT_GT(r[0][0].rowCount(), 0);
    comparaTabelas(r[0], r[1]);
}

// Columns compared only with '=', IN or as numbers are grouped without telling their blank-ended
// twins apart: each twin is counted by the same passes, so the figures are those of the reference
// statements, whichever twin the database shows. (The function, two characters wide, has no
// blank-ended twin of 10.)
TEST_F(InstrucoesUnificadas, CodesThatDifferOnlyInTrailingBlanks)
{
    db.run(QStringLiteral("INSERT INTO DESDIS VALUES (1, NULL, NULL, '3.3.90.39.00', '90')"));
    struct Gemea
    {
        const char *coluna;
        void (*troca)(Lancamento &, const QString &);
        const char *valor;
    };
    const Gemea gemeas[] = {
        {"FONGRUPO", [](Lancamento &l, const QString &v) { l.fongrupo = v; }, "01"},
        {"VINCODIGO", [](Lancamento &l, const QString &v) { l.vincodigo = v; }, "01"},
        {"CDSUBFUNCAO", [](Lancamento &l, const QString &v) { l.cdsubfuncao = v; }, "30"},
    };
    std::vector<Lancamento> linhas;
    int i = 0;
    for (const Gemea &g : gemeas)
        for (const char *conta : {"522110100", "622130400"})
            for (const QString &valor : {QString::fromLatin1(g.valor), g.valor + QStringLiteral(" ")}) {
                ++i;
                Lancamento l{conta, QString(), QDate(2020, 1, 2), 1, QString::number(100 * i), QString::number(i),
                             "02", "310", "002", "10", "301", QStringLiteral("3.3.90.30.00"), 1, QVariant()};
                g.troca(l, valor);
                linhas.push_back(l);
            }
    insereLancamentos(db, linhas);
    const auto r = rodaAmbas(1, [](std::vector<mem::MemTable *> &t, ContextoExecucao &c) { TEnsinoQ3::GeraQuadro(*t[0], c); });
    EXPECT_EQ(r[0][0].rowCount(), 3); // a row for each pair of twins
    comparaTabelas(r[0], r[1], true);
}

// Lines alike but in their commitment, whose rows differ in one column read each: the groups summed
// again by what is read from the commitment keep every one of them apart.
TEST_F(InstrucoesUnificadas, CommitmentsThatDifferInOneColumnRead)
{
    db.run(QStringLiteral("INSERT INTO DESDIS VALUES (1, NULL, NULL, NULL, '90');"
                          "INSERT INTO DESPES VALUES (1, '10.301.0001', '3.3.90.39.00', NULL);"
                          "INSERT INTO DESPES VALUES (2, '10.302.0001', '3.3.90.39.00', NULL);"
                          "INSERT INTO DESPES VALUES (3, '12.301.0001', '3.3.90.39.00', NULL);"
                          "INSERT INTO DESPES VALUES (4, '10.301.0001', '3.3.90.30.00', NULL);"
                          "INSERT INTO DESPES VALUES (5, '10.301.0001', NULL, '3.3.90.39.00');"
                          "INSERT INTO DESPES VALUES (6, '10.301.0001', NULL, '3.3.90.47.12');"));
    std::vector<Lancamento> linhas;
    for (int empenho = 1; empenho <= 7; ++empenho) // 7 has no row
        for (const char *conta : {"522110100", "622130400"})
            linhas.push_back({conta, QString(), QDate(2020, 1, 2), 1, QString::number(1000 * empenho + 7),
                              QString::number(10 * empenho), "01", "310", "001", QString(), QString(), QString(), 1,
                              empenho});
    insereLancamentos(db, linhas);
    const auto r = rodaAmbas(1, [](std::vector<mem::MemTable *> &t, ContextoExecucao &c) { TEnsinoQ3::GeraQuadro(*t[0], c); });
    EXPECT_GT(r[0][0].rowCount(), 0);
    comparaTabelas(r[0], r[1]);
}

// Summing the groups again over what is read from the commitment stands on its key being unique:
// without the key, a commitment named by two rows is joined to each of them, as the reference
// statements do, and the groups keep their keys.
TEST_F(InstrucoesUnificadas, CommitmentsWithoutUniqueKey)
{
    preparaDiario();
    const auto reagrupa = [&] {
        QStringList emitidas;
        consulta.registraInstrucoes(&emitidas);
        const auto r = rodaAmbas(1, [](std::vector<mem::MemTable *> &t, ContextoExecucao &c) { TEnsinoQ3::GeraQuadro(*t[0], c); });
        consulta.registraInstrucoes(nullptr);
        EXPECT_GE(r[0][0].rowCount(), 20);
        comparaTabelas(r[0], r[1]);
        return !emitidas.filter(QStringLiteral("MIN(P.PKEMP)")).isEmpty();
    };
    EXPECT_TRUE(reagrupa());

    const QString restricao =
        consulta.abre(QStringLiteral("SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS "
                                     "WHERE RDB$RELATION_NAME = 'DESPES' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"))
            .rows.at(0).at(0).toString();
    db.run(QStringLiteral("ALTER TABLE DESPES DROP CONSTRAINT ") + restricao);
    db.run(QStringLiteral("INSERT INTO DESPES VALUES (1, '10.303.0001', '3.3.90.30.00', NULL)"));
    EXPECT_FALSE(reagrupa());
}

// The commitment's rows are summed away by the columns its join declares: the statements must read
// no other, and its key only in the join.
TEST(InstrucaoUnificada, JoinsByKeyDeclareEveryColumnRead)
{
    const QString fim = QStringLiteral("'31.12.2020'");
    int juncoes = 0;
    for (const DescricaoQuadro &d : {TEnsinoQ1::Descricao(fim), TEnsinoQ2::Descricao(fim), TEnsinoQ3::Descricao(fim)})
        for (const Passo &p : d.passos())
            for (const JuncaoPorChave &j : p.cabeca->porChave) {
                ++juncoes;
                // The join itself, "LEFT JOIN DESPES E ... ON E.PKEMP = P.PKEMP", reads the key.
                const QString juncao = QStringLiteral("LEFT JOIN %1 %2 ON %2.%3 = %4")
                                           .arg(j.tabela, j.apelido, j.chave, ColunaDiario(j.leitura));
                QString outras = p.cabeca->juncoes.simplified();
                ASSERT_EQ(outras.count(juncao), 1) << juncao.toStdString();
                outras.remove(juncao);
                QStringList textos{outras, p.condicao.texto()};
                for (const ItemConsulta &i : p.cabeca->itens)
                    textos << i.expressao;
                const QRegularExpression lida(QStringLiteral("\\b%1\\.([A-Z_0-9]+)").arg(j.apelido));
                for (const QString &t : textos)
                    for (auto it = lida.globalMatch(t); it.hasNext();) {
                        const QString coluna = it.next().captured(1);
                        EXPECT_TRUE(j.colunas.contains(coluna)) << coluna.toStdString() << " in " << t.toStdString();
                    }
            }
    EXPECT_GT(juncoes, 0);
}

// Passes of different heads cannot share one statement: they are refused rather than joined wrongly.
TEST(InstrucaoUnificada, RefusesPassesOfDifferentHeads)
{
    static const CabecaPassos porCodigo{{{"P.CODRE", "CODRE", false, Leitura::Receita}}, {}, {}, "P.CODRE", ""};
    static const CabecaPassos porConta{{{"P.BALCO", "BALCO", false, Leitura::Conta}}, {}, {}, "P.BALCO", ""};
    const CondicaoPasso condicao{{{" WHERE ", Leitura::TipoLancamento, "P.IE <= 32"}}, " "};
    const Passo diario{&porCodigo, {Montante::Saldo::DebitoMenosCredito, false, "V"}, condicao, "V", ModoPasso::Acrescenta};
    Passo outraCabeca = diario;
    outraCabeca.cabeca = &porConta;
    EXPECT_NO_THROW(InstrucaoUnificada({diario, diario}));
    EXPECT_THROW(InstrucaoUnificada({}), std::invalid_argument);
    EXPECT_THROW(InstrucaoUnificada({diario, outraCabeca}), std::invalid_argument);
    // Read for several ends, every pass needs the end-date term that each end replaces.
    EXPECT_THROW(InstrucaoUnificada({diario, diario}, {QDate(2020, 3, 31), QDate(2020, 6, 30)}),
                 std::invalid_argument);
}

// Sections whose passes find nothing leave the same heading and subtotal rows either way.
TEST_F(InstrucoesUnificadas, EmptyJournalGivesTheSameTables)
{
    auto r = rodaAmbas(4, [](std::vector<mem::MemTable *> &t, ContextoExecucao &c) {
        TEnsinoQ1::GeraQuadro(*t[0], c);
        TEnsinoQ5::GeraQuadro(*t[1], *t[2], *t[3], c);
    });
    EXPECT_GT(r[0][0].rowCount(), 0);
    comparaTabelas(r[0], r[1]);
}

} // namespace
