#pragma once

#include "RastreioQuadro.h"

#include <QDialog>
#include <QString>

class GradeLancamentos;
class FabricaTelaEspera;
class Mensagens;

// What the screen says of the figure it lists: the row's title, the column's heading, and the
// figure as printed.
struct ValorRastreado
{
    QString titulo;
    QString coluna;
    QString impresso;
};

// "Lançamentos que compõem o valor": the figure, the journal lines behind it in the shared grid
// (with the pass that counted each, ORIGEM, and its signed contribution, VALOR, summed under it),
// their CSV and spreadsheet export, and, in thousands, how the total in reais stands to the
// printed figure. Exports run behind `espera`; their failures go to `mensagens`.
class TFrmLancamentosValor : public QDialog
{
    Q_OBJECT

public:
    TFrmLancamentosValor(const ValorRastreado &valor, ResultadoRastreio resultado, Mensagens &mensagens,
                         FabricaTelaEspera &espera, QWidget *parent = nullptr);

    const ResultadoRastreio &resultado() const { return m_resultado; }
    GradeLancamentos *grade() const { return m_grade; }
    // The note under the grid in thousands: the rounding of the scale, or that the total is in
    // reais; empty in reais.
    QString notaEscala() const;

private:
    ResultadoRastreio m_resultado;
    GradeLancamentos *m_grade = nullptr;
};
