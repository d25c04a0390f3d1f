/*
 * Decides what type a value counts as, converts it to another and compares two values. Both forms
 * of Convert try the cheap answers first, such as a value that already fits, then pass numbers to
 * ToNumber, texts to ToText and ToChar, and arrays to their own conversion. Numbers are parsed,
 * converted and related by the engine's functions, whose errors become exceptions through
 * ValueOrThrow. Texts are read and dates written by the current locale.
 */
#include "interop/netshim/values/conversions.h"

#include "engine/values/pure/number_conversion.h"
#include "engine/values/pure/number_operators.h"
#include "interop/netshim/com/late_calls.h"
#include "interop/netshim/format/format.h"
#include "interop/netshim/values/delegates.h"
#include "interop/netshim/values/net_array.h"
#include "interop/netshim/values/net_exception.h"
#include "interop/netshim/values/texts.h"

namespace {

// The engine has no Char of its own to send: it comes as a text of one character.
bool IsCharacter(const NetValue& value) { return value.isText() && value.text().size() == 1; }

// A true VARIANT holds -1. Returning bool makes it 1, which the subtraction in CompareValues
// relies on.
bool Holds(BinaryOp relation, const VARIANT& left, const VARIANT& right) {
    return ValueOrThrow(ComputeBinary(Language::Net, relation, left, right, OnOverflow::Fail)).boolVal;
}

bool IsNaN(const NetValue& value) { return value.isNumber() && std::isnan(ToDouble(value)); }

std::wstring DateText(const NetValue& date) {
    // A copy, since the conversion changes its argument in place.
    Variant text = date.data();
    if (const Error error = ChangeScalarType(text, VT_BSTR, CurrentLocale()); error != Error::None) Throw(error);
    return std::wstring(BstrView(text.bstrVal));
}

} // namespace

bool IsInstance(const NetValue& value, const NetClass& type) {
    if (value.isNothing()) return false;
    switch (type.id) {
    // A String of one character passes as well, whatever its declared type.
    case ClassId::Char: return IsCharacter(value);
    case ClassId::IDisposable: return value.comObject() && HasMember(*value.comObject(), L"Dispose");
    case ClassId::ValueType: return !value.isReference();
    default: return value.type()->derivesFrom(type.id);
    }
}

bool IsInstance(const NetValue& value, TypeId type) {
    const NetClass* known = FindClass(type);
    if (!known) return false;
    if (!type.isarray()) return IsInstance(value, *known);
    const auto* array = value.object<NetArray>();
    if (!array || (type.rank() != TypeId::kAnyRank && type.dimensions() != array->rank())) return false;
    // Arrays of value types must match exactly, while those of reference types may hold a derived
    // type: an array of String is an array of Object, but an array of Integer is not.
    return array->element().isValueType() ? &array->element() == known : array->element().derivesFrom(known->id);
}

NetValue Convert(const NetValue& value, const NetClass& type) {
    if (value.type() == &type) return value;
    // Nothing becomes the default of the type, so the conversions below see only real values.
    if (value.isNothing()) return NetValue::defaultOf(type);
    if (type.code.isnumber()) return NetValue::from(ToNumber(value, type.vartype));
    if (type.isEnum()) return {type.id, Variant(ToInt32(value))};
    if (type.id == ClassId::String) return ToText(value);
    // This must come before IsInstance, which accepts a String of one character as a Char and
    // would return it unchanged.
    if (type.id == ClassId::Char) return ToChar(value);
    if (IsInstance(value, type)) return value;
    if (type.derivesFrom(ClassId::Delegate) && value.comObject()) return NewDelegate(type, value);
    Throw(Error::TypeMismatch);
}

NetValue Convert(const NetValue& value, TypeId type) {
    const NetClass* known = FindClass(type);
    if (known && !type.isarray()) return Convert(value, *known);
    // An unknown type gets past this line only to fail below, so it admits nothing but Nothing.
    if (value.isNothing() || IsInstance(value, type)) return value;
    if (value.isText() && type.element() == TypeId::Char) return CharArray(value.text());
    const auto* array = value.object<NetArray>();
    if (!known || !array || (type.rank() != TypeId::kAnyRank && type.dimensions() != array->rank()))
        Throw(Error::TypeMismatch);
    return array->convertedTo(*known);
}

