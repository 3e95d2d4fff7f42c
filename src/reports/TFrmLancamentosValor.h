#pragma once

#include "RastreioQuadro.h"

#include <QDialog>
#include <QString>
#include <functional>

class ModeloLancamentos;
class QTableView;

// What the screen says of the figure it lists: the row's title, the column's heading, and the
// figure as printed.
struct ValorRastreado
{
    QString titulo;
    QString coluna;
    QString impresso;
};

// "Lançamentos que compõem o valor": the figure, the grid of the journal lines behind it with the
// pass that counted each and its signed contribution, their count and total, and, in thousands,
// whether the total differs from the figure only by the scale's rounding; the lines go to a CSV
// file or a spreadsheet. Export failures are shown through the exception screen.
class TFrmLancamentosValor : public QDialog
{
    Q_OBJECT

public:
    TFrmLancamentosValor(const ValorRastreado &valor, ResultadoRastreio resultado, QWidget *parent = nullptr);

    const ResultadoRastreio &resultado() const { return m_resultado; }
    QTableView *grade() const { return m_grade; }
    // The note under the total: the rounding of the thousands scale, or empty.
    QString notaEscala() const;

    // Writes the lines at `caminho`; a failure is shown to the user. True when written.
    bool exportaCsv(const QString &caminho);
    bool exportaPlanilha(const QString &caminho);

    // Asks where to save (caption, extension, filter); empty when cancelled. Tests replace it.
    std::function<QString(const QString &, const QString &, const QString &)> escolheArquivo;

private:
    void exporta(const QString &titulo, const QString &extensao, const QString &filtro,
                 bool (TFrmLancamentosValor::*grava)(const QString &));

    ValorRastreado m_valor;
    ResultadoRastreio m_resultado;
    ModeloLancamentos *m_modelo = nullptr;
    QTableView *m_grade = nullptr;
};
