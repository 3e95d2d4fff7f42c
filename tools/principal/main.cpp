// A stand-in for the suite's main module in the session hand-off: it listens on the socket of
// the main module's window class and answers each session request as the options choose.
#include "ModuloPrincipalSubstituto.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

// Turns the options into a RespostaEscolhida, starts listening and then stays in the event loop.
// Returns 2 for a bad option value and 1 when listening fails or an exception is caught; otherwise
// the event loop's own result is returned.
int main(int argc, char *argv[])
{
    QCoreApplication aplicacao(argc, argv);
    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(QStringLiteral("Módulo Principal substituto para a troca de sessão."));
    opcoes.addHelpOption();
    const QCommandLineOption classe(QStringLiteral("classe"), QStringLiteral("TFrmPrincipalTELV8 ou TFrmPrincipalRavel."),
                                    QStringLiteral("classe"), QStringLiteral("TFrmPrincipalTELV8"));
    const QCommandLineOption ecoErrado(QStringLiteral("eco-errado"), QStringLiteral("Devolve outro token."));
    const QCommandLineOption logado(QStringLiteral("logado"), QStringLiteral("Indicador de usuário logado."),
                                    QStringLiteral("texto"), QStringLiteral("T"));
    const QCommandLineOption permissao(QStringLiteral("permissao"), QStringLiteral("Indicador de permissão."),
                                       QStringLiteral("texto"), QStringLiteral("T"));
    const QCommandLineOption semResposta(QStringLiteral("sem-resposta"),
                                         QStringLiteral("Fecha o pedido sem responder (versão antiga)."));
    const QCommandLineOption atraso(QStringLiteral("atraso"), QStringLiteral("Espera antes de responder."),
                                    QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption malformado(QStringLiteral("malformado"),
                                        QStringLiteral("Resposta defeituosa: curto, longo ou comprimento."),
                                        QStringLiteral("defeito"));
    const QCommandLineOption usuario(QStringLiteral("usuario"), QStringLiteral("Usuário logado."),
                                     QStringLiteral("nome"), QStringLiteral("MARIA DA SILVA"));
    opcoes.addOptions({classe, ecoErrado, logado, permissao, semResposta, atraso, malformado, usuario});
    // process() ends the program itself for --help and for unknown options, so the code below sees
    // only options declared above.
    opcoes.process(aplicacao);

    RespostaEscolhida escolha;
    // The two switches name the deviation, so they are inverted here: without them the token is
    // echoed correctly and a reply is sent.
    escolha.ecoCerto = !opcoes.isSet(ecoErrado);
    escolha.logado = opcoes.value(logado);
    escolha.permissao = opcoes.value(permissao);
    escolha.responde = !opcoes.isSet(semResposta);
    escolha.usuario = opcoes.value(usuario);
    bool numero = false;
    // toInt gives 0 for text that is not a number, which would pass as no delay; numero tells the
    // two apart. A value such as -5 converts but is refused by the range check.
    escolha.atrasoMs = opcoes.value(atraso).toInt(&numero);
    if (!numero || escolha.atrasoMs < 0) {
        std::fprintf(stderr, "--atraso: informe milissegundos.\n");
        return 2;
    }
    // Without --malformado the value is empty, no branch matches and defeito keeps its default,
    // Nenhum. Any other unknown word is refused, so a typing error cannot pass as a normal reply.
    const QString defeito = opcoes.value(malformado);
    if (defeito == QLatin1String("curto"))
        escolha.defeito = RespostaEscolhida::Defeito::Curto;
    else if (defeito == QLatin1String("longo"))
        escolha.defeito = RespostaEscolhida::Defeito::Longo;
    else if (defeito == QLatin1String("comprimento"))
        escolha.defeito = RespostaEscolhida::Defeito::Comprimento;
    else if (!defeito.isEmpty()) {
        std::fprintf(stderr, "--malformado: curto, longo ou comprimento.\n");
        return 2;
    }

    try {
        ModuloPrincipalSubstituto principal(escolha);
        if (!principal.escuta(opcoes.value(classe))) {
            std::fprintf(stderr, "Não foi possível escutar em %s.\n", qPrintable(opcoes.value(classe)));
            return 1;
        }
        // Printed only once the socket is taken, so a calling script can wait for this line before
        // sending requests. The flush matters when stdout is a pipe: the line would otherwise stay
        // in the buffer while the event loop runs.
        std::printf("pronto\n");
        std::fflush(stdout);
        // Delayed replies depend on this loop, as their timers fire only while it runs.
        return QCoreApplication::exec();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
