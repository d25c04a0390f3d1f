// Reading and writing module files, and loading module text into sheets.
#include "ide/frame/files.h"

#include "ide/debugger/debugger_client.h"
#include "ide/editor/sheet.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/commands.h"
#include "ide/frame/editor_queries.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/module_header.h"
#include "ide/frame/sheet_manager.h"
#include "ide/frame/templates.h"
#include "ide/insight/sheet_code_model.h"
#include "ide/string_ids.h"

#include "base/handle.h"
#include "base/scope_exit.h"

#include "ovb/automation/language.h"
#include "ovb/code_unit.h"

#include <commdlg.h>

#include <string>
#include <vector>

namespace ide {
namespace {

constexpr int kStoreUtf16 = 1;
constexpr int kStoreUtf8 = 2;

int StoreEncoding(EditorFrame& frame) {
    return static_cast<int>(FrameSpecial(frame, OVB_SPECIAL_GET_STORE_UNICODE, 0));
}

int KindOfUntitled(std::wstring_view name) { return name.size() > 1 ? name[1] - L'A' : -1; }

} // namespace

bool IsUntitledName(std::wstring_view name) { return !name.empty() && name.front() == L'?'; }
bool IsHostSheetName(std::wstring_view name) {
    return !name.empty() && (name.front() == L'*' || name.find(L'>') != std::wstring_view::npos);
}
bool IsHiddenModuleName(std::wstring_view name) {
    return name.size() >= 2 && name.front() == L'*' && name.back() == L'*';
}

WideString UntitledName(const EditorFrame& frame, int kind) {
    std::wstring name = L"?";
    name += static_cast<wchar_t>(L'A' + kind);
    name += std::to_wstring(frame.sheets.untitled[static_cast<std::size_t>(kind & 3)]);
    return WideString(name);
}

void ReleaseUntitledName(EditorFrame& frame, std::wstring_view name) {
    const int kind = KindOfUntitled(name);
    if (!IsUntitledName(name) || kind < 0 || kind > 3) return;
    std::uint32_t& counter = frame.sheets.untitled[static_cast<std::size_t>(kind)];
    if (counter <= 1) return;
    std::wstring last = L"?";
    last += static_cast<wchar_t>(L'A' + kind);
    last += std::to_wstring(counter - 1);
    if (last == name) --counter;
}

WideString DefaultExtensionForSheet(EditorFrame& frame, const Sheet* sheet) {
    if (sheet) {
        if (sheet->moduleKind == ModuleKind::Module) return WideString(L"bas");
        if (sheet->moduleKind == ModuleKind::ObjectModule) return frame.settings.objectModuleExtension;
        if (sheet->moduleKind == ModuleKind::Class) return WideString(L"cls");
    }
    std::wstring_view pattern = frame.settings.modulePattern.View();
    if (pattern.empty()) pattern = L"ovb";
    pattern = pattern.substr(0, pattern.find(L'|'));
    return WideString(pattern.substr(0, pattern.find(L';')));
}

WideString ModuleFileFilter(EditorFrame& frame, const Sheet* sheet) {
    std::wstring extensions = frame.settings.modulePattern.IsEmpty() ? L"ovb" : frame.settings.modulePattern.Str();
    for (std::size_t at = 0; (at = extensions.find(L';', at)) != std::wstring::npos; at += 3)
        extensions.replace(at, 1, L";*.");
    std::wstring names = frame.settings.filterHead.IsEmpty() ? L"Orvalex Basic" : frame.settings.filterHead.Str();
    const std::wstring objectExtension = frame.settings.objectModuleExtension.Str();
    const std::wstring defaultExtension = DefaultExtensionForSheet(frame, sheet).Str();
    std::wstring filter;
    std::size_t extensionAt = 0, nameAt = 0;
    for (bool first = true; extensionAt <= extensions.size() && nameAt <= names.size(); first = false) {
        std::size_t extensionEnd = extensions.find(L'|', extensionAt);
        if (extensionEnd == std::wstring::npos) extensionEnd = extensions.size();
        std::size_t nameEnd = names.find(L'|', nameAt);
        if (nameEnd == std::wstring::npos) nameEnd = names.size();
        std::wstring pattern = L"*." + extensions.substr(extensionAt, extensionEnd - extensionAt);
        const std::wstring name = names.substr(nameAt, nameEnd - nameAt);
        if (first && frame.settings.comboMode == 2) {
            if (pattern != L"*.bas") pattern += L";*.bas";
            if (pattern != L"*." + objectExtension) pattern += L";*." + objectExtension;
            pattern += L";*.cls";
            const std::wstring entry = L";*." + defaultExtension;
            const std::size_t found = pattern.find(entry);
            if (found != std::wstring::npos) {
                pattern.erase(found, entry.size());
                pattern = L"*." + defaultExtension + L";" + pattern;
            }
        }
        filter += name + L" (" + pattern + L")|" + pattern + L"|";
        extensionAt = extensionEnd + 1;
        nameAt = nameEnd + 1;
    }
    return WideString(filter);
}

WideString ChooseModuleFile(EditorFrame& frame, Sheet* sheet) {
    if (OA_IgnoreDialogsGet()) return {};
    const bool open = sheet == nullptr;
    WideString answer;
    if (HostChooseFile(frame, open, answer)) return answer;

    std::wstring filter = ModuleFileFilter(frame, sheet).Str();
    for (wchar_t& c : filter)
        if (c == L'|') c = L'\0';
    const WideString extension = DefaultExtensionForSheet(frame, sheet);
    std::vector<wchar_t> file(4096, L'\0');
    if (!open) {
        const std::wstring proposal = IsUntitledName(sheet->name.View())
                                          ? ModuleCaption(frame, sheet->name.View()).Str() + L"." + extension.Str()
                                          : sheet->name.Str();
        proposal.copy(file.data(), std::min<std::size_t>(proposal.size(), file.size() - 1));
    }
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetAncestor(frame.windows.frame, GA_ROOT);
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = frame.settings.openFolder.IsEmpty() ? nullptr : frame.settings.openFolder.Text();
    dialog.lpstrDefExt = extension.Text();
    const bool keepFolder = HasFeature(frame, open ? feature::OpenKeepsFolder : feature::SaveAsKeepsFolder);
    dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT) |
                   (keepFolder ? OFN_NOCHANGEDIR : 0);
    BeginModal(frame);
    const BOOL chosen = open ? GetOpenFileNameW(&dialog) : GetSaveFileNameW(&dialog);
    EndModal(frame);
    if (!chosen) return {};
    const std::wstring path(file.data());
    if (!keepFolder && !frame.settings.openFolder.IsEmpty()) {
        const std::size_t slash = path.find_last_of(L'\\');
        std::wstring folder = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
        if (folder.find(L'\\') == std::wstring::npos) folder += L'\\';
        frame.settings.openFolder = WideString(folder);
    }
    return WideString(path);
}

