// The References dialog: choosing the COM type libraries and .NET assemblies that the current module references.
#include "ide/attach.h"
#include "ide/controls/ui_palette.h"
#include "ide/controls/wnd.h"
#include "ide/dialogs/references.h"
#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_keys.h"
#include "ide/frame/commands.h"
#include "ide/frame/editor_queries.h"
#include "ide/frame/files.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/templates.h"
#include "ide/image_ids.h"
#include "ide/insight/code_model.h"
#include "ide/insight/frame_lookups.h"
#include "ide/text/string_builder.h"
#include "ide/string_ids.h"

#include "ovb/automation/language.h"
#include "ovb/code_unit.h"
#include "ovb/ide_windows.h"

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "base/this_module.h"

#include <commdlg.h>

#include <algorithm>

namespace ide {

ReferencesDlgState::ReferencesDlgState() : com(true), net(false) {}

namespace {

// The two radio buttons need neighbouring numbers, because InitDialog hands them to
// CheckRadioButton as a range and every button in that range but the chosen one is cleared.
enum ReferencesControl : int {
    kHelpButton = 126,
    kComList = 130,
    kUpButton = 131,
    kDownButton = 132,
    kBrowseButton = 133,
    kNameText = 134,
    kLocationText = 135,
    kLanguageText = 136,
    kNetRadio = 137,
    kComRadio = 138,
    kNetList = 139,
    kPriorityLabel = 140,
    kNameEdit = 180,
    kNameLabel = 183,
};

constexpr int kHelpCommand = 392;
constexpr long kAssemblyNames = 7; // the engine's name list of a module's assemblies
constexpr int kHelpToolbarId = 389;
// This sizes the stack buffer in EnumKeyName, so any other limit passed to that function must not
// be larger. A braced GUID takes 38 characters, and a key with a longer name than the limit is
// skipped by the scan.
constexpr std::size_t kMaxGuidKey = 128;
constexpr std::size_t kMaxVersionKey = 32;
constexpr DWORD kMaxValueBytes = 8192;

// The window procedure that both list boxes had before InitDialog put ListWindowProc in its place.
// One variable serves both because they are windows of the same kind, and ListWindowProc passes on
// through it what it does not swallow.
WNDPROC g_listProc = nullptr;

std::wstring Resource(IdeString id, const wchar_t* fallback) {
    return std::wstring(WideString::LoadResource(static_cast<UINT>(id), fallback).View());
}

// Gives null until InitDialog has stored the pointer, so the dialog procedure has to test it for
// messages that come earlier. The state belongs to CmdReferences and outlives the window.
ReferencesDlgState* StateOf(HWND dialog) {
    return reinterpret_cast<ReferencesDlgState*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// A value of -1 (nothing shown yet) counts as the COM list here and in ShownListWindow, so the two
// agree at every stage.
ReferenceList& ShownList(ReferencesDlgState& state) { return state.shown == 1 ? state.net : state.com; }
HWND ShownListWindow(HWND dialog, const ReferencesDlgState& state) {
    return GetDlgItem(dialog, state.shown == 1 ? kNetList : kComList);
}

// Takes its argument by value because it cuts the text. A type library path may end in a resource
// number: "C:\a\b.dll\2" is tested as "C:\a\b.dll". A name that merely ends in digits, such as
// "C:\lib2", stays whole because no backslash stands before the digits.
bool FileExists(std::wstring path) {
    // A trailing backslash and a resource number are no part of the file's name.
    std::size_t end = path.size();
    while (end > 0 && iswdigit(path[end - 1])) --end;
    // The test that end is below the size makes sure digits were really removed, so a path ending
    // in a plain backslash is not cut.
    if (end > 0 && end < path.size() && path[end - 1] == L'\\') path.resize(end - 1);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // A folder of that name does not count as a file.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Reads the unnamed value of a subkey, or of the key itself when subKey is empty. A missing value,
// one of another type or one that does not fit in kMaxValueBytes gives false and leaves the output
// as it was.
bool ReadDefaultValue(HKEY key, const std::wstring& subKey, std::wstring& value) {
    // One character more than the size told to the registry call, so the buffer ends in a zero
    // whatever is written to it.
    std::wstring buffer(kMaxValueBytes / sizeof(wchar_t) + 1, L'\0');
    DWORD bytes = kMaxValueBytes;
    if (RegGetValueW(key, subKey.empty() ? nullptr : subKey.c_str(), nullptr,
                     RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, buffer.data(),
                     &bytes) != ERROR_SUCCESS)
        return false;
    // The byte count that comes back includes the terminator, so the text is cut at its first
    // zero. Otherwise the string would carry zeros that spoil later joins and comparisons.
    buffer.resize(wcsnlen(buffer.c_str(), bytes / sizeof(wchar_t)));
    value = std::move(buffer);
    return true;
}

// Gives the name of the subkey at an index and reports the outcome through status. An empty result
// alone says nothing, so callers test status: ERROR_NO_MORE_ITEMS ends their loop, and another
// failure, such as a name longer than the limit, skips that key.
std::wstring EnumKeyName(HKEY key, DWORD index, std::size_t most, LONG& status) {
    wchar_t name[kMaxGuidKey + 1];
    // On the way in the length counts the terminator, on the way out it does not, which is why the
    // string can be built from it directly.
    DWORD length = static_cast<DWORD>(most + 1);
    status = RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    return status == ERROR_SUCCESS ? std::wstring(name, length) : std::wstring();
}

// Every registered type library whose file exists, sorted by what the list shows.
void ScanRegistry(ReferencesDlgState& state) {
    // The registry tree is TypeLib\{guid}\version\lcid\platform, and there is one loop for each
    // level. Entries are gathered in a local vector first, because the model has to receive them
    // in sorted order.
    HKEY root = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L"TypeLib", 0, KEY_READ, &root) != ERROR_SUCCESS) return;
    std::vector<std::unique_ptr<Reference>> found;
    LONG status = ERROR_SUCCESS;
    for (DWORD g = 0;; ++g) {
        const std::wstring guid = EnumKeyName(root, g, kMaxGuidKey, status);
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status != ERROR_SUCCESS) continue;
        HKEY guidKey = nullptr;
        if (RegOpenKeyExW(root, guid.c_str(), 0, KEY_READ, &guidKey) != ERROR_SUCCESS) continue;
        for (DWORD v = 0;; ++v) {
            const std::wstring version = EnumKeyName(guidKey, v, kMaxVersionKey, status);
            if (status == ERROR_NO_MORE_ITEMS) break;
            std::wstring description;
            HKEY versionKey = nullptr;
            // The default value of the version key is the library's description, so a version
            // without one is not listed. The key is opened last in this chain, so that none of the
            // skipped cases leaves an open handle behind.
            if (status != ERROR_SUCCESS || !ReadDefaultValue(guidKey, version, description) ||
                RegOpenKeyExW(guidKey, version.c_str(), 0, KEY_READ, &versionKey) != ERROR_SUCCESS)
                continue;
            int major = -1;
            int minor = -1;
            const std::size_t point = version.find(L'.');
            if (point != std::wstring::npos) {
                // Both halves of a version key are hexadecimal: "2.a" gives major 2 and minor 10.
                // A key without a point keeps -1 for both.
                major = static_cast<int>(ParseHexNumber(std::wstring_view(version).substr(0, point)) & 0xFFFF);
                minor = static_cast<int>(ParseHexNumber(std::wstring_view(version).substr(point + 1)) & 0xFFFF);
            }
            for (DWORD l = 0;; ++l) {
                // A version key can also hold subkeys that are no language, such as FLAGS or
                // HELPDIR. They have no platform subkey with a path, so the read below fails and
                // they drop out.
                const std::wstring lcid = EnumKeyName(versionKey, l, kMaxVersionKey, status);
                if (status == ERROR_NO_MORE_ITEMS) break;
                if (status != ERROR_SUCCESS) continue;
                // The 64-bit registration is tried first and the loop stops at the first file that
                // exists. A library registered for both platforms thus gives one entry per version
                // and language, and a 32-bit path is taken when the other is absent or its file is
                // gone.
                for (const wchar_t* platform : {L"\\win64", L"\\win32"}) {
                    std::wstring path;
                    if (!ReadDefaultValue(versionKey, lcid + platform, path) || path.empty() || !FileExists(path))
                        continue;
                    auto entry =
                        std::make_unique<ComReference>(description, guid, version, lcid, path, L"", major, minor);
                    found.push_back(std::move(entry));
                    break;
                }
            }
            RegCloseKey(versionKey);
        }
        RegCloseKey(guidKey);
    }
    RegCloseKey(root);
    // The comparison ignores case and uses the same display text that the list box shows, so the
    // order on screen is the order in the model.
    std::sort(found.begin(), found.end(), [&state](const auto& a, const auto& b) {
        return _wcsicmp(a->GetDisplayName(state.frame).c_str(), b->GetDisplayName(state.frame).c_str()) < 0;
    });
    // Appending keeps the sorted order and hands ownership of each entry to the model.
    for (auto& entry : found) state.com.Add(std::move(entry), true);
}

// The assemblies of the global cache, through the managed helper; those built for another processor are left out.
void ScanAssemblyCache(ReferencesDlgState& state) {
    // When the helper gives no answer the list simply gets no cache entries. ShowList still marks
    // it as filled, so the helper is not asked again during this opening of the dialog.
    bool ok = false;
    const std::wstring lines = CallHelperText(state.frame, L"GAC", L"", ok);
    if (!ok) return;
    for (const std::wstring& line : SplitLines(lines)) {
        if (line.empty()) continue;
        std::unique_ptr<NetReference> entry = NetReference::FromText(line);
        if (entry->IsForeignProcessor()) continue;
        state.net.Add(std::move(entry), true);
    }
}

// Decides whether the dialog may change anything. When it is false the lists can still be looked
// through, but boxes do not toggle, Browse and the arrows are disabled, and OK writes nothing.
bool EditingAllowed(const ReferencesDlgState& state) {
    EditorFrame& frame = *state.frame;
    return !frame.state.readOnly && !frame.state.remote && !IsModuleLoaded(frame, nullptr);
}

// The list window shows the model: one item per entry, its data the entry.
void Repopulate(HWND dialog, ReferencesDlgState& state, std::size_t select) {
    // Item i of the list box has to be entry i of the model, since Selected turns the list box's
    // index straight into a model index. Any change to the order or number of entries must
    // therefore be followed by a call of this function.
    const HWND list = ShownListWindow(dialog, state);
    ReferenceList& model = ShownList(state);
    // Drawing is held back while the items are replaced, so the list does not flicker through its
    // half-filled states.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    const HDC dc = GetDC(list);
    // The text has to be measured in the dialog's own font. A fresh DC holds the system font,
    // which would give a wrong scroll width.
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
    int& widest = state.widest[state.shown == 1 ? 1 : 0];
    for (std::size_t i = 0; i < model.Size(); ++i) {
        const std::wstring text = model.At(i).GetDisplayName(state.frame);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        // The added part is where DrawItem starts the text: the square cell for the box and a gap
        // of 2. With an item height of 16, a text 200 wide needs 218, and the scroll extent below
        // becomes 223. The value is kept per list and does not shrink when the list is refilled.
        widest = std::max(widest, static_cast<int>(size.cx) + state.itemHeight + 2);
        const LRESULT at = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        // The item holds a bare pointer to an entry that the model owns. Swapping or adding
        // entries moves the owning pointers but not the entries, so it stays valid until the entry
        // is removed or the model is cleared.
        SendMessageW(list, LB_SETITEMDATA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&model.At(i)));
    }
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 5), 0);
    // An index of kNoIndex, as FirstFree gives for an empty list, leaves nothing selected. Setting
    // the selection this way sends no LBN_SELCHANGE, so callers run ShowDetails themselves.
    if (select != kNoIndex && select < model.Size()) SendMessageW(list, LB_SETCURSEL, select, 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

// Turns the list box's negative answer for "no selection" into kNoIndex.
std::size_t Selected(HWND dialog, const ReferencesDlgState& state) {
    const LRESULT at = SendMessageW(ShownListWindow(dialog, state), LB_GETCURSEL, 0, 0);
    return at < 0 ? kNoIndex : static_cast<std::size_t>(at);
}

void ShowDetails(HWND dialog, ReferencesDlgState& state) {
    ReferenceList& model = ShownList(state);
    const std::size_t at = Selected(dialog, state);
    const bool editable = EditingAllowed(state);
    const bool com = state.shown != 1;
    // Covers an empty list and also notifications that arrive when the model has already been
    // cleared. Browse stays available here, because adding an entry needs no selection.
    if (at == kNoIndex || at >= model.Size()) {
        for (const int id : {kNameText, kLanguageText, kLocationText}) SetDlgItemTextW(dialog, id, L"");
        EnableWindow(GetDlgItem(dialog, kUpButton), FALSE);
        EnableWindow(GetDlgItem(dialog, kDownButton), FALSE);
        ShowWindow(GetDlgItem(dialog, kNameLabel), SW_HIDE);
        ShowWindow(GetDlgItem(dialog, kNameEdit), SW_HIDE);
        EnableWindow(GetDlgItem(dialog, kBrowseButton), editable);
        return;
    }
    Reference& entry = model.At(at);
    const bool wasBad = entry.bad;
    // Entries are loaded when they are selected. Loading may show that an entry is bad, so its old
    // flag is kept for the comparison that follows.
    entry.Load(state.frame);
    if (entry.bad != wasBad) {
        const std::wstring text = entry.GetDisplayName(state.frame);
        const HWND list = ShownListWindow(dialog, state);
        // A list box cannot change an item's text in place, so the item is removed and put back at
        // the same index. That loses its data and the selection, and both have to be set again.
        SendMessageW(list, LB_DELETESTRING, at, 0);
        SendMessageW(list, LB_INSERTSTRING, at, reinterpret_cast<LPARAM>(text.c_str()));
        SendMessageW(list, LB_SETITEMDATA, at, reinterpret_cast<LPARAM>(&entry));
        SendMessageW(list, LB_SETCURSEL, at, 0);
    }
    SetDlgItemTextW(dialog, kNameText, entry.GetDisplayName(state.frame).c_str());
    const std::wstring language = Resource(IdeString::ReferenceLanguage, L"Language") + L": " + entry.GetLanguage();
    SetDlgItemTextW(dialog, kLanguageText, language.c_str());
    const std::wstring location = Resource(IdeString::Location, L"Location") + L": " + entry.GetLocation();
    SetDlgItemTextW(dialog, kLocationText, location.c_str());
    // Setting the text makes the edit box notify the dialog at once, before this call returns. The
    // flag keeps the kNameEdit handler from taking that for typing and writing the text back into
    // the entry.
    state.updatingName = true;
    if (com) SetDlgItemTextW(dialog, kNameEdit, static_cast<ComReference&>(entry).name.c_str());
    state.updatingName = false;
    const bool movable = !entry.fixed && editable;
    // An entry cannot move next to a position held by the fixed block: both the entry and its
    // neighbour must be free. The neighbour is looked up after the range test, so the first and
    // last entries do not read outside the list.
    EnableWindow(GetDlgItem(dialog, kUpButton), movable && at > 0 && !model.At(at - 1).fixed);
    EnableWindow(GetDlgItem(dialog, kDownButton), movable && at + 1 < model.Size() && !model.At(at + 1).fixed);
    EnableWindow(GetDlgItem(dialog, kBrowseButton), editable);
    // The short name can be edited for a checked COM entry that is the module's own to choose, so
    // the field comes and goes as the box is toggled.
    const int showName = com && entry.checked && !entry.fixed ? SW_SHOW : SW_HIDE;
    ShowWindow(GetDlgItem(dialog, kNameLabel), showName);
    ShowWindow(GetDlgItem(dialog, kNameEdit), showName);
}

// Merges the module's lines and what the engine and host supply into the shown list.
void FillFromModule(ReferencesDlgState& state) {
    ReferenceList& model = ShownList(state);
    // The line's index goes with the entry, so that WriteReferenceText can later match the entry
    // to its place in the module.
    for (std::size_t i = 0; i < state.lines.size(); ++i) model.AddLine(state.frame, state.lines[i], nullptr, false, i);
    if (!model.IsCom()) {
        // The assemblies the engine has for the module now: a name-list line is the name, a blank and a kind letter.
        StringBuilder names;
        GetMacroNetNames(*state.frame, names, kAssemblyNames, L"", false, nullptr);
        for (std::wstring line : SplitLines(names.View())) {
            // A line "mscorlib x" has 10 characters with the blank at index 8 and is cut to
            // "mscorlib". The length test keeps at least one character of the name, and a line
            // without a kind letter is left whole.
            if (line.size() > 2 && line[line.size() - 2] == L' ') line.resize(line.size() - 2);
            if (!line.empty()) model.AddLine(state.frame, line, nullptr, true);
        }
    } else {
        // The sheet's own list may be missing, and so may either of the frame's two, hence the
        // null test in the loop. All entries from these sources are merged as fixed, so the user
        // can neither uncheck nor move them.
        const Sheet* sheet = state.frame->sheets.current;
        const LibraryList* sources[] = {sheet ? sheet->referencesList : nullptr, state.frame->insight.libraries[1],
                                        state.frame->insight.libraries[0]};
        for (const LibraryList* source : sources) {
            if (!source) continue;
            for (const LibraryEntry* entry = source->first; entry; entry = entry->next) {
                const WideString line = entry->ReferenceLine();
                if (line.IsEmpty()) continue;
                model.AddLine(state.frame, line.View(), entry->name.Text(), true);
            }
        }
    }
    // This has to come after all lines are merged, because the lowest fixed entry decides how far
    // the fixed block reaches.
    model.FinishFill(state.frame);
}

void ShowList(HWND dialog, ReferencesDlgState& state, int which) {
    state.shown = which;
    const bool com = which == 0;
    ShowWindow(GetDlgItem(dialog, kComList), com ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(dialog, kNetList), com ? SW_HIDE : SW_SHOW);
    // Priorities and names belong to the COM list only.
    for (const int id : {kPriorityLabel, kUpButton, kDownButton})
        ShowWindow(GetDlgItem(dialog, id), com ? SW_SHOW : SW_HIDE);
    if (!com)
        for (const int id : {kNameLabel, kNameEdit}) ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
    // Each list is filled the first time it is shown and then kept. Switching back and forth does
    // not scan again, and boxes checked in one list survive a look at the other.
    bool& filled = com ? state.comFilled : state.netFilled;
    if (!filled) {
        const HCURSOR old = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        if (com)
            ScanRegistry(state);
        else
            ScanAssemblyCache(state);
        SetCursor(old);
        // The scan runs first so that a line of the module can be merged with the registered entry
        // for the same library instead of standing beside it.
        FillFromModule(state);
        filled = true;
    }
    // The selection starts at the first entry below the fixed block, the first one the user can
    // change.
    Repopulate(dialog, state, ShownList(state).FirstFree());
    ShowDetails(dialog, state);
}

void ToggleSelected(HWND dialog, ReferencesDlgState& state, int x) {
    // Only the square cell at the left, as wide as the item is high, counts as the box. With a
    // height of 16, a click at x = 15 toggles and one at x = 16 just selects.
    if (x >= state.itemHeight || !EditingAllowed(state)) return;
    const std::size_t at = Selected(dialog, state);
    ReferenceList& model = ShownList(state);
    if (at == kNoIndex || at >= model.Size() || model.At(at).fixed) return;
    model.At(at).checked = !model.At(at).checked;
    RECT item{};
    const HWND list = ShownListWindow(dialog, state);
    SendMessageW(list, LB_GETITEMRECT, at, reinterpret_cast<LPARAM>(&item));
    // The box is drawn from the model, so repainting this one item is enough and the list keeps
    // its scroll position.
    InvalidateRect(list, &item, FALSE);
    ShowDetails(dialog, state);
}

void MoveSelected(HWND dialog, ReferencesDlgState& state, bool up) {
    const std::size_t at = Selected(dialog, state);
    ReferenceList& model = ShownList(state);
    if (at == kNoIndex) return;
    // For the first entry moved up this wraps round to a huge number. The test on the next line
    // catches that case before the index is used.
    const std::size_t other = up ? at - 1 : at + 1;
    if ((up && at == 0) || other >= model.Size() || model.At(at).fixed || model.At(other).fixed) return;
    model.Swap(at, other);
    // The selection follows the moved entry, so pressing the button again moves the same entry
    // further.
    Repopulate(dialog, state, other);
    ShowDetails(dialog, state);
}

void DrawItem(HWND dialog, ReferencesDlgState& state, const DRAWITEMSTRUCT& item) {
    // An empty list box that has the focus asks for item -1 to be drawn, and there is no entry
    // behind it.
    if (item.itemID == static_cast<UINT>(-1)) return;
    const auto* entry = reinterpret_cast<const Reference*>(item.itemData);
    if (!entry) return;
    const HDC dc = item.hDC;
    const int height = item.rcItem.bottom - item.rcItem.top;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    // The box is the square cell less one pixel on each side: for a 16-pixel item at 0, 0 it runs
    // from 1 to 15.
    RECT box{item.rcItem.left + 1, item.rcItem.top + 1, item.rcItem.left + height - 1, item.rcItem.bottom - 1};
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(0x80, 0x80, 0x80));
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    // A grey box marks one that cannot be toggled, by the same two conditions that ToggleSelected
    // tests.
    const bool grey = entry->fixed || !EditingAllowed(state);
    const HGDIOBJ oldBrush =
        SelectObject(dc, grey ? PaletteBrush(UiPalette::ButtonFace) : GetStockObject(HOLLOW_BRUSH));
    const RECT boxCell{item.rcItem.left, item.rcItem.top, item.rcItem.left + height, item.rcItem.bottom};
    // The cell is painted in the window colour even for a selected item, so the highlight covers
    // just the text. Painting it first also wipes an old tick, which the hollow brush would leave
    // standing.
    FillRect(dc, &boxCell, PaletteBrush(UiPalette::Window));
    Rectangle(dc, box.left, box.top, box.right, box.bottom);
    SelectObject(dc, oldBrush);
    if (entry->checked) {
        const HPEN black = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        SelectObject(dc, black);
        const int size = box.right - box.left;
        const int left = box.left + size / 4;
        const int middle = box.left + size / 2 - 1;
        const int bottom = box.bottom - size / 4;
        // The tick is three copies of one bent line, each a pixel lower, which makes it three
        // pixels thick. For a 16-pixel item at 0, 0 the first goes from 4, 8 down to 7, 11 and up
        // to 13, 3.
        for (int stroke = 0; stroke < 3; ++stroke) {
            MoveToEx(dc, left, bottom - (middle - left) - 1 + stroke, nullptr);
            LineTo(dc, middle, bottom - 1 + stroke);
            LineTo(dc, box.right - size / 5, box.top + size / 5 + stroke);
        }
        // The black pen must leave the DC before it is deleted, since GDI does not delete an
        // object that is still selected. The same holds for the grey pen below.
        SelectObject(dc, pen);
        DeleteObject(black);
    }
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    const std::wstring text = entry->GetDisplayName(state.frame);
    RECT textRect{item.rcItem.left + height + 2, item.rcItem.top, item.rcItem.right, item.rcItem.bottom};
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    // The opaque flag fills the whole text rectangle with the background colour, so this one call
    // paints both the highlight and the text.
    ExtTextOutW(dc, textRect.left, textRect.top + (height - extent.cy) / 2, ETO_CLIPPED | ETO_OPAQUE, &textRect,
                text.c_str(), static_cast<UINT>(text.size()), nullptr);
    if (selected && (item.itemState & ODS_FOCUS)) DrawFocusRect(dc, &textRect);
    (void)dialog;
}

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos) return {};
    std::wstring folder = path.substr(0, slash);
    // A file in the root of a drive leaves "C:", which means the current folder on that drive. The
    // backslash is put back to give "C:\", while "C:\a\b.tlb" gives "C:\a" unchanged.
    if (folder.find(L'\\') == std::wstring::npos) folder += L'\\';
    return folder;
}

