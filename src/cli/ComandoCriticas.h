#pragma once

#include "DescricaoOpcoes.h"

#include <QStringList>
#include <QTextStream>

// quadros criticas --fim DD/MM/AAAA [--lista NOME] [--formato csv|json] [--config PASTA]: the
// journal diagnostics (CriticasDiario) as the table "criticas", or with --lista the lines of one
// check as the table "lancamentos". `argumentos` follow "criticas". Only reads. Exit codes as the
// quadros command's; an unknown check is bad usage.
const DescricaoForma &descricaoCriticas();
int executaComandoCriticas(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);
