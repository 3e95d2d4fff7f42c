#pragma once

#include <functional>

namespace proc {

// SIGINT, SIGTERM and SIGHUP (a closed terminal) taken by the program itself. The handler only writes the signal's number to
// a pipe; a thread of ours reads it and calls `onInterruption` there, once per signal, so the
// callback may do anything a thread may (post to the event loop, remove files, end the process).
// Install early in main(); a later call replaces the callback, and an empty one gives the signals
// back their default action (the process ends). The pipe's descriptors lie above 2, whatever
// standard stream the process was started without. Throws std::system_error when the pipe cannot be
// made. The embedded database engine
// installs handlers of its own when it attaches: fb::Attachment puts ours back (see FbAttachment.h).
void installInterruption(std::function<void(int signal)> onInterruption);

// The exit code of a command ended by an interruption (128 + SIGINT, as shells report it).
inline constexpr int kInterruptedExitCode = 130;

} // namespace proc
