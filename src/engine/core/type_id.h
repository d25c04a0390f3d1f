// One 32-bit word describes every type, value, variable and expression, so types are passed by value and compared as
// integers. The managed helper shares the layout:
//
//     bits 28-31  rank, signed: 0 scalar, 1..7 fixed-size array, -1..-7 dynamic array, -8 dynamic of any dimensions
//     bits 20-27  kind
//     bits  0-19  detail: which number, a fixed string's length, a declared type's index in the unit's type table
//
// Whatever follows from the bits alone is constexpr. What needs the dialect or a declared type asks the code unit that
// is current on the thread, which costs a lookup: keep those calls off hot paths.
#pragma once

#include "base/platform.h"
#include "engine/core/language.h"
#include "engine/core/numeric_types.h"

#include <cstddef>
#include <cstdint>
#include <string>

class OV_CodeImp;
class OV_DumpWriter;
class OV_RecDefType;
class OV_Stream;
class OV_Type;
class OV_WStrBuf;
enum class BinaryOp : int;
enum class UnaryOp : int;

// Whether records can travel in VARIANTs. Settled when interop starts.
inline bool OV_RecordInfoAvailable = true;

// The kinds are bit sets: a Variant has the bits of everything it can hold, which the assignment rule relies on.
enum class TypeKind : std::uint8_t {
    Special = 0x00, // Empty, Null, Error, Unknown
    Number = 0x01,  // Boolean and Date too
    String = 0x02,
    Variant = 0x1F,
    Enum = 0x41,
    FixedString = 0x42,
    Record = 0x48,
    Object = 0x5F,
    NetValue = 0x88,
    NetClass = 0x90,
    NetOwningClass = 0x92,
    NetObject = 0xBB,
};

class TypeId {
public:
    static constexpr int kMaxRank = 7;
    static constexpr int kAnyRank = -8;
    static constexpr std::uint32_t kMaxDetail = 0xFFFFF;

    // To switch on a type: `switch (type.bits()) { case TypeId::Int32.bits(): ... }`.
    static const TypeId Empty; // also "no type", and the default value
    static const TypeId Null, Error, Unknown;
    static const TypeId Boolean, Int8, UInt8, Int16, UInt16, Int32, UInt32, Int64, UInt64;
    static const TypeId Single, Double, Currency, Date, Decimal;
    static const TypeId AnyNumber;
    // What the words and suffixes of those names mean before the dialect is applied; see resolvealias().
    static const TypeId IntegerAlias, UIntegerAlias, LongAlias, ULongAlias, CurrencyAlias, NativeIntAlias;
    static const TypeId String, Char, Variant, AnyRecord, Object, AnyArray;
    static const TypeId NetObject, TimeSpan;

    constexpr TypeId() = default;
    constexpr explicit TypeId(std::uint32_t bits) : bits_(bits) {}
    constexpr TypeId(TypeKind kind, std::uint32_t detail)
        : bits_(static_cast<std::uint32_t>(kind) << kKindShift | (detail & kMaxDetail)) {}
    // `element` with the given rank in place of its own.
    static constexpr TypeId make(TypeId element, int rank) {
        return TypeId(static_cast<std::uint32_t>(rank) << kRankShift | (element.bits_ & kElementMask));
    }
    static constexpr TypeId fixedstring(std::uint32_t length) { return {TypeKind::FixedString, length}; }

    constexpr bool operator==(const TypeId&) const = default;
    // False for "no type".
    constexpr explicit operator bool() const { return bits_ != 0; }

    // Fields

    constexpr std::uint32_t bits() const { return bits_; }
    constexpr int rank() const { return static_cast<std::int32_t>(bits_) >> kRankShift; }
    // The number of dimensions, or kAnyRank.
    constexpr int dimensions() const { return rank() >= 0 || rank() == kAnyRank ? rank() : -rank(); }
    // For an array, kind and detail are those of its elements.
    constexpr TypeKind kind() const { return static_cast<TypeKind>(bits_ >> kKindShift); }
    constexpr std::uint32_t detail() const { return bits_ & kMaxDetail; }
    constexpr TypeId element() const { return TypeId(bits_ & kElementMask); }
    constexpr TypeId withrank(int rank) const { return make(*this, rank); }
    constexpr void setrank(int rank) { *this = withrank(rank); }

    // Classification. Except for ismanaged(), these are false for arrays: ask element().

