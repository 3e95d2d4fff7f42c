#pragma once

#include "DescricaoOpcoes.h"

#include <QStringList>
#include <QTextStream>

// quadros indice [--ate DD/MM/AAAA] [--formato csv|json] [--config PASTA]: the constitutional
// minimum per quarter end (IndiceSaude) as the table "indice". `argumentos` follow "indice".
// Exit codes as the quadros command's; a refused MINIMO_SAUDE is a warning on `erros`, 15% used.
const DescricaoForma &descricaoIndice();
int executaComandoIndice(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);
