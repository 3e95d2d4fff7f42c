/*
 * Defines the one process-wide session object, which starts empty and false.
 */
#include "ValoresSessao.h"

ValoresSessao Sessao;
