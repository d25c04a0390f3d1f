// New-module texts, reference lines handed to the engine, and header rewrites of other modules.
#include "ide/frame/templates.h"

#include "ide/editor/sheet.h"
#include "ide/editor/text_area_messages.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/files.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/host_sink.h"
#include "ide/frame/module_header.h"
#include "ide/frame/sheet_manager.h"
#include "ide/insight/frame_insight.h"
#include "ide/string_ids.h"
#include "ide/text/word_set.h"

#include "ovb/code_unit.h"

#include <cwctype>

namespace ide {
namespace {

constexpr std::wstring_view kComLanguage = L"'#Language \"OVB-COM\"\r\n\r\nOption Explicit\r\n\r\n";
constexpr std::wstring_view kNetLanguageLine = L"'#Language \"OVB.NET\"\r\n\r\n";

// Compares character by character in upper case, so '#reference matches '#Reference. A text
// shorter than the prefix never matches.
bool StartsNoCaseText(std::wstring_view text, std::wstring_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::towupper(text[i]) != std::towupper(prefix[i])) return false;
    return true;
}

} // namespace

// Builds text and caret from its arguments alone and touches no frame. Kinds 1 to 3 get attribute
// lines and no procedure; any other kind gets an empty Sub Main with the caret on its indented
// line.
ModuleTemplate MakeModuleTemplate(int kind, int language, int defaultLanguage, std::wstring_view caption,
                                  std::wstring_view objectWord, int tabColumn, bool hostSheets) {
    ModuleTemplate result;
    result.caretLine = 2;
    result.caretColumn = tabColumn;
    if (kind >= 1 && kind <= 3) {
        result.caretColumn = 0;
        if (kind == 2) {
            std::wstring word(objectWord);
            for (wchar_t& c : word) c = static_cast<wchar_t>(std::towupper(c));
            result.text = L"VERSION 1.0 " + word +
                          L"\r\nBEGIN\r\n  MultiUse = -1 'True\r\nEND\r\nAttribute VB_PredeclaredId = True\r\n";
        } else if (kind == 3) {
            result.text =
                L"VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1 'True\r\nEND\r\nAttribute VB_PredeclaredId = False\r\n";
        }
        // Kind 1 carries only the name attribute.
        if (kind != 1)
            result.text += L"Attribute VB_Creatable = True\r\nAttribute VB_Exposed = False\r\n"
                           L"Attribute VB_GlobalNameSpace = False\r\n";
        result.text += L"Attribute VB_Name = \"";
        result.text += caption;
        result.text += L"\"\r\n";
        // The attribute lines are left out of this count. The first line after them is 1; the four
        // lines of the COM text make it 5, and the two of the .NET text make it 3.
        result.caretLine = 1;
        if (language == 1) {
            result.text += kComLanguage;
            result.caretLine = 5;
        } else if (language == 2) {
            result.text += kNetLanguageLine;
            result.caretLine = 3;
        }
        return result;
    }
    // Unlike kinds 1 to 3, a plain macro names its language only when it differs from the default
    // and the host does not keep the sheets. Four COM lines move the caret from 2 to 6, two .NET
    // lines from 2 to 4.
    if (!hostSheets && language != defaultLanguage) {
        if (language == 1) {
            result.text = kComLanguage;
            result.caretLine = 6;
        } else if (language == 2) {
            result.text = kNetLanguageLine;
            result.caretLine = 4;
        }
    }
    result.text += L"Sub Main\r\n\t\r\nEnd Sub\r\n";
    return result;
}

void NewSheetFromTemplate(EditorFrame& frame, Sheet& sheet) { NewSheetFromTemplate(frame, 0, &sheet); }

