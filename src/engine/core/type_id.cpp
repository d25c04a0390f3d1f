// Names, VARTYPEs and the rules between types. What is done to storage of a type is in type_storage.cpp.
#include "engine/core/type_id.h"

#include "engine/core/dump_writer.h"
#include "engine/core/errors.h"
#include "engine/core/holders.h"
#include "engine/core/thread_info.h"
#include "engine/core/exec_context.h"
#include "engine/core/type_registry.h"
#include "engine/links/com_link.h"
#include "engine/links/net_link.h"

#include <algorithm>

namespace {

struct BuiltinType {
    TypeId type;
    VARTYPE vartype;
    const wchar_t* comName;
    const wchar_t* netName;
    wchar_t comSuffix = 0;
    wchar_t netSuffix = 0;
};

// Where two rows have one VARTYPE, that VARTYPE stands for the first.
constexpr BuiltinType kBuiltinTypes[] = {
    {TypeId::Int32, VT_I4, L"Long", L"Integer", L'&', L'%'},
    {TypeId::Double, VT_R8, L"Double", L"Double", L'#', L'#'},
    {TypeId::String, VT_BSTR, L"String", L"String", L'$', L'$'},
    {TypeId::Variant, VT_VARIANT, L"Variant", L"Object"},
    {TypeId::Boolean, VT_BOOL, L"Boolean", L"Boolean"},
    {TypeId::Int16, VT_I2, L"Integer", L"Short", L'%'},
    {TypeId::Object, VT_DISPATCH, L"Object", L"Object"},
    {TypeId::Int8, VT_I1, L"SByte", L"SByte"},
    {TypeId::UInt8, VT_UI1, L"Byte", L"Byte"},
    {TypeId::UInt16, VT_UI2, L"UInteger", L"UShort"},
    {TypeId::UInt32, VT_UI4, L"ULong", L"UInteger"},
    {TypeId::Int64, VT_I8, L"Huge_", L"Long", 0, L'&'},
    {TypeId::UInt64, VT_UI8, L"UHuge_", L"ULong"},
    {TypeId::Single, VT_R4, L"Single", L"Single", L'!', L'!'},
    {TypeId::Currency, VT_CY, L"Currency", L"Currency", L'@'},
    {TypeId::Date, VT_DATE, L"Date", L"Date"},
    {TypeId::Decimal, VT_DECIMAL, L"Decimal", L"Decimal", 0, L'@'},
    {TypeId::Empty, VT_EMPTY, L"Empty", L"Empty"},
    {TypeId::Null, VT_NULL, L"Null", L"DBNull"},
    {TypeId::Error, VT_ERROR, L"Error", L"Error"},
    {TypeId::Unknown, VT_UNKNOWN, L"Unknown", L"Unknown"},
    {TypeId::AnyRecord, VT_RECORD, L"_UserDefinedType", L"_UserDefinedType"},
    {TypeId::NetObject, VT_DISPATCH, L"Object", L"Object"},
};

template <class Key> const BuiltinType* FindBuiltin(Key BuiltinType::* column, Key key) {
    for (const BuiltinType& row : kBuiltinTypes) {
        if (row.*column == key) return &row;
    }
    return nullptr;
}

const BuiltinType* FindBuiltin(TypeId type) { return FindBuiltin(&BuiltinType::type, type); }

TypeId RecordTypeOf(IRecordInfo* info) {
    OV_CodeImp* unit = OV_CurrentCodeImp();
    GUID guid;
    if (!unit || !info || FAILED(info->GetGuid(&guid))) return TypeId::AnyRecord;
    const OV_Type* type = OV_Types(*unit).findtypebyguid(guid);
    return type ? type->gettype() : TypeId::AnyRecord;
}

TypeId ElementOfVartype(VARTYPE vartype, IRecordInfo* record) {
    switch (vartype) {
    case VT_INT: return TypeId::Int32;
    case VT_UINT: return TypeId::UInt32;
    case VT_RECORD: return RecordTypeOf(record);
    default:
        const BuiltinType* row = FindBuiltin(&BuiltinType::vartype, vartype);
        return row ? row->type : TypeId::Empty;
    }
}

bool AcceptsObject(TypeId target, TypeId source) {
    if (source == TypeId::Unknown || source == TypeId::Object || target == TypeId::Object) return true;
    if (!target.iscomobject()) return target.isvariantlike();
    OV_Type* type = target.definedtype();
    return type && type->isa(source);
}

bool AcceptsArray(TypeId target, TypeId source) {
    if (target.isscalar()) {
        return (target.isvariantlike() && !target.iscomobject()) || (target.isstring() && source.isbytearray());
    }
    const bool ranksFit =
        target.rank() == source.rank() || target.rank() == TypeId::kAnyRank || source.rank() == TypeId::kAnyRank;
    return ranksFit && target.element().iscomobject() && source.element().iscomobject() &&
           target.guid() == source.guid();
}

} // namespace

