// The items of a UserDialog being edited: the dialog itself and each of its controls.
//
// Every item is a `Grab`. The twelve kinds differ only in their keyword, their caption argument, the option written
// after the field name, their default size and their preview control, so they are one class driven by one table
// (`GrabKindRow`), not a class each. An item holds exactly what its statement says; the statement text is both what
// is written back into the code and the clipboard format.
//
// A line is only taken as an item when every token of it is understood: numbers must be integer literals, a quoted
// caption a single string literal, and nothing may follow but a comment. Anything else stays in the block as a kept
// line and is written back exactly as it was read, so the editor never rewrites what it did not understand.
#pragma once

#include "ide/text/wide_string.h"

#include "base/platform.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace ide {

class Tokenizer;
class UserDialogEditor;

// The class of an item, one per row of the kind table.
enum class GrabClass : std::uint8_t {
    Dialog,
    Button,
    Text,
    Picture,
    TextBox,
    GroupBox,
    CheckBox,
    OptionButton,
    ComboBox,
    DropListBox,
    ListBox,
    MultiListBox,
};

// What follows the rectangle in an item's statement.
enum class CaptionArg : std::uint8_t { None, Caption, ListArray, PictureCaption };

// The palette tools and the command ids of the item statements.
namespace tool {
inline constexpr int Select = 401;
inline constexpr int Text = 402;
inline constexpr int TextBox = 403;
inline constexpr int GroupBox = 404;
inline constexpr int CheckBox = 405;
inline constexpr int OptionButton = 406;
inline constexpr int ComboBox = 407;
inline constexpr int ListBox = 408;
inline constexpr int DropListBox = 409;
inline constexpr int PushButton = 410;
inline constexpr int OkButton = 411;
inline constexpr int CancelButton = 412;
inline constexpr int OptionGroup = 413;
inline constexpr int Picture = 414;
inline constexpr int MultiListBox = 415;
} // namespace tool

// Button kinds.
inline constexpr std::uint32_t kPushButton = 0;
inline constexpr std::uint32_t kOkButton = 1;
inline constexpr std::uint32_t kCancelButton = 2;

// TextBox kinds.
inline constexpr std::uint32_t kTextBoxSingle = 0;
inline constexpr std::uint32_t kTextBoxMultiple = 1;
inline constexpr std::uint32_t kTextBoxLocked = 2;
inline constexpr std::uint32_t kTextBoxPassword = 3;

// List styles: bit 0 editable (drop-down list) or horizontal scrolling (list boxes), bit 1 sorted.
inline constexpr std::uint32_t kStyleFirstBit = 1;
inline constexpr std::uint32_t kStyleSorted = 2;

struct GrabKindRow {
    int commandId; // 0 for the dialog
    const wchar_t* keyword;
    GrabClass grabClass;
    std::uint32_t buttonKind; // Button rows only
    CaptionArg caption;
    int defaultWidth;
    int defaultHeight;
    const wchar_t* windowClass;
    DWORD exStyle;
    int inset;    // pixels the frame is grown by around a control with a 3D border
    int subclass; // slot of the saved window procedure; -1 for the dialog
};

// The kind table: one row per keyword, the dialog first.
std::span<const GrabKindRow> GrabKinds();
const GrabKindRow& DialogKind();
// The command id of an item keyword, ignoring case; 0 when it is none.
int DialogItemCommandId(TextRef keyword);

// A pixel or unit rectangle as x, y, width, height.
struct ItemRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ItemRect&, const ItemRect&) = default;
};

class Grab {
public:
    explicit Grab(const GrabKindRow& kind);
    virtual ~Grab();
    Grab(const Grab&) = delete;
    Grab& operator=(const Grab&) = delete;

