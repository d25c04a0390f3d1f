// A dialog whose window is the engine's own: one of the two resource shells, filled from a template and driven by
// OV_DynamicDlgProc, which takes the record as its creation parameter.
#pragma once

#include "builtins/dialogs/dialog_template.h"
#include "engine/links/dialog_link.h"

// A WM_SYSCOMMAND that the window around a dialog passes on to it.
inline constexpr UINT kPassedSysCommandMessage = WM_USER + 256;
// wParam is the number of the key, with its modifiers.
inline constexpr UINT kFunctionKeyMessage = WM_USER + 257;

class OV_DlgInfo : public OV_Info {
public:
    bool runmodal() override;

    // Whether the dialog takes input; it shows the wait cursor while it does not.
    virtual bool isready() const { return true; }
    // Answers as the dialog procedure does.
    virtual bool command(int id, WORD notification) = 0;
    virtual void functionkey(int key) {}
    // The dialog itself has got the focus.
    virtual void setfocus() = 0;

protected:
    OV_DlgInfo(OV_CodeImp& unit, OV_Dlg& description) : OV_Info(unit), template_(description) {}

    LPARAM creationparameter() { return reinterpret_cast<LPARAM>(this); }

    OV_Dlg& template_;
};
