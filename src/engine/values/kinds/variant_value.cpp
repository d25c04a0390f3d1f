#include "engine/values/kinds/variant_value.h"
#include "engine/core/exec_context.h"

#include "engine/core/thread_info.h"
#include "engine/links/net_link.h"
#include "engine/values/kinds/ansi_value.h"
#include "engine/values/operation.h"
#include "engine/values/runtime/array_stack.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/assign.h"
#include "engine/values/runtime/bstrs.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/monadic.h"
#include "engine/values/runtime/record_ref.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/runtime/value_text.h"

// Life, type and place

void OV_VariantValue::clear() { OV_VariantClear(value_); }
OV_Value* OV_VariantValue::clone(OV_CodeImp& unit) { return OV_PushVariant(unit, OV_VariantCopy(value_)); }
OV_Value* OV_VariantValue::makeref(OV_CodeImp& unit) { return OV_PushVariantRef(unit, value_); }

VARTYPE OV_VariantValue::storedvartype() const { return OV_VariantBaseType(value_); }
VARTYPE OV_VariantValue::vartype() { return OV_VariantVarType(*OV_CurrentCodeImp(), value_); }
IRecordInfo* OV_VariantValue::getrecordinfo() { return isrecord() ? OV_VariantRecordInfo(value_) : nullptr; }

void* OV_VariantValue::getdataptr() { return OV_VariantDataPtr(value_); }
const BSTR* OV_VariantValue::peekstr() const { return OV_VariantStringSlot(value_); }

std::unique_ptr<OV_Ansivalue> OV_VariantValue::makeansi(TypeId parameter) {
    if (!parameter.isarray()) return std::make_unique<OV_StrAnsivalue>(*this, OV_VariantIsString(value_));
    if (storedvartype() == parameter.vartype()) return std::make_unique<OV_ArrayAnsivalue>(*this);
    OV_RaiseError(Error::TypeMismatch);
    return nullptr;
}

// Reading and writing

#define OV_DEFINE_ACCESSORS(Name, suffix, CallType, vartype, id)                                                       \
    CallType OV_VariantValue::get##suffix() { return static_cast<CallType>(OV_VariantTo<vartype>(value_)); }           \
    void OV_VariantValue::set##suffix(CallType value) {                                                                \
        OV_VariantSetNumber<vartype>(value_, ToStored<Name##Num>(value));                                              \
    }
OV_NUMBER_TYPES(OV_DEFINE_ACCESSORS)
#undef OV_DEFINE_ACCESSORS

Variant OV_VariantValue::getvariant() { return OV_VariantCopyInd(value_); }
SCODE OV_VariantValue::geterror() { return OV_VariantToErrorCode(value_); }
Bstr OV_VariantValue::getstr(StrMode mode) { return VariantToString(value_, mode); }
IDispatch* OV_VariantValue::getdisp() { return OV_VariantGetDisp(value_); }
IUnknown* OV_VariantValue::getunk() { return OV_VariantGetUnk(value_); }
ComPtr<IDispatch> OV_VariantValue::getdispqi() { return OV_VariantGetDispQI(value_); }
ComPtr<_Box> OV_VariantValue::getboxed() { return OV_VariantGetBoxed(value_); }
ArrayDesc OV_VariantValue::getarray() { return OV_VariantGetArray(value_); }
RecordRef OV_VariantValue::getrecord() { return OV_VariantGetRecord(value_); }

Bstr OV_VariantValue::takestr(StrMode mode) {
    return value_.vt == VT_BSTR && istemp() ? Bstr::adopt(value_.detach().bstrVal) : getstr(mode);
}

bool OV_VariantValue::takevariant(Variant& content) {
    if (OV_VariantIsByref(value_) || !istemp()) return false;
    content = std::move(value_);
    return true;
}

void OV_VariantValue::setstrtake(Bstr text) { OV_VariantSetStr(value_, std::move(text)); }
void OV_VariantValue::setdisp(IDispatch* object) { OV_VariantSetDisp(value_, object); }
void OV_VariantValue::setunk(IUnknown* object) { OV_VariantSetUnk(value_, object); }
void OV_VariantValue::setobjvariant(const VARIANT& object) { OV_VariantStoreByref(object, value_); }
void OV_VariantValue::setboxed(ComPtr<_Box> box) { OV_VariantSetBoxed(value_, box.get()); }
void OV_VariantValue::setarray(const ArrayDesc& array) { OV_VariantSetArray(value_, array); }
void OV_VariantValue::setrecord(const RecordRef& record) { OV_VariantSetRecord(value_, record); }

void OV_VariantValue::setmid(std::wstring_view replacement, std::size_t start) {
    const BSTR* held = peekstr();
    if (!held) return OV_Value::setmid(replacement, start);
    if (*held) OV_ReplaceMid(*held, replacement, start, replacement.size());
}

// Assignment

void OV_VariantValue::assignto(OV_Value& target) { OV_VariantAssignTo(value_, target); }
void OV_VariantValue::assignfrom(OV_Value& source) { OV_VariantAssignValue(value_, source); }
void OV_VariantValue::assignvariant(const VARIANT& value) { OV_VariantAssign(value_, value); }

