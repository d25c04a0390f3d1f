// The groups into which a code implementation's plain data falls.
#pragma once

#include "base/handle.h"
#include "engine/core/exec_context.h"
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
class OV_WStrBuf;

// What could not be done when it was asked for.
struct PostedWork {
    Command deferredcommand = Command::None; // waits for the end of the host's handler calls
    Command pendingcommand = Command::None;  // waits for the next step boundary
    Command heldend = Command::None;         // an End or Halt that came during an evaluation waits for its end
    int pendingcommandarg = 0;
    OV_Macro* pendingmacro = nullptr; // starts at the next step boundary
    std::wstring pendingmacroarg;
};

// Set only while a dump of the unit is being written.
struct DumpState {
    OV_WStrBuf* builder = nullptr;
    EXCEPTION_POINTERS* exception = nullptr;
};

struct TrayState {
    static constexpr std::uint8_t kOfferPause = 0x01;
    static constexpr std::uint8_t kOfferEnd = 0x02;
    static constexpr std::uint8_t kShown = kOfferPause | kOfferEnd;
    static constexpr std::uint8_t kDecorateDialogs = 0x04;
    static constexpr std::uint8_t kRequestBits = 0x0F;
    static constexpr std::uint8_t kEnablePause = 0x10;
    static constexpr std::uint8_t kEnableEnd = 0x20;

    std::uint8_t flags = kDecorateDialogs;
    IconHandle icon;
    IconHandle largewindowicon;
    IconHandle smallwindowicon;
};

// What the host has set, and what it may ask about while it is being called.
struct HostSettings {
    static constexpr std::uint8_t kListProjectNames = 0x01; // in the keyword list

    std::wstring hiddencode;
    bool doevents = true;                   // whether a run yields to the host
    std::atomic<bool> synchronized = false; // a debugger is attached; any thread may say so
    bool usemacrositebreaks = true;         // breakpoints outlive their modules
    std::uint8_t keywords = kListProjectNames;
    std::uint32_t freezecount = 0; // events are dropped while this is above 0
    OV_Macro* notificationmacro = nullptr;
    OV_Project* notificationproject = nullptr;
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
