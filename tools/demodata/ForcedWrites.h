#pragma once

#include "FbAttachment.h"

namespace demo {

// Forced writes make the engine write every changed page through to the disk at once. Loading a
// fresh demo database with them off takes a fraction of the time; they are switched back on after,
// so the file behaves like any database of the suite. The setting lives in the file's header and is
// changed through an attachment of its owner that asks for it.
class ForcedWrites
{
public:
    static void set(fb::Client &client, const fb::AttachSettings &settings, bool on);
};

} // namespace demo
