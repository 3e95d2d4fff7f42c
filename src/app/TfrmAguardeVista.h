#pragma once

#include "Andamento.h"
#include "TelaEspera.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The wait screen: a borderless 400 x 100 money-green box with "Aguarde..." that covers one long
// query or report preparation. While it is up the application's cursor is the hourglass; hiding
// or destroying it gives the arrow back. The user cannot close it; when it follows an operation
// (acompanha) it shows what the operation says of itself, with the step bar when it counts its
// steps, and "Cancelar" (or Esc) asks the operation to stop. Never reused.
class TfrmAguardeVista : public QWidget, public TelaEspera
{
    Q_OBJECT

public:
    explicit TfrmAguardeVista(QWidget *parent = nullptr);
    ~TfrmAguardeVista() override;

    // Shows the box centred on the screen; it paints when the event loop runs next.
    void mostra();
    // Shows, from now on, how far `andamento` got, and offers to cancel it; it must outlive the box.
    void acompanha(proc::Andamento &andamento);

    QLabel *lblCaption;
    QLabel *Lmens1;
    QProgressBar *Progress;
    QPushButton *btnCancelar;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void restauraCursor();
    void atualiza();
    void cancela();

    bool m_cursorDeEspera = false;
    proc::Andamento *m_andamento = nullptr;
    QTimer m_relogio;
};