void BadReferenceMessage(ReferencesDlgState& state, HRESULT result) {
    std::wstring text = Resource(IdeString::BadReference, L"Bad reference");
    // S_OK means that there is no code to show. A failure is added in hexadecimal, for example
    // 0x8002801C when the registry could not be accessed.
    if (result != S_OK) {
        wchar_t code[16];
        swprintf(code, 16, L"0x%08lX", static_cast<unsigned long>(result));
        text += L"\r\n";
        text += code;
    }
    FrameMessageBox(*state.frame, text, MB_OK | MB_ICONEXCLAMATION);
}

void Browse(HWND dialog, ReferencesDlgState& state) {
    const bool com = state.shown != 1;
    std::wstring filter;
    if (com) filter += Resource(IdeString::Libraries, L"Libraries") + L" (*.olb;*.tlb;*.dll)|*.olb;*.tlb;*.dll|";
    filter += Resource(IdeString::ExecutableFiles, L"Executable Files") + L" (*.exe;*.dll)|*.exe;*.dll|";
    if (com) filter += Resource(IdeString::Controls, L"ActiveX Controls") + L" (*.ocx)|*.ocx|";
    filter += Resource(IdeString::AllFiles, L"All Files") + L" (*.*)|*.*|";
    // The file dialog wants pairs of text and pattern separated by zeros, with two zeros at the
    // end. The filter is built with bars because a literal with zeros inside would be cut when
    // appended. The last bar and the string's own terminator make up the closing pair.
    std::replace(filter.begin(), filter.end(), L'|', L'\0');
    std::wstring file(4096, L'\0');
    wchar_t title[256] = {};
    GetWindowTextW(dialog, title, 256);
    // The folder of the last choice is remembered in the state, so it lasts for this opening of
    // the dialog. The first time, the system folder is used.
    std::wstring folder = state.lastFolder;
    if (folder.empty()) {
        wchar_t system[MAX_PATH] = {};
        GetSystemDirectoryW(system, MAX_PATH);
        folder = system;
    }
    OPENFILENAMEW open{};
    open.lStructSize = sizeof(open);
    open.hwndOwner = dialog;
    open.lpstrFilter = filter.c_str();
    open.nFilterIndex = 1;
    open.lpstrFile = file.data();
    open.nMaxFile = static_cast<DWORD>(file.size());
    open.lpstrTitle = title;
    open.lpstrInitialDir = folder.c_str();
    open.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    BeginModal(*state.frame);
    const BOOL chosen = GetOpenFileNameW(&open);
    EndModal(*state.frame);
    if (!chosen) return;
    // Built from the C string so that the unused rest of the 4096-character buffer does not become
    // part of the path.
    const std::wstring path(file.c_str());
    state.lastFolder = FolderOf(path);
    if (!com) {
        bool ok = false;
        const std::wstring name = CallHelperText(state.frame, L"GetAssemblyName", path, ok);
        auto entry = std::make_unique<NetReference>(name, path);
        if (!ok || name.empty() || entry->IsForeignProcessor()) {
            BadReferenceMessage(state, S_OK);
            return;
        }
        entry->checked = true;
        // The new assembly goes in just below the fixed block, whereas a browsed type library is
        // appended at the end of its list. Add gives the index in both cases, and that is the
        // entry to select.
        const std::size_t at = state.net.Add(std::move(entry), false);
        Repopulate(dialog, state, at);
        ShowDetails(dialog, state);
        return;
    }
    ComPtr<ITypeLib> library;
    HRESULT result = LoadTypeLib(path.c_str(), library.put());
    // Loading a library by its full path does not register it, so that is done here. Registering
    // writes to the registry, and if the user may not do that the choice ends in the message below
    // and no entry is added.
    if (SUCCEEDED(result)) result = RegisterTypeLib(library.get(), const_cast<wchar_t*>(path.c_str()), nullptr);
    Bstr name;
    // MEMBERID_NIL asks for the name of the library itself and not of one of its types.
    if (SUCCEEDED(result)) result = library->GetDocumentation(MEMBERID_NIL, name.put(), nullptr, nullptr, nullptr);
    TLIBATTR* attributes = nullptr;
    if (SUCCEEDED(result)) result = library->GetLibAttr(&attributes);
    if (FAILED(result)) {
        BadReferenceMessage(state, result);
        return;
    }
    wchar_t guid[40] = {};
    StringFromGUID2(attributes->guid, guid, 40);
    wchar_t version[32];
    // Written in hexadecimal like the registry's version keys, so version 2.10 becomes "2.a" and
    // has the same form as a scanned entry. The language follows the same rule: 1033 becomes
    // "409".
    swprintf(version, 32, L"%x.%x", attributes->wMajorVerNum, attributes->wMinorVerNum);
    wchar_t lcid[16];
    swprintf(lcid, 16, L"%x", static_cast<unsigned>(attributes->lcid));
    auto entry = std::make_unique<ComReference>(std::wstring(name.view()), guid, version, lcid, path, L"",
                                                attributes->wMajorVerNum, attributes->wMinorVerNum);
    entry->checked = true;
    // The attributes belong to the library and must be given back to it. This comes after the
    // entry has taken its copies and before the library pointer goes away.
    library->ReleaseTLibAttr(attributes);
    const std::size_t at = state.com.Add(std::move(entry), true);
    Repopulate(dialog, state, at);
    ShowDetails(dialog, state);
}

