#pragma once

#include <exception>

class QWidget;

// The one place where every screen boundary (a slot that runs an operation, the first show of
// the main window, ...) hands the exception it caught:
//
//     try { ... } catch (const std::exception &e) { MostraErro(e, this); }
//
// The user reads the Portuguese message of the exception screen frmAppException (server errors
// by their status code, data-layer, conversion and other errors by their text). When that
// message asks for the connection to be opened again and the reopening fails too, the failure
// of the reopening is shown in turn, without another attempt. Before start-up has made the
// exception screen, the error's own text is shown in a plain box under the application's name.
// A cancel the user asked for (proc::OperacaoCancelada) shows nothing. Never throws.
//
// Tests read what would be shown by making a TfrmAppException over a recording Mensagens and
// putting it in frmAppException for the time of the test.
void MostraErro(const std::exception &e, QWidget *pai) noexcept;

// Runs one operation at a screen's boundary, its failure handed to MostraErro over `pai`.
template <typename Operacao>
void ExecutaProtegido(QWidget *pai, Operacao &&operacao)
{
    try {
        operacao();
    } catch (const std::exception &e) {
        MostraErro(e, pai);
    }
}
