/*
 * Builds the main window, a header and a side bar around an MDI area, and routes its buttons and
 * menu entries to the module's screens. The constructor creates the widgets; the texts that depend
 * on the database, the command line and the executable are filled in by FormShow at the first
 * show. Side bar buttons pass a new screen to abreFilho, which closes the active one and shows the
 * new one maximized, while the menu entries open theirs over the window. The status panels are
 * reached by index, so their order in criaBarraStatus binds FormShow and painelStatus.
 */
#include "TFrmPrincipalCorvalen.h"

#include "Inicializacao.h"
#include "FabricaTelaEsperaJanela.h"
#include "MensagensJanela.h"
#include "MostraErro.h"
#include "TFrmConsultaContas.h"
#include "TFrmCriticasDiario.h"
#include "TFrmIndiceSaude.h"
#include "TEvFocusColor.h"
#include "TFrmMenuAnexos.h"
#include "TfrmParamentros.h"
#include "Tdm.h"
#include "VersaoPrograma.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

const QString TFrmPrincipalCorvalen::kMarcadorLancamento = QStringLiteral("tl");

namespace {

// The side bar's style sheets repeat this colour as rgb(0,123,123) in their text; a change here
// has to be made there too.
const QColor kTeal(0, 123, 123);

QFont fonte(const QString &familia, int pontos, bool negrito = false)
{
    QFont f(familia, pontos);
    f.setBold(negrito);
    return f;
}

// The banner: the suite's colours and the module's name; any picture of this size serves.
QPixmap banner(const QSize &tamanho)
{
    QPixmap p(tamanho);
    QPainter pintor(&p);
    QLinearGradient g(0, 0, tamanho.width(), 0);
    // darker(130) divides the brightness by 1.3, so the gradient runs from about (0, 94, 94) at
    // the left edge to (0, 123, 123) at the right.
    g.setColorAt(0, kTeal.darker(130));
    g.setColorAt(1, kTeal);
    pintor.fillRect(p.rect(), g);
    pintor.setPen(Qt::white);
    pintor.setFont(fonte(QStringLiteral("Tahoma"), 18, true));
    pintor.drawText(p.rect().adjusted(16, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                    QStringLiteral("TELV  ·  Módulo Saúde"));
    return p;
}

// A button of the side bar's group: white text under its picture.
QToolButton *botaoGrupo(const QString &nome, const QString &texto, const QIcon &icone)
{
    // Created without a parent; the layout it is added to gives it one, and with it an owner.
    auto *botao = new QToolButton;
    botao->setObjectName(nome);
    botao->setText(texto);
    botao->setFixedSize(113, 88);
    botao->setAutoRaise(true);
    botao->setCursor(Qt::PointingHandCursor);
    botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    botao->setIcon(icone);
    botao->setIconSize(QSize(40, 40));
    botao->setFont(fonte(QStringLiteral("Tahoma"), 8, true));
    botao->setStyleSheet(QStringLiteral("QToolButton { color: white; background: transparent; border: none; }"
                                        "QToolButton:hover { background: rgba(255, 255, 255, 40); }"
                                        "QToolButton:pressed { background: rgba(0, 0, 0, 40); }"));
    return botao;
}

} // namespace

TFrmPrincipalCorvalen::TFrmPrincipalCorvalen(const QStringList &argumentos, QWidget *parent)
    : QMainWindow(parent), m_argumentos(argumentos)
{
    // Provisional: FormShow replaces it with the dated title, and tituloComData falls back to this
    // same text when the executable is not found.
    setWindowTitle(QStringLiteral("Módulo de Saúde - {PCASP}"));
    setFont(fonte(QStringLiteral("MS Sans Serif"), 8));
    resize(908, 536);

    auto *central = new QWidget(this);
    auto *coluna = new QVBoxLayout(central);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(criaCabecalho());
    auto *corpo = new QHBoxLayout;
    corpo->setSpacing(0);
    corpo->addWidget(criaBarraLateral());
    m_mdi = new QMdiArea(central);
    corpo->addWidget(m_mdi, 1);
    // The stretch of 1 gives all spare height to the side bar and the MDI area; the header keeps
    // its fixed 70 pixels.
    coluna->addLayout(corpo, 1);
    setCentralWidget(central);
    criaMenu();
    criaBarraStatus();

    auto *EvFocusColor1 = new TEvFocusColor(this);
    EvFocusColor1->setObjectName(QStringLiteral("EvFocusColor1"));
    EvFocusColor1->setColor(QColor(192, 220, 192)); // money green
    EvFocusColor1->setChangeFont(false);
}

bool TFrmPrincipalCorvalen::LancamentoValido(const QStringList &argumentos)
{
    // The empty test comes first because first() needs an element. The comparison is exact: a
    // command line starting with "tl" passes, one starting with "TL" or without arguments does
    // not.
    return !argumentos.isEmpty() && argumentos.first() == kMarcadorLancamento;
}

QWidget *TFrmPrincipalCorvalen::criaCabecalho()
{
    auto *PBase = new QWidget;
    PBase->setObjectName(QStringLiteral("PBase"));
    PBase->setFixedHeight(70);
    // Without this the widget would not paint the palette's Window colour set below.
    PBase->setAutoFillBackground(true);
    QPalette paleta = PBase->palette();
    paleta.setColor(QPalette::Window, kTeal);
    PBase->setPalette(paleta);

    auto *linha = new QHBoxLayout(PBase);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    auto *Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(banner(QSize(420, 70)));
    linha->addWidget(Image1);
    linha->addStretch(1);
    // No picture is set here; the label keeps 74 pixels free beside the exit button.
    auto *Image2 = new QLabel;
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedWidth(74);
    linha->addWidget(Image2);

    auto *painelSaida = new QWidget;
    painelSaida->setFixedWidth(46);
    auto *layoutSaida = new QVBoxLayout(painelSaida);
    // The margins fit the button exactly: 1 + 43 + 2 is the panel's width of 46, and 5 + 60 + 5
    // the header's height of 70.
    layoutSaida->setContentsMargins(1, 5, 2, 5);
    auto *SpeedButton1 = new QToolButton;
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFixedSize(43, 60);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    SpeedButton1->setIconSize(QSize(32, 32));
    SpeedButton1->setToolTip(QStringLiteral("Sair"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TFrmPrincipalCorvalen::SpeedButton1Click);
    layoutSaida->addWidget(SpeedButton1);
    linha->addWidget(painelSaida);
    return PBase;
}

QWidget *TFrmPrincipalCorvalen::criaBarraLateral()
{
    auto *PMenu = new QWidget;
    PMenu->setObjectName(QStringLiteral("PMenu"));
    PMenu->setFixedWidth(127);
    // The selector goes by object name, which keeps the border and background off the child
    // widgets. Renaming the widget without changing the selector would drop the style; the same
    // holds for RzGroupBar1 below.
    PMenu->setStyleSheet(QStringLiteral("#PMenu { background: white; border-right: 1px solid rgb(0,123,123); }"));
    auto *coluna = new QVBoxLayout(PMenu);
    coluna->setContentsMargins(4, 4, 4, 4);
    coluna->setSpacing(0);

    auto *legenda = new QLabel(QStringLiteral("Saúde"));
    legenda->setFont(fonte(QStringLiteral("Tahoma"), 8, true));
    legenda->setStyleSheet(QStringLiteral("color: black; background: white; padding: 3px;"));
    coluna->addWidget(legenda);

    auto *grupo = new QWidget;
    grupo->setObjectName(QStringLiteral("RzGroupBar1"));
    // 297 pixels in all: three buttons of 88 and the two margins of 12 take 288, which leaves 9
    // for the gaps. A further button needs this height raised as well.
    grupo->setFixedHeight(113 + 2 * 92);
    grupo->setStyleSheet(QStringLiteral("#RzGroupBar1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                        "stop:0 rgb(0,150,150), stop:1 rgb(0,123,123)); }"));
    auto *layoutGrupo = new QVBoxLayout(grupo);
    layoutGrupo->setContentsMargins(1, 12, 1, 12);
    auto *SpeedButton9 = botaoGrupo(QStringLiteral("SpeedButton9"), QStringLiteral("&Demonstrativos"),
                                    style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    connect(SpeedButton9, &QToolButton::clicked, this, &TFrmPrincipalCorvalen::SpeedButton9Click);
    layoutGrupo->addWidget(SpeedButton9);
    auto *BtnIndiceSaude = botaoGrupo(QStringLiteral("BtnIndiceSaude"), QStringLiteral("Índice da\n&Saúde"),
                                      style()->standardIcon(QStyle::SP_FileDialogInfoView));
    connect(BtnIndiceSaude, &QToolButton::clicked, this, &TFrmPrincipalCorvalen::BtnIndiceSaudeClick);
    layoutGrupo->addWidget(BtnIndiceSaude);
    auto *BtnCriticasDiario = botaoGrupo(QStringLiteral("BtnCriticasDiario"), QStringLiteral("C&ríticas do\nDiário"),
                                         style()->standardIcon(QStyle::SP_MessageBoxWarning));
    connect(BtnCriticasDiario, &QToolButton::clicked, this, &TFrmPrincipalCorvalen::BtnCriticasDiarioClick);
    layoutGrupo->addWidget(BtnCriticasDiario);
    coluna->addWidget(grupo);
    coluna->addSpacing(37);
    // Takes up the height left over, so the group stays at the top.
    coluna->addStretch(1);
    return PMenu;
}

void TFrmPrincipalCorvalen::criaMenu()
{
    QMenu *configuracoes = menuBar()->addMenu(QStringLiteral("     &Configurações e Parâmetros    "));
    QAction *quadro2 = configuracoes->addAction(QStringLiteral("     Configuração para o Quadro 2    "));
    quadro2->setObjectName(QStringLiteral("ConfiguraoparaoQuadro21"));
    connect(quadro2, &QAction::triggered, this, &TFrmPrincipalCorvalen::ConfiguraoparaoQuadro21Click);
    // An action placed straight on the menu bar, without a menu under it: one click triggers it.
    QAction *consulta = menuBar()->addAction(QStringLiteral("  C&onsulta   "));
    consulta->setObjectName(QStringLiteral("ConsultaparaConferencia1"));
    connect(consulta, &QAction::triggered, this, &TFrmPrincipalCorvalen::ConsultaparaConferencia1Click);
}

void TFrmPrincipalCorvalen::criaBarraStatus()
{
    struct Painel
    {
        int largura;
        Qt::Alignment alinhamento;
        QString texto;
    };
    // The position in this table is the index used elsewhere: FormShow writes the client to 1, the
    // user to 2, replacing the text given here, and the version to 3. The first width equals the
    // side bar's 127. A width of 0 marks the panel that takes the rest of the bar.
    const Painel paineis[] = {{127, Qt::AlignCenter, QString()},
                              {300, Qt::AlignLeft | Qt::AlignVCenter, QString()},
                              {150, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TELV - Telvarium")},
                              {120, Qt::AlignCenter, QString()},
                              {0, Qt::AlignLeft | Qt::AlignVCenter, QString()}};
    statusBar()->setFixedHeight(23);
    statusBar()->setSizeGripEnabled(false);
    for (const Painel &p : paineis) {
        auto *rotulo = new QLabel(p.texto);
        rotulo->setAlignment(p.alinhamento);
        rotulo->setFrameShape(QFrame::StyledPanel);
        if (p.largura > 0)
            rotulo->setFixedWidth(p.largura);
        // Fixed panels get stretch 0 and the one of width 0 gets 1: the first four take 697 pixels
        // plus spacing, and the last grows with the window.
        statusBar()->addWidget(rotulo, p.largura > 0 ? 0 : 1);
        m_paineis << rotulo;
    }
}

QString TFrmPrincipalCorvalen::painelStatus(int painel) const
{
    // value() gives a null pointer for an index outside the list, so painelStatus(-1) or
    // painelStatus(5) returns an empty text instead of reading out of range.
    return m_paineis.value(painel) ? m_paineis[painel]->text() : QString();
}

QString TFrmPrincipalCorvalen::tituloComData(const QString &pastaPrograma, const QString &nomeExecutavel,
                                             const QString &versao)
{
    // The two parts are joined as they come, so pastaPrograma must end with its separator.
    const QFileInfo arquivo(pastaPrograma + nomeExecutavel);
    if (!arquivo.exists())
        return QStringLiteral("Módulo de Saúde - {PCASP}");
    const QDateTime quando = arquivo.lastModified();
    QString data = quando.date().toString(QStringLiteral("dd/MM/yyyy"));
    // A file time of exactly midnight is taken as a date without a time: the title then shows
    // "05/03/2020", where another file would give "05/03/2020 14:07:09".
    if (quando.time() != QTime(0, 0))
        data += QLatin1Char(' ') + quando.time().toString(QStringLiteral("HH:mm:ss"));
    return QStringLiteral("Módulo Saúde - {PCASP} - Atualizado dia ") + data + QStringLiteral(" - Versão : ") + versao;
}

// Qt sends a show event each time the window is shown again, not just at the start; the flag lets
// FormShow run once.
void TFrmPrincipalCorvalen::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_mostrada)
        return;
    // Set before the call, so a show event that arrives while FormShow has an error box open does
    // not start it again.
    m_mostrada = true;
    FormShow();
}

void TFrmPrincipalCorvalen::FormShow()
{
    setWindowTitle(tituloComData(ProgramFolder(), QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(),
                                 VersaoExe()));
    try {
        // Without a data module the panel stays empty. When reading the client throws, the error
        // is shown and the method stops: the title is already set, but the user and version panels
        // and VersaoPlanilha keep what they had.
        m_paineis[1]->setText(dm ? dm->cdsCliente().CLNT1 : QString());
    } catch (const std::exception &e) {
        MostraErro(e, this);
        return;
    }
    // The third argument, counted after the program name. When it is missing, value() gives an
    // empty text and the panel shows the caption alone.
    m_paineis[2]->setText(QStringLiteral("Usuário: ") + m_argumentos.value(2));
    m_paineis[3]->setText(QStringLiteral("Versão: ") + VersaoExe());
    VersaoPlanilha = kVersaoPlanilha;
}

void TFrmPrincipalCorvalen::SpeedButton9Click()
{
    // The new menu exists before abreFilho closes the old one. Its rows start unticked, so
    // pressing the button again loses the ticks of the menu it replaces.
    abreFilho(new TFrmMenuAnexos);
}

void TFrmPrincipalCorvalen::BtnIndiceSaudeClick()
{
    // dm is dereferenced without a test because Inicializa sets it before building this window and
    // clears it after the window is gone.
    abreFilho(new TFrmIndiceSaude(*dm, m_espera, m_mensagens));
}

void TFrmPrincipalCorvalen::BtnCriticasDiarioClick()
{
    abreFilho(new TFrmCriticasDiario(*dm, m_espera, m_mensagens));
}

// Takes ownership of filho, which must come from new: the MDI frame becomes its parent and
// destroys it along with itself.
void TFrmPrincipalCorvalen::abreFilho(QWidget *filho)
{
    // A child that was closed but not yet deleted is no longer visible and is passed over.
    if (QMdiSubWindow *ativa = m_mdi->activeSubWindow(); ativa && ativa->isVisible())
        ativa->close();
    // Drawing is frozen while the new child turns into a maximized MDI window.
    setUpdatesEnabled(false);
    // Without a frame the child has no title bar or close button of its own; it goes through
    // SpeedButton1 or when another child is opened.
    QMdiSubWindow *janela = m_mdi->addSubWindow(filho, Qt::FramelessWindowHint);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->showMaximized();
    // Has to follow every path that froze the drawing, or the window would stop repainting.
    setUpdatesEnabled(true);
}

void TFrmPrincipalCorvalen::ConfiguraoparaoQuadro21Click()
{
    TfrmParamentros tela(this);
    tela.exec();
}

void TFrmPrincipalCorvalen::ConsultaparaConferencia1Click()
{
    // Both objects die when this method returns, so AbreConsultaContas must be done with them by
    // then.
    FabricaTelaEsperaJanela espera;
    MensagensJanela mensagens;
    AbreConsultaContas(this, espera, mensagens);
}

// Works in two stages: with a child on screen the button closes just that child, and a further
// press, with none left, closes the main window.
void TFrmPrincipalCorvalen::SpeedButton1Click()
{
    QMdiSubWindow *ativa = m_mdi->activeSubWindow();
    if (ativa && ativa->isVisible()) {
        ativa->close();
        // close() deletes later, not at once, so the pointer still holds here. A second deletion
        // request does no harm, and this one removes the frame even when its child ignored the
        // close.
        ativa->deleteLater();
        return;
    }
    close();
}