void Close(HWND dialog, ReferencesDlgState& state, int button) {
    if (button == IDOK && EditingAllowed(state)) {
        std::vector<const ReferenceList*> written;
        // A list that was never shown is not handed over, and WriteReferenceText then leaves the
        // lines of that kind where they were. Without this, pressing OK in a .NET module without
        // opening the COM list could lose its COM lines.
        if (state.comFilled) written.push_back(&state.com);
        if (state.netModule && state.netFilled) written.push_back(&state.net);
        state.result = WriteReferenceText(state.lines, written);
        state.wrote = true;
    }
    // The order matters from here on: the items point to entries that the models own. The lists
    // are hidden and emptied before the models are cleared, so no late paint reaches a deleted
    // entry. The result was already built above, while the entries were still there.
    ShowWindow(ShownListWindow(dialog, state), SW_HIDE);
    SendMessageW(GetDlgItem(dialog, kComList), LB_RESETCONTENT, 0, 0);
    SendMessageW(GetDlgItem(dialog, kNetList), LB_RESETCONTENT, 0, 0);
    state.com.Clear();
    state.net.Clear();
    EndDialog(dialog, button);
}

// The Up and Down buttons show arrows.
void SetPriorityGlyphs(HWND dialog, ReferencesDlgState& state) {
    const std::pair<int, IdeImage> glyphs[] = {{kUpButton, IdeImage::PriorityUpGlyph},
                                               {kDownButton, IdeImage::PriorityDownGlyph}};
    for (std::size_t i = 0; i < std::size(glyphs); ++i) {
        // The state owns the bitmaps and the buttons just borrow them, so they have to live as
        // long as the buttons show them.
        state.priorityGlyphs[i].reset(
            static_cast<HBITMAP>(LoadImageW(ThisModule(), MAKEINTRESOURCEW(static_cast<int>(glyphs[i].second)),
                                            IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS)));
        const HWND button = GetDlgItem(dialog, glyphs[i].first);
        // If the picture cannot be loaded the button keeps its text, since its style is not yet
        // changed.
        if (!state.priorityGlyphs[i].get() || !button) continue;
        SetWindowLongPtrW(button, GWL_STYLE, GetWindowLongPtrW(button, GWL_STYLE) | BS_BITMAP);
        SendMessageW(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(state.priorityGlyphs[i].get()));
    }
}

