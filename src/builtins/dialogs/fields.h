// Every item of a UserDialog is a field of the dialog's record type, whether or not it has a value to store there. The
// field is also the item's agent towards its control: the running dialog and the Dlg functions touch a control only
// through it. Fields are compile-time objects and hold no state of a window.
#pragma once

#include "base/variant.h"
#include "engine/types/record_elem.h"

class OV_Value;

// An open UserDialog, as its items need it.
struct DlgWindow {
    OV_CodeImp& unit;
    HWND handle;
};

// What a control's notification means to the dialog.
enum class ItemEvent { None, ButtonPressed, ValueChanged, GotFocus, DefaultAction };

// Text, GroupBox and OptionButton, and the base of all others. What an item cannot do raises a type mismatch.
class OV_FieldUserRecElem : public OV_UserRecElem {
public:
    // The name may be empty; the type is none for an item without a value.
    OV_FieldUserRecElem(Token keyword, std::wstring_view name, int controlId, TypeId type = {})
        : OV_UserRecElem({std::wstring(name), type}), keyword_(keyword), controlid_(controlId) {}

    Token token() const final { return keyword_; }
    int controlid() const { return controlid_; }
    virtual bool ownsid(int id) const { return id == controlid_; }
    virtual bool isbutton() const { return false; }
    bool ispushbutton() const { return keyword_ == Token::PushButton; }
    virtual ItemEvent classify(const DlgWindow& dialog, int id, WORD notification) const { return ItemEvent::None; }

    bool isenabled(const DlgWindow& dialog) const { return IsWindowEnabled(control(dialog)); }
    virtual void enable(const DlgWindow& dialog, bool enabled) const { EnableWindow(control(dialog), enabled); }
    bool isvisible(const DlgWindow& dialog) const { return IsWindowVisible(control(dialog)); }
    virtual void show(const DlgWindow& dialog, bool visible) const;
    // The control that takes the focus for the item.
    virtual int focusid(const DlgWindow& dialog) const { return controlid_; }

    virtual std::wstring gettext(const DlgWindow& dialog) const;
    virtual void settext(const DlgWindow& dialog, const std::wstring& text) const;
    virtual Variant getvalue(const DlgWindow& dialog) const;
    virtual void setvalue(const DlgWindow& dialog, const VARIANT& value) const;
    // Answers the number of entries. Without an array they stay as they are.
    virtual int setlist(const DlgWindow& dialog, OV_Value* array) const;
    virtual void setpicture(const DlgWindow& dialog, const std::wstring& name, WORD type) const;

    // The dialog opens: first this, then for an item with a value, load.
    virtual void initcontrol(const DlgWindow& dialog) const {}
    // Between the control and the field's storage in a dialog variable: the text for a String, else the value.
    void load(const DlgWindow& dialog, OV_Value& stored) const;
    void store(const DlgWindow& dialog, OV_Value& stored) const;

protected:
    virtual HWND control(const DlgWindow& dialog) const { return GetDlgItem(dialog.handle, controlid_); }

private:
    Token keyword_;
    int controlid_;
};

class OV_PictureNotavalueFieldUserRecElem final : public OV_FieldUserRecElem {
public:
    using OV_FieldUserRecElem::OV_FieldUserRecElem;
    // It stays disabled, so that clicks reach whatever lies under it.
    void enable(const DlgWindow&, bool) const override {}
    void setpicture(const DlgWindow& dialog, const std::wstring& name, WORD type) const override;
    void initcontrol(const DlgWindow& dialog) const override;
};

// OKButton, CancelButton and PushButton.
class OV_ButtonFieldUserRecElem final : public OV_FieldUserRecElem {
public:
    using OV_FieldUserRecElem::OV_FieldUserRecElem;
    bool isbutton() const override { return true; }
    ItemEvent classify(const DlgWindow& dialog, int id, WORD notification) const override;
};

class OV_CheckboxFieldUserRecElem final : public OV_FieldUserRecElem {
public:
    using OV_FieldUserRecElem::OV_FieldUserRecElem;
    ItemEvent classify(const DlgWindow& dialog, int id, WORD notification) const override;
    Variant getvalue(const DlgWindow& dialog) const override;
    void setvalue(const DlgWindow& dialog, const VARIANT& value) const override;
};

class OV_TextboxFieldUserRecElem final : public OV_FieldUserRecElem {
public:
    using OV_FieldUserRecElem::OV_FieldUserRecElem;
    ItemEvent classify(const DlgWindow& dialog, int id, WORD notification) const override;
};

// It has no control of its own, and answers for its buttons, whose ids follow its own.
class OV_OptiongroupFieldUserRecElem final : public OV_FieldUserRecElem {
public:
    using OV_FieldUserRecElem::OV_FieldUserRecElem;
    int buttoncount() const { return buttoncount_; }
    void addbutton() { ++buttoncount_; }

    bool ownsid(int id) const override { return id >= firstid() && id <= lastid(); }
    ItemEvent classify(const DlgWindow& dialog, int id, WORD notification) const override;
    void enable(const DlgWindow& dialog, bool enabled) const override;
    void show(const DlgWindow& dialog, bool visible) const override;
    // No control while none is checked: the focus would check it.
    int focusid(const DlgWindow& dialog) const override { return firstid() + checked(dialog); }
    std::wstring gettext(const DlgWindow& dialog) const override;
    void settext(const DlgWindow& dialog, const std::wstring& text) const override;
    Variant getvalue(const DlgWindow& dialog) const override { return Variant(static_cast<short>(checked(dialog))); }
    void setvalue(const DlgWindow& dialog, const VARIANT& value) const override;

private:
    int firstid() const { return controlid() + 1; }
    int lastid() const { return controlid() + buttoncount_; }
    HWND control(const DlgWindow& dialog) const override { return GetDlgItem(dialog.handle, firstid()); }
    // From 0; -1 for none.
    int checked(const DlgWindow& dialog) const;

    int buttoncount_ = 0;
};

// A copy of what a value holds, out of its box if it has one.
Variant UnboxedCopy(OV_Value& value);
