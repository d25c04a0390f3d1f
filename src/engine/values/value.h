// Every run-time value is an OV_Value: the temporaries that expressions leave on the value stack, the contents of
// variables, references to elements and fields, and the constants inside compiled code. Statements, operators, calls
// and the debugger work through this interface alone and never need the concrete class.
//
// The base serves nearly everything by way of a VARIANT, so a class overrides only what it can do better, and one that
// provides assignvariant accepts every typed setter. A *copy* is the self-contained VARIANT of getvariant; a *view*
// refers to the value's own data where it has any. Errors are raised into the unit and the operation returns.
#pragma once

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "base/variant.h"
#include "engine/core/value_stack.h"
#include "engine/core/type_id.h"
#include "engine/core/value_constructor.h"
#include "engine/core/operators.h"
#include "engine/values/runtime/text_modes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string>

class ArrayAccess;
class ArrayDesc;
class OV_Ansivalue;
class OV_Value;
struct RecordRef;
class StorageBlock;
struct _Box;

// Whose content a value stands for.
enum class Holding : int {
    Constant = -1, // the compiled code's: copy it before changing it or passing it by reference
    Owned = 0,     // its own, which goes when it is popped
    Reference = 1, // a variable's, or other memory that outlives it
};

// A store into one element of an array, with the indexes at hand instead of on the value stack.
struct ElementStore {
    std::span<const std::int32_t> indexes;
    OV_Value& source;
    Access access;
};

class OV_Value {
public:
    OV_Value() = default;
    OV_Value(const OV_Value&) = delete;
    OV_Value& operator=(const OV_Value&) = delete;
    virtual ~OV_Value() = default;

    // Life

    // The value was popped. Only values made by OV_PushValue (stack_helpers.h) have anything to do.
    virtual void release() {}
    // Whether it was made so. Any other value can be pushed as often as one likes.
    virtual bool isstackvalue() const { return false; }
    // A temporary array forgets its array, which someone else has taken over.
    virtual void releasetemp() {}
    // Lets go of the content.
    virtual void clear() {}
    // The end of the owning variable's life.
    virtual void reset() { clear(); }
    // Pushes a temporary copy.
    virtual OV_Value* clone(OV_CodeImp& unit) = 0;
    // Pushes a reference to this value's data.
    virtual OV_Value* makeref(OV_CodeImp& unit);

    virtual Holding holding() const { return Holding::Owned; }
    bool isbyref() const { return holding() == Holding::Reference; }
    bool iscodeconstant() const { return holding() == Holding::Constant; }
    // Whether the content will not survive the pop.
    virtual bool istemp() const { return holding() == Holding::Owned; }
    virtual bool istemparray() const { return false; }
    virtual bool isstoragearray() const { return false; }
    virtual bool istemprecord() const { return false; }

    // Type

    virtual TypeId gettypeid() const = 0;
    virtual VARTYPE declvartype() const { return gettypeid().vartype(); }
    virtual VARTYPE storedvartype() const { return declvartype(); }
    // What VarType answers.
    virtual VARTYPE vartype();
    // What TypeName answers.
    virtual std::wstring gettypename();
    virtual IRecordInfo* getrecordinfo(); // not counted

    // Where the content lies

    virtual void* getdataptr();
    virtual VARIANT* getvariantptr() { return nullptr; }
    virtual _Box** getboxedref() { return nullptr; }
    // The BSTR that is held, to be read in place; null when the value holds none.
    virtual const BSTR* peekstr() const { return nullptr; }
    // The block that keeps the content alive, if any; see storage.h.
    virtual StorageBlock* getstorage() const { return nullptr; }
    virtual ArrayAccess* getstoragedesc() { return nullptr; }
    // The ANSI form for a call of a declared DLL routine; null when the value needs no conversion.
    virtual std::unique_ptr<OV_Ansivalue> makeansi(TypeId parameter);

    // Reading

