#include "Inicializacao.h"

int main(int argc, char *argv[])
{
    return Inicializa(argc, argv);
}
