// The Quadros on a one-million-line demo journal: the whole report run (last-journal check,
// RECTAB rebuild, generators, unified statements) against the specified statements of the same
// run issued bare through the Firebird layer (rows fetched, nothing built); the row assembly alone
// for 50,000 distinct Quadro 1 revenue codes and for 100,000 distinct Quadro 3 lines; and the peak
// resident memory of `quadros` runs.
// Usage: quadros_bench [linhas] [repeticoes] [pasta], or quadros_bench montagem for the assemblies alone.
// With a folder made by gerademo (--linhas as given), its demo year is reused instead of made anew.
#include "DemoDatabase.h"
#include "ExecucaoQuadro.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "MedidasBench.h"
#include "MontaLinhas.h"
#include "ProgramFolder.h"
#include "TEnsinoQ1.h"
#include "TEnsinoQ3.h"
#include "Tdm.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Cells that differ between two runs' tables (null against a value, or unequal values).
long long celulasDiferentes(const std::vector<mem::MemTable *> &a, const std::vector<mem::MemTable *> &b)
{
    long long diferentes = 0;
    for (size_t t = 0; t < a.size(); ++t) {
        if (a[t]->rowCount() != b[t]->rowCount())
            return -1;
        for (int r = 0; r < a[t]->rowCount(); ++r)
            for (int c = 0; c < int(a[t]->columns().size()); ++c) {
                const QVariant x = a[t]->value(r, c), y = b[t]->value(r, c);
                diferentes += x.isNull() != y.isNull() || x.toString() != y.toString() ||
                              x.toDouble() != y.toDouble();
            }
    }
    return diferentes;
}

std::vector<mem::MemTable *> tabelasDo(int quadro, std::vector<std::unique_ptr<mem::MemTable>> &donas)
{
    std::vector<mem::MemTable *> tabelas;
    for (size_t i = 0; i < NomesTabelasQuadro(quadro).size(); ++i) {
        donas.push_back(std::make_unique<mem::MemTable>());
        tabelas.push_back(donas.back().get());
    }
    return tabelas;
}

// The run with the unified statements against the specified statements run bare, one after
// another (rows fetched, nothing built); the tables of both runs compared cell by cell.
void comparaExecucao(Tdm &dm, int quadro, int repeticoes, double alvo)
{
    const PedidoQuadro especificado{quadro, QDate(2020, 12, 31), 1, QStringLiteral("O"), Instrucoes::Especificadas};
    PedidoQuadro unificado = especificado;
    unificado.instrucoes = Instrucoes::Unificadas;
    std::vector<std::unique_ptr<mem::MemTable>> donas;
    const std::vector<mem::MemTable *> referencia = tabelasDo(quadro, donas);
    const std::vector<mem::MemTable *> tabelas = tabelasDo(quadro, donas);
    SemTelaEspera espera;
    QStringList instrucoes;
    dm.cdsClasse.registraInstrucoes(&instrucoes);
    dm.qrAtualiza.registraInstrucoes(&instrucoes);
    ExecutaQuadro(especificado, dm, referencia, espera); // warm-up, and the statements to replay
    dm.cdsClasse.registraInstrucoes(nullptr);
    dm.qrAtualiza.registraInstrucoes(nullptr);
    ExecutaQuadro(unificado, dm, tabelas, espera);
    const long long diferentes = celulasDiferentes(referencia, tabelas);

    std::vector<double> execucao, nuas;
    long long linhas = 0;
    for (int i = 0; i < repeticoes; ++i) {
        execucao.push_back(segundos([&] { ExecutaQuadro(unificado, dm, tabelas, espera); }));
        nuas.push_back(segundos([&] {
            linhas = 0;
            for (const QString &sql : instrucoes) {
                fb::Transaction tr(dm.Conexao());
                fb::Statement st(tr, sql);
                if (st.columns().isEmpty()) {
                    st.execute();
                } else {
                    fb::Cursor c = st.open();
                    while (c.next())
                        ++linhas;
                }
                tr.commit();
            }
        }));
    }
    const double e = mediana(execucao), n = mediana(nuas);
    std::printf("Quadro %d: run %.3f s, bare specified statements %.3f s (%lld statements, %lld rows, %d result rows), "
                "ratio %.3f (target <= %.2f); cells differing from the specified run: %lld\n",
                quadro, e, n, static_cast<long long>(instrucoes.size()), linhas, tabelas.front()->rowCount(), e / n,
                alvo, diferentes);
    std::fflush(stdout);
}

void montagem(int codigos)
{
    fb::ResultSet rs;
    rs.columns = {QStringLiteral("CODRE"), QStringLiteral("NOMRE"), QStringLiteral("V")};
    for (int i = 0; i < codigos; ++i)
        rs.rows.push_back({QString::number(11130311000LL + i), QStringLiteral("Receita %1").arg(i), 1234.56 + i});
    const FormatoLinhas formato = TEnsinoQ1::FormatoDetalhe();
    const Secao secao{1, 4, QStringLiteral("           ")};
    const Montante v{Montante::Saldo::DebitoMenosCredito, false, QStringLiteral("V")};
    const Passo passos[] = {{nullptr, v, {}, QStringLiteral("PREV_INICIAL"), ModoPasso::Acrescenta},
                            {nullptr, v, {}, QStringLiteral("PREV_ATUAL"), ModoPasso::Substitui},
                            {nullptr, v, {}, QStringLiteral("ACUMULADO"), ModoPasso::Substitui},
                            {nullptr, v, {}, QStringLiteral("ACUMULADO"), ModoPasso::Subtrai}};
    std::vector<double> tempos;
    for (int r = 0; r < 5; ++r) {
        mem::MemTable t;
        TEnsinoQ1::DefineColunas(t);
        tempos.push_back(segundos([&] {
            for (const Passo &p : passos)
                AplicaPasso(t, rs, formato, secao, p, 1000);
            t.setIndex(QStringLiteral("QUADRO;SEQ;RECEITA"));
        }));
    }
    std::printf("Assembly of %d distinct codes (4 passes, Escala 1000, index): %.3f s (target < 0.2 s)\n", codigos,
                mediana(tempos));
}