    constexpr bool isarray() const { return rank() != 0; }
    constexpr bool isfixedarray() const { return rank() > 0; }
    constexpr bool isdynamicarray() const { return rank() < 0; }
    constexpr bool isscalar() const { return rank() == 0; }
    constexpr bool is(TypeKind scalarKind) const { return isscalar() && kind() == scalarKind; }
    constexpr bool isnumber() const { return is(TypeKind::Number); }
    constexpr bool isalias() const { return element().bits_ >= FirstAliasBits && element().bits_ <= LastAliasBits; }
    constexpr bool isenum() const { return is(TypeKind::Enum); }
    constexpr bool isfixedstring() const { return is(TypeKind::FixedString); }
    // String, fixed or not.
    constexpr bool isstring() const { return is(TypeKind::String) || isfixedstring(); }
    constexpr bool isvariant() const { return is(TypeKind::Variant); }
    constexpr bool isrecord() const { return is(TypeKind::Record); }
    // Object or a COM class.
    constexpr bool iscomobject() const { return is(TypeKind::Object); }
    constexpr bool iscomclass() const { return iscomobject() && detail() != 0; }
    constexpr bool isnetclass() const { return is(TypeKind::NetClass) || is(TypeKind::NetOwningClass); }
    // A .NET type, or an array of one.
    constexpr bool ismanaged() const { return haskindbits(kManagedBit); }
    // Numbers, enums, Variant and objects.
    constexpr bool isnumberlike() const { return isscalar() && haskindbits(kNumberBit); }
    // Strings, Variant and objects.
    constexpr bool isstringlike() const { return isscalar() && haskindbits(kStringBit); }
    // Variant, COM objects and the .NET Object.
    constexpr bool isvariantlike() const { return isscalar() && haskindbits(kNumberBit | kStringBit); }
    // What WithEvents requires.
    constexpr bool isspecificobject() const { return iscomclass() || isnetclass(); }
    // A one-dimensional array of Byte or Char, which converts to and from String.
    constexpr bool isbytearray() const;

    // Replaces a dialect alias by the type it stands for, and an enum by Int32; the rank is kept.
    constexpr TypeId withoutenum() const;
    TypeId resolvealias(Language language) const;
    TypeId resolvealias() const { return isalias() ? resolvealias(currentlanguage()) : withoutenum(); }

    // Rules

    // Whether two declarations agree.
    static constexpr bool compatible(TypeId a, TypeId b);
    constexpr bool compatible(TypeId other) const { return compatible(*this, other); }
    // Whether a value of type `source` may be stored in `target`.
    static bool accepts(TypeId target, TypeId source);
    bool accepts(TypeId source) const { return accepts(*this, source); }
    // Copied as bytes, with nothing to construct or release.
    bool isplain() const;
    bool needscleanup() const;
    bool isvariantable() const;
    bool iscreatable() const;
    bool holdsfraction() const;
    TypeId classtypeid(bool variantOnly) const;
    static TypeId dyadictype(OV_CodeImp& unit, TypeId left, TypeId right, BinaryOp op);

    // Declared types; null (or the null GUID) for a type of another kind. Arrays answer for their elements.

    OV_Type* definedtype() const;
    OV_RecDefType* recdef() const;
    IRecordInfo* recordinfo() const; // not counted
    GUID guid() const;

    // Conversions

    // `array` gives the rank when `type` has VT_ARRAY; `record` says which record a VT_RECORD is.
    static TypeId fromvartype(VARTYPE type, SAFEARRAY* array = nullptr, IRecordInfo* record = nullptr);
    // The type of what a VARIANT holds or refers to.
    static TypeId fromvariant(const VARIANT& value);
    // Raises a type mismatch for a type that has none.
    VARTYPE vartype() const;
    static constexpr TypeId fromsuffix(wchar_t suffix);
    // 0 when the dialect has no suffix for the type.
    wchar_t suffixchar(Language language) const;
    wchar_t suffixchar() const { return suffixchar(currentlanguage()); }

    // Text

    std::wstring name(Language language) const;
    std::wstring name() const { return name(currentlanguage()); }
    void unparse(OV_WStrBuf& out) const;
    void unparserank(OV_WStrBuf& out) const;
    void unparsesuffix(OV_WStrBuf& out) const;
    void objecttext(OV_WStrBuf& out, IUnknown* object) const;
    void dump(OV_DumpWriter& writer) const;

    // Storage. The external layout is the one that DLLs and type libraries see: ANSI strings, fixed ones at one byte a
    // character.

    std::uint32_t size() const;
    std::uint32_t externalsize() const;
    // What Len answers: a fixed string's characters, the sum of a record's fields.
    std::uint32_t datasize() const;
    std::uint32_t alignment() const;
    std::uint32_t externalalignment() const;

