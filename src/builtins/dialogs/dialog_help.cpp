// The Dialog statement and function. The help waits for the dialog without ever blocking the step machine: each of its
// steps gives one action to the dialog function, or waits a moment for messages.

#include "builtins/dialogs/user_dialog.h"
#include "engine/core/errors.h"
#include "engine/core/services.h"
#include "engine/core/help.h"
#include "engine/values/vars/macro_var.h"
#include "engine/values/expr/expr.h"
#include "engine/values/stack_helpers.h"

namespace {

constexpr std::uint32_t kIdleWaitMilliseconds = 50;

// A parameter by reference needs an argument of its own type.
void PushInteger(OV_CodeImp& unit, TypeId type, std::int64_t number) {
    if (type == TypeId::Int64)
        OV_PushInt64(unit, number);
    else if (type == TypeId::Int32)
        OV_PushInt32(unit, static_cast<std::int32_t>(number));
    else
        OV_PushInt16(unit, static_cast<std::int16_t>(number));
}

class OV_DialogHelp final : public OV_Help {
public:
    OV_DialogHelp(OV_DlgMacroVar& variable, OV_Expr* defaultButton, DialogMode mode)
        : variable_(variable), defaultbutton_(defaultButton), mode_(mode) {}

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override {
        if (!dialog_) {
            if (defaultbutton_ && !OV_RunOperand(unit, frame, *defaultbutton_)) return false;
            if (!open(unit)) return false;
        }
        if (!action_ && !beginaction(unit)) return false;
        if (!endaction(unit)) return false;
        frame.stage = ExecFrame::kFinished;
        return !unit.failed();
    }

    void text(OV_WStrBuf& out) const override {
        variable_.text(out.append(L"DialogHelp "));
        OV_UnparseOptional(out.append(L", "), defaultbutton_);
    }

private:
    OV_UserBlock* function() const { return dialog_->type().dialogfunction(); }

    bool open(OV_CodeImp& unit) {
        if (unit.failed()) return false;
        const std::optional<short> number = defaultbutton_ ? std::optional(OV_PopInt16(unit)) : std::nullopt;
        if (!unit.failed()) dialog_ = OV_DynDlgInfo::create(unit, variable_, number);
        return dialog_ != nullptr;
    }

    // False when there is nothing to do, or the dialog function has to run first.
    bool beginaction(OV_CodeImp& unit) {
        action_ = dialog_->takeaction();
        if (!action_) {
            dialog_->activate();
            if (!wantsidle_ && !dialog_->hasendvalue()) {
                unit.notify(Notification::DialogFunction);
                OV_WaitTicks(unit, kIdleWaitMilliseconds);
                return false;
            }
            action_ = OV_Action{DialogAction::Idle};
        }
        if (function()) calldialogfunction(unit, *function());
        return !function();
    }

    void calldialogfunction(OV_CodeImp& unit, OV_UserBlock& procedure) {
        if (action_->code == DialogAction::Idle) unit.notify(Notification::DialogFunction);
        OV_PushBool(unit, false);
        OV_PushText(unit, dialog_->itemname(action_->item));
        PushInteger(unit, procedure.argtype(1), std::abs(static_cast<int>(action_->code)));
        PushInteger(unit, procedure.argtype(2), action_->value);
        procedure.makehelp(unit, nullptr);
    }

    // Acts on the dialog function's answer. True when that has closed the dialog.
    bool endaction(OV_CodeImp& unit) {
        const OV_Action action = *std::exchange(action_, std::nullopt);
        const bool answer = function() && OV_PopBool(unit);
        const bool isPressed = action.code == DialogAction::ButtonPressed && !answer;
        const bool isRefused = action.code == DialogAction::Initialize && answer;
        if (isPressed || isRefused || dialog_->hasendvalue()) {
            deliver(unit, dialog_->finish(isPressed ? action.item->controlid() : IDCANCEL));
            return true;
        }
        if (action.code == DialogAction::Initialize) dialog_->activate();
        if (action.code == DialogAction::Idle && !answer) wantsidle_ = false;
        return false;
    }

    void deliver(OV_CodeImp& unit, short button) const {
        if (mode_ == DialogMode::Function) OV_PushInt16(unit, button);
        if (mode_ == DialogMode::Statement && button == 0) OV_RaiseError(Error::UserCancelled);
    }

    OV_DlgMacroVar& variable_;
    OV_Expr* defaultbutton_;
    DialogMode mode_;
    std::unique_ptr<OV_DynDlgInfo> dialog_;
    std::optional<OV_Action> action_; // the one that the dialog function is dealing with
    bool wantsidle_ = true;
};

} // namespace

bool OV_StartDialog(OV_CodeImp& unit, OV_DlgMacroVar& dialog, OV_Expr* defaultButton, DialogMode mode) {
    return OV_StartOwned(*new (unit) OV_DialogHelp(dialog, defaultButton, mode), unit);
}
