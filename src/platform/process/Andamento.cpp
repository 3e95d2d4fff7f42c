/*
 * Carries progress and cancellation between an operation's thread and its observer.
 */
#include "Andamento.h"

namespace proc
{

void Andamento::informa(const QString &texto, int passo, int passos)
{
    // Text and counts change together under the lock, so estado() never returns a mix of two
    // steps.
    const QMutexLocker trava(&m_mutex);
    m_estado = {texto, passo, passos};
}

Andamento::Estado Andamento::estado() const
{
    const QMutexLocker trava(&m_mutex);
    return m_estado;
}

void Andamento::cancela()
{
    // The flag is set before the interruption, so work woken by m_interrompe already finds
    // cancelado() true.
    if (m_cancelado.exchange(true))
        return;
    if (m_interrompe)
        m_interrompe();
}

void Andamento::confere() const
{
    if (cancelado())
        throw OperacaoCancelada();
}

void proximoPasso(Andamento *andamento, const QString &texto, int passo, int passos)
{
    if (!andamento)
        return;
    andamento->confere();
    andamento->informa(texto, passo, passos);
}

void proximaLinha(Andamento *andamento, const QString &texto, int linha, int linhas)
{
    if (linha % 10000 == 0)
        proximoPasso(andamento, texto, linha, linhas);
}

} // namespace proc
