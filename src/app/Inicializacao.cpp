#include "Inicializacao.h"

#include "TFrmPrincipalCorvalen.h"
#include "Mensagens.h"
#include "TdmBase.h"
#include "TdmNewLog.h"
#include "Tdm.h"

#include <QApplication>
#include <QScreen>

const QString kMensagemBibliotecaAusente = QStringLiteral(
    "Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado (dbxfb.dll) !!! \r"
    "\r"
    "SOLUÇÃO:\r"
    "Faça atualização do sistema utilizando o atualizador automático e marque a opção \"Biblioteca para Conexão "
    "Nova\" .\r"
    "\r"
    "O Sistema será finalizado.");

TdmBase *dmBase = nullptr;
TdmNewLog *dmNewLog = nullptr;

const QString kMensagemLancamentoInvalido = QStringLiteral("Este programa só pode ser executado pelo Módulo Principal !");

int Inicializa(const QStringList &argumentos, Mensagens &mensagens)
{
    if (!Tdm::BibliotecaClienteDisponivel()) {
        mensagens.mostra(Tdm::kTituloErroBase, kMensagemBibliotecaAusente, IconeMensagem::Nenhum);
        return 1;
    }

    std::unique_ptr<Tdm> modulo;
    try {
        modulo = std::make_unique<Tdm>();
    } catch (const ErroInicializacao &e) {
        mensagens.mostra(e.titulo(), e.mensagem(), IconeMensagem::Nenhum);
        return 1;
    }
    dm = modulo.get();

    if (!TFrmPrincipalCorvalen::LancamentoValido(argumentos)) {
        mensagens.mostra(QStringLiteral("Atenção"), kMensagemLancamentoInvalido, IconeMensagem::Erro);
        dm = nullptr;
        return 1;
    }
    TFrmPrincipalCorvalen principal(argumentos);
    // Created after the main window, as in the suite's other modules; no screen of this module asks
    // the log to write, but it is connected and ready.
    TdmBase base;
    dmBase = &base;
    TdmNewLog log;
    log.setConexaoProjeto(&dm->Conexao());
    dmNewLog = &log;
    // Without a window manager "maximized" means nothing; the screen's size is the same thing.
    principal.setGeometry(principal.screen()->availableGeometry());
    principal.showMaximized();

    const int codigo = QApplication::exec();
    dmNewLog = nullptr;
    dmBase = nullptr;
    dm = nullptr;
    return codigo;
}
