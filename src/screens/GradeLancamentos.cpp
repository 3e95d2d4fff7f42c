/*
 * Shows a table of journal lines in a read-only grid, with a summary and two export buttons under
 * it. mostra and limpa change the model and then refresh the summary, which also enables or
 * disables the buttons. Both exports go through exporta, which asks for the path, runs the given
 * writer behind the wait screen and reports the outcome. The title kept by mostra names the files
 * and heads the spreadsheet.
 */
#include "GradeLancamentos.h"

#include "SavePath.h"

#include "ExportaGrade.h"
#include "FormatoConsulta.h"
#include "Mensagens.h"
#include "TelaEspera.h"
#include "ModeloGrade.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Characters that Windows forbids in file names become spaces, and runs of spaces shrink to one:
// "Saldo 10/2024: Saúde" gives "Saldo 10 2024 Saúde". A title with nothing left falls back to a
// fixed name, so the suggestion is never just an extension.
QString nomeDeArquivo(QString titulo)
{
    titulo.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral(" "));
    titulo = titulo.simplified();
    return titulo.isEmpty() ? QStringLiteral("Lançamentos") : titulo;
}

} // namespace

GradeLancamentos::GradeLancamentos(Mensagens &mensagens, FabricaTelaEspera &espera, QWidget *parent)
    : QWidget(parent), m_mensagens(mensagens), m_espera(espera), m_modelo(new ModeloGrade(this))
{
    m_tabela = new QTableView;
    m_tabela->setModel(m_modelo);
    m_tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabela->setTabKeyNavigation(false); // Tab leaves the grid for the buttons
    m_tabela->setWordWrap(false);
    m_tabela->setAlternatingRowColors(true);
    // Fixed row heights keep scrolling through a million lines a matter of arithmetic.
    m_tabela->verticalHeader()->hide();
    m_tabela->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Text height plus 4 pixels, taken once from the grid's font; the row contents never change
    // it.
    m_tabela->verticalHeader()->setDefaultSectionSize(m_tabela->fontMetrics().height() + 4);
    m_tabela->horizontalHeader()->setHighlightSections(false);
    m_tabela->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_resumo = new QLabel;
    QFont negrito = m_resumo->font();
    negrito.setBold(true);
    m_resumo->setFont(negrito);
    m_csv = new QPushButton(QStringLiteral("Exportar CS&V"));
    m_planilha = new QPushButton(QStringLiteral("Exportar &planilha"));
    connect(m_csv, &QPushButton::clicked, this, &GradeLancamentos::exportaCsv);
    connect(m_planilha, &QPushButton::clicked, this, &GradeLancamentos::exportaPlanilha);

    auto *rodape = new QHBoxLayout;
    // The stretch of 1 gives the summary the spare width and keeps the buttons at the right edge.
    rodape->addWidget(m_resumo, 1);
    rodape->addWidget(m_csv);
    rodape->addWidget(m_planilha);
    // Installing the layout makes this widget the parent of the grid, label and buttons, which
    // were created without one, and so their owner.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabela, 1);
    layout->addLayout(rodape);
    // Tab order can only link widgets of the same window, so this must follow the layout that
    // gives them their common parent.
    setTabOrder(m_tabela, m_csv);
    setTabOrder(m_csv, m_planilha);
    // Focus given to this widget lands on the grid.
    setFocusProxy(m_tabela);

    // The suggestion arrives with its extension, but askSavePath takes the two apart:
    // "Lançamentos.csv" is passed as "Lançamentos" and ".csv". Only what follows the last dot
    // counts, so dots inside a title stay in the name. A caller may replace this function to
    // choose the path without a dialog.
    escolheArquivo = [this](const QString &sugestao, const QString &filtro) {
        const QString sufixo = QFileInfo(sugestao).suffix();
        const QString extensao = sufixo.isEmpty() ? QString() : QLatin1Char('.') + sufixo;
        return rpt::askSavePath(this, QStringLiteral("Exportar lançamentos"), sugestao.chopped(extensao.size()),
                                extensao, filtro);
    };
    // With no rows yet, this shows a count of zero and starts with both export buttons disabled.
    atualizaResumo();
}

// The model takes the rows first, because the widths and the summary are worked out from it. If it
// throws, the title, widths and summary are still those from before.
void GradeLancamentos::mostra(mem::MemTable linhas, std::vector<ColunaGrade> colunas, const QString &titulo)
{
    m_modelo->mostra(std::move(linhas), std::move(colunas));
    m_titulo = titulo;
    ajustaLarguras();
    atualizaResumo();
    // Selecting the first row gives the keyboard a place to start; an empty grid has none.
    if (m_modelo->rowCount() > 0)
        m_tabela->selectRow(0);
}

void GradeLancamentos::limpa()
{
    m_modelo->limpa();
    atualizaResumo();
}

