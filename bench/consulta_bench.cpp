// The conference query without filters on a one-million-line demo journal, as the screen runs it:
// the statement loaded into cdsConsulta behind the grid, the count and total, and the grid painted
// with its first rows; against the same statement fetched bare through the Firebird layer (rows
// decoded, nothing kept). Then scrolling: a page painted at random places of the whole result.
// And the process's peak resident memory.
// Usage: consulta_bench [PASTA] [repeticoes]
//   PASTA: a program folder with TELV.INI, as gerademo makes it; without it a demo year of one
//   million lines is made in a temporary folder first.
#include "CdsConsulta.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "FormatoConsulta.h"
#include "InstrucaoConsulta.h"
#include "MedidasBench.h"
#include "ColunaGrade.h"
#include "ModeloGrade.h"
#include "ProgramFolder.h"
#include "Tdm.h"

#include <QApplication>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

long long instrucaoNua(fb::Attachment &conexao, const QString &sql)
{
    long long linhas = 0;
    fb::Transaction tr(conexao);
    fb::Statement st(tr, sql);
    fb::Cursor c = st.open();
    while (c.next())
        ++linhas;
    tr.commit();
    return linhas;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeticoes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    const QTemporaryDir temporaria;
    SetProgramFolder(pastaDoAno(argc > 1 ? argv[1] : nullptr, temporaria));
    Tdm dm;
    const QString sql = InstrucaoConsulta::MontaInstrucao({});

    ModeloGrade modelo;
    QTableView grade;
    grade.setModel(&modelo);
    grade.verticalHeader()->hide();
    grade.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grade.verticalHeader()->setDefaultSectionSize(grade.fontMetrics().height() + 4);
    grade.resize(1000, 500);
    grade.show();
    QApplication::processEvents();
    std::printf("Resident before the first query: %ld MB\n", picoMegabytes());

    long long nuas = instrucaoNua(dm.Conexao(), sql); // warm-up: pages cached for both
    std::vector<double> tempoNu, tempoGrade;
    QString contagem, total;
    const auto mede = [&](bool grade_) {
        if (!grade_) {
            tempoNu.push_back(segundos([&] { nuas = instrucaoNua(dm.Conexao(), sql); }));
            return;
        }
        tempoGrade.push_back(segundos([&] {
            // As the screen does: the grid emptied, the result read, then shown.
            modelo.limpa();
            mem::MemTable cds;
            CdsConsulta::DefineColunas(cds);
            CdsConsulta::Carrega(dm.Conexao(), sql, cds);
            modelo.mostra(std::move(cds), ColunasConsulta());
            contagem = QString::number(modelo.rowCount());
            total = FormatoConsulta::moeda(CdsConsulta::Total(modelo.linhas()));
            grade.viewport()->repaint(); // the first rows on the screen
        }));
    };
    // Alternating which runs first, so that a busy machine weighs on both alike.
    for (int i = 0; i < repeticoes; ++i) {
        mede(i % 2 == 0);
        mede(i % 2 != 0);
    }
    const double g = mediana(tempoGrade), n = mediana(tempoNu);
    const double gMin = *std::min_element(tempoGrade.begin(), tempoGrade.end());
    const double nMin = *std::min_element(tempoNu.begin(), tempoNu.end());
    std::printf("No filter: %lld groups, total %s\n", nuas, qPrintable(total));
    std::printf("Grid with its first rows and the count: %.3f s median, %.3f s best; bare statement fetched: "
                "%.3f s median, %.3f s best; ratio %.3f median, %.3f best (target <= 1.3)\n",
                g, gMin, n, nMin, g / n, gMin / nMin);
    if (contagem.toLongLong() != nuas)
        std::printf("unexpected: the grid holds %s rows\n", qPrintable(contagem));

    // Scrolling: jumps to random places and page steps, each painted at once.
    QScrollBar *barra = grade.verticalScrollBar();
    QRandomGenerator aleatorio(2020);
    std::vector<double> paginas;
    for (int i = 0; i < 200; ++i) {
        const int alvo = i % 2 ? barra->value() + barra->pageStep() : aleatorio.bounded(barra->maximum() + 1);
        paginas.push_back(segundos([&] {
            barra->setValue(std::min(alvo, barra->maximum()));
            grade.viewport()->repaint();
        }));
    }
    std::printf("Scrolling: a page painted in %.2f ms median, %.2f ms worst (200 jumps and page steps)\n",
                mediana(paginas) * 1e3, *std::max_element(paginas.begin(), paginas.end()) * 1e3);
    std::printf("Peak resident memory: %ld MB (target < 600 MB)\n", picoMegabytes());
    return 0;
}
