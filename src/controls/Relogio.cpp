/*
 * Keeps one process-wide pinned date that replaces the system date while valid.
 */
#include "Relogio.h"

namespace {
QDate hojeFixo;
}

QDate Hoje()
{
    return hojeFixo.isValid() ? hojeFixo : QDate::currentDate();
}

void FixarHoje(const QDate &data)
{
    hojeFixo = data;
}
