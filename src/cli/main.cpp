#include "ComandoQuadros.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    return executaComandoQuadros(app.arguments().mid(1), saida, erros);
}
