// A frame as the remote end of a debugging connection: every text goes to the host, which carries it to the debugged
// process, and the replies come back through message 1560. Module texts arrive with "!read", break marks with
// "!breaks", captions with the replies, and the Open dialog lists the other side's folders.

#include "ide/debugger/debugger_client.h"
#include "ide/debugger/sheet_walk.h"
#include "ide/attach.h"
#include "ide/controls/wnd.h"
#include "ide/frame/commands.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/editor_queries.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/host_sink.h"
#include "ide/string_ids.h"

#include "base/bstr.h"
#include "base/variant.h"

#include "ovb/callback.h"
#include "ovb/code_unit.h"
#include "ovb/ide.h"
#include "ovb/ide_windows.h"
#include "ovb/interfaces.h"

namespace ide {
namespace {

constexpr std::wstring_view kPlaceholder = L"'reading from remote...";
constexpr wchar_t kEmptyText = 26;
constexpr long kSetAttached = 17;
constexpr long kRemoteFlag = 15;

// Dialog 150's controls.
constexpr int kOpenDialog = 150;
constexpr int kFolderText = 200;
constexpr int kUpButton = 201;
constexpr int kEntryList = 202;
constexpr int kNameBox = 203;
constexpr int kUpBitmap = 126;

bool IsFileName(std::wstring_view name) {
    return !name.starts_with(L'*') && name.find(L'>') == std::wstring_view::npos;
}

// The module text the host keeps for a name: sink member 17, else the read callback, called twice.
WideString ReadHostModule(EditorFrame& frame, std::wstring_view name, bool* readOnly) {
    if (frame.host.sink) {
        short flag = 0;
        VARIANT byReference{};
        byReference.vt = VT_I2 | VT_BYREF;
        byReference.piVal = &flag;
        const auto result = InvokeSink(frame, sink::ReadModule, {Variant(name).detach(), byReference});
        if (readOnly) *readOnly = flag != 0;
        return SinkText(result);
    }
    auto read = HostCallbackAs<OvbFrameReadModuleProc>(frame, HostPurpose::ReadModule);
    if (!read) return {};
    const std::wstring copy(name);
    const long length = read(frame.windows.frame, copy.c_str(), nullptr);
    if (length <= 0) return {};
    std::wstring buffer;
    try {
        buffer.assign(static_cast<std::size_t>(length) + 1, L'\0');
    } catch (...) {
        read(frame.windows.frame, nullptr, nullptr);
        return {};
    }
    const long flag = read(frame.windows.frame, copy.c_str(), buffer.data());
    if (readOnly) *readOnly = flag != 0;
    buffer.resize(static_cast<std::size_t>(length));
    return WideString(std::wstring_view(buffer.c_str()));
}

WideString SheetFullText(EditorFrame& frame, Sheet& sheet) {
    std::wstring text = SheetHeaderText(frame, sheet).Str();
    text += sheet.referenceText.View();
    text += GetSheetText(sheet).View();
    if (text.empty()) text.assign(1, kEmptyText);
    return WideString(std::move(text));
}

void FetchRemoteModule(EditorFrame& frame, std::wstring_view name) {
    if (frame.debugger.rereadPending) frame.debugger.rereadPending = false;
    frame.debugger.pendingExecutionLine = -1;
    frame.debugger.attachPending = false;
    const std::wstring copy(name);
    FormatAction(frame, L"?read", copy.c_str(), OwnActionId(frame));
    FormatAction(frame, L"?breaks", copy.c_str(), OwnActionId(frame));
}

// The remote Open dialog's state while it runs.
struct OpenDialogRecord {
    EditorFrame* frame;
    std::wstring folder; // the folder text of the reply
    std::wstring shown;  // the whole quoted text
    std::wstring body;
    std::wstring result;
};

std::wstring DisplayName(std::wstring_view full) {
    std::wstring_view name = full;
    if (!name.empty() && name.back() == L'\\') name.remove_suffix(1);
    const std::size_t slash = name.rfind(L'\\');
    return std::wstring(slash == std::wstring_view::npos ? full : full.substr(slash + 1));
}

void FillOpenDialog(HWND dialog, OpenDialogRecord& record) {
    std::wstring title = ResourceText(IdeString::Open).Str();
    std::erase(title, L'&');
    if (title.ends_with(L"...")) title.resize(title.size() - 3);
    SetWindowTextW(dialog, title.c_str());
    SetDlgItemTextW(dialog, kFolderText, record.shown.c_str());
    if (kNewShell)
        if (HBITMAP up = LoadBitmapW(ModuleInstance(), MAKEINTRESOURCEW(kUpBitmap)))
            SendDlgItemMessageW(dialog, kUpButton, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(up));
    HWND list = GetDlgItem(dialog, kEntryList);
    std::vector<std::wstring>& names = record.frame->debugger.dialogNames;
    names.clear();
    const std::wstring_view body = record.body;
    for (std::size_t start = 0; start < body.size();) {
        std::size_t end = body.find(kLineBreak, start);
        if (end == std::wstring_view::npos) end = body.size();
        const std::wstring_view line = body.substr(start, end - start);
        start = end + kLineBreak.size();
        if (line.empty()) continue;
        const std::size_t bar = line.find(L'|');
        const std::wstring full(line.substr(0, bar));
        const std::wstring shown =
            bar == std::wstring_view::npos ? DisplayName(full) : std::wstring(line.substr(bar + 1));
        names.push_back(full);
        const LRESULT item = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
        if (item >= 0)
            SendMessageW(list, LB_SETITEMDATA, static_cast<WPARAM>(item), static_cast<LPARAM>(names.size() - 1));
    }
    SetFocus(GetDlgItem(dialog, kNameBox));
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
}

std::wstring UpFolder(std::wstring folder) {
    while (!folder.empty() && folder.back() == L'\\') folder.pop_back();
    const std::size_t slash = folder.rfind(L'\\');
    folder = slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash);
    return folder + L"\\";
}

void EndOpenDialog(HWND dialog, OpenDialogRecord& record, std::wstring result, INT_PTR code) {
    record.result = std::move(result);
    EndDialog(dialog, code);
}

std::wstring DefaultExtension(const EditorFrame& frame) {
    std::wstring pattern = frame.settings.modulePattern.Str();
    pattern = pattern.substr(0, pattern.find(L'|'));
    pattern = pattern.substr(0, pattern.find(L';'));
    return pattern.empty() ? L"ovb" : pattern;
}

void SendOpenDialog(EditorFrame& frame) {
    const std::wstring extension = DefaultExtension(frame);
    std::wstring list = L"|" + extension;
    if (_wcsicmp(extension.c_str(), L"bas") != 0) list += L"|bas";
    list += L"|" + frame.settings.objectModuleExtension.Str() + L"|cls";
    const std::wstring name = frame.remote.openFolder.Str() + list;
    FormatAction(frame, L"?opendialog", name.c_str(), OwnActionId(frame));
}

} // namespace

