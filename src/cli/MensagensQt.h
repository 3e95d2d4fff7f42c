#pragma once

// The command's stderr carries only its own messages: Qt's warnings about the environment
// ("XDG_RUNTIME_DIR not set", a painter that could not begin) are dropped, since every failure
// that matters reaches the command as an exception with its own text. Fatal messages still show.
void SilenciaMensagensQt();
