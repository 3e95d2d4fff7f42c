/*
 * Runs a modal search window: filter fields on top, a result grid, a total and a status line, with
 * export to CSV. A search turns the fields into a statement, loads the rows into a local table
 * under a waiting screen, and hands that table to the model when the load is done. mostraResultado
 * then brings the total, the count and the export button in line with the model. An event filter
 * on the fields makes Enter and the arrow keys move between them and completes the subfunction
 * range. Failures in searching and exporting end in mostraErro.
 */
#include "TFrmConsultaContas.h"

#include "MostraErro.h"

#include "CdsConsulta.h"
#include "ExportaGrade.h"
#include "FormatoConsulta.h"
#include "InstrucaoConsulta.h"
#include "Mensagens.h"
#include "ModeloGrade.h"
#include "SavePath.h"
#include "TEvDateEdit.h"
#include "TelaEspera.h"
#include "Tdm.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Shown before the first search and again after a failed one, when there is no count to give.
const QString kSemPesquisa = QStringLiteral(" Registros Encontrados");

// The grid's columns: the width in pixels of the original small screen font (0: the default
// width) and a typical value, so that neither the value nor the title is cut in a larger font.
struct LarguraColuna
{
    int pixels;
    const char *exemplo;
};
// One entry per grid column, in the grid's order, since criaGrade pairs them by index.
const LarguraColuna kLargurasColunas[CdsConsulta::kColunas] = {
    {63, "000000000"}, {68, "00/00/0000"}, {48, "00"}, {68, "000"},        {0, "000"},
    {59, "000"},       {0, "000"},         {72, "0.0.00.00.00"}, {208, ""}, {79, "-R$ 0.000.000,00"},
};

QLabel *rotulo(const QString &texto, bool faixa)
{
    auto *r = new QLabel(texto);
    // Blue marks the fields that only act in pairs.
    if (faixa) {
        QPalette p = r->palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        r->setPalette(p);
    }
    return r;
}

} // namespace

// The order matters: the model gets its columns first because criaGrade measures their titles, the
// layout must exist before both builders add to it, and the fields come before the grid because
// the tab order links to the export button.
TFrmConsultaContas::TFrmConsultaContas(fb::Attachment &conexao, FabricaTelaEspera &espera, Mensagens &mensagens,
                                       QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_espera(espera), m_mensagens(mensagens)
{
    setWindowTitle(QStringLiteral("Consulta Contas do Plano de Contas"));
    setModal(true);
    resize(1040, 600);
    m_modelo = new ModeloGrade(this);
    mem::MemTable vazia;
    CdsConsulta::DefineColunas(vazia);
    m_modelo->mostra(std::move(vazia), ColunasConsulta());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    criaFiltros();
    criaGrade();

    // Held as a replaceable function, so the path can come from somewhere other than the dialog.
    // An empty path means the user gave up.
    escolheArquivoExportacao = [this] {
        return rpt::askSavePath(this, QStringLiteral("Exportar consulta"), QStringLiteral("ConsultaContas"),
                                QStringLiteral(".csv"), QStringLiteral("Arquivos CSV (*.csv)"));
    };
    edConta->setFocus();
}

TFrmConsultaContas::~TFrmConsultaContas()
{
    // The base class hides the grid after the model is gone: the grid must not read it then.
    DBGrid1->setModel(nullptr);
}

void TFrmConsultaContas::criaFiltros()
{
    auto *painel = new QFrame(this);
    painel->setFrameShape(QFrame::StyledPanel);
    auto *grade = new QGridLayout(painel);
    grade->setContentsMargins(8, 6, 8, 8);
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(2);

    edConta = new QLineEdit;
    edCatec = new QLineEdit;
    evDtINI = new TEvDateEdit;
    EvDtFIM = new TEvDateEdit;
    edFuncao = new QLineEdit;
    edSub1 = new QLineEdit;
    edSub2 = new QLineEdit;
    edFon = new QLineEdit;
    edVinGrupo = new QLineEdit;
    edVinGodigo = new QLineEdit;
    for (TEvDateEdit *data : {evDtINI, EvDtFIM})
        data->setShowButton(true);

    struct Campo
    {
        QWidget *campo;
        const char *rotulo;
        bool faixa;
        int largura;
    };
    // The order here sets the position on screen, the tab order and the order in which Enter moves
    // through the fields.
    const Campo campos[] = {
        {edConta, "Conta (Balco)", false, 110},  {edCatec, "Categoria (Catec)", false, 110},
        {evDtINI, "Data", true, 104},            {EvDtFIM, "até", true, 104},
        {edFuncao, "Função", false, 50},         {edSub1, "SubFunção", true, 62},
        {edSub2, "até", true, 62},               {edFon, "FonGrupo", false, 62},
        {edVinGrupo, "VinGrupo", false, 62},     {edVinGodigo, "VinCódigo", false, 62},
    };
    int coluna = 0;
    for (const Campo &c : campos) {
        grade->addWidget(rotulo(QString::fromUtf8(c.rotulo), c.faixa), 0, coluna);
        c.campo->setFixedWidth(c.largura);
        grade->addWidget(c.campo, 1, coluna++);
        // Key presses and loss of focus in the fields reach the window through eventFilter.
        c.campo->installEventFilter(this);
        m_campos << c.campo;
    }

    BitBtn1 = new QPushButton(QStringLiteral("Pesquisa"));
    BtnExporta = new QPushButton(QStringLiteral("Exportar"));
    // Stays off until a search has succeeded.
    BtnExporta->setEnabled(false);
    grade->addWidget(BitBtn1, 1, coluna++);
    grade->addWidget(BtnExporta, 1, coluna++);
    // The ten fields take columns 0 to 9 and the buttons 10 and 11. Column 12 is empty and takes
    // the spare width, keeping the rest packed to the left.
    grade->setColumnStretch(coluna, 1);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmConsultaContas::BitBtn1Click);
    connect(BtnExporta, &QPushButton::clicked, this, &TFrmConsultaContas::BtnExportaClick);

    QWidget *anterior = m_campos.first();
    // Tab order is set in pairs, so each widget is linked to the one before it, starting from the
    // first field.
    for (QWidget *w : m_campos.mid(1) + QList<QWidget *>{BitBtn1, BtnExporta}) {
        setTabOrder(anterior, w);
        anterior = w;
    }
    layout()->addWidget(painel);
}

