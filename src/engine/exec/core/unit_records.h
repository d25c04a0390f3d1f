// The groups into which a code implementation's plain data falls.
#pragma once

#include "base/handle.h"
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
class OV_TraceScope;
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

// The timer thread marks every unit ten times a second, so that steps test a byte instead of the clock.
enum class PollMark : std::uint8_t {
    None = 0,
    Marked = 1,
    WatchClock = 0xFF, // the mark was consumed, or there is no timer
};

// The numbers are those that the host's DebugTrace callback receives.
enum class TraceLine : short { ScopeBegin = 0, ScopeEnd = 1, Detail = 2, Result = 3, Event = 4, ParseError = 6 };

struct TraceState {
    static constexpr std::uint32_t kHostScopes = 0x40;
    static constexpr std::uint32_t kHostExecution = 0x80;
    static constexpr std::uint32_t kBuffer = 0x8000; // lines are kept for the next dump

    std::uint32_t flags = 0;
    int depth = 0;
    std::wstring buffer;
    OV_TraceScope* scope = nullptr; // the innermost enabled scope

    bool scopes() const { return flags & (kBuffer | kHostScopes); }
    bool execution() const { return flags & (kBuffer | kHostExecution); }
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