    virtual Variant getvariant();
    virtual bool getbool();
    virtual std::int8_t getint8();
    virtual std::int16_t getint16();
    virtual std::int32_t getint32();
    virtual std::int64_t getint64();
    virtual std::uint8_t getuint8();
    virtual std::uint16_t getuint16();
    virtual std::uint32_t getuint32();
    virtual std::uint64_t getuint64();
    virtual float getsng();
    virtual double getdbl();
    virtual CY getcur();
    virtual DATE getdate();
    virtual DECIMAL getdec();
    virtual SCODE geterror();
    virtual Bstr getstr(StrMode mode);
    virtual wchar_t getchar();
    virtual IDispatch* getdisp(); // not counted
    virtual IUnknown* getunk();   // not counted
    virtual ComPtr<IDispatch> getdispqi();
    virtual ComPtr<_Box> getboxed();
    virtual ArrayDesc getarray();
    virtual RecordRef getrecord();

    // A temporary gives its content away and is left empty; any other value copies, or answers false.
    virtual Bstr takestr(StrMode mode) { return getstr(mode); }
    virtual bool takevariant(Variant& content) { return false; }

    // Writing. A conversion that fails leaves the old content.

    virtual void setvariant(const VARIANT& value) { assignvariant(value); }
    virtual void setempty();
    virtual void setnull();
    virtual void setbool(bool value);
    virtual void setint8(std::int8_t value);
    virtual void setint16(std::int16_t value);
    virtual void setint32(std::int32_t value);
    virtual void setint64(std::int64_t value);
    virtual void setuint8(std::uint8_t value);
    virtual void setuint16(std::uint16_t value);
    virtual void setuint32(std::uint32_t value);
    virtual void setuint64(std::uint64_t value);
    virtual void setsng(float value);
    virtual void setdbl(double value);
    virtual void setcur(CY value);
    virtual void setdate(DATE value);
    virtual void setdec(DECIMAL value);
    virtual void seterror(SCODE code);
    virtual void setstrtake(Bstr text);
    virtual void setchar(wchar_t character);
    // The Mid statement: `replacement` overwrites the characters from `start` (0-based) on, as far as there are any.
    virtual void setmid(std::wstring_view replacement, std::size_t start);
    virtual void setdisp(IDispatch* object);
    virtual void setunk(IUnknown* object);
    virtual void setobjvariant(const VARIANT& object);
    virtual void setboxed(ComPtr<_Box> box);
    virtual void setarray(const ArrayDesc& array);
    virtual void setrecord(const RecordRef& record);

    // Assignment

    // Stores this value through the target's setter for its type.
    virtual void assignto(OV_Value& target) = 0;
    virtual void assignfrom(OV_Value& source);
    virtual void assignvariant(const VARIANT& value);
    // The assignment statement in all its forms, with this value as the target. May take a temporary source's content.
    virtual void assignwith(OV_CodeImp& unit, OV_Value& source, Access access);
    // this = this op other
    virtual void opassign(OV_CodeImp& unit, BinaryOp op, OV_Value& other);
    // this = left op right
    virtual void assignop(OV_CodeImp& unit, BinaryOp op, OV_Value& left, OV_Value& right);
    virtual void increment(OV_CodeImp& unit);

    // Operators

    // This is the left operand and the right one is on top of the stack, from which it is popped. Without a target
    // this value lies below it and the result takes its place; with one, the target receives the result and this value
    // is left alone. With `currentModule`, text is compared as the module being compiled asks, not the running one.
    virtual void dyadic(OV_CodeImp& unit, BinaryOp op, OV_Value* target, bool currentModule = false);
    // Likewise, with this value as the only operand.
    virtual void monadic(OV_CodeImp& unit, UnaryOp op, OV_Value* target);
    // A comparison that leaves the stack alone.
    virtual bool compare(OV_CodeImp& unit, BinaryOp op, OV_Value& other, bool nullIsFalse);

    // Arrays. Dimensions count from 0; indexes and bounds lie on the stack above this value.

    virtual void index(OV_CodeImp& unit, int indexCount, Access access);
    virtual void putelement(OV_CodeImp& unit, const ElementStore& store);
    virtual void redim(OV_CodeImp& unit, int dimensions, bool preserve, TypeId element);
    virtual void erase();
    virtual int dims() { return 0; }
    virtual std::int32_t lbound(int dimension);
    virtual std::int32_t ubound(int dimension);