void InitDialog(HWND dialog, ReferencesDlgState& state) {
    // Posted, not sent, so it is handled when the dialog's message loop runs, by which time the
    // state pointer below has been stored.
    PostMessageW(dialog, static_cast<UINT>(ReferencesMessage::Activated), 0, 0);
    // This must come before the lists are filled. Owner-drawn items and control notifications come
    // back through the dialog procedure, which ignores them while there is no state.
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
    for (const int id : {kComList, kNetList}) {
        const auto old = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(GetDlgItem(dialog, id), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ListWindowProc)));
        // ListWindowProc must not be saved as its own predecessor, or it would call itself without
        // end.
        if (old && old != &ListWindowProc) g_listProc = old;
    }
    SetPriorityGlyphs(dialog, state);
    const std::wstring caption = Resource(IdeString::References, L"References") + L" - " + state.caption;
    SetWindowTextW(dialog, caption.c_str());
    const bool net = state.netModule;
    // For a module that is not .NET both radio buttons are hidden, so the user has no way to
    // switch to the assembly list.
    if (!net) {
        ShowWindow(GetDlgItem(dialog, kNetRadio), SW_HIDE);
        ShowWindow(GetDlgItem(dialog, kComRadio), SW_HIDE);
    }
    CheckRadioButton(dialog, kNetRadio, kComRadio, net ? kNetRadio : kComRadio);
    ShowList(dialog, state, net ? 1 : 0);
}

} // namespace

