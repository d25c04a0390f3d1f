// The engine behind one code unit. Every runnable object receives it as `unit`.
//
// Basic code runs on a step machine: an object that has to wait keeps its progress in an exec frame and returns, and a
// later step resumes it. Script calls therefore never recurse on the native stack, and a run can pause, yield or hand
// over to another unit between any two steps. Errors and commands that arise during a step only set a pending bit and
// are acted on at the step's end.
//
// Each group of operations below is implemented in the file that its heading names. Only the unit's own thread uses
// it, except for markpoll().
#pragma once

#include "base/bstr.h"
#include "engine/core/language.h"
#include "engine/core/type_id.h"
#include "engine/exec/core/commands.h"
#include "engine/core/exec_context.h"
#include "engine/core/host_bridge.h"
#include "engine/core/project_registry.h"
#include "engine/core/run_control.h"
#include "engine/core/error_state.h"
#include "engine/exec/core/exec_stack.h"
#include "engine/exec/core/exec_state.h"
#include "engine/core/help_pool.h"
#include "engine/core/notification.h"
#include "engine/core/options.h"
#include "engine/exec/core/unit_records.h"
#include "engine/parser/keyword_control.h"
#include "engine/core/type_registry.h"

#include <atomic>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <utility>

class CodeArena;
class CodeUnitHost;
class EvalScope;
class OV_Entrypoints;
class OV_Expr;
class OV_Extcall;
class OV_Help;
class OV_Macrosite;
class OV_Parse;
class OV_Stmt;
class OV_Stream;
class OV_UserBlock;
class OV_UserBlockHelp;
class ThreadInfo;
class TypeTable;
struct ErrorLocation;
struct ExtensionName;
enum class Access : int;
namespace fast {
struct Replay;
}
enum class ExtTypeKind : int;

// In which dialect a text is evaluated where no call frame decides it.
enum class EvalKind : int {
    KeepErrors = -2, // the default dialect, and an error is treated as one of the running program
    Default = -1,
    Classic = 0,
    Com = 1,
    Net = 2,
};

// Makes the help that lies below a host's call on the exec stack and receives its errors and its result.
struct HelpMaker {
    OV_Help* (*make)(OV_CodeImp& unit, void* argument, OV_UserBlock& procedure) = nullptr;
    void* argument = nullptr;
};

// A type of an extension. Both fields are empty beyond the last one.
struct VisibleType {
    std::wstring name;     // "Extension.Type"
    ComPtr<IUnknown> type; // null for an entry that is only a name
};

enum class CallMode {
    Push, // the call stays on the exec stack and runs as part of the current run
    Wait, // the call runs to its end now
};

struct SplitName {
    std::wstring_view name;
    std::wstring_view rest;
};

// A name in double quotes, or else up to the first blank, and what follows the blanks after it.
SplitName OV_SplitName(std::wstring_view text);