bool ReadModuleFile(std::wstring_view path, WideString& text) {
    const std::wstring name(path);
    Handle file(CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > 0x7FFFFFFF) return false;
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!bytes.empty() &&
        (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size()))
        return false;
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        std::wstring wide((bytes.size() - 2) / 2, L'\0');
        std::memcpy(wide.data(), bytes.data() + 2, wide.size() * sizeof(wchar_t));
        text = WideString(wide);
        return true;
    }
    UINT codePage = CP_ACP;
    std::string_view body = bytes;
    if (body.starts_with("\xEF\xBB\xBF")) {
        codePage = CP_UTF8;
        body.remove_prefix(3);
    }
    if (body.empty()) {
        text = WideString();
        return true;
    }
    const int length = MultiByteToWideChar(codePage, 0, body.data(), static_cast<int>(body.size()), nullptr, 0);
    if (length <= 0) return false;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, body.data(), static_cast<int>(body.size()), wide.data(), length);
    text = WideString(wide);
    return true;
}

bool EncodeModuleText(std::wstring_view text, int encoding, std::string& bytes) {
    bytes.clear();
    if (encoding == kStoreUtf16) {
        bytes = "\xFF\xFE";
        bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
        return true;
    }
    const bool utf8 = encoding == kStoreUtf8;
    if (utf8) bytes = "\xEF\xBB\xBF";
    if (text.empty()) return true;
    const UINT codePage = utf8 ? CP_UTF8 : CP_ACP;
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL lossy = FALSE;
    BOOL* lossyOut = utf8 ? nullptr : &lossy;
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(codePage, flags, text.data(), size, nullptr, 0, nullptr, lossyOut);
    if (length <= 0 || lossy) return false;
    const std::size_t start = bytes.size();
    bytes.resize(start + static_cast<std::size_t>(length));
    if (WideCharToMultiByte(codePage, flags, text.data(), size, bytes.data() + start, length, nullptr, lossyOut) !=
            length ||
        lossy)
        return false;
    if (!utf8) {
        // A code page may map a character to another without saying so: the text must come back as it was.
        const int back = MultiByteToWideChar(codePage, 0, bytes.data() + start, length, nullptr, 0);
        std::wstring check(static_cast<std::size_t>(back > 0 ? back : 0), L'\0');
        if (back > 0) MultiByteToWideChar(codePage, 0, bytes.data() + start, length, check.data(), back);
        if (check != text) return false;
    }
    return true;
}

