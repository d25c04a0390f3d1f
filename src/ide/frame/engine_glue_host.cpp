// What the engine's callbacks ask of the frame, and the frame's small questions about module names: design-mode
// changes, modules the host keeps, handlers, name mapping and aliases, queries, and the error properties, which come
// from the engine, or in remote mode from the last error reply.
#include "ide/controls/wnd.h"
#include "ide/debugger/debugger_client.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/commands.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/editor_queries.h"
#include "ide/frame/frame_keys.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/host_sink.h"
#include "ide/text/word_set.h"

#include "base/bstr.h"
#include "ovb/automation.h"
#include "ovb/code_unit.h"
#include "ovb/interfaces.h"

#include <array>
#include <optional>
#include <string>

namespace ide {
namespace {

constexpr std::size_t kPathBuffer = 4096;
constexpr long kHandlerLanguage = 23; // Special: the language of keyword and handler calls
constexpr std::uint32_t kHostKeepsModule = 3;
constexpr int kNoOffset = 65535;

// The Special 23 language of the current sheet, put back when the call is done.
class SheetLanguageInForce {
public:
    explicit SheetLanguageInForce(EditorFrame& frame) : unit_(frame.link.unit) {
        const int language = frame.sheets.current ? SheetLanguage(*frame.sheets.current) : 0;
        previous_ = CU_Special(unit_, kHandlerLanguage, language);
    }
    ~SheetLanguageInForce() { CU_Special(unit_, kHandlerLanguage, previous_); }
    SheetLanguageInForce(const SheetLanguageInForce&) = delete;
    SheetLanguageInForce& operator=(const SheetLanguageInForce&) = delete;

private:
    _CodeUnit* unit_;
    LONGLONG previous_;
};

bool LocalUnit(const EditorFrame& frame) { return frame.link.unit && !frame.state.remote; }

WideString Adopted(BSTR text) {
    const Bstr owned = Bstr::adopt(text);
    return WideString(owned.view());
}

Sheet* FindSheetNamed(EditorFrame& frame, std::wstring_view name) {
    for (Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next)
        if (sheet->name.CompareNoCase(WideString(name)) == 0) return sheet;
    return nullptr;
}

} // namespace

bool OnDesignModeChanging(EditorFrame& frame, bool designMode) {
    const bool allowed = HostDesignModeChanging(frame, designMode).value_or(false);
    if (allowed) MarkDeferredUpdate(frame, deferred::CommandStates);
    return allowed;
}

// True without a host that keeps module properties; else an open sheet answers by its state, else the host.
bool IsHostKeptModule(EditorFrame& frame, std::wstring_view name, std::wstring_view text) {
    if (!frame.host.sink && !HostCallback(frame, HostPurpose::ModuleProperties)) return true;
    if (const Sheet* sheet = FindSheetNamed(frame, name)) return sheet->objectModuleState == kHostKeepsModule;
    return HostModuleProperties(frame, name, text).value_or(true);
}

bool IsModuleFree(EditorFrame& frame, std::wstring_view name) {
    const bool scope = !name.empty() && name.back() == L'>' && name.front() != L'*';
    for (const Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next) {
        if (scope) {
            if (sheet->name.CompareNoCaseN(WideString(name), name.size()) == 0) return false;
        } else if (sheet->name.CompareNoCase(WideString(name)) == 0 && sheet->extensionsAdded) {
            return false;
        }
    }
    return true;
}

IDispatch* FrameCreateHandler(EditorFrame& frame, std::wstring_view prototype) {
    if (!LocalUnit(frame)) return nullptr;
    const SheetLanguageInForce language(frame);
    const std::wstring text(prototype);
    return reinterpret_cast<IDispatch*>(CU_CreateHandlerW(frame.link.unit, text.c_str()));
}

IDispatch* FrameCreateHandlers(EditorFrame& frame, std::wstring_view prefix, IDispatch* source) {
    if (!LocalUnit(frame)) return nullptr;
    const SheetLanguageInForce language(frame);
    const std::wstring text(prefix);
    return reinterpret_cast<IDispatch*>(CU_CreateHandlersW(frame.link.unit, text.c_str(), source));
}

bool IsFileModuleName(std::wstring_view name) {
    const bool host = !name.empty() && (name.front() == L'*' || name.find(L'>') != std::wstring_view::npos);
    return !name.empty() && !IsUntitledName(name) && !host;
}

WideString MapModuleName(EditorFrame& frame, std::wstring_view name, std::wstring_view base) {
    if (IsFileModuleName(name)) {
        std::wstring path(name);
        const bool rooted = path.front() == L'\\' || (path.size() > 1 && path[1] == L':');
        if (!rooted && IsFileModuleName(base)) {
            const std::size_t slash = base.find_last_of(L"\\/");
            if (slash != std::wstring_view::npos) path = std::wstring(base.substr(0, slash + 1)) + path;
        }
        std::array<wchar_t, kPathBuffer> full{};
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        return length && length < full.size() ? WideString(full.data()) : WideString(path);
    }
    const std::optional<WideString> mapped = HostMapModuleName(frame, name, base);
    return mapped && !mapped->IsEmpty() ? *mapped : WideString(name);
}

WideString MapAlias(const EditorFrame& frame, std::wstring_view name) {
    std::wstring_view lines = frame.insight.aliasImports.View();
    while (!lines.empty()) {
        const std::size_t end = lines.find_first_of(L"\r\n");
        const std::wstring_view line = lines.substr(0, end);
        lines = end == std::wstring_view::npos ? std::wstring_view() : lines.substr(end + 1);
        const std::size_t equals = line.find(L'=');
        if (equals == std::wstring_view::npos || equals == 0) continue;
        const WideString key(line.substr(0, equals));
        const std::wstring_view value = line.substr(equals + 1);
        if (WideString(name).CompareNoCase(key) == 0) return WideString(value);
        if (name.size() > key.Length() && name[key.Length()] == L'.' &&
            WideString(name.substr(0, key.Length())).CompareNoCase(key) == 0)
            return WideString(std::wstring(value) + std::wstring(name.substr(key.Length())));
    }
    return WideString(name);
}

void RenameModule(EditorFrame& frame, std::wstring_view from, std::wstring_view to) {
    if (LocalUnit(frame)) {
        const std::wstring oldName(from), newName(to);
        CU_RenameW(frame.link.unit, oldName.c_str(), newName.c_str());
    }
    MarkDeferredUpdate(frame, deferred::AskStack | deferred::LoadedList);
}

void SetLanguageView(EditorFrame& frame, int language) {
    if (frame.state.languageApplied == language) return;
    frame.state.languageApplied = language;
    for (WordSet** set :
         {&frame.insight.category1, &frame.insight.category2, &frame.insight.category3, &frame.insight.prefixWords}) {
        delete *set;
        *set = nullptr;
    }
    MarkDeferredUpdate(frame, deferred::KeywordSets);
}

void ResetPrefixKeywords(EditorFrame& frame, bool force) {
    std::wstring_view name = frame.sheets.current ? frame.sheets.current->name.View() : std::wstring_view();
    const std::size_t mark = name.find(L'>');
    const std::wstring_view prefix = (name.empty() || name.front() == L'*' || mark == std::wstring_view::npos)
                                         ? std::wstring_view()
                                         : name.substr(0, mark + 1);
    if (!force && frame.insight.keywordPrefix == prefix) return;
    frame.insight.keywordPrefix = WideString();
    delete frame.insight.prefixWords;
    frame.insight.prefixWords = nullptr;
    MarkDeferredUpdate(frame, deferred::KeywordSets);
}

void ClearErrorsAndCommit(EditorFrame& frame) {
    frame.remote.errorFields = WideString();
    for (Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next) {
        ClearSheetErrorMark(*sheet);
        CommitSheetLine(*sheet);
    }
}

LRESULT SheetTextToHost(EditorFrame& frame, wchar_t* buffer, std::size_t size, Sheet& sheet) {
    std::wstring text(SheetHeaderText(frame, sheet).View());
    text += sheet.referenceText.View();
    text += GetSheetText(sheet).View();
    return Wnd(frame.windows.frame).TextToBuffer(text.c_str(), size, buffer);
}

// The host's query text with "+" in front, so that the IDE answers its own commands too; the argument, when there
// is one, goes as the only element of the argument array.
IDispatch* RunQueryCommand(EditorFrame& frame, std::wstring_view argument) {
    if (!LocalUnit(frame)) return nullptr;
    const std::wstring command = L"+" + frame.settings.queryText.Str();
    SAFEARRAY* arguments = nullptr;
    if (!argument.empty()) {
        arguments = SafeArrayCreateVector(VT_VARIANT, 0, 1);
        if (arguments) {
            LONG index = 0;
            VARIANT value;
            VariantInit(&value);
            V_VT(&value) = VT_BSTR;
            V_BSTR(&value) = SysAllocStringLen(argument.data(), static_cast<UINT>(argument.size()));
            SafeArrayPutElement(arguments, &index, &value);
            VariantClear(&value);
        }
    }
    _Result* result = CU_QueryW(frame.link.unit, command.c_str(), arguments ? &arguments : nullptr);
    if (arguments) SafeArrayDestroy(arguments);
    if (result) RunEditorQuery(frame, *result);
    return result;
}

WideString GetPropertyText(IDispatch* object, const wchar_t* name) {
    if (!object) return {};
    const DISPID member = OA_GetDispatchIDW(object, name);
    if (member == DISPID_UNKNOWN) return {};
    return Adopted(OA_InvokeBSTRW(object, member, nullptr, nullptr));
}

// The error properties: those of the host's record while the frame shows one, else in remote mode those of the
// last error reply, else the engine's.
WideString ErrorText(EditorFrame& frame, WideString ShownErrorRecord::* shown, const wchar_t* field,
                     BSTR (*engine)(_CodeUnit*)) {
    if (const ShownErrorRecord* record = frame.link.shownError) return shown ? record->*shown : WideString();
    if (frame.state.remote) return GetReplyField(frame.remote.errorFields.View(), field);
    return frame.link.unit ? Adopted(engine(frame.link.unit)) : WideString();
}
template <class Number>
long ErrorNumberField(EditorFrame& frame, Number ShownErrorRecord::* shown, const wchar_t* field,
                      long (*engine)(_CodeUnit*)) {
    if (const ShownErrorRecord* record = frame.link.shownError) return static_cast<long>(record->*shown);
    if (frame.state.remote) return GetReplyField(frame.remote.errorFields.View(), field).ToInt();
    return frame.link.unit ? engine(frame.link.unit) : 0;
}

WideString ErrorMacroName(EditorFrame& f) {
    return ErrorText(f, &ShownErrorRecord::module, L"MacroName", CU_ErrorMacroNameW);
}
WideString ErrorHelpFile(EditorFrame& f) {
    return ErrorText(f, &ShownErrorRecord::helpFile, L"HelpFile", CU_ErrorHelpFileW);
}
WideString ErrorSource(EditorFrame& f) { return ErrorText(f, &ShownErrorRecord::source, L"Source", CU_ErrorSourceW); }
WideString ErrorDesc(EditorFrame& f) { return ErrorText(f, &ShownErrorRecord::description, L"Desc", CU_ErrorDescW); }
WideString ErrorLine(EditorFrame& f) { return ErrorText(f, nullptr, L"Line", CU_ErrorLineW); }
void ClearErrorFields(EditorFrame& f) { f.remote.errorFields = WideString(); }
long ErrorHelpContext(EditorFrame& f) {
    return ErrorNumberField(f, &ShownErrorRecord::helpContext, L"HelpContext", CU_ErrorHelpContext);
}
int ErrorLineNum(EditorFrame& f) {
    return static_cast<int>(ErrorNumberField(f, &ShownErrorRecord::line, L"LineNum", CU_ErrorLineNum));
}
long ErrorNumber(EditorFrame& f) { return ErrorNumberField(f, &ShownErrorRecord::number, L"Number", CU_ErrorNumber); }
int ErrorOffset(EditorFrame& f) {
    if (f.link.shownError) return kNoOffset;
    if (f.state.remote) {
        const WideString offset = GetReplyField(f.remote.errorFields.View(), L"Offset");
        return offset.IsEmpty() ? kNoOffset : offset.ToInt();
    }
    return f.link.unit ? static_cast<std::uint16_t>(CU_ErrorOffset(f.link.unit)) : kNoOffset;
}

} // namespace ide
