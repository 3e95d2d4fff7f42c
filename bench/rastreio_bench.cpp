// The drill-down on a one-million-line demo journal: the trace of each amount of Quadro 1's revenue
// total (the widest cells) as the quadros command makes it, with the process's peak resident
// memory; and, in the window, the time from a double-click on a detail row's amount in the preview
// to the drill-down screen with its grid filled.
// Usage: rastreio_bench [PASTA] [repeticoes]
//   PASTA: a program folder with TELV.INI, as gerademo makes it (read only here); without it a demo
//   year of one million lines is made in a temporary folder first.
#include "ExecucaoQuadro.h"
#include "GradeLancamentos.h"
#include "Mensagens.h"
#include "MedidasBench.h"
#include "ModuloRelatorio.h"
#include "PageView.h"
#include "PreviewDialog.h"
#include "ProgramFolder.h"
#include "RastreioQuadro.h"
#include "ReportSink.h"
#include "TFrmLancamentosValor.h"
#include "Tdm.h"

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

class SemMensagens : public Mensagens
{
public:
    void mostra(const QString &, const QString &, IconeMensagem) override {}
};

class Guarda : public rpt::ReportSink
{
public:
    void present(const rpt::Document &d) override { documento = d; }
    rpt::Document documento;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeticoes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const QTemporaryDir temporaria;
    SetProgramFolder(pastaDoAno(argc > 1 ? argv[1] : nullptr, temporaria));
    Tdm dm;
    const QDate fim(2020, 12, 31);
    const ParametrosExecucao parametros = ParametrosExecucao::para(fim, 1);

    mem::MemTable q1;
    SemTelaEspera espera;
    PedidoQuadro pedido{1, fim, 1, QString(), Instrucoes::Unificadas, true};
    const double quadro = segundos([&] { ExecutaQuadro(pedido, dm, {&q1}, espera); });
    std::printf("Quadro 1 computed in %.2f s (%d rows); peak resident %ld MB\n", quadro, q1.rowCount(), picoMegabytes());
    const int total = q1.locate(QStringLiteral("SEQ"), {50});
    for (const char *coluna : {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO"}) {
        std::vector<double> tempos;
        ResultadoRastreio r;
        for (int i = 0; i < repeticoes; ++i)
            tempos.push_back(segundos([&] {
                r = Rastreia(1, parametros, {{QStringLiteral("cdsQ1"), &q1}},
                             {QStringLiteral("cdsQ1"), total, total + 1, QString::fromLatin1(coluna)}, dm.cdsClasse,
                             dm.Conexao());
            }));
        std::printf("Revenue total %-12s: %d lines, total %.2f (figure %.2f), %.3f s median, %.3f s best "
                    "(target < 3 s); peak resident %ld MB (target < 300 MB)\n",
                    coluna, r.lancamentos.rowCount(), r.total, r.valor, mediana(tempos),
                    *std::min_element(tempos.begin(), tempos.end()), picoMegabytes());
    }

    // The window: the Quadro 1 preview, a double-click on a detail row's collected amount.
    std::unique_ptr<TdmRelatorioQuadro> modulo = CriaModuloRelatorio(1, dm);
    modulo->instrucoes = Instrucoes::Unificadas;
    SemMensagens mensagens;
    modulo->mensagens = &mensagens;
    Guarda guarda;
    modulo->imprime(QStringLiteral("01/01/2020"), QStringLiteral("31/12/2020"), QDate(2020, 1, 1), fim, espera, guarda);
    rpt::PreviewDialog previa(guarda.documento);
    previa.resize(1280, 800);
    previa.show();
    rpt::PageView *pagina = previa.pageView();
    pagina->setFocus();
    // The third line of amounts is the first detail row of the taxes.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(pagina, Qt::Key_Down);
    const rpt::TextItem *escolhido = pagina->chosenValue();
    if (!escolhido) {
        std::printf("unexpected: no amount to choose in the preview\n");
        return 1;
    }
    const QPoint ponto = pagina->valueRect(*escolhido).center();
    std::vector<double> tempos;
    int linhas = -1;
    for (int i = 0; i < repeticoes; ++i) {
        QElapsedTimer relogio;
        QTimer::singleShot(0, [&] {
            if (auto *tela = qobject_cast<TFrmLancamentosValor *>(QApplication::activeModalWidget())) {
                tela->grade()->tabela()->viewport()->repaint();
                tempos.push_back(double(relogio.nsecsElapsed()) / 1e9);
                linhas = tela->grade()->tabela()->model()->rowCount();
                tela->accept();
            }
        });
        relogio.start();
        QTest::mouseDClick(pagina, Qt::LeftButton, {}, ponto);
    }
    if (tempos.empty()) {
        std::printf("unexpected: the drill-down screen did not open\n");
        return 1;
    }
    std::printf("Preview double-click on %s to the filled grid (%d lines): %.3f s median, %.3f s best "
                "(target < 1 s)\n",
                qPrintable(escolhido->text), linhas, mediana(tempos), *std::min_element(tempos.begin(), tempos.end()));
    std::printf("Peak resident memory: %ld MB\n", picoMegabytes());
    return 0;
}