Language TypeId::currentlanguage() {
    const OV_CodeImp* unit = OV_CurrentCodeImp();
    return unit ? OV_Context(*unit).language() : Language::Classic;
}

TypeId TypeId::resolvealias(Language language) const {
    const bool net = language == Language::Net;
    switch (element().bits()) {
    case IntegerAlias.bits(): return make(net ? Int32 : Int16, rank());
    case UIntegerAlias.bits(): return make(net ? UInt32 : UInt16, rank());
    case LongAlias.bits(): return make(net ? Int64 : Int32, rank());
    case ULongAlias.bits(): return make(net ? UInt64 : UInt32, rank());
    case CurrencyAlias.bits(): return make(net ? Decimal : Currency, rank());
    case NativeIntAlias.bits(): return make(OV_Int64Variants ? Int64 : Int32, rank());
    default: return withoutenum();
    }
}

// Declared types

OV_Type* TypeId::definedtype() const {
    const bool declared = ismanaged() ? element() != NetObject
                                      : kind() == TypeKind::Object || kind() == TypeKind::Enum ||
                                            (kind() == TypeKind::Record && detail() != 0);
    OV_CodeImp* unit = declared ? OV_CurrentCodeImp() : nullptr;
    return unit ? OV_Types(*unit).typefromid(element()) : nullptr;
}

OV_RecDefType* TypeId::recdef() const {
    OV_Type* type = kind() == TypeKind::Record ? definedtype() : nullptr;
    return type ? type->asrecdeftype() : nullptr;
}

GUID TypeId::guid() const {
    if (ismanaged()) return __uuidof(_Box);
    const OV_Type* type = definedtype();
    return type ? type->typeguid() : GUID_NULL;
}

// Conversions

TypeId TypeId::fromvartype(VARTYPE type, SAFEARRAY* array, IRecordInfo* record) {
    const VARTYPE elementType = type & ~(VT_BYREF | VT_ARRAY);
    if (!(type & VT_ARRAY)) return ElementOfVartype(elementType, record);

    ComPtr<IRecordInfo> info = record;
    if (elementType == VT_RECORD && array && !info) SafeArrayGetRecordInfo(array, info.put());
    const TypeId element = ElementOfVartype(elementType, info.get());
    if (!element) return element;
    if (!array || array->cDims == 0 || array->cDims > kMaxRank) return make(element, kAnyRank);
    return make(element, array->fFeatures & FADF_FIXEDSIZE ? array->cDims : -array->cDims);
}

VARTYPE TypeId::vartype() const {
    const TypeId type = element().resolvealias();
    const VARTYPE arrayBit = isarray() ? VT_ARRAY : 0;
    if (type.iscomobject() || type.ismanaged()) return VT_DISPATCH | arrayBit;
    if (type.isrecord()) return VT_RECORD | arrayBit;
    if (type.isfixedstring()) return (type == Char ? VT_UI2 : VT_BSTR) | arrayBit;
    if (const BuiltinType* row = FindBuiltin(type)) return row->vartype | arrayBit;
    OV_RaiseError(::Error::TypeMismatch);
    return VT_EMPTY;
}

wchar_t TypeId::suffixchar(Language language) const {
    if (kind() == TypeKind::Enum) return 0;
    const BuiltinType* row = FindBuiltin(element().resolvealias(language));
    return !row ? 0 : language == Language::Net ? row->netSuffix : row->comSuffix;
}

// Text

