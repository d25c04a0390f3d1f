/*
 * Takes one field from a stream, turns it into a Variant and stores that in the target; without a
 * type it takes a whole line as text. FieldReader cuts out the text and notes how it was
 * delimited, and FieldValue chooses the value from that kind and the target's type. Failures
 * travel back as Checked results, and InputFieldToVariant raises them without touching the target.
 */
#include "engine/values/runtime/input_field.h"

#include "engine/links/stream_link.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/setters.h"

namespace {

// The kind is kept because it changes the meaning: 12 can become a number, while "12" in quotes
// stays a String.
struct InputField {
    enum class Kind { Unquoted, Quoted, Literal }; // a literal stands between # signs

    Kind kind = Kind::Unquoted;
    OV_WStr text;
};

// field = blanks ( '"' text '"' | "#" text "#" | text ) blanks ( "," | line end | file end )
class FieldReader {
public:
    explicit FieldReader(OV_Stream& stream) : stream_(stream) {}

    // With `keepsBlanks` an unquoted field may have blanks inside.
    Checked<InputField> read(bool keepsBlanks) {
        // `current_` holds nothing until this call. `field_` is never reset, so a reader serves
        // for one field.
        advance();
        skipBlanks();
        // Blanks with nothing after them also count as reading past the end.
        if (current_ == kEnd) return Error::ReadPastEndOfFile;
        if (current_ != L'"' && current_ != L'#')
            readUnquoted(keepsBlanks);
        else if (!readDelimited())
            return Error::InputTypeMismatch;

        skipBlanks();
        // The separator is already consumed at this point, so the next field starts right behind
        // it.
        if (current_ != L',' && current_ != L'\r' && current_ != kEnd) return Error::InputTypeMismatch;
        if (current_ == L'\r' && stream_.peekchar() == L'\n') advance();
        return field_;
    }

private:
    static constexpr int kEnd = -1;

    // The end is found by peeking, so readchar is not called there.
    void advance() { current_ = stream_.peekchar() == kEnd ? kEnd : stream_.readchar(); }
    bool atBlank() const { return current_ == L' ' || current_ == L'\t'; }
    void skipBlanks() {
        while (atBlank()) advance();
    }

    void readUnquoted(bool keepsBlanks) {
        // For New York, the blank stays when `keepsBlanks` is set. Otherwise the field ends after
        // New, and read refuses the Y that follows.
        for (; current_ != L',' && current_ != L'\r' && current_ != kEnd && (keepsBlanks || !atBlank()); advance()) {
            field_.text += static_cast<wchar_t>(current_);
        }
        field_.text.truncate(field_.text.find_last_not_of(L" \t") + 1);
    }

    bool readDelimited() {
        const int delimiter = current_;
        field_.kind = delimiter == L'"' ? InputField::Kind::Quoted : InputField::Kind::Literal;
        for (advance(); current_ != L'\r' && current_ != kEnd; advance()) {
            if (current_ == delimiter) {
                advance();
                // Inside quotes "" stands for one quote, so "a""b" gives a"b. On return `current_`
                // is already the character after the closing delimiter, as read expects; a #
                // cannot be doubled.
                const bool doubledQuote = delimiter == L'"' && current_ == L'"';
                if (!doubledQuote) return true;
            }
            field_.text += static_cast<wchar_t>(current_);
        }
        return false;
    }

    OV_Stream& stream_;
    int current_ = kEnd; // the last character consumed
    InputField field_;
};

Checked<VARIANT> LiteralValue(const OV_WStr& text) {
    constexpr std::wstring_view kErrorPrefix = L"ERROR ";
    if (text.comparenocase(L"NULL") == 0) return ZeroVariant(VT_NULL);
    if (text.comparenocase(L"FALSE") == 0) return NumberVariant<VT_BOOL>(VARIANT_FALSE);
    if (text.comparenocase(L"TRUE") == 0) return NumberVariant<VT_BOOL>(VARIANT_TRUE);
    if (OV_CompareNoCase(text.view().substr(0, kErrorPrefix.size()), kErrorPrefix) != 0) {
        // What is none of the fixed words must be a date, read by invariant rules so that the
        // thread's locale does not change its meaning.
        return ParseNumber(text.bstr().get(), VT_DATE, kInvariantLocale);
    }
    // #ERROR 2007# passes 2007 on; without digits wcstoll gives 0.
    const Checked<SCODE> code = OV_ErrorValueCode(std::wcstoll(text.c_str() + kErrorPrefix.size(), nullptr, 10));
    return {Variant::error(code.value).detach(), code.error};
}

// The result is the caller's to clear.
Checked<VARIANT> FieldValue(const OV_CodeImp& unit, const InputField& field, TypeId type) {
    if (field.kind == InputField::Kind::Literal) return LiteralValue(field.text);
    const bool unquoted = field.kind == InputField::Kind::Unquoted;
    // Nothing between two commas gives Empty, whereas "" in quotes gives an empty String.
    if (unquoted && field.text.empty()) return ZeroVariant(VT_EMPTY);
    Variant value(field.text.bstr());
    if (unquoted && type.isnumberlike()) {
        const Error error = OV_VariantParseNumber(unit, value, VT_EMPTY, NumberLocale::Invariant);
        // A type that also accepts text keeps the String that failed to parse; any other reports
        // the error.
        if (error != Error::None && !type.isstringlike()) return error;
    }
    return value.detach();
}

} // namespace

void InputFieldToVariant(OV_CodeImp& unit, VARIANT& target, OV_Stream& stream, TypeId type) {
    if (!type) {
        Bstr line = stream.readline();
        return line.empty() ? OV_VariantSetEmpty(target) : OV_VariantSetStr(target, std::move(line));
    }
    const Checked<InputField> field = FieldReader(stream).read(type.isstringlike());
    // A failed read becomes the value's error, so one test covers both stages.
    Checked<VARIANT> value = field.ok() ? FieldValue(unit, field.value, type) : field.error;
    if (!value.ok()) return OV_RaiseError(value.error);
    OV_VariantSet(target, Variant::adopt(value.value));
}