LRESULT OnRemoteAttach(EditorFrame& frame, WPARAM, LPARAM attach) {
    if (frame.state.debuggerAttached) {
        FrameSpecial(frame, kSetAttached, attach ? 1 : -2);
        return 0;
    }
    if (frame.state.modalDepth > 0 || !CloseAllSheetsAsking(frame, 1, true)) return 0;
    frame.state.remote = attach != 0;
    frame.debugger.hoverEvaluation = attach == 0;
    FrameSpecial(frame, kRemoteFlag, frame.state.remote ? 1 : 0);
    if (!attach) {
        if (frame.remote.captions) frame.remote.captions->Clear();
        return 0;
    }
    if (!frame.link.unit) return 0;
    frame.debugger.attachPending = true;
    frame.state.awaitingAttachReply = true;
    const Bstr version = Bstr::adopt(CU_VersionW(frame.link.unit));
    FormatAction(frame, L"?attach", version.c_str(), OwnActionId(frame));
    return 0;
}

LRESULT OnDebuggerText(EditorFrame& frame, WPARAM wParam, LPARAM lParam) {
    const int id = static_cast<int>(static_cast<INT_PTR>(wParam));
    const auto* text = reinterpret_cast<const wchar_t*>(lParam);
    if (frame.state.remote || RemoteDebuggerAttached(frame)) {
        ExecuteActionLocally(frame, text, id == -3 ? -3 : -2);
        return 0;
    }
    if (id != -3) return 1;
    ExecuteActionLocally(frame, text, -3);
    return 0;
}

