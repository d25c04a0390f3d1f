// The frame messages about modules and the sheets that hold them: texts, extensions, projects, handlers and
// break points, most of them through the sheet chosen for the next sheet message.

#include "ide/frame/frame_message_handlers.h"

#include "ide/editor/sheet.h"
#include "ide/frame/frame_messages.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/sheet_manager.h"
#include "ide/frame/templates.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"
#include "ovb/interfaces.h"

#include "base/safe_array.h"

#include <vector>

namespace ide::frame_message {
namespace {

// The sheet chosen for the next sheet message, else the current one.
Sheet* SelectedSheet(EditorFrame& f) { return ide::SelectedSheet(f, true); }

// Neither untitled nor a host's ("*..." or a scoped "project>module").
bool IsFileName(std::wstring_view name) { return !name.empty() && !IsUntitledName(name) && !IsHostSheetName(name); }

WideString FullPath(std::wstring_view name) {
    const std::wstring text(name);
    wchar_t buffer[MAX_PATH * 4];
    const DWORD length = GetFullPathNameW(text.c_str(), static_cast<DWORD>(std::size(buffer)), buffer, nullptr);
    if (length == 0 || length >= std::size(buffer)) return WideString(name);
    return WideString(std::wstring_view(buffer, length));
}

// A module name and a bar may stand in front of a handler's prototype or prefix: an empty one is the current sheet,
// a file is known by its full name.
WideString HandlerText(EditorFrame& f, WideString text) {
    if (text.FindChar(L'|') != std::wstring::npos) ParseModuleArgument(f, text, 2);
    return text;
}

// Break points as a host hands them: a VARIANT holding a one-dimensional array of 16-bit or 32-bit integers or of
// VARIANTs, by value or by reference (a chain of VARIANT references is followed).
SAFEARRAY** BreakArrayOf(LPARAM lParam) {
    auto* value = reinterpret_cast<VARIANT*>(lParam);
    while (value && value->vt == (VT_BYREF | VT_VARIANT)) value = value->pvarVal;
    if (!value || !(value->vt & VT_ARRAY)) return nullptr;
    const VARTYPE element = value->vt & VT_TYPEMASK;
    if (element != VT_I2 && element != VT_I4 && element != VT_VARIANT) return nullptr;
    SAFEARRAY** array = (value->vt & VT_BYREF) ? value->pparray : &value->parray;
    if (!array || !*array || SafeArrayGetDim(*array) != 1) return nullptr;
    return array;
}

// While the engine reports a module beginning, a host without a chosen sheet sets the running module's breaks.
Sheet* BreakSheet(EditorFrame& f) {
    constexpr std::uint16_t kModuleBegins = 9;
    if (!f.sheets.selected && f.state.notificationCode == kModuleBegins && f.link.unit) {
        const WideString running = BstrText(CU_MacroNameW(f.link.unit));
        if (Sheet* sheet = FindSheet(f, running.View())) return sheet;
    }
    return SelectedSheet(f);
}

} // namespace

LRESULT SetSheetTextMessage(EditorFrame& f, WPARAM w, LPARAM l) {
    if (!Local(f)) return 0;
    Sheet* sheet = SelectedSheet(f);
    if (!sheet) return 1;
    if (w == 0 && (IsModuleLoaded(f, sheet) || !QuerySaveSheet(f, 1, false, sheet))) return 1;
    LoadSheetText(f, false, {}, TextIn(f, l).View(), sheet);
    if (w == 1 && !IsModuleLoaded(f, sheet)) MarkSheetFresh(*sheet);
    return 0;
}

// A new module language through an extension gives an untouched sheet the new template.
void RenewTemplateIfLanguageChanged(EditorFrame& f, LONGLONG before) {
    Sheet* sheet = f.sheets.current;
    if (FrameSpecial(f, 22, 0) != before && sheet && !sheet->modified && !IsModuleLoaded(f, sheet))
        NewSheetFromTemplate(f, static_cast<int>(sheet->moduleKind), sheet);
}

LRESULT AddExtension(EditorFrame& f, WPARAM w, LPARAM l) {
    if (!f.link.unit || w > 1) return 1;
    const LONGLONG before = FrameSpecial(f, 22, 0);
    const bool ok = ConnectExtension(f, f.settings.extensionName.View(), reinterpret_cast<IDispatch*>(l), w == 1);
    RenewTemplateIfLanguageChanged(f, before);
    return Done(ok);
}

LRESULT RemoveExtension(EditorFrame& f, WPARAM, LPARAM) {
    WideString text = f.settings.extensionName;
    WideString module;
    if (!text.IsEmpty() && !(text == L"{}")) {
        if (text.FindChar(L'|') == std::wstring::npos) text.AssignConcat(text.Text(), L"|");
        module = ParseModuleArgument(f, text, 2);
    }
    if (!module.IsEmpty()) {
        if (Sheet* sheet = FindSheet(f, module.View())) f.resetSheetDirectives(*sheet);
    } else {
        if (text.IsEmpty() && f.link.unit && !CU_UnloadHiddenCode(f.link.unit)) return 1;
        ResetCodeInsight(f, text.IsEmpty());
    }
    if (!f.link.unit) return 0;
    return Done(CU_RemoveExtensionsW(f.link.unit, text.Text()) != 0);
}

LRESULT Project(EditorFrame& f, WPARAM w, LPARAM l) {
    if (!Local(f) || w > 3) return 1;
    const WideString text = TextIn(f, l);
    switch (w) {
    case 0: ResetCodeInsight(f, true); return Done(CU_ProjectDestroyW(f.link.unit, text.Text()) != 0);
    case 1: return Done(CU_ProjectCreateW(f.link.unit, text.Text()) != 0);
    case 2: f.settings.renameFrom = text; return 0;
    default: {
        const WideString from = f.settings.renameFrom;
        f.settings.renameFrom = L"";
        if (!CU_RenameW(f.link.unit, from.Text(), text.Text())) return 1;
        {
            if (Sheet* sheet = FindSheet(f, from.View())) {
                const bool modified = sheet->modified;
                SetSheetName(*sheet, true, text.View(), false);
                SetSheetModified(*sheet, modified);
            }
        }
        return 0;
    }
    }
}

LRESULT EditEvent(EditorFrame& f, WPARAM w, LPARAM l) {
    GoToProcedure(f, TextIn(f, l).View(), w != 0);
    return 0;
}

LRESULT ShowError(EditorFrame& f, WPARAM w, LPARAM l) {
    if (!Local(f)) return 0;
    if (w == 0) return ShowErrorRecord(f, reinterpret_cast<const EXCEPINFO*>(l));
    if (w == 1) return ShowExcepInfo(f, reinterpret_cast<IDispatch*>(l));
    return 0;
}

LRESULT CreateHandler(EditorFrame& f, WPARAM, LPARAM l) {
    const WideString text = HandlerText(f, TextIn(f, l));
    return reinterpret_cast<LRESULT>(FrameCreateHandler(f, text.View()));
}

LRESULT CreateHandlers(EditorFrame& f, WPARAM w, LPARAM l) {
    if (!Local(f)) return 0;
    WideString prefix;
    IDispatch* source = reinterpret_cast<IDispatch*>(w);
    if (w == 0 && l) {
        const auto* record = reinterpret_cast<const OvbHandlersRecord*>(l);
        prefix = WideString(record->prefix);
        source = record->source;
    } else {
        prefix = TextIn(f, l);
    }
    prefix = HandlerText(f, prefix);
    return reinterpret_cast<LRESULT>(FrameCreateHandlers(f, prefix.View(), source));
}

LRESULT GetBreaks(EditorFrame& f, WPARAM w, LPARAM l) {
    if (w == 1) {
        if (auto* value = reinterpret_cast<VARIANT*>(l)) VariantClear(value);
        return 0;
    }
    SAFEARRAY** array = BreakArrayOf(l);
    Sheet* sheet = SelectedSheet(f);
    if (!array || !sheet) return 1;
    return Done(SheetBreakpointArray(*sheet, array));
}

LRESULT SetBreaks(EditorFrame& f, WPARAM, LPARAM l) {
    SAFEARRAY** array = BreakArrayOf(l);
    Sheet* sheet = BreakSheet(f);
    if (!array || !sheet) return 1;
    VARTYPE type = VT_EMPTY;
    if (FAILED(SafeArrayGetVartype(*array, &type))) return 1;
    std::vector<int> lines;
    {
        SafeArrayAccess<std::byte> elements(*array);
        if (!elements) return 1;
        const std::size_t count = SafeArrayElementCount(*array);
        for (std::size_t i = 0; i < count; ++i) {
            LONG line = 0;
            if (type == VT_I2) line = reinterpret_cast<const SHORT*>(elements.data())[i];
            if (type == VT_I4) line = reinterpret_cast<const LONG*>(elements.data())[i];
            if (type == VT_VARIANT) {
                VARIANT number{};
                if (SUCCEEDED(VariantChangeType(&number, &reinterpret_cast<VARIANT*>(elements.data())[i], 0, VT_I4)))
                    line = number.lVal;
            }
            if (line > 0) lines.push_back(static_cast<int>(line));
        }
    }
    // A module the engine holds has the marks as its break points: they are taken back from the engine, and the new
    // ones handed to it, so that breaks set at the module's start stop the run.
    const bool loaded = !f.state.remote && IsModuleLoaded(f, sheet);
    if (loaded && sheet->document) {
        for (int line = 1; line <= sheet->document->count(); ++line)
            if (SheetHasBreakpoint(*sheet, line)) f.toggleBreak(sheet->name.View(), line);
    }
    ClearSheetBreakpoints(*sheet);
    for (int line : lines) SetSheetBreakpoint(*sheet, line, 1);
    if (loaded) {
        sheet->moduleLoaded = false;
        SendSheetBreakpoints(*sheet);
    }
    return 0;
}

} // namespace ide::frame_message

