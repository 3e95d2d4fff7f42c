/*
 * Paints a borderless wait box and, when given an operation, polls it and offers to cancel it.
 * acompanha keeps the operation's address and starts a 100 ms timer whose ticks run atualiza,
 * which turns the operation's state into text and bar position. The button and Escape both end in
 * cancela, which asks the operation to stop and leaves the box open. The wait cursor is pushed on
 * show and popped on hide or destruction, with one flag keeping the two balanced. acompanha has to
 * come before mostra for the box to be activated and so receive Escape.
 */
#include "TfrmAguardeVista.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace {

const QColor kVerdeDinheiro(192, 220, 192);
const int kLargura = 400;
const int kAltura = 100;

} // namespace

TfrmAguardeVista::TfrmAguardeVista(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), lblCaption(new QLabel(this)),
      Lmens1(new QLabel(this)), Progress(new QProgressBar(this)), btnCancelar(new QPushButton(this))
{
    setFixedSize(kLargura, kAltura);
    QPalette cores = palette();
    cores.setColor(QPalette::Window, kVerdeDinheiro);
    cores.setColor(QPalette::WindowText, Qt::black);
    setPalette(cores);
    setAutoFillBackground(true);

    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setText(QStringLiteral("Aguarde..."));
    lblCaption->setFont(QFont(QStringLiteral("Tahoma"), 12, QFont::Bold));
    lblCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The height comes from the size hint, so text and font must already be set.
    lblCaption->setGeometry(0, 35, kLargura, lblCaption->sizeHint().height());

    Lmens1->setObjectName(QStringLiteral("Lmens1"));
    Lmens1->setText(QStringLiteral("..."));
    Lmens1->move(81, 56);
    Lmens1->adjustSize();

    Progress->setObjectName(QStringLiteral("Progress"));
    const int alturaBarra = 16;
    Progress->setGeometry(0, kAltura - alturaBarra, kLargura, alturaBarra);
    Progress->hide();

    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setText(QStringLiteral("Cancelar"));
    btnCancelar->setToolTip(QStringLiteral("Cancelar a operação (Esc)"));
    btnCancelar->setGeometry(kLargura - 88, 6, 82, 26);
    btnCancelar->hide();
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmAguardeVista::cancela);
    // Ticks arrive while this thread processes events; an operation that blocks it leaves the box
    // unchanged meanwhile.
    m_relogio.setInterval(100);
    connect(&m_relogio, &QTimer::timeout, this, &TfrmAguardeVista::atualiza);
}

void TfrmAguardeVista::acompanha(proc::Andamento &andamento)
{
    m_andamento = &andamento;
    btnCancelar->show();
    btnCancelar->setFocus();
    atualiza();
    m_relogio.start();
}

void TfrmAguardeVista::atualiza()
{
    if (!m_andamento)
        return;
    // Once cancelled, the state is no longer read, so later progress cannot overwrite this text.
    if (m_andamento->cancelado()) {
        Lmens1->setText(QStringLiteral("Cancelando..."));
        Lmens1->adjustSize();
        return;
    }
    // One local copy serves the whole tick, so the text and the bar describe the same step.
    const proc::Andamento::Estado estado = m_andamento->estado();
    // Zero passos means an uncounted operation, shown by its text alone. With "Lendo", step 2 and
    // 5 steps the label reads "Lendo — passo 2 de 5".
    const QString texto = estado.passos > 0 ? QStringLiteral("%1 — passo %2 de %3")
                                                  .arg(estado.texto).arg(estado.passo).arg(estado.passos)
                                            : estado.texto;
    // The room is 400 - 81 - 8 = 311 pixels; longer text is cut with an ellipsis and stays whole
    // in the tooltip.
    Lmens1->setText(Lmens1->fontMetrics().elidedText(texto.isEmpty() ? QStringLiteral("...") : texto,
                                                     Qt::ElideRight, kLargura - Lmens1->x() - 8));
    Lmens1->adjustSize();
    Lmens1->setToolTip(texto);
    Progress->setVisible(estado.passos > 0);
    if (estado.passos > 0) {
        Progress->setRange(0, estado.passos);
        // The bar counts finished steps: step 2 of 5 stands at 1, and step 0 is held at 0 instead
        // of going negative.
        Progress->setValue(std::max(0, estado.passo - 1));
    }
}

void TfrmAguardeVista::cancela()
{
    // Escape still gets here after the button is disabled, so a repeated request has to be
    // dropped.
    if (!m_andamento || m_andamento->cancelado())
        return;
    m_andamento->cancela();
    btnCancelar->setEnabled(false);
    atualiza();
}

void TfrmAguardeVista::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_andamento) {
        cancela();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

TfrmAguardeVista::~TfrmAguardeVista()
{
    // QWidget's destructor hides the box but no longer reaches our hideEvent.
    restauraCursor();
}

void TfrmAguardeVista::mostra()
{
    if (const QScreen *tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    show();
    if (m_andamento)
        activateWindow(); // Esc is read from the keyboard's focus
}

void TfrmAguardeVista::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Override cursors form a stack. The flag lets repeated show events push one entry, matching
    // the single pop in restauraCursor.
    if (!m_cursorDeEspera) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursorDeEspera = true;
    }
    // This also hides a bar that acompanha has just shown; the next tick brings it back if steps
    // are counted.
    Progress->hide();
}

void TfrmAguardeVista::closeEvent(QCloseEvent *event)
{
    // The box goes with its operation, never at the user's request.
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void TfrmAguardeVista::hideEvent(QHideEvent *event)
{
    restauraCursor();
    QWidget::hideEvent(event);
}

void TfrmAguardeVista::restauraCursor()
{
    // Without the flag, destruction after a hide would pop a second time and remove a cursor set
    // by other code.
    if (m_cursorDeEspera) {
        QApplication::restoreOverrideCursor();
        m_cursorDeEspera = false;
    }
}
