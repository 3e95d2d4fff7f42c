#pragma once

#include <QMutex>
#include <QString>
#include <atomic>
#include <functional>
#include <stdexcept>

namespace proc
{

// Thrown out of long work that its user cancelled. Not a failure: whoever catches it at a
// boundary shows nothing, since the user already knows.
class OperacaoCancelada : public std::runtime_error
{
public:
    OperacaoCancelada() : std::runtime_error("Operação cancelada pelo usuário.") {}
};

// What one long operation tells of itself and what it is asked: how far it got (a text, and a
// step of a count when it knows one) and whether the user cancelled it. The operation writes it
// from its own thread, the window reads it from its thread: every member is safe from both.
class Andamento
{
public:
    struct Estado
    {
        QString texto;
        int passo = 0;  // 1..passos; 0 with passos 0: no count known
        int passos = 0;
    };

    // `interrompe`, when given, stops what the operation is waiting for at the moment (the
    // database's running statement); called by cancela, from the canceller's thread.
    explicit Andamento(std::function<void()> interrompe = {}) : m_interrompe(std::move(interrompe)) {}

    void informa(const QString &texto, int passo = 0, int passos = 0);
    Estado estado() const;

    // Asks the operation to stop: it throws OperacaoCancelada at its next confere(), and what it
    // waits for is interrupted. Only the first call interrupts.
    void cancela();
    bool cancelado() const { return m_cancelado.load(); }
    // Throws OperacaoCancelada once cancela() was called.
    void confere() const;

private:
    mutable QMutex m_mutex;
    Estado m_estado;
    std::atomic_bool m_cancelado{false};
    std::function<void()> m_interrompe;
};

// What long work says before each of its steps: asks `andamento`, when there is one, whether to
// go on (throws OperacaoCancelada), then tells it what comes next.
void proximoPasso(Andamento *andamento, const QString &texto, int passo = 0, int passos = 0);
// The same for work over many lines, said once every so many lines (line `linha` of `linhas`).
void proximaLinha(Andamento *andamento, const QString &texto, int linha, int linhas);

} // namespace proc