// Builds the line under the grid, such as "217.301 lançamentos" followed by one "title: total" for
// each summed column. The spreadsheet export reuses this text as a heading, so a change here shows
// there too.
void GradeLancamentos::atualizaResumo()
{
    const int n = m_modelo->rowCount();
    QStringList partes{n == 1 ? QStringLiteral("1 lançamento") : QStringLiteral("%1 lançamentos").arg(FormatoConsulta::quantidade(n))};
    const auto &colunas = m_modelo->colunas();
    for (size_t c = 0; c < colunas.size(); ++c)
        if (colunas[c].somada)
            partes << QStringLiteral("%1: %2").arg(colunas[c].titulo, FormatoConsulta::valor(m_modelo->total(int(c))));
    m_resumo->setText(partes.join(QStringLiteral("    ")));
    // Without rows there is nothing to export.
    m_csv->setEnabled(n > 0);
    m_planilha->setEnabled(n > 0);
}

void GradeLancamentos::ajustaLarguras()
{
    // By the caption and a typical value, so that neither is cut; of the rows only the first few
    // texts are measured (a million of them would take seconds), up to a third of the grid.
    const QFontMetrics titulos = m_tabela->horizontalHeader()->fontMetrics();
    const QFontMetrics celulas = m_tabela->fontMetrics();
    const int margem = 16;
    const auto &colunas = m_modelo->colunas();
    for (size_t c = 0; c < colunas.size(); ++c) {
        // Digits stand in for a typical value of each format; text columns start from ten digits
        // and may grow with their contents below.
        QString exemplo = QStringLiteral("0000000000");
        if (DeValor(colunas[c].formato))
            exemplo = QStringLiteral("-0.000.000,00");
        else if (colunas[c].formato == FormatoColuna::Data)
            exemplo = QStringLiteral("00/00/0000 00:00:00");
        else if (colunas[c].formato == FormatoColuna::Inteiro)
            exemplo = QStringLiteral("000000");
        // The caption is measured in the header's font and the sample in the grid's, as the two
        // may differ.
        int largura = std::max(titulos.horizontalAdvance(colunas[c].titulo), celulas.horizontalAdvance(exemplo));
        // Only text columns look at real rows, at most 50. The cap is a third of the width, taken
        // as at least 900: a widget 1200 pixels wide allows 400, and one 600 wide allows 300. It
        // limits the cell texts only, so a longer caption still fits.
        if (colunas[c].formato == FormatoColuna::Texto)
            for (int r = 0; r < std::min(m_modelo->rowCount(), 50); ++r)
                largura = std::max(largura, std::min(celulas.horizontalAdvance(m_modelo->texto(r, int(c))),
                                                      std::max(width(), 900) / 3));
        m_tabela->setColumnWidth(int(c), largura + margem);
    }
}

void GradeLancamentos::exportaCsv()
{
    exporta(QStringLiteral(".csv"), QStringLiteral("Arquivos CSV (*.csv)"),
            [this](const QString &caminho, proc::Andamento *andamento) {
                ExportaGradeCsv(*m_modelo, caminho, andamento);
            });
}

void GradeLancamentos::exportaPlanilha()
{
    // The heading lines, title and summary, are copied into the writer when it is created, before
    // the dialog opens.
    exporta(QStringLiteral(".xlsx"), QStringLiteral("Planilhas (*.xlsx)"),
            [this, cabecalho = QStringList{m_titulo, m_resumo->text()}](const QString &caminho,
                                                                          proc::Andamento *andamento) {
                ExportaGradeXlsx(*m_modelo, QStringLiteral("Lançamentos"), cabecalho, caminho, andamento);
            });
}

// Path, writing and confirmation follow in that order, so the confirmation appears only once the
// writer has returned. The cancel handler stands before the general one, which keeps a cancel from
// being shown as an error. No std::exception leaves this function from the dialog or the writer.
void GradeLancamentos::exporta(const QString &extensao, const QString &filtro,
                               const std::function<void(const QString &, proc::Andamento *)> &grava)
{
    try {
        const QString caminho = escolheArquivo(nomeDeArquivo(m_titulo) + extensao, filtro);
        // An empty path means the user gave up, and the export ends without a message.
        if (caminho.isEmpty())
            return;
        // The grid is only read meanwhile: the wait screen takes every input.
        m_espera.executa([&](FabricaTelaEspera &espera) { grava(caminho, espera.andamento()); });
        m_mensagens.mostra(QStringLiteral("Exportar"),
                           QStringLiteral("%1 lançamentos gravados em %2.")
                               .arg(FormatoConsulta::quantidade(m_modelo->rowCount()), caminho),
                           IconeMensagem::Informacao);
    } catch (const proc::OperacaoCancelada &) {
        // Asked for: the file stays as it was, and there is nothing to say.
    } catch (const std::exception &e) {
        // The exception text is read as UTF-8, the encoding ArquivoCsv gives its messages through
        // toStdString, so accents survive.
        m_mensagens.mostra(kTituloAplicacao, QString::fromUtf8(e.what()), IconeMensagem::Erro);
    }
}
