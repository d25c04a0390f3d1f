// What every node of a running unit reads, and what the layers below the step machine may ask of their unit: the
// pending word, the dialect, the value stack and its arena, the current call frame and module instance, the parser,
// the options and the trace. The
// unit itself (OV_CodeImp, with the step machine) lives above them; they take it as it is handed to them and reach
// this part of it through OV_Context().
#pragma once

#include "base/platform.h"
#include "base/pod_stack.h"
#include "engine/core/error_channel.h"
#include "engine/core/language.h"
#include "engine/core/options.h"
#include "engine/core/value_arena.h"
#include "engine/core/value_stack.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class CodeArena;
class EvalScope;
class OV_Extcall;
class OV_CodeImp;
class OV_Macro;
class OV_Macroobject;
class OV_Parse;
class OV_TraceScope;
class OV_UserBlockHelp;
class OV_WStrBuf;
class ThreadInfo;
namespace fast {
struct Replay;
}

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

class ExecContext : public ErrorChannel {
public:
    ThreadInfo& thread() const { return thread_; }
    // The dialect of the code that is being parsed or run.
    Language language() const { return language_; }
    bool isnet() const { return language_ == Language::Net; }
    // Whether the running module (or else the evaluation's) has Option Compare Text.
    virtual bool comparestext() const = 0;
    // The parser switches with it.
    void setlanguage(Language language) {
        if (language != language_) changelanguage(language);
    }

    OV_Parse& parser() const { return *parser_; }
    // Installs another parser and answers the one before it.
    OV_Parse* swapparser(OV_Parse* parser) { return std::exchange(parser_, parser); }
    // Set only while a module is being compiled.
    CodeArena* compilearena() const { return compilearena_; }
    void setcompilearena(CodeArena* arena) { compilearena_ = arena; }

    ValueStack& valuestack() { return valuestack_; }
    ValueArena& valuearena() { return valuearena_; }

    OV_UserBlockHelp* currentframe() const { return currentframe_; }
    void setcurrentframe(OV_UserBlockHelp* frame) { currentframe_ = frame; }
    // The current module instance, or null.
    OV_Macroobject* macroobject() const { return macroobject_; }
    void pushmacroobject(OV_Macroobject* instance) {
        outermacroobjects_.push(macroobject_);
        macroobject_ = instance;
    }
    void popmacroobject() { macroobject_ = outermacroobjects_.pop(); }
    // The instance whose members a procedure of the module runs on: the current one for a class, else the default.
    OV_Macroobject* instancefor(const OV_Macro& module) const;

    // Writes a diagnostic dump. `fault` is null for a dump on request; the arguments are one text, separated by commas.
    virtual void dumpall(EXCEPTION_POINTERS* fault, std::wstring_view name, std::wstring_view arguments) = 0;
    static constexpr std::wstring_view kUserDumpReason = L"User Generated Dump ";
    void userdump(std::wstring_view reason, std::wstring_view arguments) { dumpall(nullptr, reason, arguments); }
    // A line for the host's DebugTrace callback and the trace buffer.
    virtual void debugtrace(TraceLine kind, std::wstring_view text) = 0;

    EvalScope* evalscope = nullptr;      // the innermost evaluation
    const OV_Extcall* extcall = nullptr; // the innermost call into native code
    fast::Replay* replay = nullptr;      // while a statement that fell back from fast code starts again
    int stackdepth = 0;                  // of call frames
    TraceState trace;
    UnitOptions options;
    DumpState dumping;

protected:
    explicit ExecContext(ThreadInfo& thread) : thread_(thread) {}
    ~ExecContext() = default;
    // Implemented with the parser.
    void changelanguage(Language language);

    // What every statement reads comes first, to share a cache line with the pending word.
    std::atomic<PollMark> pollpending_ = PollMark::WatchClock;
    bool stopflag_ = false;
    Language language_ = Language::Classic;
    OV_UserBlockHelp* currentframe_ = nullptr;
    OV_Macroobject* macroobject_ = nullptr;
    ValueStack valuestack_;
    PodStack<OV_Macroobject*> outermacroobjects_; // what was current before each push
    ValueArena valuearena_;
    ThreadInfo& thread_;
    OV_Parse* parser_ = nullptr;
    CodeArena* compilearena_ = nullptr;
};

// The execution context of a unit.
ExecContext& OV_Context(OV_CodeImp& unit);
const ExecContext& OV_Context(const OV_CodeImp& unit);
