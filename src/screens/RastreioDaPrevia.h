#pragma once

#include "FigurasDoDocumento.h"

class FabricaTelaEspera;
class Mensagens;
class Tdm;

// The preview's drill-down of a Quadro's printed figures. It takes the amounts of the result
// tables (and cdsQ5B's two, traced through the cdsQ5A total they are 15% of) and, for one of them,
// finds its journal lines (long work, run as the preview's printing is) and then opens
// "Lançamentos que compõem o valor". `principal` (connection and statement runner) outlives the
// previews, as do `mensagens`, where the screen's exports report, and `espera`, which runs them.
// Failures are shown through the exception screen.
RastreioDoDocumento RastreioDaPrevia(Tdm &principal, Mensagens &mensagens, FabricaTelaEspera &espera);
