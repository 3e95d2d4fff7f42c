#pragma once

#include "ConsultaClasse.h"

#include <QDate>
#include <QString>

// Steps of a Quadro's report run that the screens and the quadros command share.

// Shown when the period ends in a month the journal has not reached yet.
extern const QString MensagemPeriodoRecusado;

// The last-journal check: false when the journal is empty or when the month of `dataFim` is
// greater than the month of the journal's last entry (only month numbers are compared).
bool PeriodoCobertoPeloDiario(ConsultaClasse &qrAtualiza, const QDate &dataFim);

// Rewrites RECTAB.CODRENUMERO (the revenue code without separators) before a Quadro 1 run, in a
// transaction of its own committed at once. An update conflict or deadlock with another user's
// run doing the same is retried a bounded number of times after a short wait; other failures, and
// the last conflict, propagate as fb::Error.
void AtualizaCodigosReceita(ConsultaClasse &qrAtualiza);
