#include "TfrmAguardeVista.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

namespace {

const QColor kVerdeDinheiro(192, 220, 192);
const int kLargura = 400;
const int kAltura = 100;

} // namespace

TfrmAguardeVista::TfrmAguardeVista(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), lblCaption(new QLabel(this)),
      Lmens1(new QLabel(this)), Progress(new QProgressBar(this))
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
    lblCaption->setGeometry(0, 35, kLargura, lblCaption->sizeHint().height());

    Lmens1->setObjectName(QStringLiteral("Lmens1"));
    Lmens1->setText(QStringLiteral("..."));
    Lmens1->move(81, 56);
    Lmens1->adjustSize();

    Progress->setObjectName(QStringLiteral("Progress"));
    const int alturaBarra = 16;
    Progress->setGeometry(0, kAltura - alturaBarra, kLargura, alturaBarra);
    Progress->hide();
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
}

void TfrmAguardeVista::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_cursorDeEspera) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursorDeEspera = true;
    }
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
    if (m_cursorDeEspera) {
        QApplication::restoreOverrideCursor();
        m_cursorDeEspera = false;
    }
}
