#pragma once

#include <QString>

#include <exception>

// What the user reads about a failure that reached a boundary (start-up, the quadros command,
// a screen's operation). Our own exceptions carry Portuguese text meant for the user; the
// standard library's carry a technical text, which is kept after a Portuguese lead-in.
QString TextoFalha(const std::exception &falha);
