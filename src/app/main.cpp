#include "Inicializacao.h"
#include "Localizacao.h"
#include "MensagensJanela.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    AplicaLocalizacaoBrasileira(aplicacao);
    MensagensJanela mensagens;
    return Inicializa(aplicacao.arguments().mid(1), mensagens);
}
