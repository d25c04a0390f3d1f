// The groups into which a code implementation's plain data falls.
#pragma once

#include "base/handle.h"
#include "engine/core/exec_context.h"
#include "engine/core/host_bridge.h"
#include "engine/exec/core/commands.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class OV_DefConst;
class OV_DefLib;
class OV_Macro;
class OV_Macroobject;
class OV_Project;

// What could not be done when it was asked for.
struct PostedWork {
    Command deferredcommand = Command::None; // waits for the end of the host's handler calls
    Command pendingcommand = Command::None;  // waits for the next step boundary
    Command heldend = Command::None;         // an End or Halt that came during an evaluation waits for its end
    int pendingcommandarg = 0;
    OV_Macro* pendingmacro = nullptr; // starts at the next step boundary
    std::wstring pendingmacroarg;
};

struct ExtensionState {
    // As `userextension`: the host is parsing a module's properties, and nothing may be removed.
    static constexpr int kParsingProperties = -1;

    int userextension = 0;                    // not 0: new extensions join the user list
    OV_Macroobject* newmacroobject = nullptr; // the instance for which the host is making a companion
    OV_DefConst* ownconstants = nullptr;      // of the engine's own type library
    std::vector<OV_DefConst*> constants;      // shared by the unit's projects
    std::vector<OV_DefLib*> libraries;
};
