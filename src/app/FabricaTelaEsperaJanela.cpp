#include "FabricaTelaEsperaJanela.h"

#include "BloqueioEntrada.h"
#include "FbAttachment.h"
#include "FontFace.h"
#include "Tdm.h"
#include "TfrmAguardeVista.h"

#include <QEventLoop>
#include <QPointer>
#include <QScopedValueRollback>
#include <QThread>
#include <exception>
#include <stdexcept>

namespace {

// Touched on the window's thread only: the operation that runs, if any.
proc::Andamento *operacaoEmCurso = nullptr;

} // namespace

std::unique_ptr<TelaEspera> FabricaTelaEsperaJanela::abre()
{
    auto tela = std::make_unique<TfrmAguardeVista>();
    tela->mostra();
    return tela;
}

bool FabricaTelaEsperaJanela::emExecucao()
{
    return operacaoEmCurso != nullptr;
}

void FabricaTelaEsperaJanela::cancelaEmCurso()
{
    if (operacaoEmCurso)
        operacaoEmCurso->cancela();
}

void FabricaTelaEsperaJanela::executa(const std::function<void(FabricaTelaEspera &)> &operacao)
{
    if (operacaoEmCurso)
        throw std::logic_error("Aguarde o fim da operação em andamento.");
    fb::Attachment *conexao = m_conexao ? m_conexao : dm ? &dm->Conexao() : nullptr;
    proc::Andamento andamento([conexao] {
        if (conexao)
            conexao->cancelOperation();
    });
    const QScopedValueRollback emCurso(operacaoEmCurso, &andamento);

    TfrmAguardeVista tela;
    // A close request (a logout) cancels the operation; the window closes once it has stopped.
    QPointer<QWidget> aFechar;
    const BloqueioEntrada bloqueio(&tela, [&](QWidget *janela) {
        aFechar = janela;
        andamento.cancela();
    });
    tela.setWindowModality(Qt::ApplicationModal);
    tela.acompanha(andamento);
    tela.mostra();

    std::exception_ptr falha;
    QEventLoop laco;
    const std::unique_ptr<QThread> trabalhador(QThread::create([&operacao, &falha, &andamento] {
        try {
            SemTelaEspera semTela(&andamento);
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
    if (aFechar)
        QMetaObject::invokeMethod(aFechar, [janela = aFechar] { janela->close(); }, Qt::QueuedConnection);
    if (andamento.cancelado()) {
        // The engine may still hold the cancel for the next call, which would be another run's.
        if (conexao)
            conexao->clearCancel();
        throw proc::OperacaoCancelada();
    }
    if (falha)
        std::rethrow_exception(falha);
}
