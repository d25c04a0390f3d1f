// The code unit: the COM object through which every host drives the engine. Its code implementation does the work; the
// unit adds identity, thread affinity, the host's modes, and two queues through which other threads reach it.
//
// Each group of operations below is implemented in the file that its heading names. Unless it says otherwise, an
// operation that is no COM method expects to run on the unit's own thread, inside an API entry frame.
#pragma once

#include "automation/support/language_lock.h"
#include "base/com_object.h"
#include "base/com_result.h"
#include "engine/core/memory.h"
#include "engine/exec/core/code_imp.h"
#include "engine/links/host_link.h"
#include "host/unit/end_timer.h"
#include "host/unit/queued_work.h"
#include "host/unit/unit_link.h"
#include "host/unit/unit_list.h"
#include "ovb/interfaces.h"

#include <deque>

struct DispatchCall;
struct HandlerInvokeState;

// How a prepared call is run. The first three match the status in which the unit was found.
enum class CallRun : int { FromIdle = 0, WithinRun = 1, StepInto = 2, AsNewRun = 3 };

// A pause that is asked for while a module is being started takes effect at its first statement.
enum class StepIntoRequest : int { Armed = -1, None = 0, Requested = 1 };

struct DebugStart {
    bool ready = false; // the module can now be run
    bool stepinto = false;
};

// A debugger's expression without its "{frame,language} " prefix.
struct PrefixedExpression {
    std::wstring_view text;
    int frame = 0;
    EvalKind language = EvalKind::Default;
};

class OV_Code final : public DispatchObject<_CodeUnit>, public CodeUnitHost {
public:
    // ---- Life, identity and .NET: code.cpp
    OV_Code();
    // The second half of construction. `extension` may supply the managed helper.
    void open(IUnknown* extension);

    OV_CodeImp& imp() { return imp_; }
    const OV_CodeImp& imp() const { return imp_; }
    static OV_Code& of(const OV_CodeImp& unit) { return static_cast<OV_Code&>(unit.host()); }
    // Any thread may ask these three.
    SharedUnitLink link() const { return link_; }
    // The creator's, until it ends; or the one that lets go last, for as long as closing takes.
    bool isownthread() const;
    bool isclosing() const { return closingthread_ != 0; }

    IDispatch* dispatch() override { return this; }
    std::uint32_t id() const override { return id_; }
    ITypeInfo* classtypeinfo() const override { return classtype_.get(); }
    const PrivateIds& privateids() const override { return privateids_; }
    IDispatch* basicobject() const override { return basicobject_.get(); }
    IDispatch* errobject() const override { return errobject_.get(); }
    ComPtr<IDispatch> geterrobject(const Errorstate* record) override;
    bool geteventmode() const override { return eventmode_; }
    bool getdesignmode() const { return designmode_; }
    bool getdesignmodevisible() const override { return designmodevisible_; }
    bool trystartnet() override;
    _NetUtil* getnetutil() override { return trystartnet() ? netutil_.get() : nullptr; }
    bool netcleanup() override { return !netutil_ || SUCCEEDED(netutil_->Cleanup()); }
    void dump(OV_DumpWriter& parent) override;
    void traceparseerror(std::wstring_view message);

    // Refuses a call of `member` with `code`, which it returns. For any thread.
    HRESULT failhresult(const char* member, HRESULT code);
    // Runs `work` inside an API entry frame and answers its HRESULT, or refuses a foreign thread.
    template <class Work> HRESULT enter(const char* member, Work work);
    // The body of most members: the same, unless the memory reserve is spent, for work that has no HRESULT.
    template <class Work> HRESULT standard(const char* member, Work work);
    template <class Out, class Work> HRESULT standard(const char* member, Out* result, Work work);

