// The texts the frame shows about itself: resource strings with the frame's words put in, the status texts of
// commands and their tooltips, and the window caption, which tells the module, whether it is modified, its kind, the
// caption base and the engine's run state: "Macro1 * (macro) - Orvalex Basic [design]".
#include "ide/controls/wnd.h"
#include "ide/editor/sheet.h"
#include "ide/frame/commands.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/module_header.h"
#include "ide/string_ids.h"

#include "ide/attach.h"
#include "ovb/code_unit.h"

#include <algorithm>
#include <cwctype>

namespace ide {
namespace {

constexpr std::size_t kMaxCaptionBase = 256;
constexpr int kCaptionChanged = 768; // the frame's notification to the host
constexpr int kFrameChanged = 15;    // the engine's notification that the IDE changed
constexpr std::wstring_view kDefaultBase = L"Orvalex Basic";
constexpr UINT kStateWords[] = {static_cast<UINT>(IdeString::StateDesign), static_cast<UINT>(IdeString::StateRun),
                                static_cast<UINT>(IdeString::StateBreak)};

// The search goes on behind the inserted text, so a replacement that contains the pattern does not
// loop: "A - B" becomes "A -- B" and the new dashes are not looked at again. The pattern must not
// be empty, since an empty one matches everywhere.
void ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to) {
    for (std::size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool EndsWithNoCase(std::wstring_view text, std::wstring_view tail) {
    if (tail.empty() || text.size() < tail.size()) return false;
    return WideString(text.substr(text.size() - tail.size())).CompareNoCase(WideString(tail)) == 0;
}

// Counts from 1 along the linked list; a number below 1 or past the last sheet gives null.
Sheet* SheetNumbered(EditorFrame& frame, int number) {
    Sheet* sheet = frame.sheets.first;
    for (int n = 1; sheet && n < number; ++n) sheet = sheet->next;
    return number >= 1 ? sheet : nullptr;
}

// A sheet is named by its caption when its name is a host's or an untitled one.
WideString SheetDisplayName(EditorFrame& frame, const Sheet& sheet) {
    const wchar_t first = sheet.name.FirstChar();
    return (first == L'*' || first == L'?') ? ModuleCaption(frame, sheet.name.View()) : sheet.name;
}

// The sheet's caption without its default extension, " - " doubled so that it cannot pass for the separator.
WideString ModulePart(EditorFrame& frame, const Sheet& sheet) {
    std::wstring caption(ModuleCaption(frame, sheet.name.View()).View());
    const WideString extension = DefaultExtensionForSheet(frame, &sheet);
    // The extension comes without its dot, hence the extra 1: for "Macro1.bas" and "bas", 10 - 3 -
    // 1 leaves the 6 characters of "Macro1".
    if (!extension.IsEmpty() && EndsWithNoCase(caption, L"." + extension.Str()))
        caption.resize(caption.size() - extension.Length() - 1);
    ReplaceAll(caption, L" - ", L" -- ");
    return WideString(std::move(caption));
}

} // namespace

// The placeholders are case-sensitive, and that picks the form: with the word "macro", "<macro>"
// gives "macro" and "<Macro>" gives "Macro". The title goes in first, so a placeholder inside the
// title is replaced too. Text without "<" returns at once.
WideString SubstituteFrameWords(std::wstring_view text, std::wstring_view title, std::wstring_view macroWord) {
    std::wstring result(text);
    if (result.find(L'<') == std::wstring::npos) return WideString(std::move(result));
    WideString lower(macroWord);
    lower.MakeLower();
    WideString capital(macroWord);
    capital.Capitalize();
    ReplaceAll(result, L"<TITLE>", title);
    ReplaceAll(result, L"<macro>", lower.View());
    ReplaceAll(result, L"<Macro>", capital.View());
    return WideString(std::move(result));
}

WideString LoadFrameString(EditorFrame& frame, UINT id, const wchar_t* fallback) {
    const WideString text = WideString::LoadResource(id, fallback);
    return SubstituteFrameWords(text.View(), frame.settings.captionBase.View(), frame.settings.macroWord.View());
}

// The value goes in after the frame's words, so a "<macro>" inside it, such as in a file name,
// stays as it is.
WideString LoadFrameStringWith(EditorFrame& frame, UINT id, std::wstring_view placeholder, std::wstring_view value) {
    std::wstring text(LoadFrameString(frame, id).View());
    ReplaceAll(text, placeholder, value);
    return WideString(std::move(text));
}

// The part behind the first line feed, or nothing when there is none; CommandTooltip returns the
// whole text in that case.
WideString LoadFrameStringPart(EditorFrame& frame, int id) {
    const WideString text = LoadFrameString(frame, static_cast<UINT>(id), L"");
    const std::size_t feed = text.FindChar(L'\n');
    return feed == kNoIndex ? WideString() : text.Mid(feed + 1);
}

WideString StatusTextForId(EditorFrame& frame, int id) {
    WideString text = LoadFrameString(frame, static_cast<UINT>(id), L"");
    // A command's string holds two texts: from "Saves the module\nSave" the status bar takes
    // "Saves the module" and CommandTooltip takes "Save".
    const std::size_t end = text.FindAnyOf(L"\r\n");
    if (end != kNoIndex) text.Truncate(end);
    auto named = [&](std::wstring_view name) {
        text.Append(L" '");
        text.Append(WideString(name));
        text.Append(L"'");
    };
    // The ids of each group must be consecutive, since the index comes by subtraction: Recent3
    // reads recentFiles[2], and ShowSheet3 asks for sheet 3. A sheet number with no sheet leaves
    // the text without a name.
    if (id >= static_cast<int>(Command::Recent1) && id <= static_cast<int>(Command::Recent9)) {
        named(frame.settings.recentFiles[static_cast<std::size_t>(id - static_cast<int>(Command::Recent1))].View());
    } else if (id >= static_cast<int>(Command::ShowSheet1) && id <= static_cast<int>(Command::ShowSheet9)) {
        if (const Sheet* sheet = SheetNumbered(frame, id - static_cast<int>(Command::ShowSheet1) + 1))
            named(SheetDisplayName(frame, *sheet).View());
    }
    return text;
}

WideString CommandTooltip(EditorFrame& frame, int id) {
    const WideString text = LoadFrameString(frame, static_cast<UINT>(id), L"");
    const std::size_t feed = text.FindChar(L'\n');
    return feed == kNoIndex ? text : text.Mid(feed + 1);
}

void ShowStatusText(EditorFrame& frame, int id, bool beep) {
    ShowStatusMessage(frame, StatusTextForId(frame, id).View(), beep);
}

// With state "[design]", windows4 gives "Macro1 * (macro) - Orvalex Basic [design]" and the other
// order gives "Orvalex Basic - [design] Macro1 * (macro)". With moduleOnly just "Macro1 * (macro)"
// is left.
WideString JoinCaption(const CaptionParts& parts) {
    std::wstring module(parts.module);
    if (parts.modified) module += L" *";
    module += L" (";
    module += parts.kindName;
    module += L")";
    if (parts.moduleOnly) return WideString(std::move(module));
    std::wstring caption;
    if (parts.windows4) {
        caption = module + L" - " + std::wstring(parts.base);
        if (!parts.state.empty()) caption += L" " + std::wstring(parts.state);
    } else {
        caption = std::wstring(parts.base) + L" - ";
        if (!parts.state.empty()) caption += std::wstring(parts.state) + L" ";
        caption += module;
    }
    return WideString(std::move(caption));
}

// Takes a whole caption back to its base, so that a composed one can be given in again without
// growing: "Macro1 * (macro) - Orvalex Basic [design]" gives "Orvalex Basic". The last separator
// counts, so a base with " - " in it keeps only its last part. Without a code unit the text is
// merely cut to the maximum length.
WideString StripCaptionState(EditorFrame& frame, std::wstring_view text) {
    std::wstring base(text.substr(0, std::min(text.size(), kMaxCaptionBase)));
    if (!frame.link.unit) return WideString(std::move(base));
    const std::size_t separator = base.rfind(L" - ");
    if (separator != std::wstring::npos) base.erase(0, separator + 3);
    if (kNewShell) {
        std::size_t cut = std::wstring::npos;
        // A word that is not found gives npos, the largest value, so min keeps the earliest word
        // that is there.
        for (UINT id : kStateWords) cut = std::min(cut, base.find(WideString::LoadResource(id).Str()));
        if (cut != std::wstring::npos) {
            base.resize(cut);
            while (!base.empty() && base.back() == L' ') base.pop_back();
        }
    }
    return WideString(std::move(base));
}

WideString ComposeCaption(EditorFrame& frame, std::wstring_view given) {
    WideString base = StripCaptionState(frame, given.empty() ? kDefaultBase : given);
    // Stripping can leave nothing, for example when the text starts with a state word.
    if (base.IsEmpty()) base = WideString(kDefaultBase);
    UINT state = static_cast<UINT>(IdeString::StateDesign);
    if (frame.link.unit) {
        CU_CaptionPutW(frame.link.unit, base.Text());
        if (IsModuleLoaded(frame, nullptr))
            state = static_cast<UINT>(IsStopped(frame) ? IdeString::StateBreak : IdeString::StateRun);
    }
    frame.state.captionState = state;
    const bool designState = state == static_cast<UINT>(IdeString::StateDesign);
    // The design word appears only while design mode is on; the run and break words always do.
    const WideString stateText = designState && !IsDesignMode(frame) ? WideString() : WideString::LoadResource(state);

    // The parts are views into base, stateText, module and kind. These strings must stay alive and
    // unchanged until JoinCaption returns, which is why module and kind are declared outside the
    // if.
    CaptionParts parts;
    parts.base = base.View();
    parts.state = stateText.View();
    parts.moduleOnly = HasFeature(frame, feature::HostSheets);
    parts.windows4 = kNewShell;
    WideString module, kind;
    if (const Sheet* sheet = frame.sheets.current) {
        module = ModulePart(frame, *sheet);
        kind = SheetKindName(*sheet, nullptr);
        kind.MakeLower();
        parts.modified = sheet->modified;
    }
    parts.module = module.View();
    parts.kindName = kind.View();
    WideString caption = JoinCaption(parts);
    frame.settings.caption = caption;
    return caption;
}

void SetFrameCaption(EditorFrame& frame, std::wstring_view base) {
    // Copied first, because ComposeCaption overwrites settings.caption with the new text.
    const WideString previous = frame.settings.caption;
    frame.settings.captionBase = StripCaptionState(frame, base.empty() ? kDefaultBase : base);
    const WideString caption = ComposeCaption(frame, frame.settings.captionBase.View());
    // An unchanged caption sets no window text and notifies nobody. An empty previous one means
    // that none was composed yet, so the first always goes through.
    if (caption == previous && !previous.IsEmpty()) return;
    // Calling the default procedure directly stores the text without sending WM_SETTEXT through
    // the frame's own window procedure.
    DefWindowProcW(frame.windows.frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption.Text()));
    HandleFrameNotification(frame, kCaptionChanged);
    if (!frame.state.remote) HandleFrameNotification(frame, kFrameChanged);
}

// Picks up a changed module, modified mark or run state under the same base, and costs no repaint
// when nothing changed.
void RefreshCaption(EditorFrame& frame) { SetFrameCaption(frame, frame.settings.captionBase.View()); }

} // namespace ide
