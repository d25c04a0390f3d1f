// All that the engine asks of the built-in library's windows and of SendKeys.
#pragma once

#include "base/platform.h"
#include "engine/core/notification.h"

#include <optional>

class OV_CodeImp;
class OV_DlgMacroVar;
class OV_DynDlgInfo;
class OV_Expr;

// What the engine adds to a dialog's system menu, and the answers of a dialog that was stopped.
enum class SystemCommand : UINT { Pause = 272, End = 288, Interrupt = 304 };

// A script's message box, input box or UserDialog. It lies on its thread's dialog stack for as long as it lives, which is
// how the engine routes messages through it and takes it down when the script is stopped.
class OV_Info {
public:
    OV_Info(const OV_Info&) = delete;
    OV_Info& operator=(const OV_Info&) = delete;
    virtual ~OV_Info();

    OV_CodeImp& codeimp() const { return unit_; }
    // Null until it has one, and again once it has been ended.
    HWND window() const { return window_; }
    // The top-level window that it is, or lies in.
    HWND topwindow() const;
    // The window that it is modal to, brought to the front; may be null.
    HWND ownerwindow();
    // The command that ended it, if one did.
    std::optional<SystemCommand> cancelcode() const { return cancelcode_; }
    virtual OV_DynDlgInfo* asuserdialog() { return nullptr; }

    // Each tells the host once, however often it is called.
    void beginmodal();
    void endmodal();
    // True when the command is one of the engine's. The dialog may be gone afterwards.
    bool syscommand(SystemCommand command);

    // Adopts the window that the system has made for it.
    virtual void initdialog(HWND window);
    // Shows the dialog when it is hidden.
    virtual void activate() {}
    // Gives the dialog its turn at the thread's messages. True when it has pumped them itself.
    virtual bool runmodal() = 0;
    // True when it has consumed the message.
    virtual bool pretranslate(MSG& message);
    // Its code unit is about to notify the host.
    virtual void event(Notification code);

protected:
    explicit OV_Info(OV_CodeImp& unit);

    // Ends the dialog at once, because its script is being paused or ended.
    virtual void cancel(SystemCommand command) = 0;
    // The dialog below it on the stack, or null.
    OV_Info* outer() const;
    bool ismodal() const { return modalstate_ == ModalState::Inside; }
    // Gives the top window the host's icons, and Pause and End in its system menu.
    void decorate() const;

    HWND window_ = nullptr;
    std::optional<HWND> owner_;
    std::optional<SystemCommand> cancelcode_;

private:
    enum class ModalState { Outside, Notifying, Inside };

    void changemodal(Notification code, ModalState reached);

    OV_CodeImp& unit_;
    ModalState modalstate_ = ModalState::Outside;
};

// Whether keys are being played back, and the end of that.
bool OV_SendKeysActive();
void OV_SendKeysStop();

// How a UserDialog is shown: "Call Dialog(d)", "Dialog d" or "Dialog(d)", which pushes the button's number.
enum class DialogMode : int { Call = -1, Statement = 0, Function = 1 };

// Starts the help that shows the dialog; true when it has finished at once. The default button may be null.
bool OV_StartDialog(OV_CodeImp& unit, OV_DlgMacroVar& dialog, OV_Expr* defaultButton, DialogMode mode);