namespace ide {

WideString ParseModuleArgument(EditorFrame& f, WideString& text, int mode) {
    if (text.IsEmpty() && f.sheets.current) text = f.sheets.current->name;
    const std::wstring_view all = text.View();
    if (mode == 2) {
        const std::size_t bar = all.find(L'|');
        if (bar == std::wstring_view::npos) return {};
        WideString module(all.substr(0, bar));
        const std::wstring rest(all.substr(bar));
        if (module.IsEmpty() && f.sheets.current) module = f.sheets.current->name;
        if (frame_message::IsFileName(module.View())) module = frame_message::FullPath(module.View());
        text.AssignConcat(module.Text(), rest.c_str());
        return module;
    }
    if (mode == 1 || (!all.empty() && all.front() == L'"')) {
        std::wstring name, rest;
        if (!all.empty() && all.front() == L'"') {
            const std::size_t close = all.find(L'"', 1);
            name = std::wstring(all.substr(1, close == std::wstring_view::npos ? std::wstring_view::npos : close - 1));
            if (close != std::wstring_view::npos) rest = std::wstring(all.substr(close + 1));
        } else {
            const std::size_t blank = all.find(L' ');
            name = std::wstring(all.substr(0, blank));
            if (blank != std::wstring_view::npos) rest = std::wstring(all.substr(blank));
        }
        const std::size_t start = rest.find_first_not_of(L' ');
        rest = start == std::wstring::npos ? std::wstring() : rest.substr(start);
        if (HasFeature(f, feature::HostSheets) && !name.empty() && name.back() == L'|') name.pop_back();
        text = frame_message::IsFileName(name) ? frame_message::FullPath(name) : WideString(std::wstring_view(name));
        return WideString(std::wstring_view(rest));
    }
    if (frame_message::IsFileName(all)) text = frame_message::FullPath(all);
    return {};
}

} // namespace ide
