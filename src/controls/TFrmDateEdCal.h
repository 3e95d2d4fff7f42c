#pragma once

#include <QDate>
#include <QDialog>
#include <QPointer>

class GradeCalendario;
class QAbstractButton;
class SetasMes;
class TEvDateEdit;

// The month calendar of the date edits: one borderless, always-on-top window of 179 x 131 for all
// of them, created on the first use and deleted when the application ends. Shown modally for one
// field (its owner); the arrows move the active date by a day or a week, PgUp and PgDn by a month,
// with Ctrl by a year; a double-click or Enter gives the owner the chosen date and the focus, Esc or
// the close button leave the owner as it was. With the owner's AutoHideCalendar it closes as soon
// as it loses activation.
class TFrmDateEdCal : public QDialog
{
    Q_OBJECT
public:
    // Opens the calendar for `dono`, modally, at the field whose client origin is at `origem`
    // on the screen. Does nothing while the calendar is already open.
    static void Mostra(TEvDateEdit &dono, const QPoint &origem);
    // The calendar window; null before the first use.
    static TFrmDateEdCal *Instancia();

    TEvDateEdit *Dono() const { return FDono; }
    QDate Ativa() const { return FAtiva; }
    QString Legenda() const { return FLegenda; }
    GradeCalendario *Grade() const { return FGrade; }
    SetasMes *Setas() const { return FSetas; }
    QAbstractButton *BotaoFechar() const { return FFechar; }
    // The header strip (caption, up-down and close button).
    QRect Cabecalho() const;

    // Shows the month of the active date with that date selected.
    void FillMonth();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TFrmDateEdCal();

    void escolhe();
    void mudaAtiva(const QDate &data);

    QPointer<TEvDateEdit> FDono;
    QDate FAtiva;
    QString FLegenda;
    QPoint FUltimoPontoArraste;
    GradeCalendario *FGrade;
    SetasMes *FSetas;
    QAbstractButton *FFechar;
};
