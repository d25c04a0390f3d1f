// Help, the frame's message boxes and its small dialogs (font, about, the UserDialog editor).
//
// Help files are looked for beside the name given, in a sub-folder named for the thread's language, and in the host
// program's folder; a type library's help also beside the library as the registry records it. The host is asked
// first wherever it may show the help itself. Every dialog runs inside the frame's modal bracket.
#include "ide/controls/wnd.h"
#include "ide/debugger/debugger_client.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/commands.h"
#include "ide/frame/editor_queries.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/host_sink.h"
#include "ide/insight/code_item.h"
#include "ide/insight/code_model.h"
#include "ide/insight/frame_insight.h"
#include "ide/insight/frame_lookups.h"
#include "ide/string_ids.h"
#include "ide/userdialog/user_dialog_window.h"

#include "base/bstr.h"
#include "ovb/automation.h"
#include "ovb/code_unit.h"

#include <commdlg.h>
#include <oaidl.h>

#include <array>
#include <cwctype>
#include <string>

namespace ide {
namespace {

constexpr UINT kHelpContext = 1;      // WinHelp's context command
constexpr UINT kHelpPartialKey = 261; // WinHelp's partial-key command
constexpr ULONG_PTR kContentsTopic = 1;
constexpr ULONG_PTR kSecondTopic = 2;
constexpr ULONG_PTR kEditorTopic = 3;
constexpr ULONG_PTR kFourthTopic = 4;
constexpr ULONG_PTR kLanguageTopic = 6;
constexpr long kNewModuleLanguage = 22;
constexpr int kFontChanged = 16;
constexpr int kModalEndTopLevel = 12;
constexpr int kModalEndChild = 7;
constexpr std::size_t kLibraryPathBytes = 8192;
constexpr UINT kAboutStaysOpen = static_cast<UINT>(-1); // the about box closes only when the user closes it

bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring ProgramFolder() {
    std::array<wchar_t, MAX_PATH> path{};
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    std::wstring folder(path.data(), length);
    const std::size_t slash = folder.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash + 1);
}

std::wstring Hex(unsigned long value) {
    std::array<wchar_t, 16> digits{};
    swprintf(digits.data(), digits.size(), L"%lx", value);
    return digits.data();
}

bool StartsWithNoCase(std::wstring_view text, std::wstring_view word) {
    return text.size() >= word.size() && WideString(text.substr(0, word.size())).CompareNoCase(WideString(word)) == 0;
}

std::wstring_view SkipBlanks(std::wstring_view text) {
    while (!text.empty() && IsBlankOrTab(text.front())) text.remove_prefix(1);
    return text;
}

// The window whose caret line F1 reads: the text pane that has the focus, else the code editor.
HWND HelpTextWindow(EditorFrame& frame) {
    const int id = frame.state.focusChild;
    if (id == child::Immediate || id == child::Watch) return Child(frame, id);
    return frame.windows.editor;
}

} // namespace

// The window that owns the frame's dialogs: the host may name another.
HWND DialogOwner(EditorFrame& frame) {
    HWND owner = Wnd(frame.windows.frame).GetUsableOwner();
    return HostModalOwner(frame, owner ? owner : frame.windows.frame);
}

// The frame's own name, as its texts say "<TITLE>": the caption base, not the window caption with its module.
WideString FrameTitle(EditorFrame& frame) {
    return frame.settings.captionBase.IsEmpty() ? WideString(L"Orvalex Basic") : frame.settings.captionBase;
}

int FrameMessageBox(EditorFrame& frame, const wchar_t* text, UINT flags, const wchar_t* caption) {
    if (!text) return IDOK;
    if (!(flags & MB_SYSTEMMODAL)) flags |= MB_TASKMODAL;
    const WideString title = caption ? WideString(caption) : FrameTitle(frame);
    BeginModal(frame);
    const int button = Wnd(DialogOwner(frame)).MessageBox(text, title.Text(), flags);
    EndModal(frame);
    return button;
}

int FrameMessageBox(EditorFrame& frame, std::wstring_view text, UINT style) {
    const std::wstring copy(text);
    return FrameMessageBox(frame, copy.c_str(), style, nullptr);
}

