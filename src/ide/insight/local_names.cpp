// Scans of the procedure at the caret: the names it declares, and the blocks that an Exit statement may leave.
#include "ide/editor/sheet.h"
#include "ide/editor/text_document.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_parts.h"
#include "ide/insight/frame_insight.h"
#include "ide/text/line_classifier.h"
#include "ide/text/tokenizer.h"
#include "ide/text/word_set.h"

namespace ide {
namespace {

struct LocalNames {
    // Must stay the first member: LocalNamesScan casts the record pointer it is given back to the
    // whole struct, which works only with the record at its start. ExitScan depends on the same
    // layout.
    FindLinesRecord lines;
    int headerLine = 0;
    bool skipCaretLine = false;
    std::wstring names;
};

// Past the rest of one declared name: to the token after the next ',' outside parentheses; false at the end.
bool SkipToNextName(Tokenizer& tokens) {
    // Commas inside parentheses do not part names: from a in "a(1, 2), b" the scan goes on to b. A
    // ")" without its "(" closes a parameter list and ends the scan.
    int depth = 0;
    while (tokens.HasToken() && !tokens.AtComment()) {
        const std::wstring_view token = tokens.Token().View();
        if (token == L"(") {
            ++depth;
        } else if (token == L")") {
            if (--depth < 0) return false;
        } else if (token == L"," && depth == 0) {
            tokens.Next();
            return true;
        }
        tokens.Next();
    }
    return false;
}

void AddName(LocalNames& scan, Tokenizer& tokens) {
    if (!tokens.HasToken() || tokens.AtComment()) return;
    const WideString name = tokens.Take();
    if (name.IsEmpty() || name.View().front() == L'[' || !name.IsName()) return;
    scan.names += name.View();
    scan.names += L' ';
}

// "Sub Move(ByVal x As Long, Optional y)" gives "x y ". Everything up to the "(" is skipped, so
// the procedure's own name is not added, and a header without parameters adds nothing.
void ReadParameters(LocalNames& scan, Tokenizer& tokens) {
    while (tokens.HasToken() && !tokens.AtComment() && tokens.Token().View() != L"(") tokens.Next();
    if (!tokens.HasToken() || tokens.AtComment()) return;
    tokens.Next();
    if (!tokens.HasToken() || tokens.AtComment() || tokens.Token().View() == L")") return;
    do {
        if (!tokens.Accept(L"ParamArray")) {
            tokens.Accept(L"Optional");
            if (!tokens.Accept(L"ByVal")) tokens.Accept(L"ByRef");
        }
        AddName(scan, tokens);
    } while (SkipToNextName(tokens));
}

void ReadDeclaration(LocalNames& scan, Tokenizer& tokens) {
    if (tokens.Accept(L"Const")) {
        AddName(scan, tokens);
        return;
    }
    // "For i = 1 To 3" adds i, and "For Each item In list" adds item.
    if (tokens.Accept(L"For")) {
        tokens.Accept(L"Each");
        AddName(scan, tokens);
        return;
    }
    if (tokens.Accept(L"ReDim")) {
        tokens.Accept(L"Preserve");
    } else if (!tokens.Accept(L"Catch") && !tokens.Accept(L"Dim") && !tokens.Accept(L"Static") &&
               !tokens.Accept(L"Using")) {
        return;
    }
    do AddName(scan, tokens);
    while (SkipToNextName(tokens));
}

// Returns 1 to go on and 0 to stop. Lines above the header are passed over, and an
// end-of-procedure line counts only below the header, so the scan covers one procedure.
int LocalNamesScan(FindLinesRecord* record) {
    auto& scan = *reinterpret_cast<LocalNames*>(record);
    if (record->firstLine < scan.headerLine) return 1;
    if ((record->kind & line_kind::kProcedure) && (record->kind & line_kind::kEndsBlock) &&
        record->firstLine > scan.headerLine)
        return 0; // the procedure's end
    if (scan.skipCaretLine && record->firstLine == record->caretLine) return 1;
    Tokenizer tokens;
    tokens.Init(std::wstring_view(record->text, static_cast<std::size_t>(record->length)), kNoIndex,
                TokenizerMode::CutComments);
    if (record->firstLine == scan.headerLine)
        ReadParameters(scan, tokens);
    else if (record->kind & (line_kind::kDeclaresVariables | line_kind::kTypedNames))
        ReadDeclaration(scan, tokens);
    return 1;
}

struct ExitScan {
    FindLinesRecord lines;
    // Blocks whose end has been met but whose start has not, as the scan runs upward from the
    // caret.
    int depth = 0;
    std::wstring list;
};

int ExitTargetScan(FindLinesRecord* record) {
    auto& scan = *reinterpret_cast<ExitScan*>(record);
    if (record->kind & line_kind::kStartsBlock) {
        // A start that pairs with an end already met belongs to a block closed above the caret.
        // Reading upward through For, Do, Loop: Loop makes depth 1, Do brings it back to 0, and
        // For is then listed.
        if (scan.depth > 0) {
            --scan.depth;
        } else {
            const wchar_t* word = nullptr;
            switch (StatementOf(record->kind)) {
            case LineStatement::Do: word = L"Do"; break;
            case LineStatement::For: word = L"For"; break;
            case LineStatement::While: word = L"While"; break;
            case LineStatement::Function: word = L"Function"; break;
            case LineStatement::Property: word = L"Property"; break;
            case LineStatement::Sub: word = L"Sub"; break;
            default: break;
            }
            // Relies on the enum order: statements up to While are listed as they are, while later
            // ones need the kProcedure flag as well.
            if (word && (StatementOf(record->kind) <= LineStatement::While || (record->kind & line_kind::kProcedure))) {
                scan.list += word;
                scan.list += L" G\r\n";
            }
        }
    }
    // Counted after the start is handled: on a line with both flags the start concerns the block
    // around the caret, the end the one above it.
    if (record->kind & line_kind::kEndsBlock) ++scan.depth;
    return 1;
}

} // namespace

void RebuildSheetNameSet(EditorFrame& frame, Sheet& sheet, bool skipCaretLine) {
    if (!sheet.document) return;
    LocalNames scan;
    scan.lines.callback = LocalNamesScan;
    scan.lines.mask = line_kind::kDeclaresVariables | line_kind::kTypedNames | line_kind::kProcedure;
    scan.skipCaretLine = skipCaretLine;
    scan.headerLine = ProcedureAtCaret(frame, *sheet.document);
    // Without a procedure at the caret the names stay empty, and the set is emptied with them.
    if (scan.headerLine > 0) sheet.document->FindLines(scan.lines, 0);
    // Unchanged names leave the word set and the lines in view alone; the null test makes the
    // first call build a set even when there are no names.
    if (frame.insight.localNames && frame.insight.localNamesText.View() == scan.names) return;
    frame.insight.localNamesText = WideString(scan.names);
    delete frame.insight.localNames;
    frame.insight.localNames = new WordSet(scan.names);
    // The lines in view take the case of the names as they are now declared.
    sheet.document->CorrectVisibleLines();
    MarkDeferredUpdate(frame, deferred::ProcedureList);
}

WideString ExitTargets(EditorFrame&, TextDocument& document) {
    ExitScan scan;
    scan.lines.callback = ExitTargetScan;
    scan.lines.mask = line_kind::kStartsBlock | line_kind::kEndsBlock;
    document.FindLines(scan.lines, 1);
    return WideString(scan.list);
}

void EditorFrame::rebuildSheetNameSet(Sheet& sheet) { RebuildSheetNameSet(*this, sheet, false); }

} // namespace ide
