#include "FabricaTelaEsperaJanela.h"

#include "BloqueioEntrada.h"
#include "FontFace.h"
#include "TfrmAguardeVista.h"

#include <QEventLoop>
#include <QScopedValueRollback>
#include <QThread>
#include <exception>
#include <stdexcept>

namespace {

// Touched on the window's thread only.
bool operacaoEmCurso = false;

} // namespace

std::unique_ptr<TelaEspera> FabricaTelaEsperaJanela::abre()
{
    auto tela = std::make_unique<TfrmAguardeVista>();
    tela->mostra();
    return tela;
}

bool FabricaTelaEsperaJanela::emExecucao()
{
    return operacaoEmCurso;
}

void FabricaTelaEsperaJanela::executa(const std::function<void(FabricaTelaEspera &)> &operacao)
{
    if (operacaoEmCurso)
        throw std::logic_error("Aguarde o fim da operação em andamento.");
    const QScopedValueRollback emCurso(operacaoEmCurso, true);

    const BloqueioEntrada bloqueio;
    TfrmAguardeVista tela;
    tela.setWindowModality(Qt::ApplicationModal);
    tela.mostra();

    std::exception_ptr falha;
    QEventLoop laco;
    const std::unique_ptr<QThread> trabalhador(QThread::create([&operacao, &falha] {
        try {
            SemTelaEspera semTela;
            operacao(semTela);
        } catch (...) {
            falha = std::current_exception();
        }
        rpt::releaseThreadFontFaces();
    }));
    QObject::connect(trabalhador.get(), &QThread::finished, &laco, &QEventLoop::quit, Qt::QueuedConnection);
    trabalhador->start();
    laco.exec();
    // The loop also ends when the application quits; the operation is still waited for.
    trabalhador->wait();
    // Hidden before it is destroyed: under X11 a modal box that goes only with its destructor
    // leaves the other windows deaf to the mouse.
    tela.hide();
    if (falha)
        std::rethrow_exception(falha);
}
