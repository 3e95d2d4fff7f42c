/*
 * Runs one reusable calendar dialog as a nested modal loop on behalf of a date field. Mostra
 * places it, stores the field in FDono and its date in FAtiva, and blocks in exec until accept or
 * reject. Keys, grid clicks and month arrows change FAtiva and redraw from it; escolhe is the one
 * path that writes it back to the field. FDono is a guarded pointer and is tested before use,
 * since the field can be destroyed while the loop runs.
 */
#include "TFrmDateEdCal.h"

#include "GradeCalendario.h"
#include "MesCalendario.h"
#include "NomesData.h"
#include "Relogio.h"
#include "SetasMes.h"
#include "TEvDateEdit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int kLargura = 179;
constexpr int kAltura = 131;
constexpr int kAlturaCabecalho = 16;
const QColor kCabecalhoAtivo(43, 68, 83);
const QColor kTextoCabecalhoAtivo(Qt::white);
const QColor kCabecalhoInativo(191, 205, 219);
const QColor kTextoCabecalhoInativo(Qt::black);

QPointer<TFrmDateEdCal> instancia;

// Runs as the application object goes down, because a widget must not outlive it. If the window is
// already gone the guarded pointer is null and the delete does nothing.
void destroiInstancia()
{
    delete instancia.data();
}

QPixmap desenhoFechar(const QColor &cor)
{
    QPixmap x(7, 7);
    x.fill(Qt::transparent);
    QPainter p(&x);
    p.setPen(QPen(cor, 1.5));
    p.setRenderHint(QPainter::Antialiasing);
    p.drawLine(QPointF(0.5, 0.5), QPointF(6.5, 6.5));
    p.drawLine(QPointF(6.5, 0.5), QPointF(0.5, 6.5));
    return x;
}

} // namespace

