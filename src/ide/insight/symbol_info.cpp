// What a name at the caret is: the editor's "GetSymbolInfo" answer, and the value of a hovered name while paused.
#include "ide/insight/symbol_info.h"

#include "ide/editor/sheet.h"
#include "ide/editor/text_area.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/editor_queries.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/sheet_manager.h"
#include "ide/insight/code_model.h"
#include "ide/insight/frame_insight.h"
#include "ide/insight/frame_lookups.h"

#include "base/bstr.h"
#include "base/com_ptr.h"

#include "ovb/interfaces.h"

namespace ide {
namespace {

// Answers what a name is by filling a result object step by step, so an early return leaves the
// later fields out. GetSymbolInfo takes the name from the item or the editor, settles type
// keywords without a lookup, and has ResolveMemberPath find the rest. That call also brings the
// code model up to date, so no refresh is needed beforehand. ShowHoverTip is separate and only
// passes text to a view.
bool IsTypeKeyword(const WideString& name) {
    for (const wchar_t* keyword : kTypeKeywords)
        if (name.CompareNoCase(keyword) == 0) return true;
    return false;
}

// The name after the expression's last '.', the member a library record's help is asked for.
WideString LastPart(const WideString& expression) {
    // Err.Number gives Number; a name without a dot comes back whole.
    const std::size_t dot = expression.ReverseFindChar(L'.');
    return dot == kNoIndex ? expression : expression.Mid(dot + 1);
}

void PutHelp(_Result& result, const SymbolRecord& record, const WideString& member) {
    Bstr helpFile;
    DWORD helpContext = 0;
    // The adopted pointer releases the library on every way out, including the return for an empty
    // help file, which leaves out both fields.
    const ComPtr<ITypeLib> library = ComPtr<ITypeLib>::adopt(record.HelpFile(member, helpFile, helpContext));
    if (helpFile.view().empty()) return;
    PutResultText(result, L"HelpFile", helpFile.view());
    PutResultNumber(result, L"HelpContext", static_cast<long>(helpContext));
}

} // namespace

void GetSymbolInfo(EditorFrame& frame, _Result& result, const CodeItem* item) {
    WideString symbol;
    if (item)
        symbol = item->Name();
    else if (frame.windows.editor)
        symbol = TextAreaGetWordAtCaret(frame.windows.editor, false);
    symbol.Trim();
    symbol = symbol.ReduceExpression();
    PutResultText(result, L"SymbolName", symbol.View());
    if (symbol.IsEmpty()) return;
    if (IsTypeKeyword(symbol)) {
        PutResultBool(result, L"UserDefined", false);
        return;
    }

    // For a dotted path, found ends up as the owner of the last part and yielded as what that part
    // gives. That is why the record is asked below for LastPart and not for the whole symbol.
    CodeItem found(&frame), yielded(&frame);
    WideString declaration;
    if (!ResolveMemberPath(frame, found, declaration, yielded, symbol)) return;
    if (declaration.IsEmpty()) {
        // The name stands for a type, not for something declared.
        PutResultBool(result, L"UserDefined", false);
        return;
    }
    PutResultText(result, L"Definition", declaration.View());
    const SymbolRecord* record = found.record;
    const bool userDefined = found.IsUserDefined();
    PutResultBool(result, L"UserDefined", userDefined);
    // A name can have a declaration text but no record, as when the engine answers for a .NET
    // name; the result then ends with UserDefined.
    if (!record) return;
    const LibraryList* list = record->entry ? record->entry->list : nullptr;
    if (userDefined) {
        Sheet* sheet = list ? list->sheet : nullptr;
        // A record whose list belongs to no sheet is reported under the current one.
        if (!sheet) sheet = frame.sheets.current;
        PutResultText(result, L"ModuleName", sheet ? sheet->name.View() : std::wstring_view());
        // A name declared inside the procedure at the caret has no line in the module's record.
        std::uint32_t line = record->MemberLine(LastPart(symbol));
        PutResultNumber(result, L"LineNumber", static_cast<long>(line));
        PutResultNumber(result, L"SheetNumber", SheetNumber(frame, sheet));
    } else {
        PutResultText(result, L"ModuleName", record->entry ? record->entry->name.View() : std::wstring_view());
    }
    PutHelp(result, *record, LastPart(symbol));
}

void ShowHoverTip(EditorFrame& frame, std::wstring_view text) {
    Sheet* sheet = frame.sheets.current;
    // The sheet's own view comes first, the frame's editor window second; if neither leads to a
    // TextArea, no tip is shown.
    HWND view = sheet && sheet->view ? sheet->view : frame.windows.editor;
    if (TextArea* area = TextArea::Of(view)) area->SetHoverTool(true, text);
}

} // namespace ide
