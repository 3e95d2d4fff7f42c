#pragma once

#include <QString>
#include <QStringList>

// Firebird's DSQL only knows positional parameters ("?"); our statements are written with named
// ones (":USUARIO"). The text handed to the server and the name bound at each position.
struct SqlPosicional
{
    QString texto;
    QStringList nomesPorPosicao; // upper case; a name used twice appears twice
};

// Replaces every ":NOME" outside quoted texts, quoted identifiers and comments by "?".
SqlPosicional ConverteParametrosNomeados(const QString &sql);