VARIANT ToNumber(const NetValue& value, VARTYPE type) {
    if (value.isNothing()) return ZeroVariant(type);
    if (value.isText()) return ValueOrThrow(ParseNumber(value.data().bstrVal, type, CurrentLocale()));
    // Only a DateTime turns into a Date, and only numbers into the other types. Nothing and texts
    // are already dealt with.
    if (type == VT_DATE ? !value.is(ClassId::DateTime) : !value.isNumber()) Throw(Error::TypeMismatch);
    if (value.data().vt == type) return value.data();
    return ValueOrThrow(ConvertNumber(value.data(), type));
}

std::wstring ToText(const NetValue& value) {
    if (value.isNothing()) return {};
    if (value.isText()) return std::wstring(value.text());
    if (value.is(ClassId::DateTime)) return DateText(value);
    // An enum value gives its number, so 3 becomes "3" and not the name of a member.
    if (value.type()->isEnum()) return std::to_wstring(value.data().lVal);
    if (value.isNumber()) return FormatValue(value);

    const auto* characters = value.object<NetArray>();
    if (!characters || characters->element().vartype != VT_BSTR) Throw(Error::TypeMismatch);
    std::wstring text;
    for (const NetValue& character : characters->values()) {
        // Char and String elements share VT_BSTR, so the element type alone doesn't settle it.
        // 'a', 'b' gives "ab", but an element of two characters throws.
        if (!IsCharacter(character)) Throw(Error::TypeMismatch);
        text += character.text();
    }
    return text;
}

wchar_t ToChar(const NetValue& value) {
    if (!value.isText() && !value.isNothing()) Throw(Error::TypeMismatch);
    // Longer texts are cut to their first character: "abc" gives 'a'.
    return value.isNothing() || value.text().empty() ? L'\0' : value.text().front();
}

bool IsSameReference(const NetValue& left, const NetValue& right) {
    if (left.type() != right.type()) return false;
    if (left.comObject()) return IsSameObject(left.comObject(), right.comObject());
    // Equal texts count as one object, and so do the objects of one type.
    if (left.is(ClassId::String)) return left.text() == right.text();
    if (const auto* type = left.object<NetTypeObject>())
        return type->fullName == right.object<NetTypeObject>()->fullName;
    // Without an object to compare, two values are the same only if they are Nothing or of a
    // reference type. Two equal Integers are not.
    return left.object() ? left.object() == right.object() : left.isNothing() || left.isReference();
}

bool AreEqual(const NetValue& left, const NetValue& right) {
    // Texts come before the test of types, so a Char equals a String of that one character. An
    // Integer 1 and a Long 1 differ.
    if (left.isText() && right.isText()) return left.text() == right.text();
    if (left.type() != right.type()) return false;
    if (IsNumberType(left.data().vt)) return Holds(BinaryOp::Eq, left.data(), right.data());
    return left.object<NetDelegate>() ? IsSameDelegate(left, right) : IsSameReference(left, right);
}

int CompareValues(const NetValue& left, const NetValue& right) {
    // Nothing on the left alone gives 0 - 1 = -1, and on both sides 0.
    if (left.isNothing() || right.isNothing()) return right.isNothing() - left.isNothing();
    if (left.isText() && right.isText())
        return CompareTexts(left.text(), right.text(), {.ordinal = left.is(ClassId::Char)});
    // ToBool gives 0 or 1, so False comes before True. The stored -1 would reverse them.
    if (left.is(ClassId::Boolean) && right.is(ClassId::Boolean)) return ToBool(left) - ToBool(right);
    // Numbers of different types can be compared with each other. Other values, such as dates,
    // need the same type on both sides.
    const bool comparable =
        left.isNumber() ? right.isNumber() : left.type() == right.type() && IsNumberType(left.data().vt);
    if (!comparable) {
        Throw(Error::InvalidArgument, L"Can't compare '" + TypeNameOf(left, Naming::Basic) + L"' with '" +
                                          TypeNameOf(right, Naming::Basic) + L"'.");
    }
    // NaN is neither greater nor less than a number, so the last line would call them equal.
    if (IsNaN(left) || IsNaN(right)) return IsNaN(right) - IsNaN(left);
    // 2 against 5 gives 0 - 1 = -1.
    return Holds(BinaryOp::Gt, left.data(), right.data()) - Holds(BinaryOp::Lt, left.data(), right.data());
}