    // ---- Work that arrives through the thread's hidden window: messages.cpp
    bool pendingnotify(bool on) override;
    void onendtimer();
    // For any thread.
    void queueaction(std::wstring_view text, int requestId);
    void queuecall(IDispatch& sink, IDispatch& handler, const DISPPARAMS& arguments);
    void queuedisposal(std::shared_ptr<void> object);
    // Each takes the links lock.
    std::optional<QueuedAction> popaction();
    std::optional<QueuedCall> popcall();
    void runqueuedaction();

    // ---- Commands, runs and calls: commands.cpp, run_call.cpp
    RunStatus runcommand(Command code, int argument = 0) { return imp_.command(code, argument); }
    bool isidle() { return runcommand(Command::Status) == RunStatus::Idle; }
    bool isstopped() { return runcommand(Command::Status) == RunStatus::Paused; }
    // Whether a step is executing.
    bool ispaused() const { return imp_.state.execactive < Activity::None; }
    bool ismacroknown(std::wstring_view name);
    bool refreshhiddencode();
    bool unloadhiddencode();
    DebugStart debugstart(std::wstring_view moduleName, bool stepping);
    DebugStart preparestep(std::wstring_view moduleName, bool stepping);
    bool endmacro(std::wstring_view moduleName);
    void pause();
    StepIntoRequest stepinto() const { return stepinto_; }
    void onnotify(Notification code) override;
    PrefixedExpression evalprefix(std::wstring_view text) const;

    // False while a deferred command waits.
    bool handlerbegin();
    // False when a deferred command had to run.
    bool handlerend();
    std::uint32_t getactivehandlers() const override { return activehandlers_; }
    bool ishandlertop() const override;
    // With `stopFirst`, a call from idle pauses before its first statement.
    HRESULT runcall(bool stopFirst, CallRun mode, HandlerInvokeState* state);

    HandlerInvokeState* invokestate = nullptr; // the innermost

    // ---- The host's modes: modes.cpp
    void setdesignmode(bool on);
    void setdesignmodevisible(bool on);
    void seteventmode(bool on);

    // ---- Implemented in host/debugger and host/handlers
    void doaction(std::wstring_view text, int requestId);
    void runqueuedcalls();
    // DISPID_UNKNOWN when the name is no built-in routine of the current dialect.
    DISPID builtinid(std::wstring_view name);
    HRESULT invokebuiltin(DISPID token, const DispatchCall& call);