    void assign(void* destination, const void* source) const;
    void clear(void* storage) const;
    // Clears storage of the external layout.
    void init(void* external) const;
    void copyconstruct(void* external, const void* source) const;
    // Converts external storage back and leaves it empty.
    void move(void* external, void* destination) const;
    // Get (`put` false) or Put of one value on a Binary or Random file.
    void storagetovariant(OV_Stream& stream, bool put, void* storage) const;

private:
    static constexpr int kKindShift = 20;
    static constexpr int kRankShift = 28;
    static constexpr std::uint32_t kElementMask = 0x0FFFFFFF;
    static constexpr std::uint8_t kNumberBit = 0x01;
    static constexpr std::uint8_t kStringBit = 0x02;
    static constexpr std::uint8_t kDeclaredBit = 0x40;
    static constexpr std::uint8_t kManagedBit = 0x80;
    enum : std::uint32_t {
        Int8Bits = 0x100002,
        UInt64Bits = 0x100011,
        FirstAliasBits = 0x100014,
        LastAliasBits = 0x100019
    };

    constexpr bool haskindbits(std::uint8_t mask) const { return (static_cast<std::uint8_t>(kind()) & mask) == mask; }
    static bool scalarkindsnest(TypeId target, TypeId source);
    static Language currentlanguage();

    std::uint32_t bits_ = 0;
};

inline constexpr TypeId TypeId::Empty{};
inline constexpr TypeId TypeId::Null{TypeKind::Special, 1};
inline constexpr TypeId TypeId::Error{TypeKind::Special, 2};
inline constexpr TypeId TypeId::Unknown{TypeKind::Special, 3};
inline constexpr TypeId TypeId::Boolean{TypeKind::Number, 0};
inline constexpr TypeId TypeId::Int8{TypeKind::Number, 0x02};
inline constexpr TypeId TypeId::UInt8{TypeKind::Number, 0x03};
inline constexpr TypeId TypeId::Int16{TypeKind::Number, 0x04};
inline constexpr TypeId TypeId::UInt16{TypeKind::Number, 0x05};
inline constexpr TypeId TypeId::Int32{TypeKind::Number, 0x08};
inline constexpr TypeId TypeId::UInt32{TypeKind::Number, 0x09};
inline constexpr TypeId TypeId::Int64{TypeKind::Number, 0x10};
inline constexpr TypeId TypeId::UInt64{TypeKind::Number, 0x11};
inline constexpr TypeId TypeId::IntegerAlias{TypeKind::Number, 0x14};
inline constexpr TypeId TypeId::UIntegerAlias{TypeKind::Number, 0x15};
inline constexpr TypeId TypeId::LongAlias{TypeKind::Number, 0x16};
inline constexpr TypeId TypeId::ULongAlias{TypeKind::Number, 0x17};
inline constexpr TypeId TypeId::CurrencyAlias{TypeKind::Number, 0x18};
inline constexpr TypeId TypeId::NativeIntAlias{TypeKind::Number, 0x19};
inline constexpr TypeId TypeId::Single{TypeKind::Number, 0x20};
inline constexpr TypeId TypeId::Double{TypeKind::Number, 0x40};
inline constexpr TypeId TypeId::Currency{TypeKind::Number, 0x80};
inline constexpr TypeId TypeId::Date{TypeKind::Number, 0x100};
inline constexpr TypeId TypeId::Decimal{TypeKind::Number, 0x200};
inline constexpr TypeId TypeId::AnyNumber{TypeKind::Number, 0x3FF};
inline constexpr TypeId TypeId::String{TypeKind::String, 0};
inline constexpr TypeId TypeId::Char = TypeId::fixedstring(1);
inline constexpr TypeId TypeId::Variant{TypeKind::Variant, 0};
inline constexpr TypeId TypeId::AnyRecord{TypeKind::Record, 0};
inline constexpr TypeId TypeId::Object{TypeKind::Object, 0};
inline constexpr TypeId TypeId::AnyArray = TypeId::make(TypeId::Empty, TypeId::kAnyRank);
inline constexpr TypeId TypeId::NetObject{TypeKind::NetObject, 0};
inline constexpr TypeId TypeId::TimeSpan{TypeKind::NetValue, 3};

constexpr bool TypeId::isbytearray() const {
    return (dimensions() == 1 || rank() == kAnyRank) && (element() == UInt8 || element() == Char);
}

constexpr TypeId TypeId::withoutenum() const { return kind() == TypeKind::Enum ? Int32.withrank(rank()) : *this; }

constexpr bool TypeId::compatible(TypeId a, TypeId b) {
    a = a.withoutenum();
    b = b.withoutenum();
    if (a.element() != b.element() || a.isarray() != b.isarray()) return false;
    return a.rank() == kAnyRank || b.rank() == kAnyRank || a.dimensions() == b.dimensions();
}

constexpr TypeId TypeId::fromsuffix(wchar_t suffix) {
    switch (suffix) {
    case L'!': return Single;
    case L'#': return Double;
    case L'$': return String;
    case L'%': return IntegerAlias;
    case L'&': return LongAlias;
    case L'?': return Int64;
    case L'@': return CurrencyAlias;
    default: return Empty;
    }
}
