/*
 * Returns the build's HS_VERSAO macro as text and defines VersaoPlanilha, which starts empty.
 */
#include "VersaoPrograma.h"

QString VersaoPlanilha;

QString VersaoExe()
{
    return QStringLiteral(HS_VERSAO);
}
