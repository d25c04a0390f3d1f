// The unit tests link the IDE's objects without the DLL's entry point: this runs the IDE's attach once for them.
#pragma once

#include "base/this_module.h"
#include "ide/attach.h"

inline void EnsureIdeAttached() {
    static const bool attached = ide::IdeAttach(ThisModule());
    static_cast<void>(attached);
}
