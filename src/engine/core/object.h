// The root of the engine's object tree, and the protocol by which its objects run.
//
// Script code never recurses on the native stack. An object that cannot finish at once (it started a
// procedure call, or waits for a dialog) keeps its progress in an ExecFrame and returns false; the step
// machine resumes it when everything it started is done. That is what lets a run pause, step and yield
// anywhere without threads.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/platform.h"
#include "engine/core/type_id.h"

enum class OV_Tokentype : int;

class OV_;
class OV_Block;
class OV_CodeImp;
class OV_DumpWriter;
class OV_Macro;
class OV_Value;
class OV_WStrBuf;

// The progress of one running object. Apart from the values named here, the object alone gives meaning
// to `stage` and `aux`.
struct ExecFrame {
    static constexpr std::int32_t kFresh = 0;
    static constexpr std::int32_t kFinished = -1;  // pop the frame without executing it again
    static constexpr std::int32_t kResumable = -2; // the first stage under OV_StartResumable

    OV_* object = nullptr;
    std::int32_t stage = kFresh;
    std::uint32_t aux = 0;
};

// What name lookup has found.
enum class SymbolKind : int {
    Other = 0,
    Block = 1,
    Variable = 2,
    EnumElement = 3,
    ModuleInstance = 4,
    Extension = 5,
    ExternalType = 6,
    LibraryConstant = 7,
    TypeLibrary = 8,
    LibraryMember = 9,
    NetType = 10,
    ImportsAlias = 11,
};

class OV_ {
public:
    OV_() = default;
    OV_(const OV_&) = delete;
    OV_& operator=(const OV_&) = delete;
    virtual ~OV_() = default;

    // Runs the object. True: it finished and no frame remains. False: its frame is pending, and the caller
    // must return false from its own execute.
    [[nodiscard]] virtual bool start(OV_CodeImp& unit);
    // Resumes at frame.stage; true when finished.
    [[nodiscard]] virtual bool execute(OV_CodeImp& unit, ExecFrame& frame) { return true; }
    // Called after each element of a list run by OV_IdxsImp::runallwith; false ends the list.
    virtual bool argdone(OV_CodeImp& unit, ExecFrame& frame) { return true; }
    // The object's frame was popped off the exec stack, normally or by an unwind. Never called for an object
    // that finished inside start.
    virtual void leave(OV_CodeImp& unit, const ExecFrame& frame) {}
    // Makes the next step begin with a step check.
    virtual void pause(OV_CodeImp& unit);

    // The object as a symbol.
    virtual std::wstring_view getname() const;
    virtual OV_Tokentype token() const { return OV_Tokentype{}; }
    virtual SymbolKind symbolkind() const { return SymbolKind::Other; }
    virtual TypeId gettype() const { return TypeId{}; }
    virtual bool isconstant() const { return false; }
    virtual bool ispublic() const { return false; }
    virtual OV_Macro* getmacro() const { return nullptr; }
    virtual OV_Value* constvalue() { return nullptr; }
    virtual OV_* findmember(std::wstring_view name) { return nullptr; }
    // One bound per dimension, for a fixed-size array variable or field.
    virtual const std::int32_t* lbounds() const { return nullptr; }
    virtual const std::int32_t* ubounds() const { return nullptr; }

    // The default member of an object of this type. `inProcess` says that early-bound calls are possible.
    virtual void getdefault(OV_CodeImp& unit, IDispatch* object, bool inProcess, VARIANT& result);
    virtual void letdefault(OV_CodeImp& unit, IDispatch** slot, bool inProcess, const VARIANT& value);

    // Types backed by COM type information. The pointers are borrowed.
    virtual void addmember(OV_Block* member) {}
    virtual ITypeComp* getcompdisp() { return nullptr; }
    virtual ITypeComp* getcompdual() { return nullptr; }
    virtual ITypeInfo* gettinfodisp() { return nullptr; }
    virtual ITypeInfo* gettinfodual() { return nullptr; }

    // Source text and diagnostics.
    virtual void text(OV_WStrBuf& out) const;
    virtual void endtext(OV_WStrBuf& out, std::wstring_view prefix, std::wstring_view suffix) const {}
    virtual void dump(OV_DumpWriter& writer) {}
};

// A node's own stages are an enum class over ExecFrame::stage, whose numbers dumps show.
template <class Stage> constexpr std::int32_t StageNumber(Stage stage) { return static_cast<std::int32_t>(stage); }
template <class Stage> Stage StageOf(const ExecFrame& frame) { return static_cast<Stage>(frame.stage); }
template <class Stage> void SetStage(ExecFrame& frame, Stage stage) { frame.stage = StageNumber(stage); }

// Starts the object at a stage of its own, as if it had come that far already.
[[nodiscard]] bool OV_StartAt(OV_& object, OV_CodeImp& unit, std::int32_t stage);
// Starts the object with a first stage of ExecFrame::kResumable.
[[nodiscard]] bool OV_StartResumable(OV_& object, OV_CodeImp& unit);

// Dumps an object that may be dangling: a fault becomes an "EXCEPTION" field.
void OV_DumpObject(OV_& object, OV_DumpWriter& writer);