    // ---- IDispatch describes the unit by its class
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** result) override;

    // ---- _CodeUnit, in slot order: *_members.cpp, modes.cpp, query.cpp, special.cpp
    STDMETHODIMP get_Callback(IDispatch** result) override;
    STDMETHODIMP get_CallersLine(short depth, BSTR* result) override;
    STDMETHODIMP get_Caption(BSTR* result) override;
    STDMETHODIMP put_Caption(BSTR value) override;
    STDMETHODIMP get_CurrentLine(BSTR* result) override;
    STDMETHODIMP get_DefaultCallBack(IDispatch** result) override;
    STDMETHODIMP get_DoEvents(VARIANT_BOOL* result) override;
    STDMETHODIMP put_DoEvents(VARIANT_BOOL value) override;
    STDMETHODIMP get_ErrorDesc(BSTR* result) override;
    STDMETHODIMP put_ErrorDesc(BSTR value) override;
    STDMETHODIMP get_ErrorLimit(short* result) override;
    STDMETHODIMP put_ErrorLimit(short value) override;
    STDMETHODIMP get_ErrorLine(BSTR* result) override;
    STDMETHODIMP get_ErrorLineNum(long* result) override;
    STDMETHODIMP get_ErrorMacroName(BSTR* result) override;
    STDMETHODIMP get_ErrorOffset(short* result) override;
    STDMETHODIMP get_Evaluate(BSTR expression, short depth, BSTR* result) override;
    STDMETHODIMP put_Evaluate(BSTR expression, short depth, BSTR value) override;
    STDMETHODIMP get_EvaluateObject(BSTR expression, short depth, IDispatch** result) override;
    STDMETHODIMP get_Evaluating(VARIANT_BOOL* result) override;
    STDMETHODIMP get_ExtensionType(short index, IUnknown** result) override;
    STDMETHODIMP get_ExtensionTypeName(short index, BSTR* result) override;
    STDMETHODIMP get_Fire(VARIANT_BOOL debugging, IDispatch** result) override;
    STDMETHODIMP get_HelpFile(BSTR* result) override;
    STDMETHODIMP get_IsActive(VARIANT_BOOL* result) override;
    STDMETHODIMP get_IsIdle(VARIANT_BOOL* result) override;
    STDMETHODIMP get_IsPaused(VARIANT_BOOL* result) override;
    STDMETHODIMP get_IsStopped(VARIANT_BOOL* result) override;
    STDMETHODIMP get_Keywords(BSTR* result) override;
    STDMETHODIMP get_LineNum(long* result) override;
    STDMETHODIMP put_LineNum(long value) override;
    STDMETHODIMP get_MacroName(BSTR* result) override;
    STDMETHODIMP get_StackDepth(short* result) override;
    STDMETHODIMP put_StackDepth(short value) override;
    STDMETHODIMP get_Version(BSTR* result) override;
    STDMETHODIMP AddExtension(BSTR prefix, VARIANT_BOOL* result) override;
    STDMETHODIMP Call0(BSTR subName, VARIANT_BOOL* result) override;
    STDMETHODIMP Call1(BSTR subName, VARIANT* arg1, VARIANT_BOOL* result) override;
    STDMETHODIMP Call2(BSTR subName, VARIANT* arg1, VARIANT* arg2, VARIANT_BOOL* result) override;
    STDMETHODIMP Call3(BSTR subName, VARIANT* arg1, VARIANT* arg2, VARIANT* arg3, VARIANT_BOOL* result) override;
    STDMETHODIMP Call4(BSTR subName, VARIANT* arg1, VARIANT* arg2, VARIANT* arg3, VARIANT* arg4,
                       VARIANT_BOOL* result) override;
    STDMETHODIMP Call5(BSTR subName, VARIANT* arg1, VARIANT* arg2, VARIANT* arg3, VARIANT* arg4, VARIANT* arg5,
                       VARIANT_BOOL* result) override;
    STDMETHODIMP Continue(VARIANT_BOOL* result) override;
    STDMETHODIMP Halt(VARIANT_BOOL* result) override;
    STDMETHODIMP HaltAll(VARIANT_BOOL* result) override;
    STDMETHODIMP Load(BSTR macroName, VARIANT_BOOL* result) override;
    STDMETHODIMP Run(short depth, VARIANT_BOOL* result) override;
    STDMETHODIMP SetCallBack(IDispatch* callback) override;
    STDMETHODIMP Start(BSTR macroName, VARIANT_BOOL* result) override;
    STDMETHODIMP Step(VARIANT_BOOL* result) override;
    STDMETHODIMP Stop(VARIANT_BOOL* result) override;
    STDMETHODIMP ToggleBreak(BSTR macroName, long lineNum, VARIANT_BOOL* result) override;
    STDMETHODIMP Unload(BSTR macroName, VARIANT_BOOL* result) override;
    STDMETHODIMP get_BlockedKeywords(BSTR* result) override;
    STDMETHODIMP put_BlockedKeywords(BSTR value) override;
    STDMETHODIMP get_LoadedMacroName(short index, BSTR* result) override;
    STDMETHODIMP CreateHandler(BSTR prototype, _Handler** result) override;
    STDMETHODIMP get_IsMacro(BSTR macroName, VARIANT_BOOL* result) override;
    STDMETHODIMP Shutdown(VARIANT_BOOL* result) override;
    STDMETHODIMP RemoveExtensions(BSTR prefix, VARIANT_BOOL* result) override;
    STDMETHODIMP get_Prototypes(BSTR prefix, BSTR* result) override;
    STDMETHODIMP Rename(BSTR oldMacroName, BSTR newMacroName, VARIANT_BOOL* result) override;
    STDMETHODIMP get_MacroKeywords(BSTR macroName, BSTR* result) override;
    STDMETHODIMP CreateHandlers(BSTR prefix, IDispatch* eventObj, _Handlers** result) override;
    STDMETHODIMP get_IsMacroActive(BSTR macroName, VARIANT_BOOL* result) override;
    STDMETHODIMP Macro(BSTR macroName, VARIANT_BOOL newInstance, IDispatch** result) override;
    STDMETHODIMP get_BreakLineNum(BSTR macroName, short index, long* result) override;
    STDMETHODIMP AddExtensionEx(BSTR prefix, IDispatch* extObj, VARIANT_BOOL* result) override;
    STDMETHODIMP get_ExtensionTypeEx(BSTR macroName, short index, IUnknown** result) override;
    STDMETHODIMP get_ExtensionTypeNameEx(BSTR macroName, short index, BSTR* result) override;
    STDMETHODIMP get_ExtensionTypes(BSTR macroName, VARIANT* types, BSTR* result) override;
    STDMETHODIMP get_ErrorNumber(long* result) override;
    STDMETHODIMP get_ErrorSource(BSTR* result) override;
    STDMETHODIMP get_ErrorHelpFile(BSTR* result) override;
    STDMETHODIMP get_ErrorHelpContext(long* result) override;
    STDMETHODIMP Special(long kind, LONGLONG arg, LONGLONG* result) override;
    STDMETHODIMP ProjectCreate(BSTR projectName, VARIANT_BOOL* result) override;
    STDMETHODIMP ProjectDestroy(BSTR projectName, VARIANT_BOOL* result) override;
    STDMETHODIMP get_IsProject(BSTR projectName, VARIANT_BOOL* result) override;
    STDMETHODIMP put_HelpFile(BSTR value) override;
    STDMETHODIMP get_DesignMode(VARIANT_BOOL* result) override;
    STDMETHODIMP put_DesignMode(VARIANT_BOOL value) override;
    STDMETHODIMP get_DesignModeVisible(VARIANT_BOOL* result) override;
    STDMETHODIMP put_DesignModeVisible(VARIANT_BOOL value) override;
    STDMETHODIMP get_EventMode(VARIANT_BOOL* result) override;
    STDMETHODIMP put_EventMode(VARIANT_BOOL value) override;
    STDMETHODIMP get_EventModeLoaded(VARIANT_BOOL* result) override;
    STDMETHODIMP get_HiddenCode(BSTR* result) override;
    STDMETHODIMP put_HiddenCode(BSTR value) override;
    STDMETHODIMP get_Paused(VARIANT_BOOL* result) override;
    STDMETHODIMP put_Paused(VARIANT_BOOL value) override;
    STDMETHODIMP get_Running(VARIANT_BOOL* result) override;
    STDMETHODIMP put_Running(VARIANT_BOOL value) override;
    STDMETHODIMP Action(BSTR param, long requestId) override;
    STDMETHODIMP LoadHiddenCode(VARIANT_BOOL* result) override;
    STDMETHODIMP RunFile(BSTR macroName, VARIANT_BOOL* result) override;
    STDMETHODIMP RunThis(BSTR code, VARIANT_BOOL* result) override;
    STDMETHODIMP SyntaxCheck(BSTR macroName, VARIANT_BOOL* result) override;
    STDMETHODIMP UnloadHiddenCode(VARIANT_BOOL* result) override;
    STDMETHODIMP MacroCaption(BSTR macroName, BSTR* result) override;
    STDMETHODIMP MacroNetNames(BSTR macroName, long flags, BSTR prefix, BSTR imports, BSTR* result) override;
    STDMETHODIMP Query(BSTR commandText, SAFEARRAY** arguments, _Result** result) override;
    STDMETHODIMP CreateBox(VARIANT value, IDispatch** result) override;

