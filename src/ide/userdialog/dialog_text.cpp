/*
 * Finds a dialog block in the code lines, reads it into the editor's item list and writes it back.
 * FindDialogBlock parses the Begin Dialog line and sets blockLastLine; ReadDialogBlock goes on
 * below it to End Dialog, handing each statement to MakeItemFromStatement. Items keep their lines
 * as read together with a normalized form, and WriteBlock uses the former while the latter still
 * matches. Lines that give no item gather in pendingKeptLines and go to the next item. The current
 * option group is shared through the editor, so passes over the items start and end with it empty.
 */
#include "ide/userdialog/dialog_text.h"

#include "ide/string_ids.h"
#include "ide/text/tokenizer.h"

#include <algorithm>

namespace ide {

namespace {

constexpr const wchar_t* kLineBreak = L"\r\n";

// One statement of the code: its lines as they stand, each with CR LF, and the same joined for reading.
struct Statement {
    WideString original;
    WideString joined;
    // Both line numbers count from 1 and include the last continuation line, so the next statement
    // starts at lastLine + 1.
    int firstLine = 0;
    int lastLine = 0;
};

// The line should lie inside the code; otherwise both texts stay empty and lastLine stays 0. When
// the very last line still ends in a continuation, the statement simply ends there.
// ReadDialogBlock relies on lastLine being at least the starting line to move forward.
Statement ReadStatement(CodeLines lines, int line) {
    Statement statement;
    statement.firstLine = line;
    std::wstring joined;
    for (; line >= 1 && line <= static_cast<int>(lines.size()); ++line) {
        const WideString& text = lines[static_cast<std::size_t>(line - 1)];
        statement.original.Append(text);
        statement.original.Append(kLineBreak);
        statement.lastLine = line;
        if (!LineContinues(text)) {
            joined += text.View();
            break;
        }
        // Only the underscore is dropped. The blank that must stand before it remains and keeps
        // the words of the two lines apart.
        joined += text.View().substr(0, text.Length() - 1);
    }
    statement.joined = WideString(std::move(joined));
    return statement;
}

// The second word of a statement, after its keyword.
WideString SecondWord(TextRef statement) {
    Tokenizer tokens;
    tokens.Init(statement);
    tokens.Next();
    return tokens.TokenIsName() ? tokens.Token() : WideString();
}

bool IsBeginDialog(TextRef statement) {
    return FirstWord(statement).CompareNoCase(L"Begin") == 0 && SecondWord(statement).CompareNoCase(L"Dialog") == 0;
}

// One numeric argument of the Begin Dialog line; false when it is an expression (which is passed over).
bool TakeNumberArgument(Tokenizer& tokens, int& value) {
    if (IsIntegerLiteral(tokens.Token())) {
        // A literal counts only when it is the whole argument. In 200 + w the token after 200 is
        // neither a comma, a comment nor the end, so the argument is passed over as an expression
        // and value is left alone.
        Tokenizer after = tokens;
        after.Next();
        if (!after.HasToken() || after.Token() == std::wstring_view(L",") || after.Token().FirstChar() == L'\'') {
            value = tokens.TakeInt();
            return true;
        }
    }
    tokens.TakeArgument();
    return false;
}

// Tells a function name from a caption while the current token is the comma before it. Works on a
// copy, so the caller's tokenizer does not move.
bool NextIsDot(const Tokenizer& tokens) {
    Tokenizer after = tokens;
    after.Next();
    return after.Token() == std::wstring_view(L".");
}

// The lines an item writes for itself, in the group context before it; updates the editor's current group.
struct ItemLines {
    WideString groupLine; // empty when the item opens no group
    WideString line;      // the normalized statement line
};

ItemLines NormalizedItemLines(UserDialogEditor& editor, const Grab& item) {
    // Has to be a copy taken first, because GetStatementText overwrites the group in the editor.
    const WideString before = editor.currentOptionGroup;
    const WideString statement = item.GetStatementText(editor);
    ItemLines lines;
    const WideString& group = editor.currentOptionGroup;
    // Only a change to a named group opens one. Two option buttons of group G in a row give a
    // single OptionGroup line, but with a text between them the second button opens the group
    // again, since the text cleared it.
    if (group != before && !group.IsEmpty()) {
        std::wstring text = L"\t\tOptionGroup .";
        text += group.View();
        text += kLineBreak;
        lines.groupLine = WideString(std::move(text));
    }
    // An option button inside a group is indented one tab deeper than other items.
    std::wstring text = group.IsEmpty() ? L"\t\t" : L"\t\t\t";
    text += statement.View();
    text += item.GetCommentText().View();
    text += kLineBreak;
    lines.line = WideString(std::move(text));
    return lines;
}

// The form includes the grid settings that BeginLineText adds, so a changed grid makes the Begin
// Dialog line count as changed too.
WideString DialogLineForm(const UserDialogEditor& editor) {
    std::wstring text = L"\t";
    text += editor.dialog->BeginLineText(editor).View();
    text += kLineBreak;
    return WideString(std::move(text));
}

// Remembers each item's normalized lines as read, so that untouched items are written back as they were.
void RecordReadForms(UserDialogEditor& editor) {
    editor.currentOptionGroup = WideString();
    for (auto& item : editor.items) item->readForm = NormalizedItemLines(editor, *item).line;
    editor.currentOptionGroup = WideString();
}

// An OptionGroup line that opened no group stays where it stood, as a kept line.
struct PendingGroupLine {
    WideString text;
    WideString name;
    // Offset in pendingKeptLines at which the group line stood, and below it the number of lines
    // kept up to there. They allow the kept text to be split at that place, or the line to be put
    // back into it.
    std::size_t keptAt = 0;
    std::uint32_t keptCountAt = 0;
    bool active = false;
};

// Does nothing without a pending line. Counting line feeds gives the number of source lines, since
// a group statement may be continued over several and each was stored with CR LF.
void KeepGroupLine(UserDialogEditor& editor, PendingGroupLine& pending) {
    if (!pending.active) return;
    editor.pendingKeptLines.Insert(pending.text, pending.keptAt);
    editor.pendingKeptCount += static_cast<std::uint32_t>(pending.text.CountChar(L'\n'));
    pending = {};
}

} // namespace

// The underscore must be the last character with a blank before it, so name_ does not continue and
// neither does a line holding just an underscore. An underscore inside an open string or a comment
// does not count either.
bool LineContinues(TextRef line) {
    const WideString text(line.view());
    const std::size_t length = text.Length();
    if (length < 2 || text.CharAt(length - 1) != L'_' || !text.IsBlankAt(length - 2)) return false;
    // A comment (outside a string) that starts before the underscore takes it in.
    const std::size_t apostrophe = text.FindCharOutsideQuotes(L'\'');
    if (apostrophe != kNoIndex && apostrophe < length - 1) return false;
    if (text.QuoteStateAt(length - 1) != 0) return false;
    // The earlier test knows only apostrophe comments. Here the tokenizer runs to the end in the
    // mode that cuts comments off; if its text is shorter afterwards, the underscore was part of a
    // comment.
    Tokenizer tokens;
    tokens.Init(line, kNoIndex, TokenizerMode::CutComments);
    while (tokens.HasToken()) tokens.Next();
    return tokens.Text().Length() == length;
}

WideString FirstWord(TextRef line) {
    Tokenizer tokens;
    tokens.Init(line);
    return tokens.TokenIsName() ? tokens.Token() : WideString();
}

// ---- The Begin Dialog line

WideString DialogGrab::BeginLineText(const UserDialogEditor& editor) const {
    std::wstring out = L"Begin Dialog ";
    out += typeName.IsEmpty() ? std::wstring_view(L"UserDialog") : typeName.View();
    out += L' ';
    // The position is written only for a dialog that is not centred, so two numbers mean a size
    // and four mean position and size: 400,200 against 10,20,400,200.
    if (!centred) out += std::to_wstring(left) + L',' + std::to_wstring(top) + L',';
    out += std::to_wstring(width) + L',' + std::to_wstring(height);
    if (!caption.IsEmpty()) {
        out += L',';
        AppendCaptionText(out, caption, quoted);
    } else if (!secondText.IsEmpty()) {
        // Without a caption this comma holds its place, so the second text is not taken for the
        // caption.
        out += L',';
    }
    if (!secondText.IsEmpty()) {
        out += L',';
        AppendCaptionText(out, secondText, secondQuoted);
    }
    if (!functionName.IsEmpty()) {
        out += L",.";
        out += functionName.View();
    }
    // The apostrophe is always written, because the grid settings follow in every case. An empty
    // comment on a 10 by 7 grid gives: ' %GRID:10,7,1,1 when both switches are on.
    out += L" '";
    out += comment.View();
    FormatGridComment(editor, out);
    return WideString(std::move(out));
}

// False is returned only before anything has changed. Past the two keywords the line is always
// accepted, and whatever cannot be reproduced is noted in hasExpressions, which
// CanWriteDialogBlock checks before the block may be written.
bool DialogGrab::ParseBeginLine(UserDialogEditor& editor, TextRef statement) {
    Tokenizer tokens;
    tokens.Init(statement);
    if (!tokens.Accept(L"Begin") || !tokens.Accept(L"Dialog")) return false;
    // Only what this line says holds: a line pasted over the dialog leaves nothing of the one before.
    typeName = L"UserDialog";
    caption = WideString();
    quoted = 1;
    secondText = WideString();
    secondQuoted = 1;
    functionName = WideString();
    functionInText = 0;
    comment = WideString();
    if (tokens.TokenIsName()) typeName = tokens.Take();
    bool exact = true;
    int values[4] = {0, 0, width, height};
    bool literal[4] = {false, false, false, false};
    int count = 0;
    for (; count < 4; ++count) {
        if (count > 0) {
            if (tokens.Token() != std::wstring_view(L",")) break;
            // After two numbers a third one means the dialog has a position.
            if (count == 2) {
                Tokenizer after = tokens;
                after.Next();
                // In 400,200,"Title" the third argument is no number, so the loop stops at two and
                // leaves the comma as the current token for the caption step.
                if (!IsIntegerLiteral(after.Token())) break;
            }
            tokens.Next();
        }
        literal[count] = TakeNumberArgument(tokens, values[count]);
        exact = literal[count] && exact;
    }
    // Without two size arguments the line cannot be rebuilt from the values, so it is treated like
    // one with expressions.
    if (count < 2) exact = false;
    centred = count == 4 ? 0 : 1;
    // A size given by an expression is shown at the size a new dialog has.
    const auto size = [&](int at, int fallback) { return literal[at] ? values[at] : fallback; };
    if (count == 4) {
        left = values[0];
        top = values[1];
        SetRect({0, 0, size(2, DialogKind().defaultWidth), size(3, DialogKind().defaultHeight)});
    } else {
        left = top = 0;
        SetRect({0, 0, size(0, DialogKind().defaultWidth), size(1, DialogKind().defaultHeight)});
    }
    if (tokens.Token() == std::wstring_view(L",") && !NextIsDot(tokens)) {
        // The call stands left of the && on purpose: it must run and move the tokenizer on even
        // when exact is already false.
        exact = TakeCaptionArgument(tokens, caption, quoted) && exact;
        if (tokens.Token() == std::wstring_view(L",") && !NextIsDot(tokens))
            exact = TakeCaptionArgument(tokens, secondText, secondQuoted) && exact;
    }
    if (tokens.Token() == std::wstring_view(L",") && NextIsDot(tokens)) {
        // Steps over the comma and then the dot, leaving the function name as the current token.
        tokens.Next();
        tokens.Next();
        if (tokens.TokenIsName()) {
            functionName = tokens.Take();
            functionInText = 1;
        } else {
            exact = false;
        }
    }
    if (tokens.HasToken() && tokens.Token().FirstChar() == L'\'') {
        // The comment is stored whole and then loses its grid part, since BeginLineText adds the
        // current grid again and would otherwise write it twice.
        comment = tokens.CommentText();
        ParseGridComment(editor, comment);
    } else if (tokens.HasToken()) {
        exact = false;
    }
    // From here on the line may be written back only as it was read.
    hasExpressions = !exact;
    return true;
}

// ---- The grid comment

void ParseGridComment(UserDialogEditor& editor, WideString& comment) {
    WideString upper = comment;
    // The search runs on an upper case copy so that %grid: is found too, while the text itself is
    // cut from the original at the same offset.
    upper.MakeUpper();
    const std::size_t at = upper.Find(L"%GRID:");
    if (at == kNoIndex) return;
    Tokenizer tokens;
    tokens.Init(comment.Mid(at + 6), kNoIndex, TokenizerMode::Separators);
    // Starting from the current settings lets a short list change only what it names: %GRID:5,5
    // sets the spacing and leaves both switches as they were.
    int values[4] = {editor.gridX, editor.gridY, editor.showGrid ? 1 : 0, editor.snap ? 1 : 0};
    for (int& value : values) {
        if (!IsIntegerLiteral(tokens.Token())) break;
        value = tokens.TakeInt();
        tokens.Accept(L",");
    }
    editor.SetGrid(values[0], values[1]);
    editor.showGrid = values[2] != 0;
    editor.snap = values[3] != 0;
    comment.Truncate(at);
    // Removes the blank written before the marker, so blanks do not pile up each time the line is
    // read and written.
    comment.TrimRight();
}

void FormatGridComment(const UserDialogEditor& editor, std::wstring& out) {
    out += L" %GRID:";
    out += std::to_wstring(editor.gridX) + L',' + std::to_wstring(editor.gridY) + L',' +
           (editor.showGrid ? L'1' : L'0') + L',' + (editor.snap ? L'1' : L'0');
}

// ---- Reading

void FindDialogBlock(UserDialogEditor& editor, CodeLines lines, int caretLine) {
    for (int line = caretLine; line >= 1; --line) {
        if (line > static_cast<int>(lines.size())) continue;
        const Statement statement = ReadStatement(lines, line);
        // An End statement above the caret means the caret is below that block. On the caret's own
        // line it is allowed, so a caret on End Dialog still finds its dialog.
        if (line < caretLine && FirstWord(statement.joined).CompareNoCase(L"End") == 0) break;
        if (!IsBeginDialog(statement.joined)) continue;
        editor.blockFirstLine = statement.firstLine;
        editor.blockLastLine = statement.lastLine;
        DialogGrab& dialog = *editor.dialog;
        dialog.ParseBeginLine(editor, statement.joined);
        dialog.readText = statement.original;
        // Must follow the parsing, which may have taken new grid settings from the comment; the
        // form contains them.
        dialog.readForm = DialogLineForm(editor);
        editor.selected = &dialog;
        editor.readPending = true;
        return;
    }
    // No block was found: a last line just before the first describes an empty range at the caret.
    editor.blockFirstLine = caretLine;
    editor.blockLastLine = caretLine - 1;
    DialogGrab& dialog = *editor.dialog;
    dialog.SetRect({0, 0, editor.Snap(DialogKind().defaultWidth, editor.gridX),
                    editor.Snap(DialogKind().defaultHeight, editor.gridY)});
    editor.selected = &dialog;
    editor.readPending = false;
}

// Null has two meanings that id tells apart: OptionGroup for a group line, which only sets the
// current group, and 0 for a statement to be kept as it is. The pointer id may be null.
std::unique_ptr<Grab> MakeItemFromStatement(UserDialogEditor& editor, TextRef statement, int* id) {
    int found = 0;
    const auto report = [&](int value) {
        if (id) *id = value;
    };
    report(0);
    Tokenizer tokens;
    tokens.Init(statement);
    if (!tokens.TokenIsName()) return nullptr;
    found = DialogItemCommandId(tokens.Token());
    if (found == 0) return nullptr;
    // Any item keyword other than OptionButton ends the group, even when its line is refused
    // further down. Unknown statements returned earlier and leave the group open.
    if (found != tool::OptionButton) editor.currentOptionGroup = WideString();
    // A second OK or Cancel button is refused, so its line is kept as text and no item is made.
    if (found == tool::OkButton && editor.okCount > 0) return nullptr;
    if (found == tool::CancelButton && editor.cancelCount > 0) return nullptr;
    tokens.Next();
    if (found == tool::OptionGroup) {
        if (!tokens.Accept(L".") || !tokens.TokenIsName()) return nullptr;
        WideString group = tokens.Take();
        // Only a comment may follow the group name; with anything else the line is not understood
        // and the group stays closed.
        if (tokens.HasToken() && tokens.Token().FirstChar() != L'\'') return nullptr;
        editor.currentOptionGroup = std::move(group);
        report(found);
        return nullptr;
    }
    std::unique_ptr<Grab> item = MakeDialogItem(found);
    if (!item) return nullptr;
    const WideString groupBefore = editor.currentOptionGroup;
    if (!item->ParseArguments(editor, tokens)) {
        // A refused option button must not leave a changed group behind for the buttons after it.
        editor.currentOptionGroup = groupBefore;
        return nullptr;
    }
    item->ParseComment(tokens);
    report(found);
    return item;
}

// Needs blockLastLine from FindDialogBlock, as reading starts on the line after it. Items are
// appended to the editor's list, which is not emptied here. The result is false when End Dialog
// was not reached, and notEditable is then set.
bool ReadDialogBlock(UserDialogEditor& editor, CodeLines lines, int caretLine) {
    editor.readPending = false;
    editor.currentOptionGroup = WideString();
    editor.pendingKeptLines = WideString();
    editor.pendingKeptCount = 0;
    Grab* atCaret = nullptr;
    Grab* lastMade = nullptr;
    PendingGroupLine group;
    bool ended = false;
    int line = editor.blockLastLine + 1;
    while (line >= 1 && line <= static_cast<int>(lines.size())) {
        const Statement statement = ReadStatement(lines, line);
        line = statement.lastLine + 1;
        if (FirstWord(statement.joined).CompareNoCase(L"End") == 0) {
            // Another End, such as End Sub, means that the dialog is never closed, so reading
            // stops without success.
            if (SecondWord(statement.joined).CompareNoCase(L"Dialog") != 0) break;
            Tokenizer tokens;
            tokens.Init(statement.joined);
            tokens.Next();
            tokens.Next();
            editor.endComment = tokens.AtComment() ? tokens.CommentText() : WideString();
            editor.endLineText = statement.original;
            editor.blockLastLine = statement.lastLine;
            ended = true;
            break;
        }
        int id = 0;
        std::unique_ptr<Grab> item = MakeItemFromStatement(editor, statement.joined, &id);
        if (id == tool::OptionGroup) {
            // An earlier group line still waiting got no button and becomes a kept line. This has
            // to happen first, because the offset stored next is measured after that insertion.
            KeepGroupLine(editor, group);
            group = {statement.original, editor.currentOptionGroup, editor.pendingKeptLines.Length(),
                     editor.pendingKeptCount, true};
        } else if (item) {
            Grab& made = *item;
            if (made.Class() == GrabClass::OptionButton && group.active && made.optionGroup == group.name) {
                made.groupLineText = group.text;
                made.groupLineName = group.name;
                // Splits the kept lines around the group line. With one kept line, the group,
                // another kept line and then the button, keptCountAt is 1 and the total 2, so one
                // line goes in front of the group and one behind it.
                made.keptLines = editor.pendingKeptLines.Left(group.keptAt);
                made.keptLineCount = group.keptCountAt;
                made.keptAfterGroup = editor.pendingKeptLines.Mid(group.keptAt);
                made.keptAfterGroupCount = editor.pendingKeptCount - group.keptCountAt;
                group = {};
            } else {
                // The waiting group line was not for this item, so it returns to its old place
                // among the kept lines before they are handed over.
                KeepGroupLine(editor, group);
                made.keptLines = editor.pendingKeptLines;
                made.keptLineCount = editor.pendingKeptCount;
            }
            editor.pendingKeptLines = WideString();
            editor.pendingKeptCount = 0;
            made.readText = statement.original;
            editor.items.push_back(std::move(item));
            InitNewItem(editor, made, false);
            // The reference stays valid although the pointer was moved into the list, because the
            // item itself does not move.
            lastMade = &made;
        } else {
            editor.pendingKeptLines.Append(statement.original);
            editor.pendingKeptCount += static_cast<std::uint32_t>(statement.lastLine - statement.firstLine + 1);
        }
        // A caret on a kept line selects the item made last before it. If there is none, the
        // dialog is selected at the end.
        if (caretLine >= statement.firstLine && caretLine <= statement.lastLine) atCaret = lastMade;
    }
    KeepGroupLine(editor, group);
    editor.currentOptionGroup = WideString();
    // Done only after the loop, because building the forms changes the current group that reading
    // depends on.
    RecordReadForms(editor);
    editor.selected = atCaret ? atCaret : static_cast<Grab*>(editor.dialog.get());
    editor.dirty = false;
    editor.notEditable = !ended;
    return ended;
}

// ---- Writing

bool CanWriteDialogBlock(UserDialogEditor& editor) {
    if (editor.notEditable) return false;
    const DialogGrab& dialog = *editor.dialog;
    return !dialog.hasExpressions || DialogLineForm(editor) == dialog.readForm;
}

namespace {

int CountLineBreaks(std::wstring_view text) { return static_cast<int>(std::count(text.begin(), text.end(), L'\n')); }

// The block's text; with a target item, also the line its statement starts on.
WideString WriteBlock(UserDialogEditor& editor, const Grab* target, int* targetLine) {
    std::wstring out;
    const DialogGrab& dialog = *editor.dialog;
    const WideString dialogLine = DialogLineForm(editor);
    const bool dialogAsRead = !dialog.readText.IsEmpty() && (dialogLine == dialog.readForm);
    out += (dialogAsRead ? dialog.readText : dialogLine).View();
    editor.currentOptionGroup = WideString();
    for (const auto& item : editor.items) {
        out += item->keptLines.View();
        const ItemLines lines = NormalizedItemLines(editor, *item);
        if (!lines.groupLine.IsEmpty()) {
            // The group line as read is used again only under the same name; after a rename or a
            // regrouping the normalized one is written.
            const bool groupAsRead = !item->groupLineText.IsEmpty() && item->groupLineName == editor.currentOptionGroup;
            out += (groupAsRead ? item->groupLineText : lines.groupLine).View();
        }
        out += item->keptAfterGroup.View();
        const bool asRead = !item->readText.IsEmpty() && lines.line == item->readForm;
        // Counted after the kept and group lines were added but before the statement. The result
        // is an offset from the Begin Dialog line, which is 0.
        if (item.get() == target && targetLine) *targetLine = CountLineBreaks(out);
        out += (asRead ? item->readText : lines.line).View();
    }
    editor.currentOptionGroup = WideString();
    // Lines between the last item and End Dialog had no later item to go to and are still in the
    // editor.
    out += editor.pendingKeptLines.View();
    const std::wstring endLine =
        L"\tEnd Dialog" + (editor.endComment.IsEmpty() ? std::wstring() : L" '" + editor.endComment.Str()) + kLineBreak;
    // The End line as read wins; the line built from endComment serves only when none was read.
    out += editor.endLineText.IsEmpty() ? std::wstring_view(endLine) : editor.endLineText.View();
    return WideString(std::move(out));
}

} // namespace

WideString WriteDialogBlock(UserDialogEditor& editor) { return WriteBlock(editor, nullptr, nullptr); }

// Runs the whole writing pass and drops the text, so the offset cannot differ from what
// WriteDialogBlock produces. The result is 0 for null, for the dialog and for an item that is not
// in the list.
int DialogItemLineOffset(UserDialogEditor& editor, const Grab* item) {
    int line = 0;
    if (item && !item->IsDialog()) WriteBlock(editor, item, &line);
    return line;
}

WideString DialogFunctionSkeleton(TextRef functionName, bool dotNet) {
    std::wstring out = kLineBreak;
    // Each resource id in the range is one line of the skeleton, so the ids must follow each other
    // without gaps. The text begins with an empty line.
    for (UINT id = static_cast<UINT>(IdeString::SkeletonFirstLine);
         id <= static_cast<UINT>(IdeString::SkeletonLastLine); ++id) {
        out += WideString::LoadResource(id).View();
        out += kLineBreak;
    }
    WideString text(std::move(out));
    text.Replace(L", SuppValue%)", dotNet ? L", SuppValue&)" : L", SuppValue?)");
    text.Replace(L"<NAME>", functionName);
    return text;
}

} // namespace ide