void TFrmConsultaContas::criaGrade()
{
    DBGrid1 = new QTableView(this);
    DBGrid1->setModel(m_modelo);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setWordWrap(false);
    // A year has a million rows: fixed row heights keep scrolling a matter of arithmetic.
    DBGrid1->verticalHeader()->hide();
    // With a fixed mode the view does not measure the contents of rows.
    DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 4);
    QHeaderView *titulos = DBGrid1->horizontalHeader();
    titulos->setHighlightSections(false);
    titulos->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const int margem = 12; // the cell's padding and grid line
    for (int c = 0; c < CdsConsulta::kColunas; ++c) {
        const LarguraColuna &l = kLargurasColunas[c];
        const int titulo = titulos->fontMetrics().horizontalAdvance(m_modelo->headerData(c, Qt::Horizontal).toString());
        const int exemplo = DBGrid1->fontMetrics().horizontalAdvance(QString::fromLatin1(l.exemplo));
        // The widest of three needs wins. With 63 pixels set, a title of 70 and an example of 60,
        // the column gets 70 + 12 = 82.
        DBGrid1->setColumnWidth(
            c, std::max({l.pixels > 0 ? l.pixels : titulos->defaultSectionSize(), titulo + margem, exemplo + margem}));
    }
    setTabOrder(BtnExporta, DBGrid1);
    layout()->addWidget(DBGrid1);

    auto *faixaTotal = new QFrame(this);
    auto *linhaTotal = new QHBoxLayout(faixaTotal);
    linhaTotal->setContentsMargins(8, 4, 8, 4);
    TOTAL = new QLabel;
    TOTAL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrito = TOTAL->font();
    negrito.setBold(true);
    TOTAL->setFont(negrito);
    QPalette p = TOTAL->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128)); // navy
    TOTAL->setPalette(p);
    linhaTotal->addStretch(1);
    linhaTotal->addWidget(TOTAL);
    layout()->addWidget(faixaTotal);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->showMessage(kSemPesquisa);
    layout()->addWidget(StatusBar1);
}

// Passes the texts on as typed. Checking them is left to MontaInstrucao, which reports a bad one
// with FiltroInvalido.
FiltrosConsulta TFrmConsultaContas::filtros() const
{
    FiltrosConsulta f;
    f.conta = edConta->text();
    f.catec = edCatec->text();
    f.dataInicio = evDtINI->DateValue();
    f.dataFim = EvDtFIM->DateValue();
    f.funcao = edFuncao->text();
    f.sub1 = edSub1->text();
    f.sub2 = edSub2->text();
    f.fongrupo = edFon->text();
    f.vingrupo = edVinGrupo->text();
    f.vincodigo = edVinGodigo->text();
    return f;
}

QWidget *TFrmConsultaContas::campoNumerico(CampoNumerico campo) const
{
    switch (campo) {
    case CampoNumerico::Funcao:
        return edFuncao;
    case CampoNumerico::Sub1:
        return edSub1;
    case CampoNumerico::Sub2:
        return edSub2;
    }
    // Reached only by a value outside the enumeration; it keeps the result from being undefined.
    return edFuncao;
}