    // Tests

    virtual bool isarray();
    virtual bool isdate();
    virtual bool isempty();
    virtual bool iserror(OV_CodeImp& unit);
    virtual bool ismissing();
    virtual bool isnegative();
    virtual bool isnull(OV_CodeImp& unit);
    virtual bool isnumeric();
    virtual bool isrecord();
    virtual bool istypeof(TypeId type) { return gettypeid() == type; }
    virtual bool isboxed() const { return false; }
    virtual bool isdispatch() { return false; }
    virtual bool isunknown() { return false; }
    virtual bool isnothing() { return false; }
    virtual bool isreference() { return false; }
    // Whether it is an object variable, which Set can assign.
    virtual bool isobjectvar() const { return false; }
    // Whether the object may be called from another thread.
    virtual bool isagile() { return false; }

    // Text

    // What the debugger shows.
    virtual void displaytext(OV_WStrBuf& out);
    virtual void text(OV_WStrBuf& out, PrintMode mode);
    virtual void dump(OV_DumpWriter& writer);
};

// A base for values whose type alone says that they are no array, date, number, record or special Variant content.
class TypedValue : public OV_Value {
public:
    bool isarray() override { return false; }
    bool isdate() override { return false; }
    bool isempty() override { return false; }
    bool iserror(OV_CodeImp&) override { return false; }
    bool ismissing() override { return false; }
    bool isnegative() override { return false; }
    bool isnull(OV_CodeImp&) override { return false; }
    bool isnumeric() override { return false; }
    bool isrecord() override { return false; }
};

// `Value` as the content of a variable, built in place in its storage block. clear() lets go of all that it owns, so
// its destructor need not run.
template <class Value> class VariableValue : public Value {
public:
    using Value::Value;
    Holding holding() const override { return Holding::Reference; }
};

// `Value` as a base or member of a literal node, a named constant or an enum member.
template <class Value> class ConstantValue : public Value {
public:
    using Value::Value;
    Holding holding() const override { return Holding::Constant; }
};

// The two places where a value class can keep its datum. Either is the class's first member.
//
// Fast code reads and writes a variable's number, BSTR, VARIANT, SAFEARRAY pointer or object pointer in place, at
// kDatumOffset from the value object: right behind its function table. Each class that a variable's value can be says
// where its datum lies with OV_DATUM_OFFSET, and its header checks that against kDatumOffset, so that a member or a
// base placed before the datum stops the build. A record's fields and a fixed string's characters follow the object.
inline constexpr std::int32_t kDatumOffset = sizeof(void*);

// The offset of a member of a value class, as a constant. The classes are not standard-layout, since they have a
// function table, but they have no virtual base, which is all that the compiler needs to know the offset.
#define OV_DATUM_OFFSET(Class, member)                                                                                 \
    _Pragma("clang diagnostic push")                                                                                   \
        _Pragma("clang diagnostic ignored \"-Winvalid-offsetof\"") static_cast<std::int32_t>(offsetof(Class, member))  \
            _Pragma("clang diagnostic pop")

template <class T> struct OwnedSlot {
    static constexpr Holding kHolding = Holding::Owned;
    using Source = T;
    T& get() { return datum; }
    const T& get() const { return datum; }
    T datum;
};

template <class T> struct ReferencedSlot {
    static constexpr Holding kHolding = Holding::Reference;
    using Source = T*;
    T& get() const { return *address; }
    T* address;
};

// The value object that a constructor built at `where`, which is not null.
inline OV_Value* ValueAt(std::byte* where) { return std::launder(reinterpret_cast<OV_Value*>(where)); }

inline void ValueStack::pop() {
    if (end_ <= floor_) [[unlikely]]
        return underflow();
    (*--end_)->release();
}

inline void ValueStack::popn(std::uint32_t n) {
    if (end_ - floor_ < static_cast<std::ptrdiff_t>(n)) [[unlikely]]
        return underflow();
    while (n--) (*--end_)->release();
}

inline void ValueStack::popto(std::uint32_t remaining) {
    if (count() > remaining) popn(count() - remaining);
}