private:
    ~OV_Code() override;
    void finalRelease() override;
    void close();

    HRESULT command(std::wstring_view traceName, Command code, int argument, RunStatus expected, VARIANT_BOOL* result);
    HRESULT statusis(RunStatus expected, VARIANT_BOOL* result);
    HRESULT callbyname(BSTR name, std::initializer_list<VARIANT*> arguments, VARIANT_BOOL* result);
    bool modulecommand(ModuleCommand mode, std::wstring_view name, std::wstring_view argument = {});
    bool startmodule(std::wstring_view commandLine);
    bool runmodule(std::wstring_view commandLine);
    void starttarget(std::wstring_view moduleName);
    ComPtr<IDispatch> moduleinstance(std::wstring_view name, bool newInstance);
    void runnested(CallRun mode, HandlerInvokeState& state);
    void awaitcall(HandlerInvokeState& state);

    bool querydispatch(_Result& result);
    void queryhelp(_Result& result, std::span<const VARIANT> arguments);
    void queryfeature(_Result& result, std::span<const VARIANT> arguments);
    void queryfeatures(_Result& result, std::span<const VARIANT> arguments);
    void querygetstack(_Result& result, std::span<const VARIANT> arguments);
    void getsysteminfo(_Result& result, std::span<const VARIANT> arguments);
    struct QueryCommand;
    static std::span<const QueryCommand> querycommands();

    const std::uint32_t id_;
    std::atomic<DWORD> closingthread_ = 0;
    const PrivateIds privateids_;
    const ProcessServices services_;
    const LanguageLock languagelock_; // of the creator thread
    const std::shared_ptr<UnitLink> link_;
    const ComPtr<ITypeInfo> classtype_;
    ComPtr<IDispatch> basicobject_;
    ComPtr<IDispatch> errobject_;
    ComPtr<IDispatch> defaultcallback_;
    ComPtr<_NetUtil> netutil_;
    ComPtr<ComCallback> comcallback_;
    bool nettried_ = false;

    std::wstring remainder_; // of BlockedKeywords, from its first "|" on
    bool hiddencodechanged_ = false;
    std::uint32_t activehandlers_ = 0;
    bool eventmode_ = false;
    bool designmode_ = true;
    bool designmodevisible_ = false;
    bool designmodebusy_ = false;
    bool paused_ = false; // a pause was notified since the last start began
    StepIntoRequest stepinto_ = StepIntoRequest::None;

    EndTimer endtimer_{id_};

    // Guarded by the links lock.
    std::deque<QueuedAction> actions_;
    std::deque<QueuedCall> calls_;

    OV_CodeImp imp_{*this};
};

template <class Work> HRESULT OV_Code::enter(const char* member, Work work) {
    return GuardComMethod([&]() -> HRESULT {
        if (!isownthread()) return failhresult(member, RPC_E_WRONG_THREAD);
        const ComPtr<OV_Code> keepAlive(this); // the host may let go of the unit in a callback
        const ApiEntryFrame frame(imp_);
        return work();
    });
}

// A member during which the reserve was spent says so, since what it did may be incomplete.
template <class Work> HRESULT OV_Code::standard(const char* member, Work work) {
    if (OV_OutOfMemory()) return E_OUTOFMEMORY;
    const HRESULT status = enter(member, [&] {
        work();
        return S_OK;
    });
    return SUCCEEDED(status) && OV_OutOfMemory() ? E_OUTOFMEMORY : status;
}

template <class Out, class Work> HRESULT OV_Code::standard(const char* member, Out* result, Work work) {
    if (!result) return E_POINTER;
    *result = {};
    if (OV_OutOfMemory()) return E_OUTOFMEMORY;
    const HRESULT status = enter(member, [&] { return StoreResult(*result, work()); });
    return SUCCEEDED(status) && OV_OutOfMemory() ? E_OUTOFMEMORY : status;
}
