#pragma once

#include <QStringList>
#include <QTextStream>

// `quadros rastreio`: the journal lines behind one figure of a Quadro. json: {"tables":
// {"lancamentos": {...}}, "valor": V, "total": T, "registros": N}; csv: the table headed by its
// name, then the lines "valor,V", "total,T" and "registros,N". A figure that is not a sum of lines,
// or a table, row or column that does not exist: exit 2 with the reason. Other exit codes as for
// the Quadros. Reads only: RECTAB is not rebuilt.
int executaComandoRastreio(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);
