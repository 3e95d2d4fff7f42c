/*
 * Runs the journal checks up to an end date, fills a table with one row per check and shows the
 * lines of the selected check in the grid below it. calcula turns the date into m_criticas,
 * mostraCriticas copies that into TabelaCriticas, and a change of row leads to listaCritica, which
 * queries again with the m_parametros of the same run. Table rows and m_criticas rows share their
 * index, so the two must be refilled together. When a run fails, the table and the grid are both
 * emptied before the error is shown.
 */
#include "TFrmCriticasDiario.h"

#include "ColunaGrade.h"
#include "ConfiguracaoBaseDados.h"
#include "FormatoConsulta.h"
#include "GradeLancamentos.h"
#include "Mensagens.h"
#include "MostraErro.h"
#include "TEvDateEdit.h"
#include "TelaEspera.h"
#include "Tdm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

namespace {

// The last enumerator is the column count, so a new column goes before it and needs its header
// label at the same position.
enum ColunaTabela { ColDescricao, ColLinhas, ColDebito, ColCredito, kColunasTabela };

// The flags leave out Qt::ItemIsEditable, which keeps the cells read-only. The item has no owner
// until setItem gives it to the table.
QTableWidgetItem *item(const QString &texto, Qt::Alignment alinhamento = Qt::AlignRight | Qt::AlignVCenter)
{
    auto *i = new QTableWidgetItem(texto);
    i->setTextAlignment(alinhamento);
    i->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return i;
}

} // namespace

TFrmCriticasDiario::TFrmCriticasDiario(Tdm &principal, FabricaTelaEspera &espera, Mensagens &mensagens,
                                       QWidget *parent)
    : PainelModulo(QStringLiteral("FrmCriticasDiario"), QStringLiteral("Críticas do Diário"),
                   QStringLiteral("Críticas do Diário - Lançamentos que os quadros deixam de fora ou sem nome"), parent),
      m_principal(principal), m_espera(espera), m_mensagens(mensagens)
{
    auto *filtro = new QHBoxLayout;
    filtro->setContentsMargins(8, 0, 8, 0);
    auto *rotulo = new QLabel(QStringLiteral("Data fi&nal:"));
    evDataFim = new TEvDateEdit;
    evDataFim->setObjectName(QStringLiteral("evDataFim"));
    evDataFim->setFixedWidth(110);
    rotulo->setBuddy(evDataFim);
    BtnAtualizar = botao(QStringLiteral("BtnAtualizar"), QStringLiteral("&Atualizar"));
    connect(BtnAtualizar, &QPushButton::clicked, this, &TFrmCriticasDiario::calcula);
    filtro->addWidget(rotulo);
    filtro->addWidget(evDataFim);
    filtro->addWidget(BtnAtualizar);
    filtro->addStretch(1);
    filtro->addWidget(botaoFechar());
    coluna()->addLayout(filtro);

    TabelaCriticas = new QTableWidget(0, kColunasTabela);
    TabelaCriticas->setObjectName(QStringLiteral("TabelaCriticas"));
    TabelaCriticas->setHorizontalHeaderLabels(
        {QStringLiteral("Crítica"), QStringLiteral("Linhas"), QStringLiteral("Débito"), QStringLiteral("Crédito")});
    TabelaCriticas->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabelaCriticas->setSelectionMode(QAbstractItemView::SingleSelection);
    TabelaCriticas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabelaCriticas->setTabKeyNavigation(false);
    TabelaCriticas->verticalHeader()->hide();
    TabelaCriticas->horizontalHeader()->setSectionResizeMode(ColDescricao, QHeaderView::Stretch);
    for (int c = ColLinhas; c < kColunasTabela; ++c)
        TabelaCriticas->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // The signal also fires when the current cell moves sideways within a row. Comparing the rows
    // keeps such a move from reading the same lines from the database again.
    connect(TabelaCriticas, &QTableWidget::currentCellChanged, this,
            [this](int linha, int, int anterior, int) {
                if (linha != anterior)
                    listaCritica(linha);
            });

    Grade = new GradeLancamentos(mensagens, espera);
    Grade->setObjectName(QStringLiteral("GradeLancamentos"));
    m_divisao = new QSplitter(Qt::Vertical);
    m_divisao->setContentsMargins(8, 0, 8, 0);
    m_divisao->addWidget(TabelaCriticas);
    m_divisao->addWidget(Grade);
    // Extra height goes to the grid when the panel grows, while the table of checks keeps its own.
    m_divisao->setStretchFactor(0, 0);
    m_divisao->setStretchFactor(1, 1);
    coluna()->addWidget(m_divisao, 1);

    setTabOrder(evDataFim, BtnAtualizar);
    setTabOrder(BtnAtualizar, TabelaCriticas);
    setTabOrder(TabelaCriticas, Grade->tabela());
}

TFrmCriticasDiario::~TFrmCriticasDiario() = default;

void TFrmCriticasDiario::aoAbrir()
{
    // If the year cannot be read, the date is not set. The test that follows then keeps calcula
    // from adding its missing-date warning to the error already shown.
    ExecutaProtegido(this, [this] { evDataFim->setDateValue(QDate(ExercicioConfigurado(), 12, 31)); });
    if (!evDataFim->DateEmpty())
        calcula();
}

