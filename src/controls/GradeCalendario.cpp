/*
 * Paints a month grid from two dates and turns mouse positions back into dates. The owner supplies
 * both dates through preenche; every day cell is then computed as an offset from FInicio, so
 * painting and hit testing agree without a stored table of days. Clicks leave as signals and do
 * not change the selection here: the receiver has to call preenche again to move it.
 */
#include "GradeCalendario.h"

#include "NomesData.h"

#include <QMouseEvent>
#include <QPainter>

GradeCalendario::GradeCalendario(QWidget *parent)
    : QWidget(parent)
{
    // 7 x 25 + 4 by 7 x 15 + 4 gives 179 x 109 pixels.
    setFixedSize(kColunas * kLarguraCelula + 2 * kMoldura, kLinhas * kAlturaCelula + 2 * kMoldura);
    setFocusPolicy(Qt::StrongFocus);
}

void GradeCalendario::preenche(const QDate &inicio, const QDate &ativa)
{
    FInicio = inicio;
    FAtiva = ativa;
    update();
}

QRect GradeCalendario::retanguloCelula(int coluna, int linha) const
{
    return QRect(kMoldura + coluna * kLarguraCelula, kMoldura + linha * kAlturaCelula, kLarguraCelula,
                 kAlturaCelula);
}

QDate GradeCalendario::dataEm(const QPoint &ponto) const
{
    // Integer division rounds towards zero, so a point on the left or top frame would land in cell
    // 0; the comparison with kMoldura below rejects it. Point (30, 20) gives column 28 / 25 = 1
    // and row 18 / 15 = 1, the second day of the grid.
    const int coluna = (ponto.x() - kMoldura) / kLarguraCelula;
    const int linha = (ponto.y() - kMoldura) / kAlturaCelula;
    if (ponto.x() < kMoldura || ponto.y() < kMoldura || coluna >= kColunas || linha >= kLinhas
        || linha == 0 || !FInicio.isValid())
        return QDate();
    return FInicio.addDays((linha - 1) * kColunas + coluna);
}

QString GradeCalendario::textoCelula(int coluna, int linha) const
{
    if (linha == 0)
        return NomeCurtoDiaSemana(coluna + 1);
    return QString::number(FInicio.addDays((linha - 1) * kColunas + coluna).day());
}

void GradeCalendario::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &cores = palette();
    p.setPen(cores.color(QPalette::Dark));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(cores.color(QPalette::Light));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.setPen(cores.color(QPalette::Shadow));
    p.drawLine(1, 1, width() - 2, 1);
    p.drawLine(1, 1, 1, height() - 2);
    if (!FInicio.isValid())
        return;

    // Position of the selected day counted from the first cell; a value outside 0 to 41 highlights
    // no cell.
    const int selecionada = int(FInicio.daysTo(FAtiva));
    for (int linha = 0; linha < kLinhas; ++linha) {
        for (int coluna = 0; coluna < kColunas; ++coluna) {
            const QRect celula = retanguloCelula(coluna, linha);
            QColor fundo = cores.color(QPalette::Base);
            QColor texto = cores.color(QPalette::Text);
            if (linha == 0) {
                fundo = cores.color(QPalette::Button);
                texto = cores.color(QPalette::Active, QPalette::Highlight);
            } else if ((linha - 1) * kColunas + coluna == selecionada) {
                fundo = cores.color(QPalette::Active, QPalette::Highlight);
                texto = cores.color(QPalette::Active, QPalette::HighlightedText);
            } else if (FInicio.addDays((linha - 1) * kColunas + coluna).month() != FAtiva.month()) {
                texto = cores.color(QPalette::Disabled, QPalette::Text);
            }
            p.fillRect(celula, fundo);
            p.setPen(texto);
            p.drawText(celula, Qt::AlignCenter, textoCelula(coluna, linha));
        }
    }
}

void GradeCalendario::mousePressEvent(QMouseEvent *event)
{
    // Ignored, so that the window can start dragging from here as well.
    event->ignore();
    if (event->button() != Qt::LeftButton)
        return;
    const QDate dia = dataEm(event->position().toPoint());
    if (dia.isValid())
        emit diaClicado(dia);
}

// Qt delivers the second press of a double-click here instead of to mousePressEvent, so diaClicado
// comes once, before diaEscolhido. The date is looked up afresh: if the first click refilled the
// grid, the day now under the pointer is chosen.
void GradeCalendario::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QDate dia = dataEm(event->position().toPoint());
    if (event->button() == Qt::LeftButton && dia.isValid())
        emit diaEscolhido(dia);
}