void NewSheetFromTemplate(EditorFrame& frame, int kind, Sheet* sheet) {
    if (!sheet) sheet = frame.sheets.current;
    if (!sheet) return;
    // The sheet gives up its old untitled name before UntitledName is asked for the new one below.
    ReleaseUntitledName(frame, sheet->name.View());
    // In event mode a request for kind 0 becomes an object module when the module pattern equals
    // the object module extension, apart from case, and kind 1 otherwise.
    if (kind == 0 && frame.link.unit && CU_EventMode(frame.link.unit))
        kind = frame.settings.modulePattern.CompareNoCase(frame.settings.objectModuleExtension) != 0 ? 1 : 2;
    // Holds the kind to 0 to 3, the values the template knows and the index used for the untitled
    // counters; 5 would become 1.
    kind &= 3;
    const WideString name = UntitledName(frame, kind);
    const int language = static_cast<int>(FrameSpecial(frame, OVB_SPECIAL_GET_APP_LANGUAGE, 0));
    const int defaultLanguage = static_cast<int>(FrameSpecial(frame, OVB_SPECIAL_GET_DEFAULT_LANGUAGE, 0));
    // The caret goes behind the indent: one column for a tab character, or the tab width when tabs
    // are kept as spaces.
    const int tabColumn = frame.settings.tabsAsSpaces ? frame.settings.tabWidth : 1;
    const ModuleTemplate made =
        MakeModuleTemplate(kind, language, defaultLanguage, ModuleCaption(frame, name.View()).View(),
                           frame.settings.objectModuleWord.View(), tabColumn, HasFeature(frame, feature::HostSheets));
    LoadSheetText(frame, true, name.View(), made.text, sheet);
    ++frame.sheets.untitled[static_cast<std::size_t>(kind)];
    // Follows the load so that the untouched template does not count as the user's edit.
    SetSheetModified(*sheet, false);
    MarkSheetFresh(*sheet);
    // The caret is placed without bringing the frame forward: a new module is no reason to.
    if (sheet->document) {
        sheet->document->SetCaret(made.caretLine, made.caretColumn, ScrollMode::Minimal);
    } else if (IsCurrentSheet(*sheet) && frame.windows.editor) {
        // The message packs the column into the low word and the scroll mode into the high word,
        // and its line counts from 0, hence the subtraction below. The document's own SetCaret
        // takes the line from 1.
        const WPARAM where = MAKEWPARAM(static_cast<WORD>(made.caretColumn), static_cast<WORD>(ScrollMode::Minimal));
        SendMessageW(frame.windows.editor, tam::SetCaret, where, made.caretLine - 1);
    }
    // The host hears of the sheet last, when its text, marks and caret are in place.
    HostSheetEvent(frame, SheetNumber(frame, sheet));
}

bool InsertUsesLine(EditorFrame& frame) {
    // A host that takes the command ends it here with success, and no file is asked for.
    if (OfferCommandToHost(frame, host_command::InsertUsesLine, true)) return true;
    Sheet* sheet = frame.sheets.current;
    if (!sheet) return false;
    const WideString path = ChooseModuleFile(frame, nullptr);
    if (path.IsEmpty()) return false;
    const std::wstring line = L"'#Uses \"" + RelativeModulePath(path.View(), sheet->name.View()) + L"\"";
    if (!sheet->document || frame.state.readOnly) return false;
    const int caret = sheet->document->caretLine;
    sheet->document->SelectLineRange(caret, caret);
    sheet->document->ReplaceLineTexts(line, caret, caret);
    SetSheetModified(*sheet, true);
    return true;
}

