#pragma once

#include "TelaEspera.h"

// The window's wait screens and long operations.
//
// executa runs the operation on a worker thread of its own behind a TfrmAguardeVista, shown
// application-modal from the start to the end of the operation, while the window's event loop
// keeps running, so the windows repaint. No user input reaches any screen meanwhile
// (BloqueioEntrada): nothing closes under the operation and no second one starts. The operation
// is handed a factory without screens, since widgets belong to the window's thread; its
// failure is carried back and thrown again on the window's thread. One operation at a time in
// the whole program: asking for another while one runs throws, and nothing runs.
class FabricaTelaEsperaJanela : public FabricaTelaEspera
{
public:
    // The box, shown; it paints when the window's event loop runs next.
    std::unique_ptr<TelaEspera> abre() override;
    void executa(const std::function<void(FabricaTelaEspera &)> &operacao) override;

    // True while an operation runs.
    static bool emExecucao();
};
