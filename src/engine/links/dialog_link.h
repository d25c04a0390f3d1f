// All that the engine asks of the built-in library's windows and of SendKeys.
#pragma once

#include "base/platform.h"
#include "engine/exec/core/notification.h"

class OV_CodeImp;
class OV_DlgMacroVar;
class OV_Expr;

// What the engine adds to a dialog's system menu, and the answers of a dialog that was stopped.
enum class SystemCommand : UINT { Pause = 272, End = 288, Interrupt = 304 };

// A script's message box, input box or UserDialog, as its thread's dialog stack sees it.
class OV_Info {
public:
    virtual OV_CodeImp& codeimp() const = 0;
    // Null until it has one.
    virtual HWND window() const = 0;

    // Adopts the window that the system has made for it.
    virtual void initdialog(HWND window) = 0;
    // Gives the dialog its turn at the thread's messages. True when it has pumped them itself.
    virtual bool runmodal() = 0;
    // True when it has consumed the message.
    virtual bool pretranslate(MSG& message) = 0;
    // True when the command is one of the engine's.
    virtual bool syscommand(SystemCommand command) = 0;
    // Its code unit is about to notify the host.
    virtual void event(Notification code) = 0;

protected:
    ~OV_Info() = default;
};

// The procedures of the window classes that the engine registers for dialogs.
extern "C" LRESULT CALLBACK OV_DynDlgWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" LRESULT CALLBACK OV_PictureWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Whether keys are being played back, and the end of that.
bool OV_SendKeysActive();
void OV_SendKeysStop();

// How a UserDialog is shown: "Call Dialog(d)", "Dialog d" or "Dialog(d)", which pushes the button's number.
enum class DialogMode : int { Call = -1, Statement = 0, Function = 1 };

// Starts the help that shows the dialog; true when it has finished at once. The default button may be null.
bool OV_StartDialog(OV_CodeImp& unit, OV_DlgMacroVar& dialog, OV_Expr* defaultButton, DialogMode mode);
