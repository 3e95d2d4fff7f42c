#include "Inicializacao.h"

#include "FabricaTelaEsperaJanela.h"
#include "InstanciaGlobal.h"
#include "InterrupcaoJanela.h"
#include "TFrmPrincipalCorvalen.h"
#include "Mensagens.h"
#include "MostraErro.h"
#include "TdmBase.h"
#include "TdmNewLog.h"
#include "Tdm.h"
#include "TextoFalha.h"
#include "TfrmAppException.h"
#include "TfrmVantorModulo.h"

#include <QApplication>
#include <QScreen>
#include <optional>
#include <unistd.h>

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

namespace {

int inicializaAplicacao(const QStringList &argumentos, Mensagens &mensagens)
{
    InterrupcaoJanela interrupcao;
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
    const InstanciaGlobal globalDm(dm, *modulo);

    if (!TFrmPrincipalCorvalen::LancamentoValido(argumentos)) {
        mensagens.mostra(QStringLiteral("Atenção"), kMensagemLancamentoInvalido, IconeMensagem::Erro);
        return 1;
    }
    TFrmPrincipalCorvalen principal(argumentos);
    interrupcao.vigia(principal);
    FabricaTelaEsperaJanela esperaReconexao;
    TfrmAppException excecoes(mensagens, esperaReconexao);
    const InstanciaGlobal globalExcecoes(frmAppException, excecoes);
    // Created after the main window, as in the suite's other modules; no screen of this module asks
    // the log to write, but it is connected and ready.
    TdmBase base;
    const InstanciaGlobal globalBase(dmBase, base);
    TdmNewLog log;
    log.setConexaoProjeto(&dm->Conexao());
    const InstanciaGlobal globalLog(dmNewLog, log);
    // Nothing here asks the main module for the session; a session setting of the wrong form
    // is reported and the module goes on without the form.
    std::unique_ptr<TfrmVantorModulo> sessao;
    try {
        sessao = std::make_unique<TfrmVantorModulo>(argumentos, mensagens);
        sessao->ocupado = &FabricaTelaEsperaJanela::emExecucao;
    } catch (const std::exception &e) {
        MostraErro(e, &principal);
    }
    std::optional<InstanciaGlobal<TfrmVantorModulo>> globalSessao;
    if (sessao)
        globalSessao.emplace(frmVantorModulo, *sessao);
    // Without a window manager "maximized" means nothing; the screen's size is the same thing.
    principal.setGeometry(principal.screen()->availableGeometry());
    principal.showMaximized();

    const int codigo = QApplication::exec();
    // After an interruption the embedded engine's detach never returns (it loops on its files):
    // the window is closed, so the process ends here, as an ended process leaves the database.
    if (interrupcao.interrompida())
        ::_exit(codigo);
    return codigo;
}

} // namespace

int Inicializa(const QStringList &argumentos, Mensagens &mensagens)
{
    try {
        return inicializaAplicacao(argumentos, mensagens);
    } catch (const std::exception &e) {
        // A TELV.INI that cannot be read, the connection failing after its test passed: the
        // failure's own text, and the program ends as with the other start-up failures.
        mensagens.mostra(Tdm::kTituloErroBase, TextoFalha(e), IconeMensagem::Nenhum);
        return 1;
    }
}