// Adds or removes the engine's extensions under one key. A null moduleName means the sheet itself
// and its kept reference text; a given name means the leading comments of that module's text.
// Nothing happens in a remote frame or without an engine unit.
void ApplyModuleExtensions(EditorFrame& frame, Sheet* sheet, const wchar_t* moduleName, bool add) {
    if (frame.state.remote || !frame.link.unit) return;
    if (!sheet) sheet = frame.sheets.current;
    // A sheet's key is its name and a bar, while a given name is used exactly as passed. With
    // neither a name nor a sheet there is no key and nothing to do.
    std::wstring key = moduleName ? std::wstring(moduleName) : (sheet ? sheet->name.Str() + L"|" : std::wstring());
    if (key.empty()) return;
    if (!moduleName && sheet && !sheet->name.View().starts_with(L"*")) {
        const std::size_t scope = sheet->name.View().find(L'>');
        if (scope != std::wstring_view::npos) {
            const std::wstring prefix(sheet->name.View().substr(0, scope + 1));
            // For a sheet named A>B the prefix is A>, whose extensions are shared. They are
            // touched only while the engine does not know the prefix as a macro and no other sheet
            // starts with it. The nested call passes a name, so it cannot nest again.
            if (!CU_IsMacroW(frame.link.unit, prefix.c_str()) && !HasSheetWithPrefix(frame, prefix, sheet))
                ApplyModuleExtensions(frame, sheet, prefix.c_str(), add);
        }
    }
    if (add) {
        if (sheet) sheet->extensionsAdded = true;
        std::wstring lines;
        if (!moduleName) {
            if (sheet) lines = sheet->referenceText.Str();
        } else {
            WideString text;
            if (ReadLocalModuleText(frame, moduleName, false, text))
                lines = text.Str().substr(0, LeadingCommentLength(text.View()));
        }
        // Lines end at a carriage return, and a line feed after it is skipped. In "a\r\nb" the
        // first line ends at 1 and the next starts at 3. Empty lines add nothing.
        for (std::size_t at = 0; at < lines.size();) {
            std::size_t end = lines.find(L'\r', at);
            if (end == std::wstring::npos) end = lines.size();
            const std::wstring line = lines.substr(at, end - at);
            at = end + 1;
            if (at < lines.size() && lines[at] == L'\n') ++at;
            if (line.empty()) continue;
            const std::wstring extension = key + line;
            // A result of 0 is taken as failure. One bad line withdraws everything added under the
            // key, so a module never keeps half of its references, and the remaining lines are not
            // tried. The flag is read again after the engine call; if it was cleared meanwhile, no
            // message is shown.
            if (CU_AddExtensionW(frame.link.unit, extension.c_str(), nullptr) == 0 && sheet && sheet->extensionsAdded) {
                CU_RemoveExtensionsW(frame.link.unit, key.c_str());
                std::wstring shown = line;
                // The prefix is 12 characters long, so the status text names just the reference.
                if (StartsNoCaseText(shown, L"'#Reference ")) shown = shown.substr(12);
                ShowStatusMessage(
                    frame, WideString::LoadResource(static_cast<UINT>(IdeString::BadReference)).Str() + L": " + shown,
                    true);
                break;
            }
        }
        // Runs after a failed line as well, since the set of extensions has changed either way.
        if (sheet) frame.setSheetLibraryWords(*sheet, nullptr);
        return;
    }
    if (sheet && !sheet->extensionsAdded) return;
    // The setting is on only around the removal and goes back to 0 straight after it.
    FrameSpecial(frame, OVB_SPECIAL_SET_USER_EXTENSION, 1);
    CU_RemoveExtensionsW(frame.link.unit, key.c_str());
    FrameSpecial(frame, OVB_SPECIAL_SET_USER_EXTENSION, 0);
    if (sheet) sheet->extensionsAdded = false;
}

// Counts the characters of the lines at the top that begin with an apostrophe in their first
// column, line ends included. "'a\r\n'b\r\nSub" gives 8. A blank or indented line ends the run,
// and a comment without a line end takes the whole text.
std::size_t LeadingCommentLength(std::wstring_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == L'\'') {
        const std::size_t cr = text.find(L'\r', at);
        if (cr == std::wstring_view::npos) return text.size();
        at = cr + 1;
        if (at < text.size() && text[at] == L'\n') ++at;
    }
    return at;
}

// Only the '#Reference lines among the leading comments give way: '#Uses, '#Language and plain comments stay, and
// the new references stand where the first old one stood (after the other comments when there was none).
std::wstring ReplaceReferenceLines(std::wstring_view text, std::wstring_view references) {
    const std::size_t lead = LeadingCommentLength(text);
    std::wstring kept;
    std::size_t insertAt = std::wstring::npos;
    for (std::size_t at = 0; at < lead;) {
        std::size_t end = text.find(L'\r', at);
        // The end is moved past the line break but never beyond the leading comments, so the loop
        // covers exactly that part.
        end = end == std::wstring_view::npos || end >= lead ? lead : end + 1;
        if (end < lead && text[end] == L'\n') ++end;
        const std::wstring_view line = text.substr(at, end - at);
        if (StartsNoCaseText(line, L"'#Reference ")) {
            // The place is an offset into the kept text, not the old one, so dropped lines cannot
            // shift it. With "'a\r\n" kept before the first reference it is 4, and later comments
            // are added behind it.
            if (insertAt == std::wstring::npos) insertAt = kept.size();
        } else {
            kept += line;
            // A last comment that ends the text without a line break gets one, or the references
            // would be joined to it.
            if (end == text.size() && !line.empty() && line.back() != L'\n' && line.back() != L'\r') kept += L"\r\n";
        }
        at = end;
    }
    if (insertAt == std::wstring::npos) insertAt = kept.size();
    // The references go in exactly as given, so they must bring their own final line break. An
    // empty text simply drops the old lines.
    kept.insert(insertAt, references);
    kept += text.substr(lead);
    return kept;
}