bool ReferencesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        InitDialog(dialog, *reinterpret_cast<ReferencesDlgState*>(lParam));
        return false;
    }
    ReferencesDlgState* state = StateOf(dialog);
    if (!state) return false;
    switch (message) {
    case WM_MEASUREITEM: {
        auto& measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        measure.itemHeight = static_cast<UINT>(state->itemHeight);
        return true;
    }
    case WM_DRAWITEM: DrawItem(dialog, *state, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return true;
    case WM_DESTROY:
        // The buttons let go of their pictures before the state deletes the bitmaps.
        for (const int id : {kUpButton, kDownButton})
            SendMessageW(GetDlgItem(dialog, id), BM_SETIMAGE, IMAGE_BITMAP, 0);
        for (auto& glyph : state->priorityGlyphs) glyph.reset();
        return false;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) InstallKeyboardHook(*state->frame, true);
        return false;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        switch (id) {
        case IDOK:
        case IDCANCEL: Close(dialog, *state, id); return true;
        case kHelpButton: DispatchCommand(*state->frame, kHelpCommand, true); return true;
        case kUpButton: MoveSelected(dialog, *state, true); return true;
        case kDownButton: MoveSelected(dialog, *state, false); return true;
        case kBrowseButton: Browse(dialog, *state); return true;
        case kComRadio:
        case kNetRadio:
            // A click on the radio button whose list is already shown is ignored. Otherwise the
            // list would be filled again and its selection would jump back to the first free
            // entry.
            if (code == BN_CLICKED && state->shown != (id == kNetRadio ? 1 : 0))
                ShowList(dialog, *state, id == kNetRadio ? 1 : 0);
            return true;
        case kComList:
        case kNetList:
            if (code == LBN_SELCHANGE) ShowDetails(dialog, *state);
            return true;
        case kNameEdit: {
            // The notification code is not looked at, so every notification of the edit box copies
            // its text into the selected entry. The flag shuts out the ones that ShowDetails
            // causes, and the range test below those that come after the model was cleared.
            if (state->updatingName || state->shown == 1) return true;
            const std::size_t at = Selected(dialog, *state);
            if (at == kNoIndex || at >= state->com.Size() || state->com.At(at).fixed) return true;
            wchar_t text[512] = {};
            GetDlgItemTextW(dialog, kNameEdit, text, 512);
            // The cast holds because the COM list takes in COM entries only, and the assembly list
            // was ruled out above.
            static_cast<ComReference&>(state->com.At(at)).name = text;
            return true;
        }
        default: return false;
        }
    }
    default: break;
    }
    if (message == static_cast<UINT>(ReferencesMessage::Activated)) {
        InstallKeyboardHook(*state->frame, true);
        return true;
    }
    if (message == static_cast<UINT>(ReferencesMessage::ToggleCheck)) {
        ToggleSelected(dialog, *state, static_cast<int>(lParam));
        return true;
    }
    if (message == ToolbarMessage() && lParam == -1 && LOWORD(wParam) == kHelpToolbarId) {
        DispatchCommand(*state->frame, kHelpCommand, true);
        return true;
    }
    return false;
}

