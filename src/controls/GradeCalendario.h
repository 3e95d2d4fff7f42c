#pragma once

#include <QDate>
#include <QWidget>

// The calendar's grid: 7 columns by 7 rows of 25 x 15 pixels inside a sunken two-pixel frame; row
// 0 the weekday names (Sunday first), rows 1 to 6 the 42 days from the grid's first date. A click
// on a day reports it; a double-click chooses it. Keys go on to the calendar window.
class GradeCalendario : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kColunas = 7;
    static constexpr int kLinhas = 7;
    static constexpr int kLarguraCelula = 25;
    static constexpr int kAlturaCelula = 15;
    static constexpr int kMoldura = 2;

    explicit GradeCalendario(QWidget *parent);

    // First cell's date (a Sunday) and the selected date, whose month is the one shown.
    void preenche(const QDate &inicio, const QDate &ativa);
    QDate inicio() const { return FInicio; }
    QDate ativa() const { return FAtiva; }

    QRect retanguloCelula(int coluna, int linha) const;
    // The date in a day cell; null on the weekday row or outside the cells.
    QDate dataEm(const QPoint &ponto) const;
    QString textoCelula(int coluna, int linha) const;

signals:
    void diaClicado(const QDate &dia);
    void diaEscolhido(const QDate &dia);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QDate FInicio;
    QDate FAtiva;
};
