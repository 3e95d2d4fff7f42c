#include "Inicializacao.h"
#include "Localizacao.h"
#include "MensagensJanela.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    // Installed by its package, the window takes its icon from the icon theme, and the desktop
    // knows it by its entry; in the suite's folder there is neither, and nothing changes.
    QGuiApplication::setDesktopFileName(QStringLiteral("br.com.telv.ModuloSaude"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("br.com.telv.ModuloSaude")));
    AplicaLocalizacaoBrasileira(aplicacao);
    MensagensJanela mensagens;
    return Inicializa(aplicacao.arguments().mid(1), mensagens);
}