void montagemQuadro3(int linhas)
{
    fb::ResultSet rs;
    const QStringList campos = {"FUNCAO", "SUBFUNCAO", "FUNCAONOME", "FONGRUPO", "FONGRUPODESC", "VINGRUPO",
                                "VINCODIGO", "VINCODIGONOME", "CATEC", "MODALIDADE", "NOME", "V"};
    rs.columns = campos;
    for (int i = 0; i < linhas; ++i)
        rs.rows.push_back({QStringLiteral("10"), QString::number(301 + i % 6), QStringLiteral("Atenção Básica"),
                           QStringLiteral("01"), QStringLiteral("TESOURO"), QString::number(300 + i % 7),
                           QStringLiteral("%1").arg(i / 42 % 1000, 3, 10, QLatin1Char('0')),
                           QStringLiteral("Saúde"), QStringLiteral("3.3.%1").arg(i, 6, 10, QLatin1Char('0')),
                           QStringLiteral("90"), QStringLiteral("Categoria"), 1234.56 + i});
    const FormatoLinhas formato = TEnsinoQ3::FormatoLinha();
    const Secao secao{1, 1, QStringLiteral("FUNÇÃO: 10 - SAÚDE / SUBFUNÇÕES TÍPICAS DA SAÚDE")};
    const char *colunas[] = {"INICIAL", "ATUALIZADO", "EMPENHADO", "LIQUIDADO", "PAGO"};
    std::vector<double> tempos, cpu;
    for (int r = 0; r < 5; ++r) {
        mem::MemTable t;
        TEnsinoQ3::DefineColunas(t);
        const double cpuAntes = segundosCpu();
        tempos.push_back(segundos([&] {
            for (const char *c : colunas)
                AplicaPasso(t, rs, formato, secao,
                            {nullptr, {Montante::Saldo::DebitoMenosCredito, true, QStringLiteral("V")}, {},
                             QString::fromLatin1(c), c == colunas[0] ? ModoPasso::Acrescenta : ModoPasso::Substitui},
                            1000);
            t.setIndex(TEnsinoQ3::ChaveLinha);
        }));
        cpu.push_back(segundosCpu() - cpuAntes);
        if (t.rowCount() != linhas)
            std::printf("unexpected: %d lines\n", t.rowCount());
    }
    std::printf("Assembly of %d distinct Quadro 3 lines (5 passes, eight-field key, index): median %.3f s (target "
                "< 0.3 s), worst of 5 %.3f s (target < 0.5 s); processor time median %.3f s, worst %.3f s\n",
                linhas, mediana(tempos), *std::max_element(tempos.begin(), tempos.end()), mediana(cpu),
                *std::max_element(cpu.begin(), cpu.end()));
}

// The high-water mark of a process's resident memory in kB, 0 once it is gone. Read from /proc
// while it runs: the rusage of a child also counts the parent's pages it was forked with.
long picoResidente(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &linha : status.readAll().split('\n'))
        if (linha.startsWith("VmHWM:"))
            return linha.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

// Peak resident memory of `quadros` runs at the year's end, each a process of its own.
void memoria(const QString &pasta)
{
    for (const char *quadro : {"1", "3", "5"}) {
        QProcess run;
        run.setStandardOutputFile(QProcess::nullDevice());
        run.start(QStringLiteral(QUADROS_PATH), {QString::fromLatin1(quadro), QStringLiteral("--fim"),
                                                 QStringLiteral("31/12/2020"), QStringLiteral("--config"), pasta});
        long pico = 0;
        while (run.waitForStarted() && !run.waitForFinished(10))
            pico = std::max(pico, picoResidente(run.processId()));
        if (run.exitCode() != 0) {
            std::printf("quadros %s failed: %s\n", quadro, run.readAllStandardError().constData());
            continue;
        }
        std::printf("Peak resident memory of a quadros %s run: %.0f MB (target < 200 MB)\n", quadro,
                    double(pico) / 1024);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "montagem") == 0) {
        montagem(50'000);
        montagemQuadro3(100'000);
        return 0;
    }
    const qint64 linhas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 1'000'000;
    const int repeticoes = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;

    montagem(50'000);
    montagemQuadro3(100'000);

    QTemporaryDir temporaria;
    QString pasta = temporaria.path();
    if (argc > 3) {
        pasta = QString::fromLocal8Bit(argv[3]);
        std::printf("Demo year of %lld journal lines reused from %s\n", static_cast<long long>(linhas), argv[3]);
    } else {
        demo::DemoOptions opcoes;
        opcoes.linhas = linhas;
        const double geracao = segundos([&] { demo::DemoDatabase::create(pasta, opcoes); });
        std::printf("Demo year of %lld journal lines made in %.1f s\n", static_cast<long long>(linhas), geracao);
    }
    std::fflush(stdout);
    SetProgramFolder(pasta);
    {
        Tdm dm;
        for (const auto &[quadro, alvo] : {std::pair{1, 0.4}, std::pair{2, 1.15}, std::pair{3, 0.4}, std::pair{5, 0.25}})
            comparaExecucao(dm, quadro, repeticoes, alvo);
    } // the embedded engine lets one process at a time open the file
    memoria(pasta);
    return 0;
}
