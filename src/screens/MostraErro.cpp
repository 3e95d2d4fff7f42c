#include "MostraErro.h"

#include "Andamento.h"
#include "TfrmAppException.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>

namespace {

void mostraSemTela(const std::exception &e, QWidget *pai)
{
    QMessageBox::critical(pai, QApplication::applicationDisplayName(), QString::fromUtf8(e.what()));
}

} // namespace

void MostraErro(const std::exception &e, QWidget *pai) noexcept
{
    // The user cancelled the operation and knows it; it left nothing half-shown.
    if (dynamic_cast<const proc::OperacaoCancelada *>(&e))
        return;
    try {
        if (!frmAppException) {
            mostraSemTela(e, pai);
            return;
        }
        try {
            frmAppException->AppException(pai, e);
        } catch (const std::exception &falhaAoReabrir) {
            // A second reopening would only fail the same way.
            frmAppException->MostraMensagem(falhaAoReabrir);
        }
    } catch (...) {
        qCritical("Falha ao mostrar um erro: %s", e.what());
    }
}
