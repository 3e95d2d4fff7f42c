#pragma once

#include <QString>

// Who and where the program runs, for the login rows of the audit log. None of them fails.

// The machine's host name; empty when it cannot be read.
QString NomeComputador();
// The first IPv4 address of an interface other than loopback, dotted; empty when there is none.
QString EnderecoIP();
// The account the process runs under; "Unknown" when it cannot be read or has 20 characters or
// more (the suite reads it into a buffer of 20).
QString UsuarioWindows();
// The rule above applied to a name already read (empty: not read).
QString UsuarioWindowsDe(const QString &nomeLido);
