/*
 * Holds the single shared definition, empty until some code assigns it.
 */
#include "ParametroQuadro2.h"

QString ParametroQuadro2;
