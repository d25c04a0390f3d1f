#include "engine/values/value.h"
#include "engine/core/exec_context.h"

#include "engine/core/dump_writer.h"
#include "engine/links/net_link.h"
#include "engine/values/factories.h"
#include "engine/values/kinds/ansi_value.h"
#include "engine/values/operation.h"
#include "engine/values/runtime/array_stack.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/assign.h"
#include "engine/values/runtime/bstrs.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/dyadic.h"
#include "engine/values/runtime/monadic.h"
#include "engine/values/runtime/record_ref.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/runtime/value_text.h"

namespace {

constexpr std::size_t kDumpedTextLength = 60;

template <class Result = void> Result Mismatch() {
    OV_RaiseError(Error::TypeMismatch);
    return Result();
}

void SetObject(OV_Value& target, OV_Value& source) {
    if (target.isboxed()) return target.setboxed(source.getboxed());
    if (source.isboxed()) return target.setobjvariant(source.getvariant());
    if (target.isdispatch()) {
        IDispatch* object = source.getdisp();
        if (object || !OV_ErrorIsPending()) target.setdisp(object);
    } else {
        IUnknown* object = source.getunk();
        if (object || !OV_ErrorIsPending()) target.setunk(object);
    }
}

} // namespace

// Type and place

OV_Value* OV_Value::makeref(OV_CodeImp& unit) {
    void* data = getdataptr();
    return data ? MakeRefValue(unit, data, gettypeid(), getrecordinfo()) : OV_PushDefault(unit);
}

VARTYPE OV_Value::vartype() { return OV_VariantBaseType(getvariant()); }

std::wstring OV_Value::gettypename() {
    if (const VARIANT* held = getvariantptr()) return OV_VariantTypeName(*held);
    const TypeId type = gettypeid();
    if (type.isvariantlike()) return OV_VariantTypeName(ValueToVariant(*this));
    OV_WStrBuf name;
    name.append(type.name());
    type.unparserank(name);
    return name;
}

IRecordInfo* OV_Value::getrecordinfo() {
    const TypeId type = gettypeid();
    return type.isrecord() ? type.recordinfo() : nullptr;
}

void* OV_Value::getdataptr() { return Mismatch<void*>(); }

std::unique_ptr<OV_Ansivalue> OV_Value::makeansi(TypeId) { return nullptr; }

// Reading and writing

Variant OV_Value::getvariant() {
    Variant copy = ValueToVariant(*this);
    OV_VariantUnref(copy);
    return copy;
}

#define OV_DEFINE_ACCESSORS(Name, suffix, CallType, vartype, id)                                                       \
    CallType OV_Value::get##suffix() { return static_cast<CallType>(OV_VariantTo<vartype>(getvariant())); }            \
    void OV_Value::set##suffix(CallType value) { setvariant(NumberVariant<vartype>(ToStored<Name##Num>(value))); }
OV_NUMBER_TYPES(OV_DEFINE_ACCESSORS)
#undef OV_DEFINE_ACCESSORS

SCODE OV_Value::geterror() { return OV_VariantToErrorCode(getvariant()); }
Bstr OV_Value::getstr(StrMode mode) { return VariantToString(getvariant(), mode); }
wchar_t OV_Value::getchar() { return *VariantToString(getvariant()).c_str(); }
IDispatch* OV_Value::getdisp() { return Mismatch<IDispatch*>(); }
IUnknown* OV_Value::getunk() { return Mismatch<IUnknown*>(); }
ComPtr<IDispatch> OV_Value::getdispqi() { return QueryAs<IDispatch>(getunk()); }
ComPtr<_Box> OV_Value::getboxed() { return OV_VariantGetBoxed(getvariant()); }
ArrayDesc OV_Value::getarray() { return Mismatch<ArrayDesc>(); }
RecordRef OV_Value::getrecord() { return Mismatch<RecordRef>(); }

void OV_Value::setempty() { setvariant(Variant()); }
void OV_Value::setnull() { setvariant(Variant::null()); }
void OV_Value::seterror(SCODE code) { setvariant(Variant::error(code)); }
void OV_Value::setstrtake(Bstr text) { setvariant(Variant(std::move(text))); }
void OV_Value::setchar(wchar_t character) { setstrtake(OV_NewBstr({&character, 1})); }
void OV_Value::setdisp(IDispatch*) { Mismatch(); }
void OV_Value::setunk(IUnknown*) { Mismatch(); }
void OV_Value::setobjvariant(const VARIANT&) { Mismatch(); }
void OV_Value::setboxed(ComPtr<_Box> box) { setvariant(OV_BoxGetValue(box.get())); }

void OV_Value::setmid(std::wstring_view replacement, std::size_t start) {
    Bstr text = getstr(StrMode::Plain);
    if (text.empty()) return;
    OV_ReplaceMid(text.get(), replacement, start, replacement.size());
    setstrtake(std::move(text));
}

void OV_Value::setarray(const ArrayDesc& array) {
    const Variant copy = OV_ArrayToVariant(array);
    if (copy.vt != VT_EMPTY) setvariant(copy);
}

void OV_Value::setrecord(const RecordRef& record) {
    const Variant copy = OV_RecordToVariant(record);
    if (copy.vt != VT_EMPTY) setvariant(copy);
}

// Assignment

void OV_Value::assignfrom(OV_Value&) { Mismatch(); }
void OV_Value::assignvariant(const VARIANT&) { Mismatch(); }

