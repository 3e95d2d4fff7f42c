#pragma once

#include <QString>

// The year before the fiscal year of the ano key, as decimal text ("2020" gives "2019").
// Throws ErroConfiguracao when the text is not a whole number.
QString AnoAnterior(const QString &ano);
