#include "InterrupcaoJanela.h"

#include "FabricaTelaEsperaJanela.h"
#include "Interruption.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

// Touched on the window's thread only.
struct InterrupcaoJanela::Estado
{
    QPointer<QWidget> principal;
    bool interrompida = false;
    QPointer<QTimer> novaTentativa;
};

namespace {

// A screen busy with a long operation refuses to close, and the operation may still open a screen
// (the preview) when it ends: the closing is tried again until the message loop ends.
// Ends the dialogs open over `principal` (over nothing: every one, as a start-up message's).
void fechaDialogos(const QWidget *principal)
{
    // A dialog's own message loop would keep the program running after the window closed.
    for (int i = 0; i < 16; ++i) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == principal)
            break;
        if (auto *dialogo = qobject_cast<QDialog *>(modal))
            dialogo->done(QDialog::Rejected);
        else
            modal->close();
    }
}

void fechaAteConseguir(const std::shared_ptr<InterrupcaoJanela::Estado> &estado)
{
    // Before the window: a start-up message waits for an answer that will not come.
    if (!estado->principal) {
        fechaDialogos(nullptr);
        return;
    }
    FechaJanelaInterrompida(*estado->principal);
    if (estado->novaTentativa)
        return;
    estado->novaTentativa = new QTimer(qApp);
    estado->novaTentativa->setInterval(200);
    QObject::connect(estado->novaTentativa, &QTimer::timeout, [fraco = std::weak_ptr(estado)] {
        if (const auto e = fraco.lock(); e && e->principal)
            FechaJanelaInterrompida(*e->principal);
    });
    estado->novaTentativa->start();
}

} // namespace

void FechaJanelaInterrompida(QWidget &principal)
{
    // A long operation is cancelled first; the window closes at a next try, once it has stopped.
    if (FabricaTelaEsperaJanela::emExecucao()) {
        FabricaTelaEsperaJanela::cancelaEmCurso();
        return;
    }
    fechaDialogos(&principal);
    principal.close();
}

InterrupcaoJanela::InterrupcaoJanela() : m_estado(std::make_shared<Estado>())
{
    std::weak_ptr<Estado> estado = m_estado;
    proc::installInterruption([estado](int) {
        // From the watching thread: the window is only touched on its own thread.
        QMetaObject::invokeMethod(
            qApp,
            [estado] {
                const std::shared_ptr<Estado> e = estado.lock();
                if (!e)
                    return;
                e->interrompida = true;
                fechaAteConseguir(e);
            },
            Qt::QueuedConnection);
    });
}

InterrupcaoJanela::~InterrupcaoJanela()
{
    proc::installInterruption({});
}

bool InterrupcaoJanela::interrompida() const
{
    return m_estado->interrompida;
}

void InterrupcaoJanela::vigia(QWidget &principal)
{
    m_estado->principal = &principal;
    if (m_estado->interrompida)
        QMetaObject::invokeMethod(
            &principal, [estado = m_estado] { fechaAteConseguir(estado); }, Qt::QueuedConnection);
}
