#include "builtins/dialogs/dialog_boxes.h"

#include "builtins/dialogs/dlg_info.h"
#include "engine/core/errors.h"
#include "engine/core/thread_info.h"
#include "engine/core/window_services.h"
#include "engine/exec/core/code_imp.h"
#include "ovb/automation/about.h"
#include "ovb/automation/language.h"
#include "ovb/window_procedures.h"

namespace {

// A box that the system makes and runs. Its window becomes known through the thread's CBT hook.
class OV_MsgInfo final : public OV_Info {
public:
    explicit OV_MsgInfo(OV_CodeImp& unit, std::wstring_view fontDescription = {})
        : OV_Info(unit), fontdescription_(fontDescription), previousowner_(unit.thread().setcbtowner(this)) {}
    ~OV_MsgInfo() override { codeimp().thread().releasecbt(previousowner_); }

    bool runmodal() override { return false; }

    void initdialog(HWND box) override {
        if (!fontdescription_.empty()) {
            font_ = OV_CreateDialogFont(fontdescription_);
            for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
            }
        }
        OV_Info::initdialog(box);
    }

private:
    // A box without a Cancel button cannot be closed, so its default button is pressed as well.
    void cancel(SystemCommand command) override {
        const HWND box = std::exchange(window_, nullptr);
        if (!box) return;
        cancelcode_ = command;
        PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
        const LRESULT answer = SendMessageW(box, DM_GETDEFID, 0, 0);
        if (HIWORD(answer) != DC_HASDEFID) return;
        PostMessageW(box, WM_COMMAND, LOWORD(answer), reinterpret_cast<LPARAM>(GetDlgItem(box, LOWORD(answer))));
    }

    std::wstring_view fontdescription_;
    FontHandle font_;
    OV_Info* previousowner_;
};

constexpr int kInputEditId = 100;
constexpr int kUnusedId = -1;

class OV_InputDlgInfo final : public OV_DlgInfo {
public:
    OV_InputDlgInfo(OV_CodeImp& unit, OV_Dlg& description, const wchar_t* proposal)
        : OV_DlgInfo(unit, description), proposal_(proposal) {}

    void show(HWND owner) {
        DialogBoxParamW(OA_NlsGetInstance(), L"InputDialog", owner, OV_DynamicDlgProc, creationparameter());
    }
    // Empty unless the user has confirmed it.
    const std::wstring& text() const { return text_; }

    void initdialog(HWND dialog) override {
        OV_DlgInfo::initdialog(dialog);
        template_.layout(dialog, dialog, IDOK);
        OV_SetDlgItemText(dialog, kInputEditId, proposal_);
    }

    bool command(int id, WORD notification) override {
        if (notification != BN_CLICKED) return true;
        if (id == IDOK && window_) text_ = OV_GetDlgItemText(window_, kInputEditId);
        end(id);
        return false;
    }

    void setfocus() override {
        if (window_) SetFocus(GetDlgItem(window_, kInputEditId));
    }

private:
    void cancel(SystemCommand command) override {
        if (window_) cancelcode_ = command;
        end(IDCANCEL);
    }
    void end(int id) {
        if (window_) EndDialog(std::exchange(window_, nullptr), id);
    }

    const wchar_t* proposal_;
    std::wstring text_;
};

// Shows a box between the two modal notifications. False when a command has ended it.
template <class Show> bool RunModal(OV_Info& info, Show show) {
    const HWND owner = info.ownerwindow();
    info.beginmodal();
    show(owner);
    info.endmodal();
    return !info.cancelcode();
}

UINT StyleForOwner(HWND owner) {
    if (!owner) return MB_SETFOREGROUND;
    return GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_TOPMOST ? MB_TOPMOST : 0;
}

} // namespace

std::optional<int> OV_ShowMessageBox(OV_CodeImp& unit, const wchar_t* text, const wchar_t* caption, UINT style,
                                     const wchar_t* font) {
    if (OV_IgnoreDialogs()) return IDCANCEL;
    if (!(style & MB_SYSTEMMODAL)) style |= MB_TASKMODAL;

    OV_MsgInfo info(unit, OV_View(font));
    int button = 0;
    const auto show = [&](HWND owner) { button = OV_MessageBox(owner, text, caption, style | StyleForOwner(owner)); };
    return RunModal(info, show) ? std::optional(button) : std::nullopt;
}

std::optional<std::wstring> OV_ShowInputBox(OV_CodeImp& unit, const InputBoxRequest& request) {
    if (OV_IgnoreDialogs()) return std::wstring();

    OV_Dlg box({}, {request.x, request.y, 480, 110}, request.title ? request.title : unit.name(),
               OV_View(request.font));
    box.addcontrol({{15, 10, 350, 70}, kUnusedId, SS_NOPREFIX, L"STATIC", OV_WStr(request.prompt)});
    box.addcontrol({{15, 85, 450, 13}, kInputEditId, WS_BORDER | kStartsGroup | ES_AUTOHSCROLL, L"EDIT", {}, 4});
    box.addcontrol({{385, 10, 80, 20}, IDOK, kStartsGroup | BS_DEFPUSHBUTTON, L"BUTTON", OV_LoadString(StringId::Ok)});
    box.addcontrol({{385, 35, 80, 20}, IDCANCEL, kStartsGroup, L"BUTTON", OV_LoadString(StringId::Cancel)});

    OV_InputDlgInfo info(unit, box, request.text);
    return RunModal(info, [&](HWND owner) { info.show(owner); }) ? std::optional(info.text()) : std::nullopt;
}

bool OV_ShowFileDialog(OV_CodeImp& unit, OPENFILENAMEW& request, FileDialog kind) {
    if (OV_IgnoreDialogs()) return true;
    OV_MsgInfo info(unit);
    return RunModal(info, [&](HWND owner) {
        request.hwndOwner = owner;
        const auto ask = kind == FileDialog::Open ? GetOpenFileNameW : GetSaveFileNameW;
        if (!ask(&request)) request.lpstrFile[0] = L'\0';
    });
}

bool OV_ShowAboutBox(OV_CodeImp& unit, const wchar_t* title, UINT milliseconds) {
    OV_MsgInfo info(unit);
    return RunModal(info, [&](HWND owner) { OA_OrvalexAboutBoxW(owner, title, milliseconds); });
}

HWND OV_TopDialogOwnerWindow(OV_CodeImp& unit) { return unit.thread().topdialog()->ownerwindow(); }
