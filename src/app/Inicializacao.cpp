#include "Inicializacao.h"

#include "TFrmPrincipalCorvalen.h"
#include "Mensagens.h"
#include "MostraErro.h"
#include "TdmBase.h"
#include "TdmNewLog.h"
#include "Tdm.h"
#include "TfrmAppException.h"
#include "TfrmVantorModulo.h"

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
    TfrmAppException excecoes(mensagens);
    frmAppException = &excecoes;
    // Created after the main window, as in the suite's other modules; no screen of this module asks
    // the log to write, but it is connected and ready.
    TdmBase base;
    dmBase = &base;
    TdmNewLog log;
    log.setConexaoProjeto(&dm->Conexao());
    dmNewLog = &log;
    // Nothing here asks the main module for the session; a session setting of the wrong form
    // is reported and the module goes on without the form.
    std::unique_ptr<TfrmVantorModulo> sessao;
    try {
        sessao = std::make_unique<TfrmVantorModulo>(argumentos, mensagens);
        frmVantorModulo = sessao.get();
    } catch (const std::exception &e) {
        MostraErro(e, &principal);
    }
    // Without a window manager "maximized" means nothing; the screen's size is the same thing.
    principal.setGeometry(principal.screen()->availableGeometry());
    principal.showMaximized();

    const int codigo = QApplication::exec();
    frmVantorModulo = nullptr;
    dmNewLog = nullptr;
    dmBase = nullptr;
    frmAppException = nullptr;
    dm = nullptr;
    return codigo;
}
