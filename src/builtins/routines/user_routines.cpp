#include "builtins/routines/user_routines.h"

#include "base/handle.h"
#include "builtins/dialogs/dialog_boxes.h"
#include "builtins/routines/file_filter.h"
#include "builtins/routines/text_arrays.h"
#include "engine/core/errors.h"
#include "engine/core/thread_info.h"
#include "engine/core/window_services.h"
#include "engine/exec/core/code_imp.h"
#include "engine/values/stack_helpers.h"

namespace {

// A copy of a text argument, which stays as it is while a dialog lets other code run.
class TextArgument {
public:
    TextArgument(BuiltinCall& call, int index) {
        if (call.given(index)) text_ = OV_ValueToText(call[index]);
    }
    const wchar_t* orelse(const wchar_t* omitted) const { return text_ ? text_->c_str() : omitted; }

private:
    std::optional<OV_WStr> text_;
};

// Of the low word only those choices remain that every message box offers.
UINT MessageBoxStyle(UINT buttons) {
    constexpr UINT kHighWord = 0xFFFF0000, kModalBits = 0x1800;
    constexpr UINT kDefaultField = 0x300, kIconField = 0x70, kButtonField = 0x7;
    const auto upTo = [buttons](UINT field, UINT highest) {
        return (buttons & field) <= highest ? buttons & field : 0;
    };
    return (buttons & kHighWord) | (buttons & kModalBits ? MB_SYSTEMMODAL : 0) | upTo(kDefaultField, MB_DEFBUTTON3) |
           upTo(kIconField, MB_ICONINFORMATION) | upTo(kButtonField, MB_RETRYCANCEL);
}

struct FileOption {
    FileDialog dialog;
    DWORD flags;
};

constexpr FileOption kFileOptions[] = {
    {FileDialog::Open, OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST},
    {FileDialog::Open, OFN_NOCHANGEDIR | OFN_CREATEPROMPT},
    {FileDialog::Save, OFN_NOCHANGEDIR},
    {FileDialog::Save, OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT},
    {FileDialog::Open, OFN_FILEMUSTEXIST},
    {FileDialog::Open, OFN_CREATEPROMPT},
    {FileDialog::Save, 0},
    {FileDialog::Save, OFN_OVERWRITEPROMPT},
};

// A menu can only be tracked for a window of the calling thread.
HWND PopupMenuOwner(OV_CodeImp& unit) {
    const bool inDialog = unit.thread().topdialog() != nullptr;
    HWND owner = inDialog ? OV_TopDialogOwnerWindow(unit) : OV_ModalOwnerWindow(unit);
    if (!inDialog && owner && IsWindowVisible(owner) && !IsIconic(owner)) {
        BringWindowToTop(owner);
        SetForegroundWindow(owner);
    }
    return owner && GetWindowThreadProcessId(owner, nullptr) == GetCurrentThreadId() ? owner : unit.thread().window();
}

// A coordinate that is given is one of the owner's client area; one that is not is the cursor's.
POINT PopupMenuPosition(BuiltinCall& call, HWND owner) {
    POINT cursor{}, given{call.int16or(2, 0), call.int16or(3, 0)};
    GetCursorPos(&cursor);
    ClientToScreen(owner, &given);
    return {call.given(2) ? given.x : cursor.x, call.given(3) ? given.y : cursor.y};
}

} // namespace

// MsgBox(prompt [, buttons [, title [, font [, ignored]]]])
void OV_BuiltinMsgBox(BuiltinCall& call) {
    const TextArgument prompt(call, 0), title(call, 2), font(call, 3);
    const std::wstring caption = call.unit.name();
    const std::optional<int> button = OV_ShowMessageBox(call.unit, prompt.orelse(L""), title.orelse(caption.c_str()),
                                                        MessageBoxStyle(call.int32or(1, MB_OK)), font.orelse(nullptr));
    if (!button) return call.repeat();
    call.result().setint16(static_cast<std::int16_t>(*button));
}

// InputBox(prompt [, title [, default [, x [, y [, font]]]]])
void OV_BuiltinInputBox(BuiltinCall& call) {
    const TextArgument prompt(call, 0), title(call, 1), text(call, 2), font(call, 5);
    const std::optional<std::wstring> edited =
        OV_ShowInputBox(call.unit, {.prompt = prompt.orelse(L""),
                                    .title = title.orelse(nullptr),
                                    .text = text.orelse(L""),
                                    .x = call.int16or(3, InputBoxRequest::kCentred),
                                    .y = call.int16or(4, InputBoxRequest::kCentred),
                                    .font = font.orelse(nullptr)});
    if (!edited) return call.repeat();
    OV_SetValueText(call.result(), *edited);
}

// GetFilePath([name [, extensions [, folder [, title [, option]]]]])
void OV_BuiltinGetFilePath(BuiltinCall& call) {
    if (OV_IgnoreDialogs()) return call.result().setstrtake({});
    const int option = call.int16or(4, 0);
    if (option < 0 || option >= std::ssize(kFileOptions)) return OV_RaiseError(Error::InvalidArgument);

    constexpr DWORD kPathCapacity = 4096;
    const TextArgument name(call, 0), extensions(call, 1), folder(call, 2), title(call, 3);
    const OV_WStr standardTitle = OV_LoadString(StringId::GetFilePath);
    const FileFilter filter = MakeFileFilter(extensions.orelse(L"*"), standardTitle);
    std::wstring path(OV_View(name.orelse(L"")).substr(0, kPathCapacity - 1));
    path.resize(kPathCapacity);

    OPENFILENAMEW request{};
    request.lStructSize = offsetof(OPENFILENAMEW, pvReserved); // the form that every Windows knows
    request.lpstrFilter = filter.filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = path.data();
    request.nMaxFile = kPathCapacity;
    request.lpstrInitialDir = folder.orelse(nullptr);
    request.lpstrTitle = title.orelse(standardTitle.c_str());
    request.lpstrDefExt = filter.defaultExtension.c_str();
    request.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | kFileOptions[option].flags;
    if (!OV_ShowFileDialog(call.unit, request, kFileOptions[option].dialog)) return call.repeat();
    OV_SetValueText(call.result(), path.c_str());
}

// ShowPopupMenu(items [, flags [, x [, y]]]): the position of the chosen element in the array, or -1.
void OV_BuiltinShowPopupMenu(BuiltinCall& call) {
    constexpr UINT kAlignmentFlags = 0x3F;
    constexpr std::int16_t kNoItems = -2;

    const MenuHandle menu(CreatePopupMenu());
    UINT command = 0;
    ForEachElementText(call.unit, call[0], [&](BSTR text) {
        ++command;
        if (!BstrView(text).empty()) AppendMenuW(menu.get(), MF_STRING, command, text);
    });
    if (call.unit.failed()) return;
    if (GetMenuItemCount(menu.get()) < 1) {
        call.result().setint16(kNoItems);
        return OV_RaiseError(Error::InvalidArgument);
    }

    HWND owner = PopupMenuOwner(call.unit);
    const POINT position = PopupMenuPosition(call, owner);
    const UINT flags = (call.int32or(1, 0) & kAlignmentFlags) | TPM_NONOTIFY | TPM_RETURNCMD;
    const int chosen = TrackPopupMenu(menu.get(), flags, position.x, position.y, 0, owner, nullptr);
    call.result().setint16(static_cast<std::int16_t>(chosen - 1));
}
