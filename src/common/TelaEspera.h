#pragma once

#include "Andamento.h"

#include <functional>
#include <memory>

// The wait screen of one long operation: up while the object lives, gone when it is destroyed
// (on every path out of the operation). Windows show a box; the quadros command shows nothing.
// Its destructor runs while a failure unwinds the operation, so it must not throw.
class TelaEspera
{
public:
    virtual ~TelaEspera() = default;
};

// Makes the wait screens of the program and runs its long operations.
class FabricaTelaEspera
{
public:
    virtual ~FabricaTelaEspera() = default;
    // Shows a wait screen.
    virtual std::unique_ptr<TelaEspera> abre() = 0;
    // Runs one long operation and returns when it has ended; what it throws is thrown again here.
    // The operation opens its wait screens, at its own moments, through the factory it is handed.
    // Here it runs on the caller's thread with this factory. The window runs it on a worker
    // thread behind its wait screen (FabricaTelaEsperaJanela): the operation must then touch no
    // widget, and the caller's objects it uses must not be touched by the caller until it returns.
    virtual void executa(const std::function<void(FabricaTelaEspera &)> &operacao) { operacao(*this); }
    // Where the running operation tells how far it got and learns whether it was cancelled; null
    // when nobody follows it (the command, tests).
    virtual proc::Andamento *andamento() { return nullptr; }
};

// For runs without a window (the quadros command, tests, benchmarks): nothing is shown.
class SemTelaEspera : public FabricaTelaEspera
{
public:
    // `andamento`, when given, is whom the operation tells (the window's, for its worker thread).
    explicit SemTelaEspera(proc::Andamento *andamento = nullptr) : m_andamento(andamento) {}
    std::unique_ptr<TelaEspera> abre() override { return std::make_unique<TelaEspera>(); }
    proc::Andamento *andamento() override { return m_andamento; }

private:
    proc::Andamento *m_andamento;
};
