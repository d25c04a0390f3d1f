// Evaluation straight from the tokens, without a tree: constant expressions at compile time, the debugger's texts, and
// what hosts ask for by name. Values go on the unit's value stack, and procedures that are called run to their end
// before the next token is read.
#pragma once

#include "engine/core/language.h"
#include "engine/core/type_id.h"
#include "engine/core/error_state.h"
#include "engine/core/operators.h"

#include <optional>
#include <string_view>

class OV_Macro;
class OV_Macroobject;
class OV_Parse;
class OV_UserBlockHelp;

// What becomes of an error during an evaluation. In all modes but the first it is the evaluation's own.
enum class EvalMode : int {
    KeepErrors = -1, // it is an error of the running program
    ClearReportOnEntry = 0,
    ClearReportOnExit = 1,
    LeaveReport = 2,
};

// Selects the call frame and the dialect in which texts are evaluated, for as long as it lives. Scopes nest.
class [[nodiscard]] EvalScope {
public:
    // `depth` counts call frames from the innermost, or from the outermost when negative; beyond that it means no
    // frame. A frame's module decides the dialect; without one it is `dialect`, or else the unit's default.
    EvalScope(OV_CodeImp& unit, int depth, std::optional<Language> dialect, EvalMode mode, bool simple = false);
    // For the constant expressions of the module being compiled. It does not become the unit's current scope.
    explicit EvalScope(OV_Parse& parser);
    EvalScope(const EvalScope&) = delete;
    EvalScope& operator=(const EvalScope&) = delete;
    ~EvalScope();

    // Gives the unit its dialect back before the scope ends.
    void restorelanguage();

    OV_CodeImp& unit() const { return unit_; }
    OV_Parse& parser() const;
    EvalMode mode() const { return mode_; }
    bool keepserrors() const { return mode_ == EvalMode::KeepErrors; }
    // Only constants, variables and foldable built-in routines are allowed.
    bool issimple() const { return simple_; }
    bool iscompiletime() const { return compiling_ != nullptr; }
    // Whether evaluating must stop: an error is pending or, at compile time, was reported for this line.
    bool failed() const;

    // Each of these may be null.
    OV_Macro* macro() const { return macro_; }
    OV_UserBlockHelp* frame() const { return frame_; }
    // The unit's innermost frame when the scope began.
    OV_UserBlockHelp* initialframe() const { return initialframe_; }
    // The instance that Me and unqualified members refer to, and in which bindcall runs a procedure.
    OV_Macroobject* macroobject() const { return macroobject_; }

    void dump(OV_DumpWriter& parent) const;

    // While the member of another instance is evaluated, that instance is current; in the member's arguments the
    // earlier one is again.
    class [[nodiscard]] InstanceSwitch {
    public:
        InstanceSwitch(EvalScope& scope, OV_Macroobject* instance);
        InstanceSwitch(const InstanceSwitch&) = delete;
        ~InstanceSwitch();

    private:
        EvalScope& scope_;
        OV_Macroobject* previous_;
    };
    OV_Macroobject* savedmacroobject() const { return savemacroobject_; }

private:
    OV_CodeImp& unit_;
    EvalMode mode_;
    bool simple_;
    OV_Parse* compiling_ = nullptr; // the parser of a compile-time scope
    int errorsbefore_ = 0;
    std::optional<Language> savedlanguage_;
    OV_Macro* macro_ = nullptr;
    OV_Macroobject* macroobject_ = nullptr;
    OV_Macroobject* savemacroobject_ = nullptr;
    OV_UserBlockHelp* frame_ = nullptr;
    OV_UserBlockHelp* initialframe_ = nullptr;
    std::optional<Errorstate> errorstate_;
    // Whether an error had been reported for the line that the parser was on when the scope began.
    bool linewasbad_ = false;
    EvalScope* previous_ = nullptr;
};

// Access::Read evaluates the expression at the parser's position and leaves exactly one value, also after an error. Any
// other access evaluates one operand: as a call statement, or as the target of an assignment, which is followed by "="
// and the value.
void OV_EvalExprDirect(EvalScope& scope, Access access = Access::Read);

// [<expression> {"," <expression>}], up to ")", "}" or the end of the statement. Leaves an array.
void OV_EvalListDirect(EvalScope& scope, TypeId arrayType = TypeId::Variant.withrank(1));

// "(" <expression> {"," <expression>} ")" with exactly `count` expressions.
void OV_EvalArgumentsDirect(EvalScope& scope, int count);

// A whole text: a call, a value or "target = value". False, with nothing left on the value stack, after an error. A
// value stays there, and a call leaves an empty String.
bool OV_EvalForDebugger(EvalScope& scope, std::wstring_view text, Access access);