void TFrmConsultaContas::BitBtn1Click()
{
    // Three levels of handling: a bad filter is answered on the spot, a failed load first puts the
    // window in its empty state, and the outer level shows what went wrong.
    try {
        QString instrucao;
        try {
            instrucao = InstrucaoConsulta::MontaInstrucao(filtros());
        } catch (const FiltroInvalido &e) {
            // The model has not been touched yet, so the previous result stays in the grid while
            // the user corrects the field.
            m_mensagens.mostra(QStringLiteral("Atenção"), e.mensagem(), IconeMensagem::Aviso);
            campoNumerico(e.campo())->setFocus();
            return;
        }
        try {
            // The grid shows nothing while the next result is read, off the window's thread.
            m_modelo->limpa();
            // The load fills this local table rather than the model, so the view does not see rows
            // arriving from another thread.
            mem::MemTable cds;
            CdsConsulta::DefineColunas(cds);
            m_espera.executa([&](FabricaTelaEspera &espera) {
                // Held for the length of the operation; the waiting screen closes when this goes
                // out of scope, also when the load throws.
                const std::unique_ptr<TelaEspera> tela = espera.abre();
                CdsConsulta::Carrega(m_conexao, instrucao, cds);
            });
            // Relies on the load having finished, since the operation works on locals by
            // reference.
            m_modelo->mostra(std::move(cds), ColunasConsulta());
        } catch (const std::exception &) {
            // The model was emptied above, so this clears the total and the count and turns export
            // off before the error goes on to the outer handler.
            mostraResultado(false);
            throw;
        }
        mostraResultado(true);
        DBGrid1->setFocus();
    } catch (const std::exception &e) {
        mostraErro(e);
    }
}

// Reads the total and the count from the model, so it must be called after the model has its final
// contents.
void TFrmConsultaContas::mostraResultado(bool carregado)
{
    TOTAL->setText(FormatoConsulta::moeda(CdsConsulta::Total(m_modelo->linhas())));
    StatusBar1->showMessage(carregado
                                ? QStringLiteral("  %1  Registros Encontrados...").arg(m_modelo->rowCount())
                                : kSemPesquisa);
    BtnExporta->setEnabled(carregado);
}

void TFrmConsultaContas::BtnExportaClick()
{
    try {
        const QString caminho = escolheArquivoExportacao();
        // Cancelling the choice of a file is not an error and shows nothing.
        if (caminho.isEmpty())
            return;
        m_espera.executa([&](FabricaTelaEspera &espera) {
            const std::unique_ptr<TelaEspera> tela = espera.abre();
            ExportaGradeCsv(*m_modelo, caminho, espera.andamento());
        });
        // The path goes in last, so a percent sign followed by a digit in a file name is not taken
        // for a placeholder.
        m_mensagens.mostra(QStringLiteral("Exportar"),
                           QStringLiteral("%1 registros gravados em %2.").arg(m_modelo->rowCount()).arg(caminho),
                           IconeMensagem::Informacao);
    } catch (const std::exception &e) {
        mostraErro(e);
    }
}

void TFrmConsultaContas::mostraErro(const std::exception &erro)
{
    MostraErro(erro, this);
}

bool TFrmConsultaContas::eventFilter(QObject *objeto, QEvent *evento)
{
    // The result decides whether the key is swallowed or goes on to the field.
    if (evento->type() == QEvent::KeyPress && m_campos.contains(qobject_cast<QWidget *>(objeto)))
        return edContaKeyDown(static_cast<QKeyEvent *>(evento));
    // Switching to another window or opening a popup also takes the focus, but the user has not
    // left the field then, so the range is not completed. Moving on with Enter does count, as it
    // takes the focus away.
    if (objeto == edSub1 && evento->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent *>(evento)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent *>(evento)->reason() != Qt::PopupFocusReason)
        edSub1Exit();
    return QDialog::eventFilter(objeto, evento);
}

void TFrmConsultaContas::keyPressEvent(QKeyEvent *tecla)
{
    const bool esc = tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier;
    const bool fechaJanela = tecla->modifiers() == Qt::ControlModifier &&
                             (tecla->key() == Qt::Key_W || tecla->key() == Qt::Key_F4);
    // Escape alone, Ctrl+W and Ctrl+F4 close the window; other keys keep the dialog's usual
    // handling.
    if (esc || fechaJanela) {
        reject();
        return;
    }
    QDialog::keyPressEvent(tecla);
}

bool TFrmConsultaContas::edContaKeyDown(QKeyEvent *tecla)
{
    // The keypad's Enter carries the keypad modifier, so that one is let through. With Shift, Ctrl
    // or Alt held the key is left to the field.
    if (tecla->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        // Follows the tab order set in criaFiltros, so from the last field it goes to the search
        // button.
        focusNextPrevChild(true);
        return true; // swallowed: no beep, no default button
    case Qt::Key_Up:
        focusNextPrevChild(false);
        return true;
    default:
        return false;
    }
}

void TFrmConsultaContas::edSub1Exit()
{
    // A single subfunction becomes a one-value range.
    if (edSub2->text().isEmpty())
        edSub2->setText(edSub1->text());
}

void AbreConsultaContas(QWidget *pai, FabricaTelaEspera &espera, Mensagens &mensagens)
{
    // Covers getting the connection and building the window as well, where the window's own
    // handlers cannot catch a failure yet.
    try {
        TFrmConsultaContas tela(dm->Conexao(), espera, mensagens, pai);
        tela.exec();
    } catch (const std::exception &e) {
        MostraErro(e, pai);
    }
}