void SetModuleHeaderText(EditorFrame& frame, const wchar_t* moduleName, std::wstring_view header) {
    if (!moduleName) {
        SetSheetReferenceText(frame, header);
        return;
    }
    ApplyModuleExtensions(frame, nullptr, moduleName, false);
    WideString text;
    ReadLocalModuleText(frame, moduleName, true, text);
    const std::wstring rewritten = ReplaceReferenceLines(text.View(), header);
    // Must come before the second ApplyModuleExtensions call, which reads the reference lines back
    // from the module's text.
    WriteHostModule(frame, moduleName, rewritten, true);
    ApplyModuleExtensions(frame, nullptr, moduleName, true);
    ClearFrameLibraries(frame, false);
    if (Sheet* current = frame.sheets.current) frame.setSheetLibraryWords(*current, nullptr);
}

// Takes "module|extension", or an extension alone, and answers with the engine's result, or 0 when
// the frame is remote or has no unit.
int ConnectExtension(EditorFrame& frame, std::wstring_view text, IDispatch* object, bool withEvents) {
    if (frame.state.remote || !frame.link.unit) return 0;
    std::wstring extension(text);
    const std::size_t bar = extension.find(L'|');
    // Without a bar the extension belongs to no single module, so the frame's shared word sets are
    // dropped.
    if (bar == std::wstring::npos) {
        ResetCodeInsight(frame, false);
    } else {
        std::wstring module = extension.substr(0, bar);
        if (module.empty() && frame.sheets.current) module = frame.sheets.current->name.Str();
        // Only names that stand for files are made absolute; untitled and host names have no path
        // to complete. This is done before FindSheet looks for the module by name.
        if (!module.empty() && !IsUntitledName(module) && !IsHostSheetName(module)) {
            wchar_t full[MAX_PATH * 4] = {};
            const DWORD length = GetFullPathNameW(module.c_str(), static_cast<DWORD>(std::size(full)), full, nullptr);
            // The call returns 0 on failure and the size needed when the buffer is too small. In
            // both cases the name stays as given.
            if (length && length < std::size(full)) module.assign(full, length);
        }
        // The bar is kept from the original text: "|X" with a current sheet named M becomes "M|X".
        extension = module + extension.substr(bar);
        if (Sheet* sheet = FindSheet(frame, module)) frame.setSheetLibraryWords(*sheet, nullptr);
    }
    // Added after the split, or the mark would be taken as part of the module name.
    if (withEvents) extension.insert(0, L"{WithEvents}");
    const int language = frame.sheets.current ? SheetLanguage(*frame.sheets.current) : 0;
    // The engine adds the extension under the current sheet's language, and the earlier setting is
    // put back afterwards whatever the result.
    const LONGLONG previous = FrameSpecial(frame, OVB_SPECIAL_SET_LANGUAGE, language);
    const int result = CU_AddExtensionW(frame.link.unit, extension.c_str(), object);
    FrameSpecial(frame, OVB_SPECIAL_SET_LANGUAGE, previous);
    return result;
}

void ResetCodeInsight(EditorFrame& frame, bool allSheets) {
    // The loop goes over the addresses of the frame's pointers so that each can be set to null
    // after its set is deleted. No pointer to a freed set remains, and a second reset does no
    // harm.
    for (WordSet** set : {&frame.insight.category1, &frame.insight.category2, &frame.insight.prefixWords,
                          &frame.insight.category3, &frame.insight.extensionNames}) {
        delete *set;
        *set = nullptr;
    }
    ClearFrameLibraries(frame, false);
    // Without allSheets the words already given to the sheets are left alone.
    if (allSheets)
        for (Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next) frame.setSheetLibraryWords(*sheet, nullptr);
    MarkDeferredUpdate(frame, deferred::Repaint);
}

} // namespace ide