void OV_Value::assignwith(OV_CodeImp& unit, OV_Value& source, Access access) {
    if (IsLet(access)) return assignfrom(source);
    if (IsCompound(access)) return opassign(unit, CompoundOperator(access), source);
    switch (access) {
    case Access::Set: return SetObject(*this, source);
    case Access::LSet:
    case Access::RSet: return Mismatch();
    case Access::Get:
    case Access::Put:
        if (OV_Stream* stream = OV_ValueToStream(unit, source)) {
            if (void* data = getdataptr()) gettypeid().storagetovariant(*stream, access == Access::Put, data);
        }
        return;
    default: return;
    }
}

void OV_Value::opassign(OV_CodeImp& unit, BinaryOp op, OV_Value& other) {
    Variant result = getvariant();
    OV_VariantOpAssign(unit, result, op, other);
    if (!OV_Context(unit).failed()) assignvariant(result);
}

void OV_Value::assignop(OV_CodeImp& unit, BinaryOp op, OV_Value& left, OV_Value& right) {
    Variant result;
    OV_VariantAssignOp(unit, result, op, left, right);
    if (!OV_Context(unit).failed()) assignvariant(result);
}

void OV_Value::increment(OV_CodeImp& unit) {
    Variant result = getvariant();
    OV_VariantIncrement(unit, result);
    if (!OV_Context(unit).failed()) assignvariant(result);
}

// Operators

void OV_Value::dyadic(OV_CodeImp& unit, BinaryOp op, OV_Value* target, bool currentModule) {
    // A Variant temporary can hold the result itself, except that a typed right operand asks for the dialect's form.
    VARIANT* held = !target && holding() == Holding::Owned ? getvariantptr() : nullptr;
    const bool inPlace =
        held && (!OV_Context(unit).isnet() || OV_Context(unit).valuestack().top()->gettypeid().isvariantlike());
    Variant right = OV_PopVariant(unit);
    if (inPlace) return OV_VariantDyadic(unit, *held, op, right, currentModule);

    Variant result = ValueToVariant(*this);
    OV_VariantDyadic(unit, result, op, right, currentModule);
    OV_DeliverResult(unit, target, std::move(result));
}

void OV_Value::monadic(OV_CodeImp& unit, UnaryOp op, OV_Value* target) {
    Variant result = ValueToVariant(*this);
    OV_VariantMonadic(unit, result, op);
    OV_DeliverResult(unit, target, std::move(result));
}

bool OV_Value::compare(OV_CodeImp& unit, BinaryOp op, OV_Value& other, bool nullIsFalse) {
    return OV_VariantCompare(unit, ValueToVariant(*this), op, other, nullIsFalse);
}

// Arrays

void OV_Value::index(OV_CodeImp& unit, int indexCount, Access access) {
    OV_VariantIndex(unit, ValueToVariant(*this), indexCount, access);
}

void OV_Value::putelement(OV_CodeImp& unit, const ElementStore& store) {
    store.source.clone(unit);
    OV_Value* container = makeref(unit);
    for (const std::int32_t position : store.indexes) OV_PushInt32(unit, position);
    container->index(unit, static_cast<int>(store.indexes.size()), store.access);
}

void OV_Value::redim(OV_CodeImp& unit, int dimensions, bool preserve, TypeId element) {
    Variant view = ValueToVariant(*this);
    OV_VariantRedim(unit, view, dimensions, preserve, element);
}

void OV_Value::erase() {
    Variant view = ValueToVariant(*this);
    OV_VariantErase(view);
}

std::int32_t OV_Value::lbound(int dimension) {
    const Variant view = ValueToVariant(*this);
    const ArrayDesc array = OV_VariantGetArray(view);
    return array ? OV_ArrayLBound(array, dimension) : 0;
}

std::int32_t OV_Value::ubound(int dimension) {
    const Variant copy = getvariant();
    const ArrayDesc array = OV_VariantGetArray(copy);
    return array ? OV_ArrayUBound(array, dimension) : 0;
}

// Tests and text

bool OV_Value::isarray() { return OV_VariantIsArray(ValueToVariant(*this)); }
bool OV_Value::isdate() { return OV_VariantIsDate(ValueToVariant(*this)); }
bool OV_Value::isempty() { return OV_VariantIsEmpty(ValueToVariant(*this)); }
bool OV_Value::iserror(OV_CodeImp& unit) { return OV_VariantIsError(unit, ValueToVariant(*this)); }
bool OV_Value::ismissing() { return OV_VariantIsMissing(ValueToVariant(*this)); }
bool OV_Value::isnegative() { return OV_IsVariantNegative(ValueToVariant(*this)); }
bool OV_Value::isnull(OV_CodeImp& unit) { return OV_VariantIsNull(unit, ValueToVariant(*this)); }
bool OV_Value::isnumeric() { return OV_VariantIsNumeric(ValueToVariant(*this)); }
bool OV_Value::isrecord() { return OV_VariantIsRecord(ValueToVariant(*this)); }

void OV_Value::displaytext(OV_WStrBuf& out) { DisplayValueText(ValueToVariant(*this), out); }
void OV_Value::text(OV_WStrBuf& out, PrintMode mode) { PrintValueText(ValueToVariant(*this), out, mode); }

void OV_Value::dump(OV_DumpWriter& writer) {
    OV_WStrBuf shown;
    displaytext(shown);
    shown.truncate(kDumpedTextLength);
    writer.field(L"value").append(shown.view());
    gettypeid().dump(writer);
}
