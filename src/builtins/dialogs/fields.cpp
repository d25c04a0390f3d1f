#include "builtins/dialogs/fields.h"

#include "builtins/dialogs/dialog_template.h"
#include "builtins/dialogs/picture.h"
#include "engine/core/window_services.h"
#include "engine/exec/core/code_imp.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/stack_helpers.h"

namespace {

ItemEvent ButtonEvent(WORD notification, ItemEvent click) {
    if (notification == BN_CLICKED) return click;
    return notification == kButtonGotFocus ? ItemEvent::GotFocus : ItemEvent::None;
}

} // namespace

Variant UnboxedCopy(OV_Value& value) {
    Variant copy = value.getvariant();
    OV_VariantUnbox(copy);
    return copy;
}

void OV_FieldUserRecElem::show(const DlgWindow& dialog, bool visible) const {
    ShowWindow(control(dialog), visible ? SW_SHOW : SW_HIDE);
}

std::wstring OV_FieldUserRecElem::gettext(const DlgWindow& dialog) const { return OV_GetWindowText(control(dialog)); }

void OV_FieldUserRecElem::settext(const DlgWindow& dialog, const std::wstring& text) const {
    if (gettext(dialog) != text) OV_SetWindowText(control(dialog), text.c_str());
}

Variant OV_FieldUserRecElem::getvalue(const DlgWindow&) const {
    OV_RaiseError(Error::TypeMismatch);
    return {};
}

void OV_FieldUserRecElem::setvalue(const DlgWindow&, const VARIANT&) const { OV_RaiseError(Error::TypeMismatch); }

int OV_FieldUserRecElem::setlist(const DlgWindow&, OV_Value*) const {
    OV_RaiseError(Error::TypeMismatch);
    return 0;
}

void OV_FieldUserRecElem::setpicture(const DlgWindow&, const std::wstring&, WORD) const {
    OV_RaiseError(Error::TypeMismatch);
}

void OV_FieldUserRecElem::load(const DlgWindow& dialog, OV_Value& stored) const {
    if (gettype() == TypeId::String) return settext(dialog, OV_ValueToText(stored));
    setvalue(dialog, UnboxedCopy(stored));
}

void OV_FieldUserRecElem::store(const DlgWindow& dialog, OV_Value& stored) const {
    if (gettype() == TypeId::String) return OV_SetValueText(stored, gettext(dialog));
    stored.assignfrom(*OV_PushResult(dialog.unit, getvalue(dialog)));
    dialog.unit.valuestack().pop();
}

// Picture

void OV_PictureNotavalueFieldUserRecElem::setpicture(const DlgWindow& dialog, const std::wstring& name,
                                                     WORD type) const {
    const HWND picture = control(dialog);
    SetWindowLongW(picture, GWL_STYLE, MAKELONG(type, HIWORD(GetWindowLongW(picture, GWL_STYLE))));
    OV_SetWindowText(picture, name.c_str());
    initcontrol(dialog);
}

void OV_PictureNotavalueFieldUserRecElem::initcontrol(const DlgWindow& dialog) const {
    if (SendMessageW(control(dialog), kLoadPictureMessage, 0, 0)) OV_RaiseError(Error::InvalidArgument);
}

// Buttons

ItemEvent OV_ButtonFieldUserRecElem::classify(const DlgWindow&, int, WORD notification) const {
    return ButtonEvent(notification, ItemEvent::ButtonPressed);
}

// CheckBox

// Only the script can make such a box indeterminate; a click checks or clears it.
ItemEvent OV_CheckboxFieldUserRecElem::classify(const DlgWindow& dialog, int id, WORD notification) const {
    if (notification == BN_CLICKED && (GetWindowLongW(control(dialog), GWL_STYLE) & BS_TYPEMASK) == BS_3STATE) {
        const bool wasClear = IsDlgButtonChecked(dialog.handle, id) == BST_UNCHECKED;
        CheckDlgButton(dialog.handle, id, wasClear ? BST_CHECKED : BST_UNCHECKED);
    }
    return ButtonEvent(notification, ItemEvent::ValueChanged);
}

Variant OV_CheckboxFieldUserRecElem::getvalue(const DlgWindow& dialog) const {
    return Variant(static_cast<short>(IsDlgButtonChecked(dialog.handle, controlid())));
}

void OV_CheckboxFieldUserRecElem::setvalue(const DlgWindow& dialog, const VARIANT& value) const {
    const short state = OV_VariantToInt16(value);
    if (!dialog.unit.failed()) CheckDlgButton(dialog.handle, controlid(), state);
}

// TextBox

ItemEvent OV_TextboxFieldUserRecElem::classify(const DlgWindow&, int, WORD notification) const {
    if (notification == EN_CHANGE) return ItemEvent::ValueChanged;
    return notification == EN_SETFOCUS ? ItemEvent::GotFocus : ItemEvent::None;
}

// OptionGroup

ItemEvent OV_OptiongroupFieldUserRecElem::classify(const DlgWindow& dialog, int id, WORD notification) const {
    if (notification == BN_CLICKED) CheckRadioButton(dialog.handle, firstid(), lastid(), id);
    return ButtonEvent(notification, ItemEvent::ValueChanged);
}

void OV_OptiongroupFieldUserRecElem::enable(const DlgWindow& dialog, bool enabled) const {
    for (int id = firstid(); id <= lastid(); ++id) EnableWindow(GetDlgItem(dialog.handle, id), enabled);
}

void OV_OptiongroupFieldUserRecElem::show(const DlgWindow& dialog, bool visible) const {
    for (int id = firstid(); id <= lastid(); ++id)
        ShowWindow(GetDlgItem(dialog.handle, id), visible ? SW_SHOW : SW_HIDE);
}

std::wstring OV_OptiongroupFieldUserRecElem::gettext(const DlgWindow&) const {
    OV_RaiseError(Error::TypeMismatch);
    return {};
}

void OV_OptiongroupFieldUserRecElem::settext(const DlgWindow&, const std::wstring&) const {
    OV_RaiseError(Error::TypeMismatch);
}

int OV_OptiongroupFieldUserRecElem::checked(const DlgWindow& dialog) const {
    int index = buttoncount_ - 1;
    while (index >= 0 && !IsDlgButtonChecked(dialog.handle, firstid() + index)) --index;
    return index;
}

void OV_OptiongroupFieldUserRecElem::setvalue(const DlgWindow& dialog, const VARIANT& value) const {
    const int index = OV_VariantToInt16(value);
    if (index < -1 || index >= buttoncount_) OV_RaiseError(Error::InvalidArgument);
    if (!dialog.unit.failed()) CheckRadioButton(dialog.handle, firstid(), lastid(), firstid() + index);
}