bool ReplaceFileContents(std::wstring_view path, const std::string& bytes) {
    const std::wstring target(path);
    wchar_t full[MAX_PATH * 4] = {};
    wchar_t* namePart = nullptr;
    if (!GetFullPathNameW(target.c_str(), static_cast<DWORD>(std::size(full)), full, &namePart) || !namePart)
        return false;
    const std::wstring folder(full, static_cast<std::size_t>(namePart - full));
    wchar_t temporary[MAX_PATH * 4] = {};
    if (!GetTempFileNameW(folder.c_str(), L"ovb", 0, temporary)) return false;
    bool done = false;
    ScopeExit removeTemporary([&] {
        if (!done) DeleteFileW(temporary);
    });
    {
        Handle file(CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return false;
        DWORD written = 0;
        if (!bytes.empty() &&
            (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
             written != bytes.size()))
            return false;
        if (!FlushFileBuffers(file.get())) return false;
    }
    if (!MoveFileExW(temporary, full, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return false;
    done = true;
    return true;
}

bool ReadLocalModuleText(EditorFrame& frame, std::wstring_view name, bool preferSheet, WideString& text) {
    if (preferSheet) {
        if (Sheet* open = FindSheet(frame, name)) {
            text = SheetFullText(*open);
            return true;
        }
    }
    if (ReadModuleInto(frame, name, text)) return true;
    if (IsHostSheetName(name) || IsUntitledName(name)) return false;
    return ReadModuleFile(name, text);
}

WideString SheetFullText(Sheet& sheet) {
    WideString text;
    const WideString code = GetSheetText(sheet);
    text.AssignConcat3(sheet.headerText, sheet.referenceText, code);
    return text;
}

// The header as the engine reads it, which the host may have refreshed.
WideString SheetStoredText(EditorFrame& frame, Sheet& sheet) {
    WideString text;
    const WideString header = SheetHeaderText(frame, sheet);
    text.AssignConcat3(header, sheet.referenceText, GetSheetText(sheet));
    return text;
}

void LoadSheetText(EditorFrame& frame, bool useName, std::wstring_view name, std::wstring_view text, Sheet* sheet) {
    if (!sheet) sheet = frame.sheets.current;
    if (!sheet) return;
    // The WithEvents objects are examined once, on the whole new text with its extensions in place.
    SuspendObjectCheck(*sheet, true);
    const ScopeExit endSuspension([sheet] { SuspendObjectCheck(*sheet, false); });
    const WideString oldHeader = sheet->headerText;
    const WideString oldReferences = sheet->referenceText;
    const std::wstring sheetName = useName ? std::wstring(name) : sheet->name.Str();
    const std::uint32_t oldState = sheet->objectModuleState;
    const std::size_t code = SplitModuleHeader(*sheet, text);
    const bool changed =
        useName || sheet->headerText.Compare(oldHeader) != 0 || sheet->referenceText.Compare(oldReferences) != 0;
    const bool loaded = IsModuleLoaded(frame, sheet);
    if (changed) {
        frame.setSheetLibraryWords(*sheet, nullptr);
        if (IsCurrentSheet(*sheet)) MarkDeferredUpdate(frame, deferred::KeywordSets);
        if (!loaded) {
            if (oldState == 3) {
                FrameSpecial(frame, OVB_SPECIAL_SET_USER_EXTENSION, 1);
                HostMacroProperties(frame, sheet->name.View(), L"");
                FrameSpecial(frame, OVB_SPECIAL_SET_USER_EXTENSION, 0);
            }
            ApplyModuleExtensions(frame, sheet, nullptr, false);
        }
    }
    const std::uint32_t newState = sheet->objectModuleState;
    SetSheetText(*sheet, false, sheetName, text.substr(code));
    if (IsCurrentSheet(*sheet))
        MarkDeferredUpdate(frame, deferred::ProcedureList | deferred::Layout | deferred::AskState);
    if (!frame.state.remote && frame.link.unit) {
        for (short index = 0;; ++index) {
            const long line = CU_BreakLineNumW(frame.link.unit, sheetName.c_str(), index);
            if (line <= 0) break;
            SetSheetBreakpoint(*sheet, static_cast<int>(line) - HiddenLineCount(*sheet), 1);
        }
    }
    if (changed) {
        if (!loaded) ApplyModuleExtensions(frame, sheet, nullptr, true);
        if (newState == 1) {
            const std::wstring full = SheetFullText(*sheet).Str();
            sheet->objectModuleState = loaded || HostMacroProperties(frame, sheetName, full) ? 3 : 2;
        }
    } else {
        sheet->objectModuleState = oldState;
    }
    frame.resetSheetSymbols(*sheet);
    frame.buildSheetSymbols(*sheet);
}

void SetSheetReferenceText(EditorFrame& frame, std::wstring_view text) {
    Sheet* sheet = frame.sheets.current;
    if (!sheet || sheet->referenceText.Compare(text) == 0) return;
    WideString joined;
    joined.AssignConcat3(SheetHeaderText(frame, *sheet), WideString(text), GetSheetText(*sheet));
    LoadSheetText(frame, false, {}, joined.View(), sheet);
    SetSheetModified(*sheet, true);
    frame.deferredMask &= ~deferred::ReferenceLines;
}

bool WriteSheetFile(EditorFrame& frame, std::wstring_view name, bool report, Sheet* sheet) {
    if (!sheet) sheet = frame.sheets.current;
    if (!sheet) return false;
    ClearSheetErrorMark(*sheet);
    CommitSheetLine(*sheet);
    Sheet* other = FindSheet(frame, name);
    const std::wstring target(name);
    if (other && other != sheet) {
        if (report) ShowResourceMessage(frame, static_cast<UINT>(IdeString::ModuleAlreadyOpen), MB_ICONEXCLAMATION);
        return false;
    }
    if (!other && frame.link.unit && !frame.state.remote && CU_IsMacroW(frame.link.unit, target.c_str())) {
        if (report) ShowResourceMessage(frame, static_cast<UINT>(IdeString::ModuleBusy), MB_ICONEXCLAMATION);
        return false;
    }
    WideString text = SheetStoredText(frame, *sheet);
    if (text.IsEmpty()) text = WideString(L"\r\n");
    bool written = false;
    if (IsHostSheetName(name)) {
        written = HostWriteModule(frame, name, text.View());
    } else {
        std::string bytes;
        written = EncodeModuleText(text.View(), StoreEncoding(frame), bytes) && ReplaceFileContents(name, bytes);
    }
    if (!written) {
        if (report) ShowResourceMessage(frame, static_cast<UINT>(IdeString::ModuleNotSaved), MB_ICONEXCLAMATION);
        return false;
    }
    if (sheet->name.Compare(name) != 0) {
        ReleaseUntitledName(frame, sheet->name.View());
        SetSheetName(*sheet, true, name, false);
    }
    SetSheetModified(*sheet, false);
    ClearSheetFresh(*sheet);
    MarkDeferredUpdate(frame, deferred::CommandStates);
    return true;
}

bool WriteHostModule(EditorFrame& frame, std::wstring_view name, std::wstring_view text, bool report) {
    if (HostWriteModule(frame, name, text)) return true;
    if (report) ShowResourceMessage(frame, static_cast<UINT>(IdeString::ModuleNotSaved), MB_ICONEXCLAMATION);
    return false;
}

bool SaveSheet(EditorFrame& frame, Sheet* sheet) {
    if (!sheet) sheet = frame.sheets.current;
    if (!sheet) return false;
    if (IsUntitledName(sheet->name.View())) return SaveSheetAs(frame, sheet);
    const WideString name = sheet->name;
    return WriteSheetFile(frame, name.View(), true, sheet);
}

bool SaveSheetAs(EditorFrame& frame, Sheet* sheet) {
    if (!sheet) sheet = frame.sheets.current;
    if (!sheet) return false;
    const WideString name = ChooseModuleFile(frame, sheet);
    if (name.IsEmpty() || !WriteSheetFile(frame, name.View(), true, sheet)) return false;
    AddRecentFile(frame, sheet->name.View());
    return true;
}

bool OpenModuleByName(EditorFrame& frame, std::wstring_view name, int recentSlot) {
    const std::wstring kept(name);
    const bool opened = OpenNamedModule(frame, kept) || [&] {
        Sheet* sheet = OpenModuleInSheet(frame, kept, true, nullptr);
        if (sheet) SwitchSheet(frame, sheet);
        return sheet != nullptr;
    }();
    if (recentSlot >= 0) RemoveRecentFile(frame, recentSlot);
    if (opened) AddRecentFile(frame, kept);
    return opened;
}

bool LoadModuleInEngine(EditorFrame& frame, std::wstring_view name) {
    if (frame.state.remote || !frame.link.unit) return false;
    return CU_LoadW(frame.link.unit, std::wstring(name).c_str()) != 0;
}

bool CmdOpen(EditorFrame& frame) {
    if (frame.state.remote) {
        CmdOpenRemote(frame); // the modules of the engine on the other side, in the frame's own dialog
        return true;
    }
    const WideString name = ChooseModuleFile(frame, nullptr);
    return !name.IsEmpty() && OpenModuleByName(frame, name.View(), -1);
}

bool CmdRecentFile(EditorFrame& frame, int slot) {
    if (slot < 0 || slot >= static_cast<int>(frame.settings.recentFiles.size())) return false;
    const WideString name = frame.settings.recentFiles[static_cast<std::size_t>(slot)];
    if (name.IsEmpty()) return false;
    return OpenModuleByName(frame, name.View(), slot);
}

bool CmdSave(EditorFrame& frame) { return SaveSheet(frame, nullptr); }
bool CmdSaveAs(EditorFrame& frame) { return SaveSheetAs(frame, nullptr); }

bool CmdSaveAll(EditorFrame& frame) {
    for (Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next)
        if (sheet->modified && !SaveSheet(frame, sheet)) return false;
    return true;
}

} // namespace ide