    const GrabKindRow& Kind() const { return *kind_; }
    GrabClass Class() const { return kind_->grabClass; }
    bool IsDialog() const { return Class() == GrabClass::Dialog; }
    bool IsPushButton() const { return Class() == GrabClass::Button && option == kPushButton; }
    bool IsOkButton() const { return Class() == GrabClass::Button && option == kOkButton; }
    bool IsCancelButton() const { return Class() == GrabClass::Button && option == kCancelButton; }
    bool HasCaption() const;
    bool HasListArray() const { return kind_->caption == CaptionArg::ListArray; }
    bool IsDropList() const { return Class() == GrabClass::DropListBox; }
    const wchar_t* GetKeyword() const;
    ItemRect Rect() const { return {x, y, width, height}; }
    void SetRect(const ItemRect& rect);

    // The statement without comment, and " '" + comment when there is one.
    WideString GetStatementText(UserDialogEditor& editor) const;
    WideString GetCommentText() const;
    void AppendCaptionArg(std::wstring& out) const;
    // The statement after its keyword; false when any part of it is not understood.
    bool ParseArguments(UserDialogEditor& editor, Tokenizer& tokens);
    void ParseComment(Tokenizer& tokens);
    // The option written after the field name for this kind ("" when none).
    std::wstring OptionText() const;
    // Window style of the preview control for the item's current option.
    DWORD GetStyle() const;

    // The statement's values.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    WideString caption;
    std::uint32_t quoted = 1;
    WideString fieldName;
    WideString comment;
    WideString keptLines;
    std::uint32_t keptLineCount = 0;
    // Kind-specific: alignment, TextBox or CheckBox kind, button kind, picture type or list style.
    std::uint32_t option = 0;
    WideString listArray;
    WideString optionGroup;

    // The item's lines as read and the normalized line they gave: while the item still writes that line, the lines
    // as read are written back instead, so an untouched item keeps its spelling to the byte.
    WideString readText;
    WideString readForm;
    // The OptionGroup line read in front of this button, kept the same way while the group keeps its name.
    WideString groupLineText;
    WideString groupLineName;
    // Kept lines that stood between that OptionGroup line and this button.
    WideString keptAfterGroup;
    std::uint32_t keptAfterGroupCount = 0;

    // The window that shows the item, and the control inside it.
    HWND frame = nullptr;
    HWND preview = nullptr;

private:
    bool ParseCaption(Tokenizer& tokens);
    bool ParseOption(std::int32_t value);

    const GrabKindRow* kind_;
};

// The dialog: the head of the item list, parsed from and written as the Begin Dialog line.
class DialogGrab : public Grab {
public:
    DialogGrab();

    WideString BeginLineText(const UserDialogEditor& editor) const;
    // The Begin Dialog statement from its first token; false when it is no Begin Dialog line.
    bool ParseBeginLine(UserDialogEditor& editor, TextRef statement);

    std::uint32_t centred = 1;
    WideString typeName = L"UserDialog";
    int left = 0;
    int top = 0;
    WideString secondText;
    std::uint32_t secondQuoted = 1;
    WideString functionName;
    std::uint32_t functionInText = 0;

    // The line held an expression where the editor needs a number: it is written back as read, and only while the
    // dialog's own values are left as they were read.
    bool hasExpressions = false;
};

// A new item of a palette tool (402-415 except 413); none for any other id.
std::unique_ptr<Grab> MakeDialogItem(int commandId);

// Name operations.
WideString CleanIdentifier(TextRef text);
WideString IncrementTrailingNumber(TextRef text);

// A caption argument: an expression (quoted 0, not empty) as it stands, anything else as a string literal.
void AppendCaptionText(std::wstring& out, const WideString& text, std::uint32_t quoted);
// The argument after the comma at the tokenizer; false when a string literal is not all of it.
bool TakeCaptionArgument(Tokenizer& tokens, WideString& value, std::uint32_t& quoted);

// True when the text is an integer literal: digits, with an optional leading minus.
bool IsIntegerLiteral(TextRef text);

} // namespace ide