TFrmDateEdCal::TFrmDateEdCal()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , FGrade(new GradeCalendario(this))
    , FSetas(new SetasMes(this))
    , FFechar(new QToolButton(this))
{
    setObjectName(QStringLiteral("FrmDateEdCal"));
    setFixedSize(kLargura, kAltura);
    // Small enough for "qua" in a 25-pixel cell, as the system's 8-point face is.
    QFont fonte = font();
    fonte.setPixelSize(11);
    setFont(fonte);
    FFechar->setFixedSize(13, 13);
    FFechar->setFocusPolicy(Qt::NoFocus);
    FFechar->setIcon(QIcon(desenhoFechar(Qt::black)));
    FFechar->setIconSize(QSize(7, 7));
    // With a width of 179 the button lands at x = 164, y = 1. The arrows are placed leftwards from
    // it, so it has to be moved first.
    FFechar->move(kLargura - 13 - 2, (kAlturaCabecalho - 13) / 2);
    FSetas->move(FFechar->x() - 2 - FSetas->width(), (kAlturaCabecalho - FSetas->height()) / 2);
    FGrade->move(0, kAltura - FGrade->height());

    connect(FFechar, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(FGrade, &GradeCalendario::diaClicado, this, &TFrmDateEdCal::mudaAtiva);
    connect(FGrade, &GradeCalendario::diaEscolhido, this, [this](const QDate &dia) {
        // FAtiva must be the chosen day before escolhe runs, which hands over FAtiva and not the
        // day of the signal.
        mudaAtiva(dia);
        escolhe();
    });
    connect(FSetas, &SetasMes::passo, this, [this](int sentido, Qt::KeyboardModifiers modificadores) {
        FAtiva = AvancaMes(FAtiva, sentido, modificadores & Qt::ShiftModifier,
                           modificadores & Qt::ControlModifier);
        FillMonth();
    });
}

void TFrmDateEdCal::Mostra(TEvDateEdit &dono, const QPoint &origem)
{
    if (!instancia) {
        instancia = new TFrmDateEdCal;
        qAddPostRoutine(destroiInstancia);
    }
    TFrmDateEdCal &calendario = *instancia;
    if (calendario.isVisible())
        return;
    calendario.move(PosicaoCalendario(origem, dono.size(), calendario.size(), dono.screen()->geometry()));
    calendario.FDono = &dono;
    // An empty field has no date to start from, so the calendar opens on today.
    calendario.FAtiva = dono.DateEmpty() ? Hoje() : dono.DateValue();
    calendario.FillMonth();
    calendario.FGrade->setFocus();
    calendario.exec();
    // The field's window takes the activation back, and with it the focus.
    if (calendario.FDono)
        calendario.FDono->window()->activateWindow();
}

TFrmDateEdCal *TFrmDateEdCal::Instancia()
{
    return instancia;
}

QRect TFrmDateEdCal::Cabecalho() const
{
    return QRect(0, 0, kLargura, kAlturaCabecalho);
}

void TFrmDateEdCal::FillMonth()
{
    FGrade->preenche(InicioGrade(FAtiva), FAtiva);
    FLegenda = LegendaMes(FAtiva);
    update(Cabecalho());
}

void TFrmDateEdCal::mudaAtiva(const QDate &data)
{
    // The year counts too: from March 2024 to March 2025 the month number is the same, but the
    // grid must start elsewhere. Within one month the grid keeps its first day and only the active
    // date changes.
    const bool outroMes = data.month() != FAtiva.month() || data.year() != FAtiva.year();
    FAtiva = data;
    if (outroMes)
        FillMonth();
    else
        FGrade->preenche(FGrade->inicio(), FAtiva);
}

void TFrmDateEdCal::escolhe()
{
    // The field is filled and made the focus widget before accept ends the exec in Mostra, which
    // then activates the field's window. Without a field the calendar just closes.
    if (FDono) {
        FDono->setDateValue(FAtiva);
        FDono->setFocus(Qt::OtherFocusReason);
        FDono->selectAll();
    }
    accept();
}

void TFrmDateEdCal::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const bool ativa = isActiveWindow();
    p.fillRect(Cabecalho(), ativa ? kCabecalhoAtivo : kCabecalhoInativo);
    p.setPen(ativa ? kTextoCabecalhoAtivo : kTextoCabecalhoInativo);
    QFont fonte = font();
    fonte.setBold(true);
    p.setFont(fonte);
    // The right side is pulled in to the x of the arrows, so a long caption is cut there and does
    // not run under them.
    p.drawText(Cabecalho().adjusted(4, 0, -(kLargura - FSetas->x()), 0), Qt::AlignLeft | Qt::AlignVCenter,
               FLegenda);
}

void TFrmDateEdCal::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        escolhe();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Left:
        mudaAtiva(FAtiva.addDays(-1));
        return;
    case Qt::Key_Right:
        mudaAtiva(FAtiva.addDays(1));
        return;
    case Qt::Key_Up:
        mudaAtiva(FAtiva.addDays(-7));
        return;
    case Qt::Key_Down:
        mudaAtiva(FAtiva.addDays(7));
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // A month at a time; with Ctrl a year. A day the other month lacks becomes its last.
        const int passo = event->key() == Qt::Key_PageUp ? -1 : 1;
        mudaAtiva(event->modifiers() & Qt::ControlModifier ? FAtiva.addYears(passo) : FAtiva.addMonths(passo));
        return;
    }
    default:
        QDialog::keyPressEvent(event);
    }
}

void TFrmDateEdCal::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        FUltimoPontoArraste = event->globalPosition().toPoint();
}

void TFrmDateEdCal::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint ponto = event->globalPosition().toPoint();
    // The frameless window has no title bar to drag, so it follows the pointer by the difference
    // between two screen positions: from (110, 55) to (113, 60) it moves by (3, 5). Positions
    // relative to the window would shift with it.
    move(pos() + ponto - FUltimoPontoArraste);
    FUltimoPontoArraste = ponto;
}

void TFrmDateEdCal::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    update(Cabecalho());
    // The visibility test ignores an activation change that arrives when the window is already
    // hidden, so a finished dialog is not rejected again.
    if (!isActiveWindow() && isVisible() && FDono && FDono->AutoHideCalendar())
        reject();
}