namespace {

// A sheet of a project's module ("project>module") edits the references of the project itself; a name that begins
// with "*" has no project.
std::wstring ProjectModuleOf(std::wstring_view sheetName) {
    if (sheetName.empty() || sheetName.front() == L'*') return {};
    const std::size_t mark = sheetName.find(L'>');
    // The mark is kept in the result: "tools>main" gives "tools>", the form in which the project's
    // module is read and written. An empty result means that the sheet's own module is edited.
    return mark == std::wstring_view::npos ? std::wstring() : std::wstring(sheetName.substr(0, mark + 1));
}

// The '#Reference lines among a module's leading comment lines, each ended by CR LF.
std::wstring LeadingReferenceLines(std::wstring_view text) {
    std::wstring lines;
    // The search ends with the leading comment, so a line of this form further down in the code is
    // not taken for a reference.
    for (const std::wstring& line : SplitLines(text.substr(0, LeadingCommentLength(text)))) {
        std::wstring_view body;
        if (SplitReferenceLine(line, body)) lines += line + L"\r\n";
    }
    return lines;
}

} // namespace

bool CmdReferences(EditorFrame& frame) {
    Sheet* sheet = frame.sheets.current;
    if (!sheet || OA_IgnoreDialogsGet()) return true;
    // The engine's view of what the host supplies is brought up to date first.
    if (!frame.state.remote && frame.link.unit) CU_LoadHiddenCode(frame.link.unit);
    // An empty list is built now, because FillFromModule reads its entries later as part of the
    // fixed block.
    if (sheet->referencesList && !sheet->referencesList->HasEntries()) sheet->referencesList->Build(false);
    // The state lives on the stack for the whole call. That is long enough because DialogBoxParamW
    // does not return until the dialog is gone.
    ReferencesDlgState state;
    state.frame = &frame;
    const std::wstring project = ProjectModuleOf(sheet->name.View());
    if (project.empty()) {
        state.original = sheet->referenceText.View();
        state.caption = ModuleCaption(frame, sheet->name.View()).View();
    } else {
        WideString text;
        ReadLocalModuleText(frame, project, true, text);
        state.original = LeadingReferenceLines(text.View());
        state.caption = ModuleCaption(frame, project).View();
    }
    state.lines = SplitLines(state.original);
    state.netModule = sheet->language == 2;
    const HDC dc = GetDC(nullptr);
    // The height is measured with the font that the frame uses for dialogs, or the stock one if it
    // has none. It sets the height of a row and with it the width of the clickable box, which is
    // at least 12 pixels.
    const HGDIOBJ old =
        SelectObject(dc, frame.look.dialogFont ? frame.look.dialogFont : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    state.itemHeight = std::max<int>(metrics.tmHeight, 12);
    const HWND owner = DialogOwner(frame);
    BeginModal(frame);
    DialogBoxParamW(OA_NlsGetInstance(), MAKEINTRESOURCEW(kReferencesDialog), owner, ReferencesDlgProc,
                    reinterpret_cast<LPARAM>(&state));
    EndModal(frame);
    // The new lines go through the module's header, so that the engine and code insight take them at once.
    if (state.wrote && state.result != state.original)
        SetModuleHeaderText(frame, project.empty() ? nullptr : project.c_str(), state.result);
    return true;
}

} // namespace ide

