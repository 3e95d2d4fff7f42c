#include "Inicializacao.h"

#include "TFrmPrincipalCorvalen.h"
#include "Tdm.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

const QString kMensagemBibliotecaAusente = QStringLiteral(
    "Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado (dbxfb.dll) !!! \r"
    "\r"
    "SOLUÇÃO:\r"
    "Faça atualização do sistema utilizando o atualizador automático e marque a opção \"Biblioteca para Conexão "
    "Nova\" .\r"
    "\r"
    "O Sistema será finalizado.");

const QString kMensagemLancamentoInvalido = QStringLiteral("Este programa só pode ser executado pelo Módulo Principal !");

namespace {

// Message boxes break lines at the carriage returns of the suite's texts.
void avisa(QMessageBox::Icon icone, const QString &titulo, const QString &texto)
{
    QMessageBox caixa(icone, titulo, QString(texto).replace(QLatin1Char('\r'), QLatin1Char('\n')), QMessageBox::Ok);
    caixa.exec();
}

} // namespace

int Inicializa(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    const QStringList argumentos = aplicacao.arguments().mid(1);

    if (!Tdm::BibliotecaClienteDisponivel()) {
        avisa(QMessageBox::NoIcon, Tdm::kTituloErroBase, kMensagemBibliotecaAusente);
        return 1;
    }

    std::unique_ptr<Tdm> modulo;
    try {
        modulo = std::make_unique<Tdm>();
    } catch (const ErroInicializacao &e) {
        avisa(QMessageBox::NoIcon, e.titulo(), e.mensagem());
        return 1;
    }
    dm = modulo.get();

    if (!TFrmPrincipalCorvalen::LancamentoValido(argumentos)) {
        avisa(QMessageBox::Critical, QStringLiteral("Atenção"), kMensagemLancamentoInvalido);
        dm = nullptr;
        return 1;
    }
    TFrmPrincipalCorvalen principal(argumentos);
    // Without a window manager "maximized" means nothing; the screen's size is the same thing.
    principal.setGeometry(principal.screen()->availableGeometry());
    principal.showMaximized();

    const int codigo = aplicacao.exec();
    dm = nullptr;
    return codigo;
}
