/*
 * Turns one control statement into a Grab and back. MakeDialogItem picks the table row,
 * ParseArguments fills the item from the tokens after the keyword, and GetStatementText writes the
 * same order again: rectangle, caption argument, field name, option. ParseCaption pairs with
 * AppendCaptionArg and ParseOption with OptionText, so a change on one side needs its match on the
 * other. Option buttons read and write the editor's currentOptionGroup, which makes the order of
 * items matter. The helpers near the end clean names and count them up.
 */
#include "ide/userdialog/dialog_items.h"

#include "ide/text/ident_chars.h"
#include "ide/text/tokenizer.h"
#include "ide/userdialog/user_dialog_editor.h"

#include <array>

namespace ide {

namespace {

// The dialog must stay the first row, because DialogKind returns element 0. Its command id 0
// doubles as "not found", so the lookups by id and by keyword both pass over it. The three button
// rows share one class and differ by button kind. The OptionGroup row exists for its keyword;
// MakeDialogItem refuses to build an item from it.
constexpr std::array kKinds{
    GrabKindRow{0, L"UserDialog", GrabClass::Dialog, 0, CaptionArg::Caption, 400, 200, L"OV_QE_DialogView.9", 0x1, 0,
                -1},
    GrabKindRow{tool::Text, L"Text", GrabClass::Text, 0, CaptionArg::Caption, 90, 14, L"STATIC", 0, 0, 1},
    GrabKindRow{tool::TextBox, L"TextBox", GrabClass::TextBox, 0, CaptionArg::None, 90, 21, L"EDIT", 0, 1, 2},
    GrabKindRow{tool::GroupBox, L"GroupBox", GrabClass::GroupBox, 0, CaptionArg::Caption, 110, 70, L"BUTTON", 0, 0, 0},
    GrabKindRow{tool::CheckBox, L"CheckBox", GrabClass::CheckBox, 0, CaptionArg::Caption, 90, 14, L"BUTTON", 0, 0, 0},
    GrabKindRow{tool::OptionButton, L"OptionButton", GrabClass::OptionButton, 0, CaptionArg::Caption, 90, 14, L"BUTTON",
                0, 0, 0},
    GrabKindRow{tool::ComboBox, L"ComboBox", GrabClass::ComboBox, 0, CaptionArg::ListArray, 90, 70, L"COMBOBOX", 0, 0,
                3},
    GrabKindRow{tool::ListBox, L"ListBox", GrabClass::ListBox, 0, CaptionArg::ListArray, 90, 70, L"LISTBOX", 0, 1, 4},
    GrabKindRow{tool::DropListBox, L"DropListBox", GrabClass::DropListBox, 0, CaptionArg::ListArray, 90, 70,
                L"COMBOBOX", 0, 0, 5},
    GrabKindRow{tool::PushButton, L"PushButton", GrabClass::Button, kPushButton, CaptionArg::Caption, 90, 21, L"BUTTON",
                0, 0, 0},
    GrabKindRow{tool::OkButton, L"OKButton", GrabClass::Button, kOkButton, CaptionArg::None, 90, 21, L"BUTTON", 0, 0,
                0},
    GrabKindRow{tool::CancelButton, L"CancelButton", GrabClass::Button, kCancelButton, CaptionArg::None, 90, 21,
                L"BUTTON", 0, 0, 0},
    GrabKindRow{tool::OptionGroup, L"OptionGroup", GrabClass::OptionButton, 0, CaptionArg::None, 0, 0, L"", 0, 0, -1},
    GrabKindRow{tool::Picture, L"Picture", GrabClass::Picture, 0, CaptionArg::PictureCaption, 110, 70, L"STATIC", 0, 0,
                1},
    GrabKindRow{tool::MultiListBox, L"MultiListBox", GrabClass::MultiListBox, 0, CaptionArg::ListArray, 90, 70,
                L"LISTBOX", 0, 1, 4},
};

const GrabKindRow* KindOfCommand(int id) {
    for (const GrabKindRow& row : kKinds)
        if (row.commandId == id && id != 0) return &row;
    return nullptr;
}

// Any other number after a picture's caption makes ParseCaption fail, so the whole line is
// refused.
bool IsPictureType(std::int32_t value) { return value == 0 || value == 3 || value == 16 || value == 19; }

// Takes an integer literal; false (and nothing taken) when the token is none.
bool TakeLiteral(Tokenizer& tokens, std::int32_t& value) {
    if (!IsIntegerLiteral(tokens.Token())) return false;
    value = tokens.TakeInt();
    return true;
}

bool TakeComma(Tokenizer& tokens) { return tokens.Accept(L","); }

} // namespace

// Quotes inside a literal are doubled: Say "Hi" becomes "Say ""Hi""". An empty text is written as
// "" even when quoted is 0, since an empty expression would leave a hole between two commas.
void AppendCaptionText(std::wstring& out, const WideString& text, std::uint32_t quoted) {
    if (quoted == 0 && !text.IsEmpty()) {
        out += text.View();
        return;
    }
    out += L'"';
    for (const wchar_t unit : text.View()) {
        if (unit == L'"') out += L'"';
        out += unit;
    }
    out += L'"';
}

// Expects the comma before the argument as the current token. The raw source text is measured
// first, because TakeArgument moves the tokenizer on. Both value and quoted are set even when the
// result is false, so a caller may still show what was read.
bool TakeCaptionArgument(Tokenizer& tokens, WideString& value, std::uint32_t& quoted) {
    const WideString& text = tokens.Text();
    std::size_t start = tokens.Position();
    while (text.IsBlankAt(start)) ++start;
    // Commas and apostrophes inside a string literal do not end the argument. For an expression
    // such as f(1,2) this cuts too early, at f(1, but there the raw text is only tested for being
    // empty.
    const std::size_t end = text.FindAnyOfOutsideQuotes(L",'\r", start);
    WideString raw = text.Mid(start, end == kNoIndex ? kNoIndex : end - start);
    raw.TrimRight();
    bool isString = false;
    value = tokens.TakeArgument(&isString);
    quoted = isString ? 1 : 0;
    if (raw.IsEmpty()) return false;
    if (!isString) return true;
    // Putting the quotes back and comparing with the source shows whether the literal was the
    // whole argument in its plain spelling. Any difference means that writing the value back would
    // change the code.
    WideString requoted = value;
    requoted.Quote();
    return raw == requoted;
}

std::span<const GrabKindRow> GrabKinds() { return kKinds; }
const GrabKindRow& DialogKind() { return kKinds[0]; }

int DialogItemCommandId(TextRef keyword) {
    const WideString word(keyword.view());
    for (const GrabKindRow& row : kKinds)
        if (row.commandId != 0 && word.CompareNoCase(row.keyword) == 0) return row.commandId;
    return 0;
}

// At most nine digits are accepted, so the largest value, 999999999, fits in 32 bits and cannot
// overflow in TakeInt. A lone minus and an empty text are refused.
bool IsIntegerLiteral(TextRef text) {
    const std::wstring_view view = text.view();
    const std::size_t start = !view.empty() && view[0] == L'-' ? 1 : 0;
    if (view.size() <= start || view.size() - start > 9) return false;
    for (std::size_t i = start; i < view.size(); ++i)
        if (view[i] < L'0' || view[i] > L'9') return false;
    return true;
}

// The row's button kind becomes the starting option, so an item made from the OKButton row is an
// OK button at once. Rows of other classes start at 0. The row is kept by pointer, so it must
// outlive the item; the table's rows are static.
Grab::Grab(const GrabKindRow& kind) : option(kind.buttonKind), kind_(&kind) {}
Grab::~Grab() = default;

// Push, OK and Cancel buttons are one class, so the current option decides here, and of the three
// only the push button has a caption.
bool Grab::HasCaption() const {
    if (Class() == GrabClass::Button) return option == kPushButton;
    return kind_->caption == CaptionArg::Caption || kind_->caption == CaptionArg::PictureCaption;
}

// A button's keyword follows its option and not its table row, so it stays right when the option
// is changed later.
const wchar_t* Grab::GetKeyword() const {
    if (Class() == GrabClass::Button) {
        if (option == kOkButton) return L"OKButton";
        if (option == kCancelButton) return L"CancelButton";
        return L"PushButton";
    }
    return kind_->keyword;
}

void Grab::SetRect(const ItemRect& rect) {
    x = rect.x;
    y = rect.y;
    width = rect.width;
    height = rect.height;
}

// Writes its own leading comma, so a kind without this argument adds nothing. A picture's type
// belongs here, directly behind the caption, and not in OptionText. A list array named Items gives
// ,Items() in the statement.
void Grab::AppendCaptionArg(std::wstring& out) const {
    switch (kind_->caption) {
    case CaptionArg::None: return;
    case CaptionArg::ListArray:
        out += L',';
        out += listArray.View();
        out += L"()";
        return;
    case CaptionArg::Caption:
    case CaptionArg::PictureCaption:
        if (!HasCaption()) return;
        out += L',';
        AppendCaptionText(out, caption, quoted);
        if (kind_->caption == CaptionArg::PictureCaption) out += L',' + std::to_wstring(option);
        return;
    }
}

std::wstring Grab::OptionText() const {
    switch (Class()) {
    case GrabClass::Text:
    case GrabClass::CheckBox: return option == 1 || option == 2 ? L"," + std::to_wstring(option) : L"";
    // The stored kinds are not the written numbers: the password kind is stored as 3 but written
    // as -1. ParseOption does the reverse mapping.
    case GrabClass::TextBox:
        if (option == kTextBoxMultiple) return L",1";
        if (option == kTextBoxLocked) return L",2";
        if (option == kTextBoxPassword) return L",-1";
        return L"";
    // Only the sorted bit is written for a combo box; ParseOption never sets the other one.
    case GrabClass::ComboBox: return option & kStyleSorted ? L",2" : L"";
    case GrabClass::ListBox:
    case GrabClass::MultiListBox:
    case GrabClass::DropListBox: return option & 3 ? L"," + std::to_wstring(option & 3) : L"";
    default: return L"";
    }
}

// Besides building the text this moves the editor's current group to that of this item, or clears
// it for any item but an option button. NormalizedItemLines compares the group before and after to
// see whether an OptionGroup line is due, so items have to be visited in list order.
WideString Grab::GetStatementText(UserDialogEditor& editor) const {
    if (Class() == GrabClass::OptionButton) {
        editor.currentOptionGroup = optionGroup;
    } else {
        editor.currentOptionGroup = WideString();
    }
    std::wstring out = GetKeyword();
    out += L' ';
    out +=
        std::to_wstring(x) + L',' + std::to_wstring(y) + L',' + std::to_wstring(width) + L',' + std::to_wstring(height);
    AppendCaptionArg(out);
    if (!fieldName.IsEmpty()) {
        out += L",.";
        out += fieldName.View();
    }
    out += OptionText();
    return WideString(std::move(out));
}

WideString Grab::GetCommentText() const {
    if (comment.IsEmpty()) return {};
    WideString text(L" '");
    text.Append(comment);
    return text;
}

bool Grab::ParseCaption(Tokenizer& tokens) {
    switch (kind_->caption) {
    case CaptionArg::None: return true;
    case CaptionArg::ListArray: {
        if (!TakeComma(tokens) || !tokens.TokenIsName()) return false;
        listArray = tokens.Take();
        return tokens.Accept(L"(") && tokens.Accept(L")");
    }
    case CaptionArg::Caption:
    case CaptionArg::PictureCaption: {
        if (!HasCaption()) return true;
        // The comma is only looked at, not taken, because TakeCaptionArgument starts reading from
        // it.
        if (tokens.Token() != std::wstring_view(L",")) return false;
        if (!TakeCaptionArgument(tokens, caption, quoted)) return false;
        if (kind_->caption == CaptionArg::PictureCaption) {
            std::int32_t type = 0;
            if (!TakeComma(tokens) || !TakeLiteral(tokens, type) || !IsPictureType(type)) return false;
            option = static_cast<std::uint32_t>(type);
        }
        return true;
    }
    }
    return false;
}

// False refuses the whole line. Kinds that take no option, such as group boxes and pictures, end
// in the default case, so a number after their field name is never dropped silently.
bool Grab::ParseOption(std::int32_t value) {
    switch (Class()) {
    case GrabClass::Text:
    case GrabClass::CheckBox:
        if (value != 1 && value != 2) return false;
        option = static_cast<std::uint32_t>(value);
        return true;
    case GrabClass::TextBox:
        if (value == 0) return false;
        // Every negative number counts as password and every positive one but 2 as multiple, so 5
        // is stored as 1. The normalized line then says 1, while the line as read keeps the 5
        // until the item changes.
        option = value == 2 ? kTextBoxLocked : value > 0 ? kTextBoxMultiple : kTextBoxPassword;
        return true;
    case GrabClass::ComboBox:
        if (value < 1 || value > 3) return false;
        // Shifting down and up again clears bit 0: 1 gives 0, while 2 and 3 both give 2, the
        // sorted style.
        option = static_cast<std::uint32_t>(value >> 1) << 1;
        return true;
    case GrabClass::ListBox:
    case GrabClass::MultiListBox:
    case GrabClass::DropListBox:
        if (value < 1 || value > 3) return false;
        option = static_cast<std::uint32_t>(value);
        return true;
    default: return false;
    }
}

// Fields are filled as the tokens are understood, so after false the item is half set and must be
// thrown away, as MakeItemFromStatement does.
bool Grab::ParseArguments(UserDialogEditor& editor, Tokenizer& tokens) {
    std::int32_t values[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (i > 0 && !TakeComma(tokens)) return false;
        if (!TakeLiteral(tokens, values[i])) return false;
    }
    SetRect({values[0], values[1], values[2], values[3]});
    if (!ParseCaption(tokens)) return false;
    if (tokens.Token() == std::wstring_view(L",")) {
        // A comma may lead to a field name or to the option, and only the token after it tells
        // which. The look ahead runs on a copy: for ,.Name the copy replaces the tokenizer, for ,2
        // the comma is still there for the option step below.
        Tokenizer peek = tokens;
        peek.Next();
        if (peek.Token() == std::wstring_view(L".")) {
            peek.Next();
            if (!peek.TokenIsName()) return false;
            fieldName = peek.Take();
            tokens = peek;
        }
    }
    if (tokens.Token() == std::wstring_view(L",")) {
        tokens.Next();
        std::int32_t value = 0;
        if (!TakeLiteral(tokens, value) || !ParseOption(value)) return false;
    }
    if (Class() == GrabClass::OptionButton) {
        // The group comes from the OptionGroup statement read earlier, which MakeItemFromStatement
        // left in the editor; the button's own line does not name it.
        optionGroup = editor.currentOptionGroup;
        MakeOptionGroupUnique(editor, *this);
    }
    // Nothing may follow but an apostrophe comment.
    if (!tokens.HasToken()) return true;
    return tokens.Token().FirstChar() == L'\'';
}

void Grab::ParseComment(Tokenizer& tokens) { comment = tokens.CommentText(); }

DWORD Grab::GetStyle() const {
    switch (Class()) {
    case GrabClass::Dialog: return 0x00C80000;
    case GrabClass::Button: return BS_PUSHBUTTON;
    case GrabClass::Text: return option == 1 ? SS_RIGHT : option == 2 ? SS_CENTER : SS_LEFT;
    case GrabClass::Picture: return WS_BORDER;
    case GrabClass::TextBox: {
        constexpr DWORD kStyles[] = {0x00800080, 0x00A00044, 0x00A00844, 0x008000A0};
        // The styles stand in the order of the TextBox kinds 0 to 3, and the mask keeps the index
        // inside the table.
        return kStyles[option & 3];
    }
    case GrabClass::GroupBox: return BS_GROUPBOX;
    case GrabClass::CheckBox: return BS_CHECKBOX;
    case GrabClass::OptionButton: return BS_RADIOBUTTON;
    case GrabClass::ComboBox: return 0x00A00001;
    case GrabClass::DropListBox: return 0x00800003;
    case GrabClass::ListBox:
    // Only bit 0 changes the preview of a list box; the sorted bit has no effect on the style.
    case GrabClass::MultiListBox: return option & kStyleFirstBit ? 0x00B00100 : 0x00A00000;
    }
    return 0;
}

// The default size is set here because the Grab constructor leaves width and height at 0.
DialogGrab::DialogGrab() : Grab(DialogKind()) {
    width = DialogKind().defaultWidth;
    height = DialogKind().defaultHeight;
}

std::unique_ptr<Grab> MakeDialogItem(int commandId) {
    // An option group is a line in front of a button, not a control of its own, so it yields no
    // item although the table has a row for it.
    if (commandId == tool::OptionGroup) return nullptr;
    const GrabKindRow* kind = KindOfCommand(commandId);
    if (!kind) return nullptr;
    return std::make_unique<Grab>(*kind);
}

// A name in brackets is returned unchanged and uncut. Otherwise characters are skipped until one
// may start an identifier, later ones that do not fit are dropped, and the result stops at 255. It
// is empty when nothing fits.
WideString CleanIdentifier(TextRef text) {
    const std::wstring_view view = text.view();
    if (!view.empty() && view[0] == L'[') return WideString(view);
    std::wstring out;
    for (const wchar_t unit : view) {
        if (out.size() >= 255) break;
        if (out.empty() ? IsIdentStart(unit) : IsIdentPart(unit)) out += unit;
    }
    return WideString(std::move(out));
}

// Text1 becomes Text2, and a name without a number, or with 0, gets 2. Leading zeros are lost:
// Item009 becomes Item10. From Text1234567890 only the last nine digits are counted up, giving
// Text1234567891.
WideString IncrementTrailingNumber(TextRef text) {
    const std::wstring_view view = text.view();
    std::size_t digits = view.size();
    while (digits > 0 && view[digits - 1] >= L'0' && view[digits - 1] <= L'9') --digits;
    // Long runs of digits keep their head, so the number stays within range.
    if (view.size() - digits > 9) digits = view.size() - 9;
    const std::wstring_view number = view.substr(digits);
    std::int64_t n = 0;
    for (const wchar_t unit : number) n = n * 10 + (unit - L'0');
    std::wstring out(view.substr(0, digits));
    out += std::to_wstring(n == 0 ? 2 : n + 1);
    return WideString(std::move(out));
}

} // namespace ide
