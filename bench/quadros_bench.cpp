// The Quadros on a one-million-line demo journal: the whole report run (last-journal check,
// RECTAB rebuild, generators) against the same statements run bare through the Firebird layer
// (rows fetched, nothing built); and the row assembly alone for 50,000 distinct Quadro 1 revenue
// codes and for 100,000 distinct Quadro 3 lines.
// Usage: quadros_bench [linhas] [repeticoes]
#include "DemoDatabase.h"
#include "ExecucaoQuadro.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "MontaLinhas.h"
#include "ProgramFolder.h"
#include "TEnsinoQ1.h"
#include "TEnsinoQ3.h"
#include "Tdm.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template<typename F>
double segundos(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

void comparaExecucao(Tdm &dm, int quadro, int repeticoes)
{
    const PedidoQuadro pedido{quadro, QDate(2020, 12, 31), 1, QStringLiteral("O")};
    std::vector<std::unique_ptr<mem::MemTable>> donas;
    std::vector<mem::MemTable *> tabelas;
    for (size_t i = 0; i < NomesTabelasQuadro(quadro).size(); ++i) {
        donas.push_back(std::make_unique<mem::MemTable>());
        tabelas.push_back(donas.back().get());
    }
    SemTelaEspera espera;
    QStringList instrucoes;
    dm.cdsClasse.registraInstrucoes(&instrucoes);
    dm.qrAtualiza.registraInstrucoes(&instrucoes);
    ExecutaQuadro(pedido, dm, tabelas, espera); // warm-up, and the statements to replay
    dm.cdsClasse.registraInstrucoes(nullptr);
    dm.qrAtualiza.registraInstrucoes(nullptr);

    std::vector<double> execucao, nuas;
    long long linhas = 0;
    for (int i = 0; i < repeticoes; ++i) {
        execucao.push_back(segundos([&] { ExecutaQuadro(pedido, dm, tabelas, espera); }));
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
    std::printf("Quadro %d: run %.3f s, bare statements %.3f s (%lld statements, %lld rows, %d result rows), "
                "ratio %.3f (target <= 1.15)\n",
                quadro, e, n, static_cast<long long>(instrucoes.size()), linhas, tabelas.front()->rowCount(), e / n);
}

void montagem(int codigos)
{
    fb::ResultSet rs;
    rs.columns = {QStringLiteral("CODRE"), QStringLiteral("NOMRE"), QStringLiteral("V")};
    for (int i = 0; i < codigos; ++i)
        rs.rows.push_back({QString::number(11130311000LL + i), QStringLiteral("Receita %1").arg(i), 1234.56 + i});
    const FormatoLinhas formato = TEnsinoQ1::FormatoDetalhe();
    const Secao secao{1, 4, QStringLiteral("           ")};
    const Passo passos[] = {{{}, QStringLiteral("V"), QStringLiteral("PREV_INICIAL"), ModoPasso::Acrescenta},
                            {{}, QStringLiteral("V"), QStringLiteral("PREV_ATUAL"), ModoPasso::Substitui},
                            {{}, QStringLiteral("V"), QStringLiteral("ACUMULADO"), ModoPasso::Substitui},
                            {{}, QStringLiteral("V"), QStringLiteral("ACUMULADO"), ModoPasso::Subtrai}};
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
    std::vector<double> tempos;
    for (int r = 0; r < 3; ++r) {
        mem::MemTable t;
        TEnsinoQ3::DefineColunas(t);
        tempos.push_back(segundos([&] {
            for (const char *c : colunas)
                AplicaPasso(t, rs, formato, secao,
                            {{}, QStringLiteral("V"), QString::fromLatin1(c),
                             c == colunas[0] ? ModoPasso::Acrescenta : ModoPasso::Substitui},
                            1000);
            t.setIndex(TEnsinoQ3::ChaveLinha);
        }));
        if (t.rowCount() != linhas)
            std::printf("unexpected: %d lines\n", t.rowCount());
    }
    std::printf("Assembly of %d distinct Quadro 3 lines (5 passes, eight-field key, index): %.3f s (target < 0.5 s)\n",
                linhas, mediana(tempos));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 linhas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 1'000'000;
    const int repeticoes = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;

    montagem(50'000);
    montagemQuadro3(100'000);

    QTemporaryDir pasta;
    demo::DemoOptions opcoes;
    opcoes.linhas = linhas;
    const double geracao = segundos([&] { demo::DemoDatabase::create(pasta.path(), opcoes); });
    std::printf("Demo year of %lld journal lines made in %.1f s\n", static_cast<long long>(linhas), geracao);
    std::fflush(stdout);
    SetProgramFolder(pasta.path());
    Tdm dm;
    for (const int quadro : {1, 2, 3, 5})
        comparaExecucao(dm, quadro, repeticoes);
    return 0;
}
