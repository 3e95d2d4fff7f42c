#pragma once

#include <QPointer>
#include <QWidget>

// While it lives, SIGINT and SIGTERM (what a desktop logout sends) close `principal` as its exit
// button does, after ending any dialog open over it; the message loop then ends as usual and
// the program with it. Once it dies they end the program at once, as by default.
class InterrupcaoJanela
{
public:
    explicit InterrupcaoJanela(QWidget &principal); // throws std::system_error (see Interruption.h)
    ~InterrupcaoJanela();
    InterrupcaoJanela(const InterrupcaoJanela &) = delete;
    InterrupcaoJanela &operator=(const InterrupcaoJanela &) = delete;
};

// Ends every dialog over the window, then closes the window; on the window's thread.
void FechaJanelaInterrompida(QWidget &principal);
