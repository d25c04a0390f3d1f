// What the user does in a UserDialog, turned into actions; and the focus and the names of its items.

#include "builtins/dialogs/user_dialog.h"

#include "engine/core/api_entry.h"
#include "engine/parser/char_class.h"

namespace {

constexpr size_t kLongestCaptionName = 31;

// Added to a function key's number.
constexpr int kShiftHeld = 256;
constexpr int kCtrlHeld = 512;
constexpr int kAltHeld = 1024;
constexpr int kAltF4 = kAltHeld + 4;

bool IsKeyDown(UINT message) { return message == WM_KEYDOWN || message == WM_SYSKEYDOWN; }

// 0 for a message about anything else.
int FunctionKeyOf(const MSG& message) {
    const bool isKey = IsKeyDown(message.message) || message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
    if (!isKey || message.wParam < VK_F1 || message.wParam > VK_F24) return 0;
    const auto held = [](int key, int bit) { return GetKeyState(key) < 0 ? bit : 0; };
    return static_cast<int>(message.wParam - VK_F1) + 1 + held(VK_SHIFT, kShiftHeld) + held(VK_CONTROL, kCtrlHeld) +
           held(VK_MENU, kAltHeld);
}

// The first two words, as an identifier.
std::wstring NameFromCaption(std::wstring_view caption) {
    std::wstring name;
    int spaces = 0;
    for (const wchar_t c : caption) {
        if (name.size() == kLongestCaptionName || (c == L' ' && ++spaces == 2)) break;
        if (name.empty() ? OV_CharClass(c).startsName : OV_CharClass(c).continuesName) name += c;
    }
    return name;
}

} // namespace

std::optional<OV_Action> OV_DynDlgInfo::takeaction() {
    if (actions_.empty()) return std::nullopt;
    const OV_Action oldest = actions_.front();
    actions_.pop_front();
    return oldest;
}

bool OV_DynDlgInfo::command(int id, WORD notification) {
    if (!ismodal()) return false;
    const ApiEntryFrame entry(codeimp());
    // Esc and the close box press OK where there is no Cancel button.
    if (id == IDCANCEL && !type_.itemwithid(id)) id = IDOK;
    const Item* item = type_.itemwithid(id);
    if (!item) return false;

    switch (item->classify(dialog(), id, notification)) {
    case ItemEvent::ButtonPressed: pressbutton(*item); break;
    case ItemEvent::ValueChanged: valuechanged(*item); break;
    case ItemEvent::GotFocus: focusarrived(*item, id); break;
    case ItemEvent::DefaultAction: {
        const Item* button = type_.itemwithid(defaultid_);
        if (button && button->isvisible(dialog()) && button->isenabled(dialog())) pressbutton(*button);
        break;
    }
    case ItemEvent::None: break;
    }
    return true;
}

void OV_DynDlgInfo::pressbutton(const Item& button) {
    flushtext();
    actions_.push_back({DialogAction::ButtonPressed, &button, button.controlid()});
}

// A text is not reported key by key, but when the user has done with it.
void OV_DynDlgInfo::valuechanged(const Item& item) {
    if (item.gettype() == TypeId::String) {
        pendingtextitem_ = &item;
        return;
    }
    const bool isSingle = item.gettype() == TypeId::Int16;
    actions_.push_back({DialogAction::ValueChanged, &item, isSingle ? item.getvalue(dialog()).iVal : -1});
}

void OV_DynDlgInfo::focusarrived(const Item& item, int id) {
    flushtext();
    if (&item != focusitem_) actions_.push_back({DialogAction::FocusChanged, &item, type_.itemnumber(focusitem_)});
    focusitem_ = &item;
    focusid_ = id;
}

void OV_DynDlgInfo::flushtext() {
    if (const Item* item = std::exchange(pendingtextitem_, nullptr)) {
        actions_.push_back({DialogAction::TextChanged, item, std::ssize(item->gettext(dialog()))});
    }
}

bool OV_DynDlgInfo::pretranslate(MSG& message) {
    const int key = window_ ? FunctionKeyOf(message) : 0;
    if (key == 0 || key == kAltF4) return OV_DlgInfo::pretranslate(message);
    if (IsKeyDown(message.message)) PostMessageW(window_, kFunctionKeyMessage, key, 0);
    return true;
}

void OV_DynDlgInfo::functionkey(int key) {
    const ApiEntryFrame entry(codeimp());
    flushtext();
    actions_.push_back({DialogAction::FunctionKey, focusitem_, key});
}

// The focus

void OV_DynDlgInfo::setfocus() {
    const Item* first = type_.finditem([](const Item& item) { return static_cast<bool>(item.gettype()); });
    const HWND control = GetDlgItem(window_, focusid_.value_or(first ? first->focusid(dialog()) : 0));
    if (control) SetFocus(control);
}

const OV_FieldUserRecElem* OV_DynDlgInfo::focuseditem() const {
    HWND control = GetFocus();
    if (!IsChild(window_, control)) return focusitem_;
    // The edit field of a combo box is a child of the control.
    while (GetParent(control) != window_) control = GetParent(control);
    return type_.itemwithid(GetDlgCtrlID(control));
}

// A hidden dialog must not take the focus from the user; it notes where it belongs.
void OV_DynDlgInfo::focusitem(const Item& item) {
    focusid_ = item.focusid(dialog());
    if (visiblehost_)
        setfocus();
    else
        focusitem_ = &item;
}

void OV_DynDlgInfo::enableall(bool enabled) {
    if (enabled_ && !enabled) rememberedfocus_ = focuseditem();
    enabled_ = enabled;
    for (const Item* item : type_.items()) item->enable(dialog(), enabled);
    if (enabled && rememberedfocus_) focusitem(*std::exchange(rememberedfocus_, nullptr));

    // Makes the system ask for the cursor's shape again.
    POINT cursor{};
    if (GetCursorPos(&cursor)) SetCursorPos(cursor.x, cursor.y);
}

// Names

std::wstring OV_DynDlgInfo::itemname(const Item* item) const {
    if (!item) return {};
    return item->getname().empty() ? NameFromCaption(item->gettext(dialog())) : std::wstring(item->getname());
}

// A declared name wins over a label that happens to read the same.
const OV_FieldUserRecElem* OV_DynDlgInfo::finditem(std::wstring_view name) const {
    const Item* declared =
        type_.finditem([&](const Item& item) { return !name.empty() && OV_SameName(item.getname(), name); });
    return declared ? declared : type_.finditem([&](const Item& item) { return OV_SameName(itemname(&item), name); });
}
