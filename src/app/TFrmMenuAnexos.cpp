/*
 * Fills a list from a fixed table and opens the screen that belongs to the chosen row. A mouse
 * click and the opening keys, caught by an event filter on the list, both end in ListView1Click,
 * which ticks the row and calls AbreQuadro with the number stored in it. The button and the link
 * of the bottom strip both end in abreLink, which recolours the link once the address was opened.
 * Both outward steps go through public callbacks, so a caller can replace them without touching
 * the widgets.
 */
#include "TFrmMenuAnexos.h"

#include "FabricaTelaEsperaJanela.h"
#include "MensagensJanela.h"
#include "PreviewSink.h"
#include "TFrmQuadro.h"
#include "Tdm.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrmMenuAnexos *FrmMenuAnexos = nullptr;

const QUrl TFrmMenuAnexos::kPlanilhaAudesp(
    QStringLiteral("https://www.tce.sp.gov.br/audesp/documentacao/planilhas/2020/Saude_2020.xls"));

namespace {

struct LinhaAnexo
{
    const char *numero;
    const char *quadro;
    const char *demonstrativo;
    int numeroQuadro;
};

// The texts are for display; numeroQuadro alone decides what opens. It must be a number
// DiferencasDaTela knows, since abreTelaQuadro dereferences what that returns. The numbers skip
// from 3 to 5, so a row's position cannot stand in for it.
const LinhaAnexo kLinhas[] = {
    {"01", "QUADRO 1", "RECEITAS DE IMPOSTOS", 1},
    {"02", "QUADRO 2", "RECEITAS VINCULADAS", 2},
    {"03", "QUADRO 3", "DESPESAS ORÇAMENTÁRIAS", 3},
    {"05", "QUADRO 5", "RESUMO DA APLICAÇÃO EM SAÚDE - RECURSOS PRÓPRIOS", 5},
};

// The row picture: a small sheet with ruled lines.
QIcon iconeLinha()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setPen(QColor(0, 100, 100));
    pintor.setBrush(Qt::white);
    // The outline reaches x 13 and y 14, inside the 16-pixel square; the ruled lines fall at y 4,
    // 7 and 10.
    pintor.drawRect(2, 1, 11, 13);
    for (int y = 4; y <= 11; y += 3)
        pintor.drawLine(4, y, 11, y);
    return QIcon(p);
}

// Blocks until the screen closes. The helpers are declared before the screen, so they are
// destroyed after it.
void abreTelaQuadro(int quadro, QWidget *pai)
{
    FabricaTelaEsperaJanela espera;
    MensagensJanela mensagens;
    // The preview hands its long work to this function, which runs it on executa's worker thread
    // behind the wait box. The work must therefore not touch widgets. Capturing espera by
    // reference holds because it is declared before preview.
    rpt::PreviewSink preview(pai, [&espera](const std::function<void()> &trabalho) {
        espera.executa([&trabalho](FabricaTelaEspera &) { trabalho(); });
    });
    TFrmQuadro tela(*DiferencasDaTela(quadro), *dm, {espera, mensagens, preview}, pai);
    tela.exec();
}

} // namespace

