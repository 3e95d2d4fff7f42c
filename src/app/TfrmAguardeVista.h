#pragma once

#include "TelaEspera.h"

#include <QWidget>

class QLabel;
class QProgressBar;

// The wait screen: a borderless 400 x 100 money-green box with "Aguarde..." that covers one long
// query or report preparation. While it is up the application's cursor is the hourglass; hiding
// or destroying it gives the arrow back. The user cannot close it. Never reused.
class TfrmAguardeVista : public QWidget, public TelaEspera
{
    Q_OBJECT

public:
    explicit TfrmAguardeVista(QWidget *parent = nullptr);
    ~TfrmAguardeVista() override;

    // Shows the box centred on the screen; it paints when the event loop runs next.
    void mostra();

    QLabel *lblCaption;
    QLabel *Lmens1;
    QProgressBar *Progress;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void restauraCursor();

    bool m_cursorDeEspera = false;
};
