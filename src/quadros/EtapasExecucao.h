#pragma once

#include "ConsultaClasse.h"
#include "EsperaBloqueio.h"

#include <QDate>
#include <QString>
#include <stdexcept>

// Steps of a Quadro's report run that the screens and the quadros command share.

// Shown when the period ends in a month the journal has not reached yet.
extern const QString MensagemPeriodoRecusado;

// Shown when the period ends outside the fiscal year `exercicio`.
QString MensagemForaDoExercicio(const QDate &dataFim, int exercicio);
// That message when `dataFim` lies outside the fiscal year; empty when inside.
QString RecusaForaDoExercicio(const QDate &dataFim, int exercicio);

// The period check before a run: MensagemForaDoExercicio when `dataFim` lies outside the fiscal
// year; MensagemPeriodoRecusado when the year has no lines or the month of `dataFim` is greater
// than the month of its last line (only month numbers are compared, of the lines of the fiscal
// year: a stray line of another year neither refuses nor allows a period); empty when covered.
QString RecusaDoPeriodo(ConsultaClasse &qrAtualiza, const QDate &dataFim, int exercicio);
// The same check split in two, for several ends against one reading: the date of the last line
// of the fiscal year (null when it has none), and whether it covers `dataFim`.
QDate UltimaDataDoDiario(ConsultaClasse &qrAtualiza, int exercicio);
bool PeriodoCoberto(const QDate &ultimaDataDoDiario, const QDate &dataFim);

// Thrown when the revenue table stays locked by another program for the whole of the rebuild's
// patience; the message is Portuguese and meant for the user as it stands.
class ErroReceitasBloqueadas : public std::runtime_error
{
public:
    ErroReceitasBloqueadas();
};

// Rewrites RECTAB.CODRENUMERO (the revenue code without separators) before a Quadro 1 run, in a
// transaction of its own committed at once, touching only the rows whose stored value differs
// from the rebuilt one (NULLs included): a rebuild that changes nothing locks nothing and waits
// for nobody. A row another transaction holds is waited for at most `esperaBloqueioSegundos`
// (see EsperaBloqueio.h); an update conflict, deadlock or lock time-out is retried after a short
// pause while another full wait fits in five waits' time (under half a minute), after which
// ErroReceitasBloqueadas is thrown. Other failures propagate as fb::Error.
void AtualizaCodigosReceita(ConsultaClasse &qrAtualiza, int esperaBloqueioSegundos = kEsperaBloqueioPadrao);
