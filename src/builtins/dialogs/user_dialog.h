// A UserDialog while it is open. Window messages never run script code: they only queue actions, which the help of the
// Dialog statement hands to the dialog function one step at a time. So the function can be debugged, paused and ended
// like any other code.
#pragma once

#include "builtins/dialogs/dialog_type.h"
#include "builtins/dialogs/dlg_info.h"

#include <deque>

class OV_DlgMacroVar;

// The magnitude is what the dialog function is told.
enum class DialogAction : int {
    ButtonPressed = -2,
    Initialize = 1,
    ValueChanged = 2,
    TextChanged = 3,
    FocusChanged = 4,
    Idle = 5,
    FunctionKey = 6,
};

struct OV_Action {
    DialogAction code = DialogAction::Idle;
    const OV_FieldUserRecElem* item = nullptr;
    std::int64_t value = 0;
};

class OV_DynDlgInfo final : public OV_DlgInfo {
public:
    using Item = OV_FieldUserRecElem;

    // The hidden dialog, loaded from the variable. `defaultButton` counts as the Dialog function's result does; without
    // one, the first button is the default. Null after an error.
    static std::unique_ptr<OV_DynDlgInfo> create(OV_CodeImp& unit, OV_DlgMacroVar& variable,
                                                 std::optional<short> defaultButton);
    ~OV_DynDlgInfo() override;

    OV_DlgUserRecDefType& type() const { return type_; }
    DlgWindow dialog() const { return {codeimp(), window_}; }
    // The oldest one.
    std::optional<OV_Action> takeaction();
    // Closes the dialog as if by the button with that id, unless it has an end value, and answers -1 for OK, 0 for
    // Cancel, or the number of a PushButton. The variable receives the values unless the answer is 0.
    short finish(int closingId);

    // For the Dlg functions

    // The declared name, or one made from the caption. Null has the empty name.
    std::wstring itemname(const Item* item) const;
    const Item* finditem(std::wstring_view name) const;
    // As last known, while the focus is outside the dialog; may be null.
    const Item* focuseditem() const;
    void focusitem(const Item& item);
    void enableall(bool enabled);
    bool hasendvalue() const { return endvalue_.has_value(); }
    void setendvalue(short value) { endvalue_ = value; }

    OV_DynDlgInfo* asuserdialog() override { return this; }
    void initdialog(HWND window) override;
    void activate() override;
    bool runmodal() override { return visiblehost_ && OV_DlgInfo::runmodal(); }
    bool pretranslate(MSG& message) override;
    void event(Notification code) override;
    bool isready() const override { return enabled_; }
    bool command(int id, WORD notification) override;
    void functionkey(int key) override;
    void setfocus() override;

private:
    OV_DynDlgInfo(OV_CodeImp& unit, OV_Dlg& description, OV_DlgMacroVar& variable, std::optional<short> defaultButton);

    // The help ends the dialog when it is unwound.
    void cancel(SystemCommand) override {}

    int buttonid(std::optional<short> number) const;
    short buttonnumber(int id) const;
    void loadall();
    void storeall();
    void show();
    void hide();
    void close();

    void pressbutton(const Item& button);
    void valuechanged(const Item& item);
    void focusarrived(const Item& item, int id);
    // Reports a text that has changed since it was last reported.
    void flushtext();

    OV_DlgMacroVar& variable_;
    OV_DlgUserRecDefType& type_;
    int defaultid_; // 0 for none
    std::deque<OV_Action> actions_;
    std::optional<short> endvalue_;
    const Item* focusitem_ = nullptr;
    const Item* pendingtextitem_ = nullptr;
    const Item* rememberedfocus_ = nullptr; // while all items are disabled
    std::optional<int> focusid_;            // of the control that gets the focus when the dialog does
    bool enabled_ = true;
    WindowHandle parkinghost_;
    WindowHandle visiblehost_; // only while it is shown
};