class OV_CodeImp final : public ExecContext,
                         public RunControl,
                         public HostBridge,
                         public TypeRegistry,
                         public ProjectRegistry,
                         public KeywordControl {
public:
    // ---- Life and small services: code_imp.cpp
    explicit OV_CodeImp(CodeUnitHost& host);
    OV_CodeImp(const OV_CodeImp&) = delete;
    OV_CodeImp& operator=(const OV_CodeImp&) = delete;
    ~OV_CodeImp();
    // Both run inside an API entry frame.
    void initialize(bool withNet);
    void close();

    bool comparestext() const override;
    bool netavailable();
    void setcaption(std::wstring_view caption);
    void updatetray();

    // ---- What every node touches
    // While frames are popped for an end that was asked for again, the host's calls into the script are refused.
    bool endrepeated() const { return endrepeated_; }
    HelpPool& helps() { return helps_; }
    // The block of the last object that went inside the unit, kept for the next one of the same size: null when there
    // is none. Only the unit's own thread, entered in it, keeps and takes.
    void* takespareblock(std::size_t size) { return spare_.take(size); }
    // Keeps such a block, instead of one that it held before.
    void keepspareblock(void* block, std::size_t size) { spare_.keep(block, size); }
    // Whose storage holds the module's variables: the current instance, or the default one of a standard module.

    // ---- The step machine: step_machine.cpp
    ExecStack& execstack() { return execstack_; }
    ExecStack& pendingstack() { return pendingstack_; }
    void movependingframes() {
        while (!pendingstack_.empty()) execstack_.push(pendingstack_.pop());
    }
    // Pops frames until `object` is on top; all of them when it is null or absent.
    void unwindto(const OV_* object);
    void unwindthrough(const OV_* object);
    void unwindtodepth(std::uint32_t frameCount);
    // Ends a call frame together with the end marker below it.
    void popcallframe(OV_UserBlockHelp* frame);
    void advancepc();
    void setpc(int index);
    OV_Stmt* statementat(int index) const;
    bool setnextstatement(int line);
    int currentline() const;
    void execute();
    void executedepth(std::uint32_t frameCount);
    void executehandler(const bool& busy);

    // ---- Polling and the coroutine ring: polling.cpp
    PollMark pollmark() const { return pollpending_.load(std::memory_order_relaxed); }
    // Whether a timer calls markpoll(). Without one the unit watches the clock itself.
    void usepolltimer(bool available);
    void markpoll() { setpollmark(PollMark::Marked); }
    // True when a statement list must return to the step machine so that the host gets its turn.
    bool polldue() { return pollmark() != PollMark::None && consumepoll(); }
    void resetpolling() { state.polling = settings.doevents ? Polling::On : Polling::Off; }

    // ---- Errors: error_handling.cpp, error_report.cpp
    const Errorreport& errorreport() const { return errorreport_; }
    void raiseerrorinfo(Error code, std::wstring_view source, std::wstring_view text, std::wstring_view helpFile,
                        std::uint32_t helpContext, IUnknown* exception = nullptr) override;
    void raiseerrorinfo(const ErrorDetails& error) override;
    // With `force`, offers the current error to the call frames again and overrules a receiver that declines it.
    void handlepending(bool force = false);
    void noteoutofmemory() noexcept override;
    void ensureexception() override;
    void crashonerror() override;
    void setparseerror(Error code, std::wstring_view text, std::wstring_view moduleName, std::wstring_view lineText,
                       int lineNumber, int offset) override;
    void reporttext(std::wstring_view text);
    void reporterror();
    void clearerrorreport();
    Errorreport exchangeerrorreport(Errorreport report) { return std::exchange(errorreport_, std::move(report)); }
    void openerroroutput() { erroroutputopen_ = true; }
    void closeerroroutput();

    // ---- Run control: run_control.cpp, breakpoints.cpp
    RunStatus command(Command command, int argument = 0);
    // After a host handler call. False when a deferred command had to run.
    bool enddeferred();
    // Does an End or Halt that was asked for during an evaluation, once none is left.
    void endheld();
    // Does nothing while a run is in progress. With `defer`, a short run is never announced to the host.
    void beginrun(bool defer);
    // Resets the run state once the exec stack is empty. The end of every call frame calls it.
    void finishrun() {
        if (execstack_.empty() || evalscope) endrun();
    }
    // Whether statement lists must call stepcheck() before each statement, as last computed by stopcheck().
    bool stopflag() const { return stopflag_; }
    bool stopcheck() {
        const bool free = state.stepping >= Stepping::Checking && !state.istraced() && !trace.execution();
        return stopflag_ = !free || (stackdepth < state.targetstackdepth && framecanstop());
    }
    StepAction stepcheck(const OV_Stmt* statement);
    // At a breakpoint. True when the statement goes on all the same.
    bool stoprequest();
    BreakState setbreak(std::wstring_view moduleName, int line, BreakMode mode);
    void clearbreaks();
    void breakstext(OV_WStrBuf& text) const;
    void setstepto(std::wstring_view moduleName, int line);
    void clearstepto();
    void applystepto(OV_Macro& module);

    // ---- Module commands: module_commands.cpp
    Error macrocommand(ModuleCommand mode, std::wstring_view name, std::wstring_view argument, ModuleReport report);
    ModuleResult macrocommandtry(ModuleCommand mode, std::wstring_view name, std::wstring_view argument = {});
    void dropstart(const OV_Macro& module);

    // ---- Evaluations and calls: evaluate.cpp, call.cpp
    // The value's display text. Null on failure, and after assigning `assignment` to the expression.
    Bstr evaluate(std::wstring_view text, int depth, std::optional<std::wstring_view> assignment = {},
                  EvalKind kind = EvalKind::Default);
    Bstr evaluatebody(std::wstring_view text, int depth, std::optional<std::wstring_view> assignment = {},
                      EvalKind kind = EvalKind::Default, bool simple = false);
    ComPtr<IDispatch> evaluateobject(std::wstring_view text, int depth, EvalKind kind = EvalKind::Default);
    // With `keepResult` a success leaves the value on the value stack.
    bool evaluatevariant(std::wstring_view text, int depth, EvalKind kind, bool keepResult);
    // An assignment or a call, on behalf of the running program.
    void executetext(std::wstring_view text, int depth);
    // The arguments are the topmost values, above a function's result slot; the call consumes them.
    bool callbyname(std::wstring_view name, int argumentCount, Access access, CallMode mode, HelpMaker maker = {});
    bool callprocedure(OV_Macroobject* instance, OV_UserBlock& procedure, int argumentCount, CallMode mode,
                       HelpMaker maker = {});
    bool call(OV_Macroobject* instance, OV_UserBlock& procedure, CallMode mode, HelpMaker maker = {});

    // ---- Notifications and the trace: notify.cpp, debug_trace.cpp
    void notify(Notification code, OV_Macro* module = nullptr, OV_Project* project = nullptr) override;
    void sendnotify(Notification code) override;
    void notifyaction(std::wstring_view text, int id) override;
    void postprototypeschanged();
    void prototypeschanged() override;
    void debugtrace(TraceLine kind, std::wstring_view text) override;
    void settracebuffer() { trace.flags |= TraceState::kBuffer; }

    // ---- What the engine asks of the host and the texts it builds for it: host_requests.cpp, host_texts.cpp
    // Nothing when the module does not exist.
    std::optional<std::wstring> readmacro(std::wstring_view name);
    std::optional<std::wstring> readproject();
    std::wstring mapmacroname(std::wstring_view name, std::wstring_view baseName = {});
    // Maps the part of `text` before "|" and leaves the rest in `text`. Empty without a "|".
    std::wstring mapnamepart(std::wstring_view& text);
    std::wstring getmacrocaption(std::wstring_view name) override;
    std::wstring gettarget();
    bool newmacroinstance(OV_Macroobject& instance, std::wstring_view parameters);
    // No text tells the host that the module's properties are gone.
    bool parsemacroproperties(OV_Macro& module, std::optional<std::wstring_view> text);
    bool designmodechanging(bool designMode);
    void editeventcode(std::wstring_view procedureName, bool create);
    std::wstring modulename() const;
    std::wstring stacktext(int depth = -1);
    std::wstring frametext(int depth);
    std::wstring frametext(const OV_UserBlockHelp& frame);
    std::wstring currentframetext() { return frametext(0); }
    const std::wstring& helpfile();
    void sethelpfile(std::wstring_view name);
    // After the application's dialect has changed.
    void refreshhelpfile();
    // Stores the path even when no such file exists.
    bool findhelpfile(Language dialect, std::wstring_view extension, std::wstring& path);
    void setmacrorunthiscode(std::wstring_view text);
    std::wstring macrorunthisname() const;

    // ---- Options and keywords: options.cpp
    // With `keep`, an option that the option file can preset changes only while it is not set.
    std::int64_t option(Option index, int value, bool keep = false);
    std::wstring keywordstext();

    // ---- Projects and modules: projects.cpp. Names are looked up in the thread's selected project. The projects
    // themselves are the project registry's (engine/core/project_registry.h).
    OV_Project* findproject(std::wstring_view name) const override;
    OV_Project* createproject(std::wstring_view name);
    bool destroyproject(OV_Project& project);
    void closeproject(OV_Project& project);
    OV_Macro* findmacro(std::wstring_view name) const;
    OV_Macrosite* findmacrosite(std::wstring_view name) const;
    // The qualified name of the module at an index; empty beyond the last.
    std::wstring loadedmacroname(int index) const;
    OV_Entrypoints* findentrypoints(OV_Macrosite* site, const GUID& interfaceId) const;
    // A module that is loaded in event mode counts as an active host invocation.
    void addinvocation(OV_Macro& module);
    void removeinvocation(OV_Macro& module);
    // True when none remains.
    bool endinvocations();

    // ---- Open files: streams.cpp. Low numbers belong to the current module instance, the others to the unit.
    void addstream(std::unique_ptr<OV_Stream> stream);
    // Closes it.
    void removestream(OV_Stream& stream);
    OV_Stream* findstream(int number);
    // 0 when every number of the unit is in use.
    int freestream();
    void closestreams();

    // ---- Extensions and references: implemented with the extension objects
    bool installdisp(std::wstring_view text, IDispatch* object);
    bool addextensiontext(std::wstring_view siteName, std::wstring_view text, IDispatch* object, bool withEvents);
    bool removeextensions(std::wstring_view text);
    bool setmacroreferences(OV_Project& project, OV_Macrosite* site, std::wstring_view references);
    bool adddatatype(OV_Macrosite* site, std::wstring_view name, ITypeInfo* info, std::uint32_t flags,
                     ExtTypeKind kind);
    OV_DefConst* constantsfor(OV_Macrosite* site, ITypeLib& library, std::uint32_t flags);
    bool libraryfor(OV_Macrosite* site, ITypeLib& library, IDispatch* object, std::wstring_view reference,
                    std::uint32_t flags);
    ExtensionName resolvename(OV_Macrosite* site, std::wstring_view name) override;
    OV_Type* findtype(OV_Macrosite* site, std::wstring_view name) override;
    OV_Type* findtypebyinfo(OV_Macrosite* site, ITypeInfo* info);
    // Each lists what the named module sees, or with an empty name the project, and opens its own project scope.
    VisibleType extensiontypename(std::wstring_view name, int index);
    // The names, with nulls between them. Their objects go to `types`, which may be null.
    std::wstring extensiontypes(std::wstring_view name, VARIANT* types);
    std::wstring netnames(std::wstring_view name, std::uint32_t kindFlags, std::wstring_view prefix,
                          std::wstring_view imports);
    void pinextensions(bool pin);

    // ---- Diagnostic dumps: crash_dump.cpp
    // `fault` is null for a dump on request; the arguments are one text, separated by commas.
    void dumpall(EXCEPTION_POINTERS* fault, std::wstring_view name, std::wstring_view arguments) override;
    void flushtrace();

private:
    friend class CrashGuard;
    friend class ModuleCommandRunner;
    friend class UnitDump;

    enum class StepResult { Interrupted, NotRunning, Continue };
    enum class NetState { Untried, Unavailable, Installed };
    using StreamList = std::vector<std::unique_ptr<OV_Stream>>;
    struct RunToLine {
        std::wstring module; // the qualified name
        int line = 0;        // 0: there is no target
    };

    void installnet();
    std::vector<ComPtr<OV_Project>> heldprojects() const;
    StreamList* streamlist(int number, bool make = false);

    // Implemented with the extension objects. Installing makes the data type Object, the first of the type table, and
    // the constants of the code unit's own type library.
    void installownextension();
    void releaseownextension();
    void ownconstantnames(OV_WStrBuf& text);

    StepResult step(Activity activity);
    void runtopframe();
    void popframe();
    template <class Condition> void stepwhile(const wchar_t* loopName, Condition condition);
    void executesingle();
    StepResult executeslice();

    void setpollmark(PollMark mark) { pollpending_.store(mark, std::memory_order_relaxed); }
    bool consumepoll();
    void servepoll();
    bool inring() const { return nextcodeimp_ != this; }
    void joinring(OV_CodeImp& active);
    void leavering();
    template <class Action> void forothermembers(Action action);
    void runcoroutines();
    void resumeslice();
    void interruptring();

    // The pending bit that an error sets now.
    PendingBits errorbit() const;
    bool evaluationissilent() const;
    void runposted();
    bool dispatcherror(bool force);
    void entererrorhalt(bool declined);
    bool beginreport();
    void fillerrorreport(const ErrorLocation& raisedAt);
    void evalerrorreport();
    void logerrorat(std::wstring_view moduleName, int lineNumber);
    void logerror();

    RunStatus commandbody(Command command, int argument);
    Command defercommand(Command command);
    RunStatus runcommand(int argument);
    void unwindcommand(int depth);
    void endcommand(Command command);
    void stopcommand(Command issued);
    void resumecommand();
    void postcommand(Command command, int argument = 0);
    void postinterruption(Command command);
    // Whether frames may be unwound: no evaluation, initialiser or terminator is waiting for them.
    bool isinterruptible() const { return !evalscope && initializeorterminatedepth == 0; }
    void endrun();
    void announceend();
    bool framecanstop() const;
    void traceposition(bool print);

    void finishstartedmodule(std::wstring_view name, int callerDepth, std::uint32_t callerFrames);
    void reportmoduleerror(Error error, std::wstring_view name);
    template <class Request> auto isolated(Request request) -> decltype(request());
    void tracecommand(std::wstring_view argument);
    void endexecutiontrace();
    bool startcall(OV_UserBlock& procedure, OV_Macroobject& instance, HelpMaker maker, CallMode mode,
                   const Execstate& run);
    bool waitforcall(OV_UserBlock& procedure, OV_Macroobject& instance, HelpMaker maker);
    void runnested(RunMode run, std::uint32_t frameCount);
    void abandoncall(std::uint32_t frameCount);

    Notification flushdeferred(Notification code);
    bool preparenotification(Notification code);

    // Declared first, so that it goes last: what the other members release may still be kept here.
    class SpareBlock {
    public:
        SpareBlock() = default;
        SpareBlock(const SpareBlock&) = delete;
        SpareBlock& operator=(const SpareBlock&) = delete;
        ~SpareBlock() { keep(nullptr, 0); }
        void* take(std::size_t size) { return size == size_ ? std::exchange(block_, nullptr) : nullptr; }
        void keep(void* block, std::size_t size) {
            if (block_) ::operator delete(block_, size_);
            block_ = block;
            size_ = size;
        }

    private:
        void* block_ = nullptr;
        std::size_t size_ = 0;
    };
    SpareBlock spare_;
    // Next to the execution context, which holds what every statement reads first, and the value stack.
    HelpPool helps_;
    ExecStack execstack_;
    ExecStack pendingstack_;

public:
    // State that the other layers read and write directly.
    OV_UserBlockHelp* mainframe = nullptr; // of the innermost host invocation
    std::vector<int> heldwiths;            // for each With value of the call frames, its With line
    PostedWork posted;
    ExtensionState extensions;

private:
    std::unique_ptr<OV_Parse> ownparser_;
    NetState netstate_ = NetState::Untried;

    Errorstate baseerrorstate_{*this};
    Errorreport errorreport_;
    Command ending_ = Command::None; // the End or Halt whose frames are being popped
    bool endrepeated_ = false;       // the run was ended again meanwhile: no more script code runs until it is over

    int executedepth_ = 0;
    const EXCEPTION_RECORD* reportedfault_ = nullptr;
    int parsedepth_ = 0;
    DWORD lastyield_ = 0;
    PollMark unmarked_ = PollMark::WatchClock; // what a served poll leaves behind
    bool runbegun_ = false;
    DeferredNotification pendingnotify_ = DeferredNotification::None;
    bool prototypeschanged_ = false;
    OV_CodeImp* prevcodeimp_ = this;
    OV_CodeImp* nextcodeimp_ = this;
    std::unique_ptr<OV_TraceScope> executiontrace_;

    std::wstring helpfile_;
    RunToLine stepto_;
    std::uint32_t macrorunthisnumber_ = 0;
    std::wstring macrorunthiscode_;

    StreamList streams_;
};
