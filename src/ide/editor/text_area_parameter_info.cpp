// Parameter information: the prototype of the call whose arguments hold the caret, with the current argument marked.
// The call is the one whose "(" encloses the caret, or a statement call without parentheses; the prototype comes
// from the sheet's own declarations, else from the code model. While the tip is shown, every message brings its
// index up to date, and the tip goes when the caret leaves the call.

#include "ide/editor/text_area.h"

#include "ide/editor/editor_services.h"
#include "ide/editor/prototype_shape.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_window.h"
#include "ide/text/ident_chars.h"

#include <string>

namespace ide {
namespace {

inline constexpr std::uint16_t kDeclarationKinds = 0x880;

// Line breaks count as blanks because ArgumentIndexAtCaret joins the lines of a continued call
// with them.
bool IsTipBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

bool SameWord(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (towupper(a[i]) != towupper(b[i])) return false;
    return true;
}

// The word that ends at `end`, after blanks before it.
std::wstring_view WordBefore(std::wstring_view text, std::size_t end) {
    while (end > 0 && IsTipBlank(text[end - 1])) --end;
    std::size_t start = end;
    while (start > 0 && IsIdentPart(text[start - 1])) --start;
    // Empty when something other than an identifier stands before the blanks: "x = " ends in "=",
    // so no word is found.
    return text.substr(start, end - start);
}

// Where the simple statement that holds `end` begins: after the last ":", "Then" or "Else" outside strings. Null
// when a comment comes first.
std::optional<std::size_t> SimpleStatementStart(std::wstring_view text, std::size_t end) {
    std::size_t start = 0;
    bool inString = false;
    for (std::size_t i = 0; i < end; ++i) {
        const wchar_t c = text[i];
        // A doubled quote inside a string flips the state twice, so the scan is still inside the
        // string after it.
        if (c == L'"') inString = !inString;
        if (inString) continue;
        if (c == L'\'') return std::nullopt;
        // The colon of ":=" belongs to a named argument and doesn't end the statement.
        if (c == L':' && (i + 1 >= text.size() || text[i + 1] != L'=')) start = i + 1;
        if (IsIdentPart(c) && (i == 0 || !IsIdentPart(text[i - 1]))) {
            std::size_t wordEnd = i;
            while (wordEnd < text.size() && IsIdentPart(text[wordEnd])) ++wordEnd;
            const std::wstring_view word = text.substr(i, wordEnd - i);
            if (SameWord(word, L"Then") || SameWord(word, L"Else")) start = wordEnd;
            if (SameWord(word, L"Rem")) return std::nullopt;
            // Going on from the word's last character keeps its inner letters from being read as
            // the start of another word.
            i = wordEnd - 1;
        }
    }
    // In "If a Then Foo b" the result is 9, just behind "Then"; CalleeEnd skips the blank. When
    // `end` lies within the word "Then", the result is greater than `end`, and ParameterInfo turns
    // that down by its test of the caret against the callee's end.
    return start;
}

// The callee of a statement call: a name, "(...)" groups, repeated over "."; gives its end, or kNoIndex.
std::size_t CalleeEnd(const WideString& text, std::size_t start) {
    std::size_t i = text.SkipBlanks(start);
    // A leading dot, as in ".Add x", is accepted as part of the callee.
    if (text.CharAt(i) == L'.') ++i;
    bool named = false;
    while (text.IsIdentPartAt(i)) {
        named = true;
        while (text.IsIdentPartAt(i)) ++i;
        // In "a.b(1).c x" the group after b is jumped over and the walk goes on at the dot; the
        // end is 8, the blank before x.
        while (text.CharAt(i) == L'(') {
            const std::size_t close = text.FindClosingParen(i);
            // Without its closing parenthesis the group has no end, so there is no callee end to
            // give.
            if (close == kNoIndex) return kNoIndex;
            i = close + 1;
        }
        if (text.CharAt(i) != L'.') break;
        ++i;
    }
    return named ? i : kNoIndex;
}

} // namespace

// Finds the offset in the caret's statement where the call's name ends, or the "=" of an
// assignment, and leaves the lookup and the tip to ShowPrototype. With `show` false the result
// just tells whether there is a prototype, but the caret is still scrolled into view and an
// outdated tip may still be hidden.
bool TextArea::ParameterInfo(bool show) {
    if (!tipObject || !document || !sheet) return false;
    document->ScrollCaretIntoView(ScrollMode::Minimal);
    const CaretStatement statement = ReadCaretStatement(*document);
    // Both bits must be set to refuse the statement; a kind with just one of them goes on.
    if ((statement.kind & kDeclarationKinds) == kDeclarationKinds) return false;
    const WideString& s = statement.text;
    std::size_t o = statement.caret;
    // A caret between the two characters of ":=" is moved behind the operator, so that the
    // searches below don't stop in its middle.
    if (s.CharAt(o) == L'=' && o > 0 && s.CharAt(o - 1) == L':') ++o;

    std::size_t q = kNoIndex;
    const int quote = s.QuoteStateAt(o);
    std::size_t before = o;
    // For a caret inside a string the search starts from the opening quote, so parentheses typed
    // in the string don't count.
    if (quote == 1) {
        const std::size_t open = s.ReverseFindChar(L'"', o);
        if (open != kNoIndex) before = open;
    }
    if (quote >= 0 && s.ParenDepthAt(before) > 0) {
        q = s.FindOpeningParen(before);
    } else {
        const std::optional<std::size_t> start = SimpleStatementStart(s.View(), o);
        if (!start) {
            HideParamTip();
            return false;
        }
        const std::size_t end = CalleeEnd(s, *start);
        // While the caret is still within the callee there are no arguments to describe. A caret
        // exactly at the callee's end is accepted.
        if (end == kNoIndex || o < end) return false;
        // A tip whose arguments begin before this statement belongs to an earlier one on the line:
        // after "Foo 1: Bar " the tip of Foo has to go.
        if (tipWindow && argumentStart < statement.start + static_cast<Position>(*start)) HideParamTip();
        q = end;
        const std::size_t next = s.SkipBlanks(end);
        // Pointing at a single "=" makes ShowPrototype treat the statement as an assignment; "=="
        // is left out.
        if (s.CharAt(next) == L'=' && s.CharAt(next + 1) != L'=') q = next;
    }
    if (q == kNoIndex) return false;
    if (!ShowPrototype(s.View(), static_cast<std::int64_t>(q), show)) return false;
    // With the tip up, the list for the current argument is tried as well, except directly behind
    // a ")".
    if (show && tipWindow && (o == 0 || s.CharAt(o - 1) != L')')) CompleteWord(true, false);
    return true;
}

// `callNameEnd` is an offset into `statementText`, and a negative one counts as 0. The text must
// be that of the caret's statement: the statement is read again below, and offsets into this text
// are added to its start to get document positions.
bool TextArea::ShowPrototype(std::wstring_view statementText, std::int64_t callNameEnd, bool show) {
    if (!document || !sheet) return false;
    const WideString s(statementText);
    const int language = frame->insightLanguage();
    auto q = static_cast<std::size_t>(std::max<std::int64_t>(callNameEnd, 0));
    bool assignment = false;
    WideString name;
    if (s.CharAt(q) == L'=') {
        assignment = true;
        while (q > 0 && IsTipBlank(s.CharAt(q - 1))) --q;
    } else if (language != 0 && SameWord(WordBefore(s.View(), q), L"Return") && frame->isKeyword(L"Return")) {
        assignment = true;
        // "Return" has no callee, so the name is built from the frame's two combo names: "A" and
        // "B" give "A_B", and an empty first one leaves "B".
        const WideString object = frame->comboName(false);
        name =
            object.IsEmpty() ? frame->comboName(true) : WideString(object.Str() + L"_" + frame->comboName(true).Str());
    }
    std::size_t wordOffset = 0, exprOffset = 0;
    if (name.IsEmpty()) {
        // The two offsets are distances back from q, to the last part of the name and to the start
        // of the whole expression. On the "Return" path they stay 0.
        name = s.ExpressionBefore(q, &wordOffset, &exprOffset).ReduceExpression();
        if (name.IsEmpty()) return false;
    }
    bool constructor = false, generic = false;
    if (language == 2) {
        // The inner min keeps the unsigned subtraction from wrapping below zero.
        const std::size_t nameStart = q - std::min(q, exprOffset);
        constructor = SameWord(WordBefore(s.View(), nameStart), L"New");
        const std::size_t after = s.SkipBlanks(q);
        if (s.CharAt(after) == L'(' && SameWord(s.Mid(s.SkipBlanks(after + 1), 2).View(), L"Of")) {
            generic = true;
            // The star goes with the name into the type lookup and later into callName.
            name.Append(L"*");
        }
    }
    WideString declaration;
    if (constructor || generic) {
        declaration = frame->typePrototype(*sheet, name.View(), generic);
    } else {
        declaration = frame->ownPrototype(*sheet, name.View());
        if (declaration.IsEmpty()) declaration = frame->resolveMemberPath(*sheet, name.View()).declaration;
    }
    if (declaration.IsEmpty()) return false;
    // A mere query ends here, before a field of the tip is changed, so a tip already shown keeps
    // its data.
    if (!show) return true;

    const ShapedPrototype shape = ShapePrototype(declaration.View(), language == 2);
    const CaretStatement statement = ReadCaretStatement(*document);
    callName = name;
    prototypeText = shape.shown;
    parameterTypes = shape.parameterTypes;
    resultType = shape.resultType;
    parameterCount = shape.parameterCount;
    assignmentMode = assignment;
    const std::size_t lastPart = q - std::min(q, wordOffset);
    // In an assignment the caret's own place is the limit, so UpdateParamTip hides the tip once
    // the caret moves in front of it.
    callPosition = assignment ? document->PosOf(document->caretLine, document->caretColumn)
                              : statement.start + static_cast<Position>(lastPart);
    std::size_t after = s.SkipName(lastPart);
    after = s.SkipBlanks(after == kNoIndex ? s.Length() : after);
    if (assignment) after = s.SkipBlanks(q);
    std::size_t start = after;
    if (s.CharAt(after) == L'(') {
        const std::size_t close = s.FindClosingParen(after);
        // A closed group followed by a comma is itself the first argument: in "Foo (a), b" the
        // arguments start at the "(", offset 4. In "Foo(a, b)" they start behind it, also at
        // offset 4.
        start = close != kNoIndex && s.CharAt(s.SkipBlanks(close + 1)) == L',' ? after : after + 1;
    } else if (after >= s.Length()) {
        start = s.Length();
    }
    argumentStart = statement.start + static_cast<Position>(start);
    tipColumn = document->ColumnOfPos(callPosition);
    Reposition();
    // ShowParamTip reads prototypeText and tipColumn, so they must be set by now.
    ShowParamTip();
    return tipWindow != nullptr;
}

// The index of the argument that holds the caret: the tip's parameter count in assignment mode, -1 after a named
// argument that no parameter has, or empty when the caret has left the call.
std::optional<int> TextArea::ArgumentIndexAtCaret() {
    if (assignmentMode) return parameterCount;
    const Position caret = document->PosOf(document->caretLine, document->caretColumn);
    const int firstLine = [&] {
        // LineFromPos gets a copy, so whatever it does to its argument can't change argumentStart.
        Position at = argumentStart;
        return document->LineFromPos(at);
    }();
    std::wstring text;
    for (int line = firstLine; line <= document->caretLine; ++line) {
        // A line break takes two characters here; the offsets below rely on that to match document
        // positions counted from `base`.
        if (line > firstLine) text += L"\r\n";
        if (const TextLine* record = document->Line(line)) text += record->Text();
    }
    const Position base = document->LineStart(firstLine);
    const auto from = static_cast<std::size_t>(std::max<Position>(argumentStart - base, 0));
    // The scan stops at the caret, and the cap keeps it inside the text when the caret stands past
    // the end of its line.
    const std::size_t to = std::min(text.size(), static_cast<std::size_t>(std::max<Position>(caret - base, 0)));
    int index = 0, depth = 0;
    bool named = false, argumentBegins = true;
    for (std::size_t i = from; i < to; ++i) {
        const wchar_t c = text[i];
        if (c == L'"') {
            const std::size_t close = text.find(L'"', i + 1);
            // A string that isn't closed before the caret holds the caret, so the index found so
            // far stands.
            if (close == std::wstring::npos || close >= to) break;
            i = close;
            argumentBegins = false;
            continue;
        }
        // The underscore is passed over like a blank, so an argument that follows a line
        // continuation still counts as beginning.
        if (IsTipBlank(c) || c == L'_') continue;
        if (c == L'(') ++depth;
        // A ")" with no "(" after the start of the arguments closes the call itself, so the caret
        // is behind it.
        if (c == L')' && --depth < 0) return std::nullopt;
        if (c == L':' && !(i + 1 < text.size() && text[i + 1] == L'=')) return std::nullopt;
        if (c == L',' && depth == 0) {
            // Position says nothing after a named argument. In "Foo x, b:=1, " the first comma
            // gives 1, and the second gives -1 until another name is typed.
            index = named ? -1 : index + 1;
            argumentBegins = true;
            continue;
        }
        if (argumentBegins && depth == 0 && IsIdentStart(c)) {
            std::size_t end = i;
            while (end < text.size() && IsIdentPart(text[end])) ++end;
            const std::wstring_view word(text.data() + i, end - i);
            if (SameWord(word, L"Else")) return std::nullopt;
            std::size_t next = end;
            while (next < text.size() && IsTipBlank(text[next])) ++next;
            // The name of a named argument, with its ":=" typed up to the caret or beyond it.
            if (next + 1 < text.size() && text[next] == L':' && text[next + 1] == L'=' &&
                (next + 2 <= to || end >= to)) {
                const int found = NamedParameterIndex(prototypeText.View(), word);
                named = true;
                index = found;
                // The scan goes on from the "=", so the colon isn't taken for the end of the
                // statement.
                i = next + 1;
                argumentBegins = false;
                continue;
            }
            i = end - 1;
        } else if (IsIdentStart(c)) {
            std::size_t end = i;
            while (end < text.size() && IsIdentPart(text[end])) ++end;
            // In "If a Then Foo 1 Else" the call ends at "Else", even though no comma or
            // parenthesis closes it.
            if (SameWord(std::wstring_view(text.data() + i, end - i), L"Else")) return std::nullopt;
            i = end - 1;
        }
        argumentBegins = false;
    }
    return index;
}

// Checks run from coarse to fine: whether the caret is before the call, whether its line still
// belongs to the call, then which argument holds it. The pop-up is told the index just when it
// differs from the one it has.
void TextArea::UpdateParamTip(bool mayOpenList) {
    if (!tipWindow || !document) return;
    const Position caret = document->PosOf(document->caretLine, document->caretColumn);
    if (caret < callPosition) {
        HideParamTip();
        return;
    }
    if (document->caretLine != tipLine) {
        Position call = callPosition;
        const int callLine = document->LineFromPos(call);
        // The caret isn't before the call here, so this holds when both are on the same line.
        bool follows = callLine >= document->caretLine;
        if (!follows) {
            follows = true;
            for (int line = callLine; line < document->caretLine && follows; ++line) {
                const TextLine* record = document->Line(line);
                follows = record && record->IsContinued();
            }
        }
        if (!follows) {
            HideParamTip();
            return;
        }
        // Showing the tip again places it at the caret's new line and records that line in
        // tipLine.
        ShowParamTip();
        if (!tipWindow) return;
    }
    // Between the start of the name and the first argument no parameter is marked.
    int index = -1;
    if (caret >= argumentStart) {
        const std::optional<int> found = ArgumentIndexAtCaret();
        if (!found) {
            HideParamTip();
            return;
        }
        index = *found;
    }
    const int old = ParamTipIndex(*this);
    if (index == old) return;
    PutParamTipIndex(*this, index);
    if (index == -1) HideList();
    // The list is offered on a move from one marked argument to another; a change from -1 opens
    // none.
    if (old != -1 && mayOpenList && tipWindow && CompleteWord(false, false))
        AskParentToRun(*this, Command::CompleteWord);
}

} // namespace ide
