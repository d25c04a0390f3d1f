/*
 * Turns VARIANTs into NetValues and back, and names the type of a value. from() sorts by the
 * variant's type: records, references, arrays and objects go to helpers of their own, and what
 * remains must be a number. toVariant() is the way back, and puts what has no VARIANT form into a
 * box, which from() opens again. Failures leave as Thrown.
 */
#include "interop/netshim/values/net_value.h"

#include "engine/values/pure/number_conversion.h"
#include "interop/netshim/com/box.h"
#include "interop/netshim/com/late_calls.h"
#include "interop/netshim/values/net_array.h"
#include "interop/netshim/values/net_exception.h"
#include "interop/netshim/values/net_record.h"

namespace {

Variant TextVariant(std::wstring_view text) {
    Variant value(text);
    // A null string counts as lack of memory, so even an empty text must carry an allocated BSTR.
    if (!value.bstrVal) Throw(Error::OutOfMemory);
    return value;
}

// A null pointer becomes Nothing. The box is tried first, or its content would come back as a COM
// object. An object without IDispatch keeps the variant it came in.
NetValue FromObject(const VARIANT& value) {
    if (!value.punkVal) return {};
    if (const NetValue* boxed = Box::contentOf(value.punkVal)) return *boxed;
    const ComPtr<IDispatch> object = value.vt == VT_DISPATCH ? value.pdispVal : QueryAs<IDispatch>(value.punkVal);
    return {ClassId::ComObject, object ? Variant(object.get()) : Variant(value)};
}

NetValue FromReference(const VARIANT& value) {
    // Goes through from() again, because the inner variant may itself be an array, an object or
    // another reference.
    if (value.vt == (VT_BYREF | VT_VARIANT)) return NetValue::from(*value.pvarVal);
    Variant content;
    Check(content.copyIndirectFrom(value));
    return NetValue::from(content);
}

} // namespace

NetValue::NetValue(wchar_t character) : NetValue(ClassId::Char, TextVariant({&character, 1})) {}
NetValue::NetValue(std::wstring_view text) : NetValue(ClassId::String, TextVariant(text)) {}

NetValue NetValue::from(const VARIANT& value) {
    // Comes before the test for VT_BYREF: a record keeps its data pointer and IRecordInfo in the
    // same members whether it is passed by value or by reference.
    if ((value.vt & ~VT_BYREF) == VT_RECORD) return NetRecord::copyOf(*value.pRecInfo, value.pvRecord);
    if (value.vt & VT_BYREF) return FromReference(value);
    if (value.vt & VT_ARRAY) return value.parray ? NetArray::copyOf(*value.parray, value.vt & VT_TYPEMASK) : NetValue();
    switch (value.vt) {
    case VT_EMPTY: return {};
    case VT_NULL: return {ClassId::DBNull, Variant::null()};
    case VT_ERROR:
        // DISP_E_PARAMNOTFOUND marks an omitted argument. Another error code becomes an Integer:
        // 0x80004005 gives -2147467259.
        return value.scode == DISP_E_PARAMNOTFOUND ? NetValue(ClassId::Missing, Variant::missing()) : int{value.scode};
    case VT_BSTR: return BstrView(value.bstrVal);
    // Currency becomes Decimal, and the second call takes the path for numbers below.
    case VT_CY: return from(ValueOrThrow(ConvertNumber(value, VT_DECIMAL)));
    case VT_DISPATCH:
    case VT_UNKNOWN: return FromObject(value);
    default: break;
    }
    // A bitwise copy is enough, as numbers own no memory. The check has to precede the class
    // lookup, whose result is dereferenced at once.
    VARIANT number = value;
    number.vt = SizedType(value.vt);
    if (!IsNumberType(number.vt)) Throw(Error::TypeMismatch);
    const ClassId type = FindBuiltinClass(number.vt)->id;
    return {type, Variant::adopt(number)};
}

// A type that matches none of the cases starts as Nothing.
NetValue NetValue::defaultOf(const NetClass& type) {
    if (type.code.isnumber()) return from(ZeroVariant(type.vartype));
    if (type.isEnum()) return {type.id, Variant(0)};
    if (type.id == ClassId::Char) return L'\0';
    return type.id == ClassId::TimeSpan ? timeSpan(0) : NetValue();
}

Variant NetValue::toVariant() const {
    // Goes out as a null object, not as VT_EMPTY; from() reads either as Nothing.
    if (isNothing()) return Variant(static_cast<IDispatch*>(nullptr));
    // Covers Char as well as String, so a Char that makes the round trip comes back as a String.
    if (isText()) return TextVariant(text());
    // A TimeSpan has its ticks in data_ and no object. Without the exception it would leave as a
    // bare 64-bit number and lose its type; this way it reaches the box at the end.
    if (!object_ && !is(ClassId::TimeSpan)) return data_;
    if (const auto* array = object<NetArray>()) return array->toVariant();
    if (const auto* record = object<NetRecord>()) return record->toVariant();
    return BoxedVariant(*this);
}

NetValue TypeValue(const NetClass& type) {
    return {ClassId::Type, std::make_shared<NetTypeObject>(type, std::wstring(type.fullName))};
}

// The value must not be Nothing, since its type is dereferenced.
NetValue TypeOfValue(const NetValue& value) {
    return {ClassId::Type, std::make_shared<NetTypeObject>(*value.type(), TypeNameOf(value, Naming::Full))};
}

std::wstring TypeNameOf(const NetValue& value, Naming naming) {
    const bool full = naming == Naming::Full;
    const auto nameOf = [&](const NetClass& type) { return std::wstring(full ? type.fullName : type.basicName()); };
    if (value.isNothing()) return L"Nothing";
    if (IUnknown* object = value.comObject()) return ComTypeName(*object);
    if (const auto* record = value.object<NetRecord>()) return record->typeName();
    // One comma for each dimension after the first: two dimensions of Int32 give "Integer(,)" or
    // "System.Int32[,]".
    if (const auto* array = value.object<NetArray>())
        return nameOf(array->element()) + (full ? L'[' : L'(') + std::wstring(array->rank() - 1, L',') +
               (full ? L']' : L')');
    return nameOf(*value.type());
}