int ShowResourceMessage(EditorFrame& frame, UINT id, UINT flags, const wchar_t* caption) {
    const WideString text = LoadFrameString(frame, id);
    return FrameMessageBox(frame, text.Text(), flags, caption);
}

void ShowResourceMessage(EditorFrame& frame, UINT id) { ShowResourceMessage(frame, id, MB_OK | MB_ICONEXCLAMATION); }

void ShowSystemError(EditorFrame& frame, DWORD code, std::wstring_view text, const wchar_t* caption) {
    MessageBeep(MB_ICONHAND);
    std::wstring message(text);
    wchar_t* system = nullptr;
    const DWORD length = code ? FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                                   FORMAT_MESSAGE_IGNORE_INSERTS,
                                               nullptr, code, static_cast<DWORD>(OA_NlsGetLangID()),
                                               reinterpret_cast<wchar_t*>(&system), 0, nullptr)
                              : 0;
    if (length && system) message += L"\r\n" + std::wstring(system, length);
    if (system) LocalFree(system);
    FrameMessageBox(frame, message.c_str(), MB_OK, caption);
}

void EndModal(EditorFrame& frame) {
    OnEngineNotify(frame, IsTopLevel(frame) ? kModalEndTopLevel : kModalEndChild);
    if (frame.state.modalDepth > 0) --frame.state.modalDepth;
}

bool FindHelpFile(std::wstring_view file, int language, std::wstring_view programFolder, WideString& path) {
    std::wstring tried(file);
    if (FileExists(tried)) return (path = WideString(tried)), true;
    const std::size_t slash = tried.find_last_of(L"\\/");
    if (slash != std::wstring::npos) {
        const std::wstring name = tried.substr(slash + 1);
        tried = tried.substr(0, slash + 1) + std::to_wstring(language) + L"\\" + name;
        if (!FileExists(tried)) tried = name;
    } else {
        tried = std::wstring(programFolder) + tried;
    }
    path = WideString(tried);
    return FileExists(tried);
}