TFrmMenuAnexos::TFrmMenuAnexos(QWidget *parent)
    : QWidget(parent),
      AbreQuadro([this](int quadro) { abreTelaQuadro(quadro, this); }),
      AbreEndereco([](const QUrl &endereco) { return QDesktopServices::openUrl(endereco); })
{
    setObjectName(QStringLiteral("FrmMenuAnexos"));
    setWindowTitle(QStringLiteral("Relação de Quadros do Ensino"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    // The menu deletes itself when closed, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    FrmMenuAnexos = this;

    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    ListView1 = new QTreeWidget;
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(3);
    ListView1->setHeaderLabels({QStringLiteral("Nº"), QStringLiteral("QUADRO"), QStringLiteral("DEMONSTRATIVO")});
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setCursor(Qt::PointingHandCursor);
    ListView1->setFont(QFont(QStringLiteral("Bookman Old Style"), 9));
    ListView1->setStyleSheet(QStringLiteral("QTreeWidget { background: white; }"));
    ListView1->setIconSize(QSize(16, 16));
    ListView1->header()->setSectionsMovable(false);
    ListView1->header()->setStretchLastSection(false);
    const QIcon icone = iconeLinha();
    for (const LinhaAnexo &linha : kLinhas) {
        // Built with the list as parent, the item adds itself as the last row and belongs to the
        // list.
        auto *item = new QTreeWidgetItem(ListView1, {QString::fromUtf8(linha.numero), QString::fromUtf8(linha.quadro),
                                                     QString::fromUtf8(linha.demonstrativo)});
        item->setIcon(0, icone);
        item->setCheckState(0, Qt::Unchecked);
        // The tick records what was opened; the user does not set it by hand.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // Read back by ListView1Click, which so never has to parse the text of a column.
        item->setData(0, Qt::UserRole, linha.numeroQuadro);
    }
    // The tick and the picture share the first column with the number.
    ListView1->setColumnWidth(0, 60 + 40);
    ListView1->setColumnWidth(1, 90);
    ListView1->setColumnWidth(2, 520);
    // The selection stays visible when the list loses the focus.
    QPalette cores = ListView1->palette();
    cores.setColor(QPalette::Inactive, QPalette::Highlight, cores.color(QPalette::Active, QPalette::Highlight));
    cores.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   cores.color(QPalette::Active, QPalette::HighlightedText));
    ListView1->setPalette(cores);
    connect(ListView1, &QTreeWidget::clicked, this, [this] { ListView1Click(); });
    // The list has the focus and would handle the keys itself; the filter sees them first.
    ListView1->installEventFilter(this);
    coluna->addWidget(ListView1, 1);

    auto *faixa = new QWidget;
    faixa->setFixedHeight(48);
    auto *linha = new QHBoxLayout(faixa);
    linha->setContentsMargins(4, 3, 4, 3);
    spHelp = new QToolButton;
    spHelp->setObjectName(QStringLiteral("spHelp"));
    spHelp->setFixedSize(41, 41);
    spHelp->setAutoRaise(true);
    spHelp->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    spHelp->setIconSize(QSize(32, 32));
    spHelp->setToolTip(QStringLiteral("Planilha da AUDESP"));
    connect(spHelp, &QToolButton::clicked, this, [this] { spHelpClick(); });
    linha->addWidget(spHelp);
    RzURLLabel1 = new QLabel;
    RzURLLabel1->setObjectName(QStringLiteral("RzURLLabel1"));
    RzURLLabel1->setFont(QFont(QStringLiteral("Tahoma"), 9));
    RzURLLabel1->setCursor(Qt::PointingHandCursor);
    RzURLLabel1->setTextFormat(Qt::RichText);
    RzURLLabel1->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The label does not open addresses by itself; it emits this signal, which lets abreLink learn
    // whether the opening worked.
    connect(RzURLLabel1, &QLabel::linkActivated, this, [this] { abreLink(); });
    linha->addWidget(RzURLLabel1, 1);
    coluna->addWidget(faixa);
    pintaLink();
}

TFrmMenuAnexos::~TFrmMenuAnexos()
{
    // SpeedButton9Click builds a new menu before the old one is closed, so the global may already
    // point at the newer one, which the old one's end must not clear.
    if (FrmMenuAnexos == this)
        FrmMenuAnexos = nullptr;
}

void TFrmMenuAnexos::ListView1Click()
{
    // The current row can be unselected, as after a Ctrl+click that takes the selection off; such
    // a click opens nothing.
    QTreeWidgetItem *item = ListView1->currentItem();
    if (!item || !item->isSelected())
        return;
    // Ticked before the call, since the default AbreQuadro returns only when the screen has
    // closed.
    item->setCheckState(0, Qt::Checked);
    AbreQuadro(item->data(0, Qt::UserRole).toInt());
}

bool TFrmMenuAnexos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto != ListView1 || evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    // The numeric keypad's Enter arrives with KeypadModifier set, so that bit is masked out before
    // the comparison. Ctrl+Enter keeps its modifier and is left to the list.
    const bool abre = (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                      (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter || tecla->key() == Qt::Key_Space);
    QTreeWidgetItem *item = ListView1->currentItem();
    if (!abre || !item)
        return QWidget::eventFilter(objeto, evento);
    // The current row is the one the keyboard stands on, selected or not: it opens as if clicked.
    item->setSelected(true);
    ListView1Click();
    // The key stops here, so the list does not act on it a second time.
    return true;
}

void TFrmMenuAnexos::spHelpClick()
{
    abreLink();
}

void TFrmMenuAnexos::abreLink()
{
    // An address the system cannot open leaves the link unvisited, without a word.
    if (!AbreEndereco(kPlanilhaAudesp))
        return;
    // Nothing sets it back, so the link keeps its visited colour until the menu is destroyed.
    m_visitado = true;
    pintaLink();
}

void TFrmMenuAnexos::pintaLink()
{
    // The colour is part of the markup, so the whole text is set again. One arg call with both
    // values fills both places in a single pass: a "%2" inside the address would not be taken for
    // the colour's place.
    RzURLLabel1->setText(
        QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration: underline;\">"
                       "Clique aqui para fazer download da Planilha disponibilizada no site da AUDESP [Saúde 2020]</a>")
            .arg(kPlanilhaAudesp.toString(), m_visitado ? QStringLiteral("#800080") : QStringLiteral("#0000ff")));
}
