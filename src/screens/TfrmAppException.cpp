/*
 * Shows a translated message for an exception and, when the translation asks for it, reopens the
 * data module's connection behind a wait box.
 */
#include "TfrmAppException.h"

#include "Mensagens.h"
#include "Tdm.h"
#include "TraducaoAppException.h"

TfrmAppException *frmAppException = nullptr;

TfrmAppException::TfrmAppException(Mensagens &mensagens, QWidget *parent)
    : TfrmAppException(mensagens, m_semTela, parent)
{
}

TfrmAppException::TfrmAppException(Mensagens &mensagens, FabricaTelaEspera &espera, QWidget *parent)
    : QWidget(parent), m_mensagens(mensagens), m_espera(espera)
{
    setObjectName(QStringLiteral("frmAppException"));
    setWindowTitle(QStringLiteral("frmAppException"));
}

void TfrmAppException::AppException(QObject *, const std::exception &E)
{
    // MostraMensagem stands first so the message appears even when dm is null; reopening waits
    // until mostra returns.
    if (MostraMensagem(E) && dm)
        m_espera.executa([](FabricaTelaEspera &espera) {
            // Keeps the wait box until the reopening ends or throws.
            const std::unique_ptr<TelaEspera> tela = espera.abre();
            dm->ReabreConexao();
        });
}

bool TfrmAppException::MostraMensagem(const std::exception &E)
{
    const MensagemErro m = TraducaoAppException(E);
    m_mensagens.mostra(m.titulo, m.texto, m.icone);
    return m.reabreConexao;
}