void OV_VariantValue::assignwith(OV_CodeImp& unit, OV_Value& source, Access access) {
    if (IsCompound(access) && tryappend(unit, CompoundOperator(access), source)) return;
    if (isarray() && (IsLet(access) || access == Access::Set) && source.getstoragedesc()) {
        // In `v = v(1)` the source locks the very array that is to go, so it is copied and made to let go first.
        OV_VariantValue element(OV_VariantCopyInd(ValueToVariant(source)));
        OV_Storage::takefrom(source);
        if (!OV_Context(unit).failed()) OV_VariantAssignWith(unit, value_, element, access);
        return;
    }
    OV_VariantAssignWith(unit, value_, source, access);
}

bool OV_VariantValue::tryappend(OV_CodeImp& unit, BinaryOp op, OV_Value& other) {
    BSTR* text = op == BinaryOp::Cat || op == BinaryOp::Add ? OV_VariantStringSlot(value_) : nullptr;
    if (!text) return false;
    if (!other.peekstr() && !(op == BinaryOp::Cat && !other.isboxed() && IsNumberType(other.storedvartype())))
        return false;
    const ValueText tail(other, StrMode::Lenient);
    if (tail.bytelen() != 0 && !OV_Context(unit).failed()) OV_AppendBstr(*text, tail.bstr(), tail.bytelen());
    return true;
}

void OV_VariantValue::opassign(OV_CodeImp& unit, BinaryOp op, OV_Value& other) {
    if (!tryappend(unit, op, other)) OV_VariantOpAssign(unit, value_, op, other);
}

void OV_VariantValue::assignop(OV_CodeImp& unit, BinaryOp op, OV_Value& left, OV_Value& right) {
    const BSTR* text = peekstr();
    if (text && text == left.peekstr() && tryappend(unit, op, right)) return;
    OV_VariantAssignOp(unit, value_, op, left, right);
}

void OV_VariantValue::increment(OV_CodeImp& unit) { OV_VariantIncrement(unit, value_); }

bool OV_VariantValue::compare(OV_CodeImp& unit, BinaryOp op, OV_Value& other, bool nullIsFalse) {
    return OV_VariantCompare(unit, value_, op, other, nullIsFalse);
}

// Arrays

void OV_VariantValue::index(OV_CodeImp& unit, int indexCount, Access access) {
    OV_VariantIndex(unit, value_, indexCount, access);
}

void OV_VariantValue::putelement(OV_CodeImp& unit, const ElementStore& store) {
    if (!isarray()) return OV_Value::putelement(unit, store);
    OV_ArrayPutElement(unit, getarray(), store.indexes, store.source, store.access);
}

void OV_VariantValue::redim(OV_CodeImp& unit, int dimensions, bool preserve, TypeId element) {
    OV_VariantRedim(unit, value_, dimensions, preserve, element);
}

void OV_VariantValue::erase() { OV_VariantErase(value_); }
int OV_VariantValue::dims() { return isarray() ? getarray().dimensions() : 0; }

std::int32_t OV_VariantValue::lbound(int dimension) {
    const ArrayDesc array = getarray();
    return array ? OV_ArrayLBound(array, dimension) : 0;
}

std::int32_t OV_VariantValue::ubound(int dimension) {
    const ArrayDesc array = getarray();
    return array ? OV_ArrayUBound(array, dimension) : 0;
}

// Tests and text

bool OV_VariantValue::isarray() { return OV_VariantIsArray(value_); }
bool OV_VariantValue::isdate() { return OV_VariantIsDate(value_); }
bool OV_VariantValue::isempty() { return OV_VariantIsEmpty(value_); }
bool OV_VariantValue::iserror(OV_CodeImp& unit) { return OV_VariantIsError(unit, value_); }
bool OV_VariantValue::ismissing() { return OV_VariantIsMissing(value_); }
bool OV_VariantValue::isnegative() { return OV_IsVariantNegative(value_); }
bool OV_VariantValue::isnull(OV_CodeImp& unit) { return OV_VariantIsNull(unit, value_); }
bool OV_VariantValue::isnumeric() { return OV_VariantIsNumeric(value_); }
bool OV_VariantValue::isrecord() { return OV_VariantIsRecord(value_); }
bool OV_VariantValue::istypeof(TypeId type) { return OV_VariantIsOfType(value_, type); }
bool OV_VariantValue::isdispatch() { return OV_VariantIsDisp(value_); }
bool OV_VariantValue::isunknown() { return OV_VariantIsUnknown(value_); }
bool OV_VariantValue::isnothing() { return OV_VariantIsNothing(value_); }

void OV_VariantValue::displaytext(OV_WStrBuf& out) { DisplayValueText(value_, out); }
void OV_VariantValue::text(OV_WStrBuf& out, PrintMode mode) { PrintValueText(value_, out, mode); }

// The special forms

OV_ByrefVariantValue::OV_ByrefVariantValue(_Box** callerSlot)
    : VariableValue(OV_BoxGetValue(*callerSlot)), callerSlot_(callerSlot) {}

OV_ByrefVariantValue::~OV_ByrefVariantValue() {
    // Other variables may share the caller's box, so it is replaced and not changed.
    ComPtr<_Box> box;
    OV_BoxAssign(box.address(), variant());
    std::swap(*callerSlot_, *box.address());
}

Holding OV_StorageVariantValue::holding() const {
    const bool refers = OV_VariantIsByref(variant()) && !(type_.isrecord() && intemporaryarray());
    return refers ? Holding::Reference : Holding::Owned;
}
