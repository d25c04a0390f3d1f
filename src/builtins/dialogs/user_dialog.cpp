// Opening, showing, hiding and closing a UserDialog.

#include "builtins/dialogs/user_dialog.h"

#include "builtins/dialogs/host_window.h"
#include "engine/core/errors.h"
#include "engine/core/api_entry.h"
#include "engine/values/vars/macro_var.h"
#include "engine/values/factories.h"
#include "ovb/automation/language.h"
#include "ovb/window_procedures.h"

namespace {

// The numbers by which a script knows the buttons; PushButtons count from 1.
constexpr short kOkNumber = -1;
constexpr short kCancelNumber = 0;

bool IsTopmost(HWND window) { return GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST; }

// Calls use(value) with the item's storage in the variable.
template <class Use> void WithStorage(OV_CodeImp& unit, OV_Var& variable, const OV_RecElem& item, Use use) {
    use(*MakeRefValue(unit, item.fieldaddress(*variable.getvalue(unit)), item.gettype()));
    unit.valuestack().pop();
}

} // namespace

std::unique_ptr<OV_DynDlgInfo> OV_DynDlgInfo::create(OV_CodeImp& unit, OV_DlgMacroVar& variable,
                                                     std::optional<short> defaultButton) {
    auto* description = static_cast<OV_Dlg*>(unit.currentframe()->dialogtemplate());
    if (!description || description->gettype() != variable.gettype()) {
        OV_RaiseError(Error::DialogNotDefined);
        return nullptr;
    }

    std::unique_ptr<OV_DynDlgInfo> info(new OV_DynDlgInfo(unit, *description, variable, defaultButton));
    info->ownerwindow();
    info->parkinghost_ = OV_CreateDynDlgWindow(nullptr);
    const HWND host = info->parkinghost_.get();
    if (!host ||
        !CreateDialogParamW(OA_NlsGetInstance(), L"UserDialog", host, OV_DynamicDlgProc, info->creationparameter())) {
        OV_RaiseError(Error::DialogInaccessible);
    }
    if (unit.failed()) info.reset();
    return info;
}

OV_DynDlgInfo::OV_DynDlgInfo(OV_CodeImp& unit, OV_Dlg& description, OV_DlgMacroVar& variable,
                             std::optional<short> defaultButton)
    : OV_DlgInfo(unit, description), variable_(variable),
      type_(static_cast<OV_DlgUserRecDefType&>(*variable.gettype().recdef())), defaultid_(buttonid(defaultButton)) {}

OV_DynDlgInfo::~OV_DynDlgInfo() { close(); }

int OV_DynDlgInfo::buttonid(std::optional<short> number) const {
    const Item* button = type_.finditem(
        [&](const Item& item) { return item.isbutton() && (!number || buttonnumber(item.controlid()) == *number); });
    return button ? button->controlid() : 0;
}

short OV_DynDlgInfo::buttonnumber(int id) const {
    if (id == IDOK) return kOkNumber;
    short number = 0;
    const Item* button = type_.finditem([&](const Item& item) {
        number += item.ispushbutton();
        return item.ispushbutton() && item.controlid() == id;
    });
    return button ? number : kCancelNumber;
}

void OV_DynDlgInfo::initdialog(HWND window) {
    OV_DlgInfo::initdialog(window);
    template_.layout(window, topwindow(), defaultid_);
    loadall();
    actions_.push_back({DialogAction::Initialize, nullptr, reinterpret_cast<std::intptr_t>(window)});
}

void OV_DynDlgInfo::loadall() {
    for (const Item* item : type_.items()) {
        item->initcontrol(dialog());
        if (codeimp().failed()) return;
        if (item->gettype())
            WithStorage(codeimp(), variable_, *item, [&](OV_Value& value) { item->load(dialog(), value); });
    }
}

void OV_DynDlgInfo::storeall() {
    for (const Item* item : type_.items()) {
        if (item->gettype())
            WithStorage(codeimp(), variable_, *item, [&](OV_Value& value) { item->store(dialog(), value); });
    }
}

short OV_DynDlgInfo::finish(int closingId) {
    const short number = endvalue_.value_or(buttonnumber(closingId));
    if (number != kCancelNumber) storeall();
    close();
    return number;
}

void OV_DynDlgInfo::activate() {
    if (!window_ || visiblehost_) return;
    if (OV_Info* below = outer()) below->activate();
    const ApiEntryFrame entry(codeimp());
    show();
}

void OV_DynDlgInfo::event(Notification code) {
    if (code == Notification::Pause) hide();
    if (code == Notification::Resume) activate();
    OV_DlgInfo::event(code);
}

void OV_DynDlgInfo::show() {
    beginmodal();
    const HWND owner = ownerwindow();
    visiblehost_ = OV_CreateDynDlgWindow(owner);
    const HWND host = visiblehost_.get();
    if (!host) {
        endmodal();
        owner_.reset();
        return OV_RaiseError(Error::DialogInaccessible);
    }
    MoveDialogToHost(window_, host);
    decorate();

    ShowWindow(host, SW_SHOWNORMAL);
    UpdateWindow(host);
    if (IsTopmost(owner) != IsTopmost(host)) {
        SetWindowPos(host, IsTopmost(owner) ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    if (owner) EnableWindow(owner, FALSE);
    EnableWindow(host, TRUE);
    focusitem_ = focuseditem();
    BringWindowToTop(host);
    SetForegroundWindow(host);
}

// The host may hear of the modal end, and answer with another Pause, only when the dialog counts as hidden.
void OV_DynDlgInfo::hide() {
    const HWND owner = owner_.value_or(nullptr);
    owner_.reset();
    WindowHandle host = std::move(visiblehost_);
    if (!host) return;

    if (owner) EnableWindow(owner, TRUE);
    MoveDialogToHost(window_, parkinghost_.get());
    host.reset();
    if (owner) {
        BringWindowToTop(owner);
        SetForegroundWindow(owner);
        SetFocus(owner);
    }
    endmodal();
}

void OV_DynDlgInfo::close() {
    hide();
    window_ = nullptr;
    parkinghost_.reset();
}
