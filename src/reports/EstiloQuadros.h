#pragma once

#include "ReportStyle.h"

#include <QString>

// Faces and formats the Quadros' printed reports share. The dot-matrix faces are mapped to
// installed equivalents by the report engine.

// Every amount: thousands grouped, two decimals, leading minus; a null prints nothing.
inline const QString kFormatoValor = QStringLiteral("#,0.00;-#,0.00");

inline rpt::TextStyle roman(double pontos = 8.0, bool negrito = false, rpt::Align alinhamento = rpt::Align::Left)
{
    return rpt::TextStyle{rpt::Font{QStringLiteral("Roman 20cpi"), pontos, negrito}, alinhamento};
}

inline rpt::TextStyle estiloValor(bool negrito = false)
{
    return roman(8.0, negrito, rpt::Align::Right);
}
