#include "InterrupcaoJanela.h"

#include "Interruption.h"

#include <QApplication>
#include <QDialog>

void FechaJanelaInterrompida(QWidget &principal)
{
    // A dialog's own message loop would keep the program running after the window closed.
    for (int i = 0; i < 16; ++i) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == &principal)
            break;
        if (auto *dialogo = qobject_cast<QDialog *>(modal))
            dialogo->done(QDialog::Rejected);
        else
            modal->close();
    }
    principal.close();
}

InterrupcaoJanela::InterrupcaoJanela(QWidget &principal)
{
    QPointer<QWidget> janela(&principal);
    proc::installInterruption([janela](int) {
        // From the watching thread: the window is only touched on its own thread.
        QMetaObject::invokeMethod(
            qApp,
            [janela] {
                if (janela)
                    FechaJanelaInterrompida(*janela);
            },
            Qt::QueuedConnection);
    });
}

InterrupcaoJanela::~InterrupcaoJanela()
{
    proc::installInterruption({});
}