std::wstring TypeId::name(Language language) const {
    const TypeId type = isalias() ? element().resolvealias(language) : element();
    if (const BuiltinType* row = FindBuiltin(type)) return language == Language::Net ? row->netName : row->comName;
    if (type.isfixedstring()) return type == Char && language != Language::Classic ? L"Char" : L"String";
    return std::wstring(OV_NameOf(definedtype()));
}

void TypeId::unparse(OV_WStrBuf& out) const {
    const TypeId type = element();
    out.append(type ? name() : L"Any");
    if (type.isfixedstring() && type != Char) out.append(L" * ").appendnumber(static_cast<int>(detail()));
}

void TypeId::unparserank(OV_WStrBuf& out) const {
    if (isscalar()) return;
    out.appendchar(L'(').append(std::wstring(std::max(rank() - 1, 0), L',')).appendchar(L')');
}

void TypeId::unparsesuffix(OV_WStrBuf& out) const {
    if (const wchar_t suffix = suffixchar()) out.appendchar(suffix);
}

void TypeId::objecttext(OV_WStrBuf& out, IUnknown* object) const {
    out.appendchar(L'[');
    if (*this == Unknown) {
        out.append(name());
    } else if (const ComPtr<IDispatch> dispatch = QueryAs<IDispatch>(object)) {
        out.append(OV_ObjectTypeName(dispatch.get()));
    } else {
        out.append(L"Object");
    }
    out.appendchar(L'@');
    object ? out.appendpointer(object) : out.append(L"Nothing");
    out.appendchar(L']');
}

void TypeId::dump(OV_DumpWriter& writer) const {
    writer.field(L"vt").appendnumber(static_cast<std::int32_t>(bits_), 16);
    unparse(writer.field(L"typename"));
}

// Rules

// Numbers among themselves, anything of the built-in kinds with Variant, a String with a fixed one.
bool TypeId::scalarkindsnest(TypeId target, TypeId source) {
    if (target.isarray() || source.isarray()) return false;
    const TypeId both(target.bits_ | source.bits_);
    if (both.kind() != target.kind() && both.kind() != source.kind()) return false;
    return !both.haskindbits(kDeclaredBit) || both.isfixedstring();
}

bool TypeId::accepts(TypeId target, TypeId source) {
    if (target.isalias()) target = target.resolvealias();
    if (source.isalias()) source = source.resolvealias();
    if (compatible(target, source) || scalarkindsnest(target, source)) return true;

    if (source == AnyArray) return target.isarray() || target.isvariantlike();
    if (target.isrecord() || source.isrecord()) {
        return OV_RecordInfoAvailable && (target.isvariantlike() || source.isvariantlike());
    }
    if (target.isscalar() && (source.iscomobject() || source == Unknown)) return AcceptsObject(target, source);
    if (source.isarray()) return AcceptsArray(target, source);
    if (source.isvariantlike()) return target && (target.isscalar() || target.element().isvariantable());
    if (target.iscomobject()) {
        const TypeId classType = target.classtypeid(false);
        return classType && !classType.iscomobject() && accepts(classType, source);
    }

    if (target.isarray()) {
        const bool holdsText = target.element() == UInt8 || target.element() == Char;
        return source == String && target.rank() <= 1 && holdsText;
    }
    return (source.ismanaged() && target == Variant) || (target.isnumberlike() && source.isnumberlike()) ||
           (target.isstringlike() && source.isstringlike());
}

bool TypeId::iscreatable() const {
    // These three have constructors in the managed helper.
    if (isarray() || *this == String || *this == Date || *this == Decimal) return currentlanguage() == Language::Net;
    OV_Type* type = iscomclass() || ismanaged() ? definedtype() : nullptr;
    return type && type->iscreatable();
}

bool TypeId::holdsfraction() const {
    switch (resolvealias().bits()) {
    case Single.bits():
    case Double.bits():
    case Currency.bits():
    case Decimal.bits():
    case Variant.bits():
    case NetObject.bits(): return true;
    case Object.bits(): return currentlanguage() != Language::Net;
    default: return false;
    }
}

TypeId TypeId::classtypeid(bool variantOnly) const {
    if (variantOnly) return isvariantlike() ? *this : Empty;
    const OV_Type* type = iscomclass() ? definedtype() : nullptr;
    return type ? type->classtype() : *this;
}
