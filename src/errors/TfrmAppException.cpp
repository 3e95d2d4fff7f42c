/*
 * Shows the translated message for an exception and, when the translation asks for it, reopens the
 * main connection through dm.
 */
#include "TfrmAppException.h"

#include "Mensagens.h"
#include "Tdm.h"
#include "TraducaoAppException.h"

TfrmAppException *frmAppException = nullptr;

TfrmAppException::TfrmAppException(Mensagens &mensagens, QWidget *parent) : QWidget(parent), m_mensagens(mensagens)
{
    setObjectName(QStringLiteral("frmAppException"));
    setWindowTitle(QStringLiteral("frmAppException"));
}

void TfrmAppException::AppException(QObject *, const std::exception &E)
{
    // The message comes first in the condition, so it is shown even while dm is null; only the
    // reconnection needs the data module.
    if (MostraMensagem(E) && dm)
        dm->ReabreConexao();
}

bool TfrmAppException::MostraMensagem(const std::exception &E)
{
    const MensagemErro m = TraducaoAppException(E);
    m_mensagens.mostra(m.titulo, m.texto, m.icone);
    return m.reabreConexao;
}
