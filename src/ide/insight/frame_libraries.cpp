// The frame's library lookups across the current sheet and the three library caches, and the With chain at the
// caret.
#include "ide/editor/sheet.h"
#include "ide/editor/text_document.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_window.h"
#include "ide/insight/code_model.h"
#include "ide/insight/frame_insight.h"
#include "ide/insight/sheet_code_model.h"
#include "ide/text/line_classifier.h"

#include "ovb/code_unit.h"

namespace ide {
namespace {

// Finds libraries by GUID or name and works out which With expression applies at the caret. The
// GUID lookups try the current sheet first and then the frame's caches from index 2 down to 0,
// while the name lookup can be told by the engine to begin with the globals in cache 0. A cache
// may be null, so callers test it before use. FindLibraryByGuid and FindLibraryEntry refresh the
// code model first; LibraryByGuid reads the lists as they stand. The With search runs as a
// callback over the document's lines, and its state travels with the scan record.
LibraryList* Cache(EditorFrame& frame, int index) { return frame.insight.libraries[static_cast<std::size_t>(index)]; }

// The record must stay the first member: WithChainScan gets a pointer to it and casts that back to
// the whole struct. The depth counts closed With blocks whose opening line is still to come.
struct WithChain {
    FindLinesRecord lines;
    int depth = 0;
    std::wstring chain;
};

// Leading blanks and case are ignored, but the word has to end there: "  with x" matches,
// "WithEvents x" doesn't.
bool StartsWithWord(std::wstring_view text, std::wstring_view word) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == L' ' || text[at] == L'\t')) ++at;
    if (text.size() - at < word.size() || _wcsnicmp(text.data() + at, word.data(), word.size()) != 0) return false;
    const std::size_t end = at + word.size();
    return end == text.size() || text[end] == L' ' || text[end] == L'\t' || text[end] == L'\'' || text[end] == L'\r';
}

// Called for one statement at a time; 1 continues the scan and 0 ends it. The depth count works
// only when statements arrive from the caret upwards, so that the end of a block is met before its
// With.
int WithChainScan(FindLinesRecord* record) {
    auto& scan = *reinterpret_cast<WithChain*>(record);
    // The statement that holds the caret is passed over, so a With being typed there doesn't apply
    // to itself.
    if (record->firstLine <= record->caretLine && record->lastLine >= record->caretLine) return 1;
    const std::wstring_view text(record->text, static_cast<std::size_t>(record->length));
    if (StatementOf(record->kind) != LineStatement::With) return 1;
    // A block that ends above the caret doesn't contain it. Its end raises the depth to 1, and the
    // With that opens it only lowers it to 0 again without joining the chain.
    if (record->kind & line_kind::kEndsBlock) {
        ++scan.depth;
        return 1;
    }
    if (!StartsWithWord(text, L"With")) return 1;
    if (scan.depth > 0) {
        --scan.depth;
        return 1;
    }
    // The statement without its comment, less "With".
    std::size_t end = text.size();
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An apostrophe inside a string starts no comment. A doubled quote flips the flag twice
        // and so leaves it unchanged.
        if (text[i] == L'"') quoted = !quoted;
        if (!quoted && text[i] == L'\'') {
            end = i;
            break;
        }
    }
    WideString statement(text.substr(0, end));
    statement.Trim();
    // "With" has four characters; a bare With leaves an empty expression.
    WideString expression(statement.View().size() > 4 ? statement.View().substr(4) : std::wstring_view());
    expression.Trim();
    expression = expression.ReduceExpression();
    // Outer expressions are met later and go in front: ".Font" followed by "Form1" gives
    // "Form1.Font". An expression without a leading dot, or an empty one, completes the chain and
    // stops the scan.
    scan.chain = std::wstring(expression.View()) + scan.chain;
    return expression.View().starts_with(L".") ? 1 : 0;
}

} // namespace

WideString WithExpressionAtCaret(EditorFrame&, TextDocument& document) {
    WithChain scan;
    scan.lines.callback = WithChainScan;
    document.FindLines(scan.lines, 1);
    return WideString(scan.chain);
}

