#pragma once

#include <QPointer>
#include <QWidget>

// While it lives, SIGINT and SIGTERM (what a desktop logout sends) close the main window as its
// exit button does, after ending any dialog open over it; the message loop then ends as usual
// and the program with it. Made before the first connection, so that the embedded engine, which
// installs handlers of its own while it attaches, finds ours and calls them too. A signal that
// comes before the window exists closes it as soon as the message loop runs; one that comes while
// a screen is busy cancels the screen's long work and closes the window once it has stopped; one
// that comes while a start-up message is open ends the message, and with it the start-up. Once the
// object dies the signals end the program at once, as by default.
class InterrupcaoJanela
{
public:
    InterrupcaoJanela(); // throws std::system_error (see Interruption.h)
    ~InterrupcaoJanela();
    InterrupcaoJanela(const InterrupcaoJanela &) = delete;
    InterrupcaoJanela &operator=(const InterrupcaoJanela &) = delete;

    // The window to close from now on.
    void vigia(QWidget &principal);
    // Whether SIGINT or SIGTERM closed the window.
    bool interrompida() const;

    struct Estado;

private:
    std::shared_ptr<Estado> m_estado;
};

// Ends every dialog over the window, then closes the window; on the window's thread. During a long
// operation it only cancels the operation: call it again once it has stopped.
void FechaJanelaInterrompida(QWidget &principal);