// Turns the yes or no of the dialog's own procedure into the value Windows expects: TRUE for a
// handled message, FALSE to let the default handling go on.
INT_PTR CALLBACK ReferencesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return ide::ReferencesDialogProc(dialog, message, wParam, lParam) ? TRUE : FALSE;
}

// Stands in front of both list boxes so that a click or a space can toggle an entry's box. The
// toggling itself is left to ToggleSelected in the parent dialog.
LRESULT CALLBACK ListWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool space = message == WM_CHAR && wParam == L' ';
    if (space || message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        // For a mouse message the low word is the x coordinate. For a space it is the repeat
        // count, normally 1, which lies inside the box cell, so ToggleSelected treats the key like
        // a click on the box.
        const LPARAM x = static_cast<LPARAM>(LOWORD(lParam));
        // Posted so that the list box handles the click first and moves its selection. Sent
        // directly, the message would toggle the entry that was selected before.
        PostMessageW(GetParent(window), static_cast<UINT>(ide::ReferencesMessage::ToggleCheck), 0, x);
        // The space goes no further, because a list box takes typed characters as a search and
        // could move the selection away from the toggled entry.
        if (space) return 0;
    }
    return ide::g_listProc ? CallWindowProcW(ide::g_listProc, window, message, wParam, lParam)
                           : DefWindowProcW(window, message, wParam, lParam);
}