void TFrmCriticasDiario::calcula()
{
    if (evDataFim->DateEmpty()) {
        m_mensagens.mostra(QStringLiteral("Atenção"), QStringLiteral("Informe a data final."), IconeMensagem::Aviso);
        evDataFim->setFocus();
        return;
    }
    Grade->limpa();
    ExecutaProtegido(this, [this] {
        try {
            // Built inside the try, so a failure to read the year also clears the old figures.
            const CriticasDiario::Parametros parametros{evDataFim->DateValue(), ExercicioConfigurado()};
            // The operation fills a copy. m_criticas and m_parametros are replaced together only
            // after it succeeds, so a later listing uses the date behind the counts on screen,
            // even if evDataFim has been edited since.
            mem::MemTable criticas = m_criticas;
            m_espera.executa([&](FabricaTelaEspera &espera) {
                const std::unique_ptr<TelaEspera> tela = espera.abre();
                CriticasDiario::Calcula(m_principal.Conexao(), parametros, criticas, espera.andamento());
            });
            m_criticas = std::move(criticas);
            m_parametros = parametros;
        } catch (...) {
            m_criticas.clear(); // no figures of a run that did not finish
            mostraCriticas();
            throw;
        }
        mostraCriticas();
    });
}

void TFrmCriticasDiario::mostraCriticas()
{
    // Signals stay blocked until the method returns. Otherwise a change of current cell during the
    // refill could call listaCritica while the rows are only half filled.
    const QSignalBlocker bloqueio(TabelaCriticas);
    TabelaCriticas->clearContents();
    TabelaCriticas->setRowCount(m_criticas.rowCount());
    QFont negrito = TabelaCriticas->font();
    negrito.setBold(true);
    for (int r = 0; r < m_criticas.rowCount(); ++r) {
        const qint64 linhas = m_criticas.value(r, CriticasDiario::LINHAS).toLongLong();
        TabelaCriticas->setItem(r, ColDescricao,
                                item(m_criticas.value(r, CriticasDiario::DESCRICAO).toString(),
                                     Qt::AlignLeft | Qt::AlignVCenter));
        QTableWidgetItem *contagem = item(linhas == 0 ? QStringLiteral("✔") : QString::number(linhas));
        contagem->setForeground(linhas == 0 ? QColor(0, 128, 0) : QColor(200, 0, 0));
        contagem->setFont(negrito);
        // The tick has no words of its own, so the tooltip explains it; a row with a count gets an
        // empty one.
        contagem->setToolTip(linhas == 0 ? QStringLiteral("Nenhum lançamento") : QString());
        TabelaCriticas->setItem(r, ColLinhas, contagem);
        TabelaCriticas->setItem(r, ColDebito, item(FormatoConsulta::valor(Dinheiro::deValor(m_criticas.value(r, CriticasDiario::DEBITO)))));
        TabelaCriticas->setItem(r, ColCredito,
                                item(FormatoConsulta::valor(Dinheiro::deValor(m_criticas.value(r, CriticasDiario::CREDITO)))));
    }
    // With no current row, a click on any check counts as a row change, the first row included,
    // and so triggers its listing.
    TabelaCriticas->setCurrentCell(-1, -1);
    Grade->limpa();
    // Every check in sight at once; the lines take the rest.
    int altura = TabelaCriticas->horizontalHeader()->sizeHint().height() + 2 * TabelaCriticas->frameWidth();
    for (int r = 0; r < TabelaCriticas->rowCount(); ++r)
        altura += TabelaCriticas->rowHeight(r);
    // The grid is offered what the table leaves. In a splitter 600 pixels high, a table needing
    // 180 leaves 420; at a height of 150, qMax gives 0 instead of -30.
    m_divisao->setSizes({altura, qMax(0, m_divisao->height() - altura)});
}

void TFrmCriticasDiario::listaCritica(int linha)
{
    // Row -1 arrives when the table has no current cell. The upper bound matters because this is a
    // public slot and can be called with any number.
    if (linha < 0 || linha >= m_criticas.rowCount())
        return;
    ExecutaProtegido(this, [&] {
        try {
            const QString nome = m_criticas.value(linha, CriticasDiario::CRITICA).toString();
            // For a count of 0 this table gets its columns but no lines, so the grid is filled by
            // the same call in both cases and no wait screen opens.
            mem::MemTable linhas;
            // The table already counted this check: with no line, there is nothing to read.
            if (m_criticas.value(linha, CriticasDiario::LINHAS).toLongLong() == 0)
                LinhasDiario::DefineColunas(linhas);
            else
                m_espera.executa([&](FabricaTelaEspera &espera) {
                    const std::unique_ptr<TelaEspera> tela = espera.abre();
                    CriticasDiario::Lista(m_principal.Conexao(), nome, m_parametros, linhas, espera.andamento());
                });
            Grade->mostra(std::move(linhas), ColunasLancamentos(true),
                          m_criticas.value(linha, CriticasDiario::DESCRICAO).toString());
        } catch (...) {
            // Without this, the lines of the previous check would stay in the grid under the newly
            // selected row.
            Grade->limpa();
            throw;
        }
    });
}
