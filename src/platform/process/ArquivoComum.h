#pragma once

#include <QString>
#include <optional>

namespace proc {

// What an existing path is when it is not a regular file (a link to one counts as one), in words
// for the user: "uma pasta", "um dispositivo", "um pipe (FIFO)", "um soquete". Nothing when the
// path does not exist or is a regular file. Opening a pipe waits for a writer and replacing a
// device replaces the machine's node, so readers and writers of the user's files ask first.
std::optional<QString> naoArquivoComum(const QString &path);

// The refusal of an output path that exists and is not a regular file; nothing when the path
// may be written.
std::optional<QString> destinoRecusado(const QString &path);

} // namespace proc
