#pragma once

#include "TelaEspera.h"

namespace fb {
class Attachment;
}

// The window's wait screens and long operations.
//
// executa runs the operation on a worker thread of its own behind a TfrmAguardeVista, shown
// application-modal from the start to the end of the operation, while the window's event loop
// keeps running, so the windows repaint. No user input reaches any screen meanwhile but the box's
// "Cancelar" (BloqueioEntrada): nothing closes under the operation and no second one starts. The
// operation is handed a factory without screens, since widgets belong to the window's thread,
// whose andamento() the box shows; its failure is carried back and thrown again on the window's
// thread. Cancelled (the box's button or Esc, or cancelaEmCurso), the operation's statement on
// `conexao` is stopped by the engine, its next confere() throws, and executa throws
// proc::OperacaoCancelada once the worker has ended, whatever the operation did; the connection
// is left ready for the next one. One operation at a time in the whole program: asking for another
// while one runs throws, and nothing runs.
class FabricaTelaEsperaJanela : public FabricaTelaEspera
{
public:
    // `conexao`: the connection the operations run their statements on, which must outlive the
    // factory; without it, the program's (dm's) at the time an operation starts, if any.
    explicit FabricaTelaEsperaJanela(fb::Attachment *conexao = nullptr) : m_conexao(conexao) {}

    // The box, shown; it paints when the window's event loop runs next.
    std::unique_ptr<TelaEspera> abre() override;
    void executa(const std::function<void(FabricaTelaEspera &)> &operacao) override;

    // True while an operation runs.
    static bool emExecucao();
    // Cancels the operation that runs, if any (a close request, SIGTERM); on the window's thread.
    static void cancelaEmCurso();

private:
    fb::Attachment *m_conexao;
};