// Inside With Form1, "." gives "Form1" and ".Text" gives "Form1.Text"; "Text" is returned
// unchanged without any scan.
WideString ContinueWithExpression(EditorFrame& frame, std::wstring_view expression) {
    if (expression.empty() || expression.front() != L'.') return WideString(expression);
    Sheet* sheet = frame.sheets.current;
    const WideString with = sheet && sheet->document ? WithExpressionAtCaret(frame, *sheet->document) : WideString();
    if (with.IsEmpty()) return WideString();
    if (expression.size() == 1) return with;
    return WideString(std::wstring(with.View()) + std::wstring(expression));
}

LibraryEntry* LibraryByGuid(EditorFrame& frame, const GUID& guid) {
    if (Sheet* sheet = frame.sheets.current)
        if (LibraryEntry* entry = FindSheetLibraryByGuid(*sheet, guid, false)) return entry;
    for (int i = 2; i >= 0; --i)
        if (const LibraryList* list = Cache(frame, i))
            if (SymbolRecord* record = list->FindRecordByGuid(guid)) return record->entry;
    return nullptr;
}

LibraryEntry* FindLibraryByGuid(EditorFrame& frame, const GUID& libraryGuid) {
    RefreshCodeInsight(frame);
    if (Sheet* sheet = frame.sheets.current)
        if (LibraryEntry* entry = FindSheetLibraryByKey(*sheet, libraryGuid, false)) return entry;
    for (int i = 2; i >= 0; --i)
        if (const LibraryList* list = Cache(frame, i))
            if (LibraryEntry* entry = list->FindEntryByLibGuid(libraryGuid)) return entry;
    return nullptr;
}

LibraryEntry* FindLibraryEntry(EditorFrame& frame, const CodeItem* item, TextRef name, LibraryList* references) {
    if (name.empty()) return nullptr;
    RefreshCodeInsight(frame);
    // When the engine asks for globals first, a match there hides one of the same name in the
    // sheet's references. Otherwise the globals are the last resort, after caches 2 and 1.
    const bool netFirst = FrameSpecial(frame, OVB_SPECIAL_GET_RESOLVE_GLOBALS_FIRST, 0) != 0;
    if (netFirst && Cache(frame, 0))
        if (LibraryEntry* entry = Cache(frame, 0)->FindEntry(nullptr, name)) return entry;
    const SymbolRecord* context = item ? item->record : nullptr;
    // A list passed in wins. Without one, the sheet that owns the item's record supplies the
    // references, and failing that the current sheet.
    if (!references) {
        Sheet* owner = context && context->entry && context->entry->list ? context->entry->list->sheet : nullptr;
        if (!owner) owner = frame.sheets.current;
        references = owner ? owner->referencesList : nullptr;
    }
    // The current module's record stands in as context only when the item has neither a record nor
    // a name. An item with just a name is searched for without context.
    if (!context && (!item || item->name.IsEmpty()) && frame.sheets.current && frame.sheets.current->moduleList)
        context = frame.sheets.current->moduleList->DefaultLastRecord();
    for (const LibraryList* list :
         {static_cast<const LibraryList*>(references), static_cast<const LibraryList*>(Cache(frame, 2)),
          static_cast<const LibraryList*>(Cache(frame, 1))})
        if (list)
            if (LibraryEntry* entry = list->FindEntry(context, name)) return entry;
    return Cache(frame, 0) ? Cache(frame, 0)->FindEntry(nullptr, name) : nullptr;
}

// The search starts behind the current sheet, so that sheet and those before it never count. The
// null test also keeps a module list without a default record from matching a null record.
bool LaterSheetHasRecord(EditorFrame& frame, const SymbolRecord* record) {
    if (!record || !frame.sheets.current) return false;
    for (Sheet* sheet = frame.sheets.current->next; sheet; sheet = sheet->next)
        if (sheet->moduleList && sheet->moduleList->DefaultLastRecord() == record) return true;
    return false;
}

} // namespace ide
