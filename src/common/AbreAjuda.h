#pragma once

#include "Mensagens.h"

#include <QString>

// The help of the Quadro screens. The topic is a path inside the module's compiled help file,
// for example "::/IDH_Topic10.htm". Returns the full reference (the help file in the program
// folder followed by the topic); when the file is missing the user is told so and the result is
// empty. Nothing is displayed here: showing the topic is up to the caller.
QString AbreAjuda(const QString &topico, Mensagens &mensagens);