WideString ReadModuleText(EditorFrame& frame, std::wstring_view name, bool* readOnly, bool preferOpenSheet) {
    if (readOnly) *readOnly = false;
    if (preferOpenSheet)
        if (Sheet* sheet = OpenSheetNamed(frame, name)) return SheetFullText(frame, *sheet);
    if (!frame.state.remote && frame.remote.pendingRead.IsEmpty()) {
        if (!IsFileName(name)) return ReadHostModule(frame, name, readOnly);
        if (!frame.link.unit) return {};
        ComPtr<IDispatch> fallback = ComPtr<IDispatch>::adopt(CU_DefaultCallBack(frame.link.unit));
        const std::wstring copy(name);
        const Bstr text = Bstr::adopt(CB_ReadMacroW(fallback.get(), frame.link.unit, copy.c_str()));
        return WideString(text.view());
    }
    if (!frame.remote.pendingRead.IsEmpty()) return frame.remote.pendingRead;
    FetchRemoteModule(frame, name);
    return WideString(kPlaceholder);
}

void ReplyRead(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields) {
    if (!frame.state.remote) return;
    const WideString name = SplitQuotedArgument(arguments);
    const std::wstring all = std::wstring(kLineBreak) + std::wstring(fields);
    const std::size_t data = all.find(L"\r\nData=");
    if (data == std::wstring::npos) {
        ShowResourceMessage(frame, static_cast<UINT>(IdeString::CannotOpenModule));
        if (SheetCount(frame) > 1) CloseSheetNumber(frame, 0);
        return;
    }
    if (!frame.remote.captions) frame.remote.captions = new StringMap;
    frame.remote.captions->Set(name.View(), GetReplyField(fields, L"Caption").View());
    std::wstring text = all.substr(data + 7);
    if (text.empty()) text.assign(1, kEmptyText);
    frame.remote.pendingRead = WideString(std::move(text));
    OpenModuleInSheet(frame, name.View(), false, OpenSheetNamed(frame, name.View()));
    frame.remote.pendingRead = L"";
    const int line = frame.debugger.pendingExecutionLine;
    frame.debugger.pendingExecutionLine = 0;
    if (line < 1)
        MarkDeferredUpdate(frame, deferred::NextStatement);
    else
        ShowExecutionLine(frame, line);
}

void CmdOpenRemote(EditorFrame& frame) { SendOpenDialog(frame); }

void ReplyOpenDialog(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields) {
    OpenDialogRecord record{&frame, {}, SplitQuotedArgument(arguments).Str(), std::wstring(fields), {}};
    record.folder = record.shown.substr(0, record.shown.find(L'|'));
    frame.remote.openFolder = WideString(record.folder);
    const HWND owner = Wnd(frame.windows.frame).GetUsableOwner();
    BeginModal(frame);
    const INT_PTR code = DialogBoxParamW(ModuleInstance(), MAKEINTRESOURCEW(kOpenDialog), owner, OpenFileDlgProc,
                                         reinterpret_cast<LPARAM>(&record));
    EndModal(frame);
    frame.debugger.dialogNames.clear();
    if (code != IDOK) {
        frame.remote.openFolder = WideString(record.folder);
        return;
    }
    if (record.result.ends_with(L'\\')) {
        std::wstring folder = record.result;
        if (folder.size() > 1) folder.pop_back();
        frame.remote.openFolder = WideString(std::move(folder));
        SendOpenDialog(frame);
        return;
    }
    OpenNamedModule(frame, record.result);
}

bool RemoteOpenDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM, void* data) {
    auto& record = *static_cast<OpenDialogRecord*>(data);
    switch (message) {
    case WM_INITDIALOG: FillOpenDialog(dialog, record); return false;
    case WM_COMMAND: break;
    default: return false;
    }
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == kNameBox && code == EN_CHANGE) {
        EnableWindow(GetDlgItem(dialog, IDOK), GetWindowTextLengthW(GetDlgItem(dialog, kNameBox)) > 0);
        return true;
    }
    if (id == kEntryList && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
        HWND list = GetDlgItem(dialog, kEntryList);
        const LRESULT item = SendMessageW(list, LB_GETCURSEL, 0, 0);
        if (item < 0) return true;
        const auto index = static_cast<std::size_t>(SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(item), 0));
        const auto& names = record.frame->debugger.dialogNames;
        if (index < names.size()) SetDlgItemTextW(dialog, kNameBox, names[index].c_str());
        if (code == LBN_DBLCLK) PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        return true;
    }
    if (id == IDOK) {
        const WideString name = Wnd(GetDlgItem(dialog, kNameBox)).GetText();
        EndOpenDialog(dialog, record, name.Str(), IDOK);
        return true;
    }
    if (id == kUpButton) {
        EndOpenDialog(dialog, record, UpFolder(record.folder), IDOK);
        return true;
    }
    if (id == IDCANCEL) {
        EndOpenDialog(dialog, record, {}, IDCANCEL);
        return true;
    }
    return false;
}

} // namespace ide
