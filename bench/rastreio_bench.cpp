// The drill-down on a one-million-line demo journal: the trace of each amount of Quadro 1's revenue
// total and of Quadro 5's net health expense (the widest figures) as the quadros command makes it,
// as a multiple of one bare scan of the journal, with the process's peak resident memory; and, in
// the window, the time from a double-click on the revenue collected in the preview to the
// drill-down screen with its grid filled, ten times, and the resident memory that stays.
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
#include "RastreioDaPrevia.h"
#include "RastreioQuadro.h"
#include "ReportSink.h"
#include "TEnsinoQ5.h"
#include "TFrmLancamentosValor.h"
#include "Tdm.h"

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <map>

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

    SemTelaEspera espera;
    const double varredura = varreduraNua(dm.Conexao());
    std::printf("One bare scan of the journal: %.3f s\n", varredura);

    // The widest figures: Quadro 1's revenue total and Quadro 5's net health expense, each column.
    struct Figuras
    {
        int quadro;
        const char *titulo;
        const char *tabela;
        const char *chave; // the column and value that find the row
        QVariant valor;
        std::vector<const char *> colunas;
    };
    const std::vector<Figuras> figuras = {
        {1, "Revenue total", "cdsQ1", "SEQ", 50, {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO"}},
        {5, "Net health expense", "cdsQ5C", "TITULO", QString::fromUtf8(TEnsinoQ5::TituloDespesaLiquida),
         {"EMPENHADO", "LIQUIDADO", "PAGO"}},
    };
    double pior = 0;
    for (const Figuras &f : figuras) {
        const std::vector<QString> nomes = NomesTabelasQuadro(f.quadro);
        std::vector<mem::MemTable> tabelas(nomes.size());
        std::vector<mem::MemTable *> destinos;
        std::map<QString, const mem::MemTable *> porNome;
        for (size_t i = 0; i < nomes.size(); ++i) {
            destinos.push_back(&tabelas[i]);
            porNome[nomes[i]] = &tabelas[i];
        }
        const PedidoQuadro pedido{f.quadro, fim, 1, QString(), Instrucoes::Unificadas, true};
        QuadrosIntermediarios intermediarios;
        const double quadro =
            segundos([&] { ExecutaQuadro(pedido, dm, destinos, espera, nullptr, &intermediarios); });
        for (const auto &[nome, tabela] : intermediarios)
            porNome.emplace(nome, &tabela);
        std::printf("Quadro %d computed in %.2f s; peak resident %ld MB\n", f.quadro, quadro, picoMegabytes());
        const mem::MemTable &tabela = *porNome.at(QString::fromLatin1(f.tabela));
        const int linha = tabela.locate(QString::fromLatin1(f.chave), {f.valor});
        for (const char *coluna : f.colunas) {
            std::vector<double> tempos;
            ResultadoRastreio r;
            for (int i = 0; i < repeticoes; ++i)
                tempos.push_back(segundos([&] {
                    r = Rastreia(f.quadro, parametros, porNome,
                                 {QString::fromLatin1(f.tabela), linha, linha + 1, QString::fromLatin1(coluna)},
                                 dm.cdsClasse, dm.Conexao());
                }));
            const double t = mediana(tempos);
            pior = std::max(pior, t / varredura);
            std::printf("  %s %-12s: %7d lines, total %s (figure %s), %.3f s median = %.1f scans (target <= 8); "
                        "peak resident %ld MB (target < 250 MB)\n",
                        f.titulo, coluna, r.lancamentos.rowCount(), qPrintable(r.total.texto()),
                        qPrintable(r.valor.texto()), t, t / varredura, picoMegabytes());
        }
    }
    std::printf("Slowest trace: %.1f scans (target <= 8)\n", pior);

    // The window: the Quadro 1 preview, a double-click on the revenue total.
    std::unique_ptr<TdmRelatorioQuadro> modulo = CriaModuloRelatorio(1, dm);
    modulo->instrucoes = Instrucoes::Unificadas;
    SemMensagens mensagens;
    modulo->rastreio = RastreioDaPrevia(dm, mensagens, espera);
    Guarda guarda;
    modulo->imprime(QStringLiteral("01/01/2020"), QStringLiteral("31/12/2020"), QDate(2020, 1, 1), fim, espera, guarda);
    rpt::PreviewDialog previa(guarda.documento);
    previa.resize(1280, 800);
    previa.show();
    rpt::PageView *pagina = previa.pageView();
    pagina->setFocus();
    // The last amount of the last page: the revenue collected, the widest figure of Quadro 1.
    previa.showPage(int(previa.document().pages.size()) - 1);
    QTest::keyClick(pagina, Qt::Key_Left);
    const rpt::TextItem *escolhido = pagina->chosenValue();
    if (!escolhido) {
        std::printf("unexpected: no amount to choose in the preview\n");
        return 1;
    }
    const QPoint ponto = pagina->valueRect(*escolhido).center();
    // Ten traces opened and closed: what the window keeps of them.
    const long residenteAntes = residenteMegabytes();
    std::vector<double> tempos;
    int linhas = -1;
    for (int i = 0; i < 10; ++i) {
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
                "(target: as the command's trace)\n",
                qPrintable(escolhido->text), linhas, mediana(tempos), *std::min_element(tempos.begin(), tempos.end()));
    std::printf("Resident memory with the preview open: %ld MB; after ten traces opened and closed: %ld MB "
                "(target: within 100 MB)\n",
                residenteAntes, residenteMegabytes());
    std::printf("Peak resident memory: %ld MB\n", picoMegabytes());
    return 0;
}
