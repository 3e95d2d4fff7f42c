#pragma once

#include "RegistroAlteracao.h"

#include <QString>
#include <QStringList>

// The key line of a change record: "Old PK: ID=7" for changes and deletions, then, for changes
// and inclusions whose first key column has a new value, " -> New PK: ID=8". Throws
// std::out_of_range when a key column is not a field of the record.
QString MontaChave(const QStringList &colunasChave, const RegistroAlteracao &registro,
                   TipoAtualizacao tipo);

// One line per field worth telling: the new values of an inclusion, the old values of a
// deletion, and for a change "NOME -> Old=ANA -> New=..." for each field that changed.
QStringList MontaCampos(const RegistroAlteracao &registro, TipoAtualizacao tipo);
