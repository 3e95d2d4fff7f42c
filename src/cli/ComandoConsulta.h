#pragma once

#include <QStringList>
#include <QTextStream>

// `quadros consulta`: the conference query without a window, the same statement and rows as the
// screen. json: {"tables": {"cdsConsulta": {...}}, "total": X, "registros": N}; csv: the table
// headed by its name, then the lines "total,X" and "registros,N". Exit codes as for the Quadros.
int executaComandoConsulta(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);