int ShowHelpTopic(EditorFrame& frame, HWND owner, std::wstring_view file, UINT command, ULONG_PTR data) {
    const std::size_t mark = file.find(L'>');
    const std::wstring_view windowPart = mark == std::wstring_view::npos ? std::wstring_view() : file.substr(mark);
    WideString path;
    if (!FindHelpFile(file.substr(0, mark), OA_NlsGetLangID(), ProgramFolder(), path)) {
        const WideString text =
            LoadFrameStringWith(frame, static_cast<UINT>(IdeString::HelpFileNotFound), L"<FILE>", path.View());
        BeginModal(frame);
        Wnd(owner).MessageBox(text.Text(), FrameTitle(frame).Text(), MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        EndModal(frame);
        return 0;
    }
    std::array<wchar_t, MAX_PATH * 4> full{};
    const DWORD length = GetFullPathNameW(path.Text(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    std::wstring shown = length && length < full.size() ? std::wstring(full.data(), length) : path.Str();
    shown += windowPart;
    return Wnd(HostWindow(frame)).ShowHelp(shown.c_str(), command, data);
}

int ShowCodeUnitHelp(EditorFrame& frame, UINT command, ULONG_PTR data) {
    if (!frame.link.unit) return 0;
    const Bstr file = Bstr::adopt(CU_HelpFileW(frame.link.unit));
    return ShowHelpTopic(frame, frame.windows.frame, file.view(), command, data);
}

WideString TypeLibPathKey(const GUID& guid, WORD major, WORD minor, LCID lcid, bool win32) {
    std::array<wchar_t, 40> text{};
    StringFromGUID2(guid, text.data(), static_cast<int>(text.size()));
    return WideString(L"TypeLib\\" + std::wstring(text.data()) + L"\\" + Hex(major) + L"." + Hex(minor) + L"\\" +
                      Hex(lcid) + L"\\" + (win32 ? L"win32" : L"win64"));
}

WideString HelpFileBesideLibrary(std::wstring_view helpFile, std::wstring_view libraryPath) {
    const std::size_t nameAt = helpFile.find_last_of(L'\\');
    const std::wstring_view name = nameAt == std::wstring_view::npos ? helpFile : helpFile.substr(nameAt);
    std::wstring library(libraryPath);
    std::size_t slash = library.find_last_of(L'\\');
    if (slash != std::wstring::npos && slash + 1 < library.size() && std::iswdigit(library[slash + 1])) {
        library.resize(slash); // a resource index after the library's file
        slash = library.find_last_of(L'\\');
    }
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : library.substr(0, slash + 1);
    std::wstring_view bare = name;
    if (!folder.empty() && !bare.empty() && bare.front() == L'\\') bare.remove_prefix(1);
    return WideString(folder + std::wstring(bare));
}

bool ShowTypeLibHelp(EditorFrame& frame, ITypeLib* library, std::wstring_view helpFile, DWORD context) {
    if (!library) return false;
    TLIBATTR* attributes = nullptr;
    if (FAILED(library->GetLibAttr(&attributes)) || !attributes) return false;
    const TLIBATTR copy = *attributes;
    library->ReleaseTLibAttr(attributes);
    std::array<wchar_t, 40> guid{};
    StringFromGUID2(copy.guid, guid.data(), static_cast<int>(guid.size()));
    if (HostTypeLibraryHelp(frame, guid.data(), static_cast<long>(context))) return true;
    WideString file(helpFile);
    if (!file.IsEmpty() && GetFileAttributesW(file.Text()) == INVALID_FILE_ATTRIBUTES) {
        const WideString key =
            TypeLibPathKey(copy.guid, copy.wMajorVerNum, copy.wMinorVerNum, copy.lcid, copy.syskind == SYS_WIN32);
        std::array<wchar_t, kLibraryPathBytes / sizeof(wchar_t)> path{};
        LONG size = static_cast<LONG>(kLibraryPathBytes);
        if (RegQueryValueW(HKEY_CLASSES_ROOT, key.Text(), path.data(), &size) == ERROR_SUCCESS)
            file = HelpFileBesideLibrary(helpFile, path.data());
    }
    return ShowHelpTopic(frame, frame.windows.frame, file.View(), kHelpContext, context) != 0;
}

WideString TopicKeyOfLine(std::wstring_view line) {
    line = SkipBlanks(line);
    if (!line.empty() && line.front() == L'\'') {
        std::wstring_view rest = SkipBlanks(line.substr(1));
        if (rest.empty() || rest.front() != L'#') return {};
        rest.remove_prefix(1);
        if (StartsWithNoCase(rest, L"Uses")) return WideString(L"'#Uses");
        if (StartsWithNoCase(rest, L"Language")) {
            std::wstring_view value = SkipBlanks(rest.substr(8));
            while (!value.empty() && IsBlankOrTab(value.back())) value.remove_suffix(1);
            return WideString(L"'#Language " + std::wstring(value));
        }
        return {};
    }
    if (!line.empty() && line.front() == L'#') {
        const WideString text(line.substr(1));
        std::size_t end = 0;
        while (end < text.Length() && text.IsIdentCharAt(end)) ++end;
        return WideString(L"#" + text.Left(end).Str());
    }
    return {};
}

WideString LanguageKey(std::wstring_view key, int language, bool classicIsCom) {
    if (language == 1 || (language == 0 && classicIsCom)) return WideString(L"OVB-COM: " + std::wstring(key));
    if (language == 2) return WideString(L"OVB.NET: " + std::wstring(key));
    return WideString(key);
}

// The help of a library item: a type of the libraries the module sees, else the member a dotted path ends at.
bool ShowSymbolHelp(EditorFrame& frame, std::wstring_view expression) {
    if (expression.empty()) return false;
    const WideString text(expression);
    CodeItem type(&frame);
    ResolveSymbol(frame, type, nullptr, text, nullptr);
    if (type.record && !type.record->IsDefinedInSource() && type.record->ShowHelp(WideString())) return true;
    CodeItem owner(&frame), yielded(&frame);
    WideString declaration;
    if (!ResolveMemberPath(frame, owner, declaration, yielded, text) || !owner.record) return false;
    const std::size_t dot = expression.rfind(L'.');
    const WideString member(dot == std::wstring_view::npos ? expression : expression.substr(dot + 1));
    return !owner.record->IsDefinedInSource() && owner.record->ShowHelp(member);
}

bool CmdTopicSearch(EditorFrame& frame) {
    if (OA_IgnoreDialogsGet()) return true;
    HWND window = HelpTextWindow(frame);
    if (!window) return true;
    WideString key = TopicKeyOfLine(TextAreaGetCaretLineText(window).View());
    if (key.IsEmpty()) {
        if (ShowSymbolHelp(frame, TextAreaGetWordAtCaret(window, false).ReduceExpression().View())) return true;
        key = TextAreaGetWordAtCaret(window, true);
        if (key.IsEmpty()) key = WideString(L" ");
        if (HostHelp(frame, key.View())) return true;
    }
    const int language = frame.sheets.current ? SheetLanguage(*frame.sheets.current) : 0;
    const bool classicIsCom = frame.link.unit && CU_Special(frame.link.unit, kNewModuleLanguage, 0) != 0;
    const WideString full = LanguageKey(key.View(), language, classicIsCom);
    ShowCodeUnitHelp(frame, kHelpPartialKey, reinterpret_cast<ULONG_PTR>(full.Text()));
    return true;
}

// A procedure's help topic, from the help file its sheet names.
void EditorFrame::showHelpTopic(Sheet& sheet, long helpId) {
    ShowHelpTopic(*this, windows.frame, sheet.helpFile.View(), kHelpContext, static_cast<ULONG_PTR>(helpId));
}

bool CmdHelpContext(EditorFrame& frame, ULONG_PTR context) {
    ShowCodeUnitHelp(frame, kHelpContext, context);
    return true;
}

bool CmdEditorHelp(EditorFrame& frame) { return CmdHelpContext(frame, kEditorTopic); }

bool CmdLanguageHelp(EditorFrame& frame) {
    if (OA_IgnoreDialogsGet()) return true;
    return CmdHelpContext(frame, kLanguageTopic);
}

void ShowAboutBox(EditorFrame& frame) {
    BeginModal(frame);
    OA_OrvalexAboutBoxW(DialogOwner(frame), FrameTitle(frame).Text(), kAboutStaysOpen);
    EndModal(frame);
}

bool CmdAbout(EditorFrame& frame) {
    using AboutBox = void(CALLBACK*)(HWND);
    if (auto host = HostCallbackAs<AboutBox>(frame, HostPurpose::AboutBox))
        host(frame.windows.frame);
    else
        ShowAboutBox(frame);
    return true;
}

bool CmdFont(EditorFrame& frame) {
    if (OA_IgnoreDialogsGet()) return true;
    LOGFONTW font{};
    GetObjectW(frame.look.editorFont, sizeof font, &font);
    CHOOSEFONTW choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = DialogOwner(frame);
    choose.lpLogFont = &font;
    choose.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    choose.nFontType = SCREEN_FONTTYPE;
    BeginModal(frame);
    const BOOL chosen = ChooseFontW(&choose);
    EndModal(frame);
    if (!chosen) return true;
    font.lfItalic = font.lfUnderline = font.lfStrikeOut = FALSE;
    font.lfCharSet = 0;
    if (HFONT created = CreateFontIndirectW(&font)) {
        SetEditorFont(frame, created, true, true);
        HandleFrameNotification(frame, kFontChanged);
    }
    return true;
}

bool CmdEditUserDialog(EditorFrame& frame) {
    if (OA_IgnoreDialogsGet() || !frame.windows.editor) return true;
    BeginModal(frame);
    const bool ran = RunUserDialogEditor(&frame, DialogOwner(frame), frame.windows.editor) > 0;
    EndModal(frame);
    return ran;
}

bool CmdHelpContext2(EditorFrame& frame) { return CmdHelpContext(frame, kSecondTopic); }
bool CmdHelpContext4(EditorFrame& frame) { return CmdHelpContext(frame, kFourthTopic); }
bool CmdHelpContents(EditorFrame& frame) { return CmdHelpContext(frame, kContentsTopic); }

// Project, Properties and More... are never enabled; run anyway, they say so.
bool CmdProject(EditorFrame& frame) {
    FrameMessageBox(frame, L"Not implemented.", MB_OK | MB_ICONINFORMATION);
    return true;
}

} // namespace ide
