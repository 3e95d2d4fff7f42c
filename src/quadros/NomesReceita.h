#pragma once

#include "ConsultaClasse.h"

#include <QHash>
#include <QString>

// The names the revenue Quadros give their codes, read from RECTAB once per run. A code is named
// by the first RECTAB row in code order whose rebuilt number (CODRENUMERO) equals the code
// followed by '0000', which is what the statements' join matches; when that gives no name, by the
// first one whose number equals the code padded on the right with '0' to 10 characters (codes of
// at most 10 characters): the join alone never names the eight-digit codes most texts select.
class NomesReceita
{
public:
    static const QString Instrucao; // the one statement it issues

    // Reads RECTAB through `consulta` (which loses its rows). Database errors propagate.
    explicit NomesReceita(ConsultaClasse &consulta);

    // Empty when neither number has a name, and for an empty code (a null one never joins).
    QString nome(const QString &codigo) const;

private:
    QHash<QString, QString> m_primeiro; // rebuilt number -> name of its first row in code order
};
