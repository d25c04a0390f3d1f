#include "builtins/dialogs/dlg_routines.h"

#include "builtins/dialogs/user_dialog.h"
#include "engine/core/thread_info.h"
#include "engine/core/window_services.h"
#include "engine/exec/core/code_imp.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/stack_helpers.h"

namespace {

using Item = OV_FieldUserRecElem;

// In place of an item's number, for DlgEnable and DlgText.
constexpr int kWholeDialog = -1;

// The innermost dialog of the unit; null, with an error, unless that is an open UserDialog.
OV_DynDlgInfo* CurrentUserDialog(OV_CodeImp& unit) {
    const std::vector<OV_Info*>& stack = unit.thread().dialogs();
    const auto own =
        std::find_if(stack.rbegin(), stack.rend(), [&](OV_Info* info) { return &info->codeimp() == &unit; });
    if (own != stack.rend() && (*own)->asuserdialog() && (*own)->window()) return (*own)->asuserdialog();
    OV_RaiseError(own == stack.rend() ? Error::NoDialogDisplayed : Error::DialogInaccessible);
    return nullptr;
}

// What a statement sets; null, with an error, when it has left that out.
OV_Value* Setting(const BuiltinCall& call) {
    if (!call.given(1)) OV_RaiseError(Error::InvalidArgument);
    return call.given(1);
}

// A statement without a state toggles it.
bool NewState(const BuiltinCall& call, bool current) { return call.given(1) ? call[1].getbool() : !current; }

void ReadItem(BuiltinCall& call, OV_DynDlgInfo& info, const Item& item) {
    OV_Value& result = call.result();
    switch (call.entry.token) {
    case Token::DlgControlId: return result.setint16(static_cast<std::int16_t>(item.controlid()));
    case Token::DlgEnable: return result.setbool(item.isenabled(info.dialog()));
    case Token::DlgName: return OV_SetValueText(result, info.itemname(&item));
    case Token::DlgNumber: return result.setint16(static_cast<std::int16_t>(info.type().itemnumber(&item)));
    case Token::DlgText: return OV_SetValueText(result, item.gettext(info.dialog()));
    case Token::DlgType: return OV_SetValueText(result, OV_TokenText(item.token()));
    case Token::DlgValue: return result.setvariant(item.getvalue(info.dialog()));
    case Token::DlgVisible: return result.setbool(item.isvisible(info.dialog()));
    case Token::DlgListBoxArray:
        return result.setint16(static_cast<std::int16_t>(item.setlist(info.dialog(), call.given(1))));
    default: return;
    }
}

void ChangeItem(BuiltinCall& call, OV_DynDlgInfo& info, const Item& item) {
    const DlgWindow dialog = info.dialog();
    switch (call.entry.token) {
    case Token::DlgEnable: return item.enable(dialog, NewState(call, item.isenabled(dialog)));
    case Token::DlgFocus: return info.focusitem(item);
    case Token::DlgSetPicture: return item.setpicture(dialog, OV_ValueToText(call[1]), call[2].getint16());
    case Token::DlgVisible: return item.show(dialog, NewState(call, item.isvisible(dialog)));
    case Token::DlgListBoxArray:
        if (OV_Value* array = Setting(call)) item.setlist(dialog, array);
        return;
    case Token::DlgText:
        if (OV_Value* text = Setting(call)) item.settext(dialog, OV_ValueToText(*text));
        return;
    case Token::DlgValue:
        if (OV_Value* value = Setting(call)) item.setvalue(dialog, UnboxedCopy(*value));
        return;
    default: return;
    }
}

void ServeWholeDialog(BuiltinCall& call, OV_DynDlgInfo& info) {
    const bool isTitle = call.entry.token == Token::DlgText;
    if (!isTitle && call.entry.token != Token::DlgEnable) return OV_RaiseError(Error::DialogItemOutOfRange);
    if (call.isread()) {
        return isTitle ? OV_SetValueText(call.result(), OV_GetWindowText(info.topwindow()))
                       : call.result().setbool(info.isready());
    }
    OV_Value* setting = Setting(call);
    if (setting && isTitle) OV_SetWindowText(info.topwindow(), OV_ValueToText(*setting).c_str());
    if (setting && !isTitle) info.enableall(setting->getbool());
}

// The first argument is an item's name or its number.
void ServeItem(BuiltinCall& call, OV_DynDlgInfo& info) {
    if (!call.given(0)) return OV_RaiseError(Error::InvalidArgument);
    const Variant designator = UnboxedCopy(call[0]);
    const Item* item = nullptr;
    if (designator.vt == VT_BSTR) {
        item = info.finditem(BstrView(designator.bstrVal));
        if (!item) return OV_RaiseError(Error::ExpectingFieldName);
    } else {
        const int number = OV_VariantToInt16(designator);
        if (call.unit.failed()) return;
        if (number == kWholeDialog) return ServeWholeDialog(call, info);
        if (number < 0 || number >= std::ssize(info.type().items())) return OV_RaiseError(Error::DialogItemOutOfRange);
        item = info.type().items()[number];
    }
    call.isread() ? ReadItem(call, info, *item) : ChangeItem(call, info, *item);
}

} // namespace

void OV_BuiltinDlgFunction(BuiltinCall& call) {
    OV_DynDlgInfo* info = CurrentUserDialog(call.unit);
    if (!info) return;
    const Token routine = call.entry.token;
    if (routine == Token::DlgCount)
        return call.result().setint16(static_cast<std::int16_t>(info->type().items().size()));
    if (routine == Token::DlgEnd) return info->setendvalue(call[0].getint16());
    if (routine == Token::DlgFocus && call.isread())
        return OV_SetValueText(call.result(), info->itemname(info->focuseditem()));
    ServeItem(call, *info);
}
