#pragma once

#include <QDate>

// Today's date for the controls (completion of a partial date, the calendar of an empty field).
// Tests pin it so that nothing depends on the day they run.
QDate Hoje();
// Pins today to `data`; a null QDate goes back to the system clock.
void FixarHoje(const QDate &data);
