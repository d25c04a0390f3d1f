/*
 * Implements values that live in a managed box: tests, operators, conversions and indexing pass
 * the box to helper functions, and assignments end in setboxed. The base class works through
 * getboxedref, getboxed and setboxed, so a derived class changes where the box lives, or what a
 * store sets off, by overriding them. The by-reference classes take the caller's value when they
 * are built and hand theirs back when they are destroyed, so the caller's place must outlive them.
 * An array element is kept as its container and indexes, and is fetched or stored anew at each
 * access.
 */
#include "engine/values/kinds/boxed_value.h"
#include "engine/core/exec_context.h"

#include "engine/links/net_link.h"
#include "engine/values/factories.h"
#include "engine/values/operation.h"
#include "engine/values/runtime/array_stack.h"
#include "engine/values/runtime/setters.h"
#include "engine/values/runtime/value_text.h"

#include <algorithm>

namespace {

ArrayDesc ManagedArray(_Box** slot) { return {slot, TypeId::NetObject}; }

// Assignment shares boxes, so one that is about to be changed in place is copied first.
ComPtr<_Box> CopyOf(_Box* box) {
    ComPtr<_Box> copy;
    OV_BoxAssign(copy.address(), Variant(static_cast<IDispatch*>(box)));
    return copy;
}

} // namespace

// Reading and writing

void BoxValue::clear() { setboxed(nullptr); }

OV_Value* BoxValue::makeref(OV_CodeImp& unit) {
    return OV_PushValue<OV_BoxedrefValue>(unit, getboxedref(), gettypeid());
}

std::wstring BoxValue::gettypename() { return OV_VariantTypeName(getvariant()); }

// Falls back on the base class when there is no slot whose address could be given out.
void* BoxValue::getdataptr() {
    _Box** slot = getboxedref();
    return slot ? slot : OV_Value::getdataptr();
}

Variant BoxValue::getvariant() { return OV_BoxGetValue(getboxed().get()); }
ComPtr<IDispatch> BoxValue::getdispqi() { return OV_BoxComObject(getboxed().get()); }
// Reads the slot without a test, so a class whose getboxedref can give null must override both
// this and setboxed.
ComPtr<_Box> BoxValue::getboxed() { return *getboxedref(); }

// The pointer is borrowed: no reference is added, and it is good only while the slot keeps its
// box.
IUnknown* BoxValue::getunk() {
    if (_Box** slot = getboxedref()) return *slot;
    OV_RaiseError(Error::NotImplemented);
    return nullptr;
}

ArrayDesc BoxValue::getarray() {
    if (_Box** slot = getboxedref()) return {slot, gettypeid()};
    OV_RaiseError(Error::NotImplemented);
    return {};
}

void BoxValue::setdisp(IDispatch* object) { assignvariant(Variant(object)); }

void BoxValue::setboxed(ComPtr<_Box> box) {
    const TypeId type = gettypeid();
    // Null, a box that already has the type, and a target of type NetObject are stored as they
    // are; anything else is converted first.
    if (box && type != TypeId::NetObject && !OV_BoxIsAVT(box.get(), type))
        box = OV_BoxCast(box.get(), CastKind::CType, type);
    // The new box is in the slot before the old one is released at the end of the statement, so
    // code run by that release already sees the new value.
    ComPtr<_Box>::adopt(std::exchange(*getboxedref(), box.detach()));
}

// Assignment

void BoxValue::assignto(OV_Value& target) { target.setboxed(getboxed()); }
void BoxValue::assignfrom(OV_Value& source) { setboxed(source.getboxed()); }
void BoxValue::assignvariant(const VARIANT& value) { setboxed(OV_VariantGetBoxed(value)); }

void BoxValue::assignwith(OV_CodeImp& unit, OV_Value& source, Access access) {
    if (IsCompound(access)) return compoundassign(unit, access, source.getboxed().get());
    OV_Value::assignwith(unit, source, access);
}

void BoxValue::compoundassign(OV_CodeImp& unit, Access access, _Box* operand) {
    // The operator changes a private copy, so other holders of the box do not see it, and an error
    // leaves the old value in place. The result goes through setboxed, which converts it to the
    // declared type and lets an override react.
    ComPtr<_Box> box = CopyOf(getboxed().get());
    if (!OV_Context(unit).failed()) OV_BoxExecAssignOp(box.address(), gettypeid(), access, operand);
    if (!OV_Context(unit).failed()) setboxed(std::move(box));
}

void BoxValue::opassign(OV_CodeImp& unit, BinaryOp op, OV_Value& other) { assignop(unit, op, *this, other); }

void BoxValue::assignop(OV_CodeImp& unit, BinaryOp op, OV_Value& left, OV_Value& right) {
    // opassign passes this value as its own left operand, so the old box is held here until the
    // result has been stored.
    const ComPtr<_Box> first = left.getboxed();
    OV_DeliverBox(unit, this, OV_BoxExecDyadicOp(first.get(), op, right.getboxed().get()));
}

void BoxValue::increment(OV_CodeImp& unit) {
    // Runs as `+= 1` with a 16-bit one, and so inherits the copy and the error handling of
    // compoundassign.
    compoundassign(unit, Access::AddAssign, OV_VariantGetBoxed(Variant(std::int16_t{1})).get());
}

// Operators

void BoxValue::dyadic(OV_CodeImp& unit, BinaryOp op, OV_Value* target, bool) {
    // The right operand is on top of the stack. The result is computed in full before
    // OV_DeliverBox is entered, so this value is no longer needed once delivery begins.
    const ComPtr<_Box> right = OV_PopBoxed(unit);
    OV_DeliverBox(unit, target, OV_BoxExecDyadicOp(getboxed().get(), op, right.get()));
}

void BoxValue::monadic(OV_CodeImp& unit, UnaryOp op, OV_Value* target) {
    OV_DeliverBox(unit, target, OV_BoxExecMonadicOp(getboxed().get(), op));
}

bool BoxValue::compare(OV_CodeImp&, BinaryOp op, OV_Value& other, bool) {
    const ComPtr<_Box> right = other.getboxed();
    return OV_BoxExecBooleanOp(getboxed().get(), op, right.get());
}

// Arrays

void BoxValue::index(OV_CodeImp& unit, int indexCount, Access access) {
    // A local reference keeps the container alive even if this value leaves the stack during the
    // call.
    ComPtr<_Box> container = getboxed();
    OV_ArrayIndex(unit, ManagedArray(container.address()), indexCount, access);
}

void BoxValue::putelement(OV_CodeImp& unit, const ElementStore& store) {
    ComPtr<_Box> container = getboxed();
    OV_ArrayPutElement(unit, ManagedArray(container.address()), store.indexes, store.source, store.access);
}

void BoxValue::redim(OV_CodeImp& unit, int dimensions, bool preserve, TypeId element) {
    const TypeId declared = gettypeid();
    // Unlike index, this passes the value's own slot, since the new array has to end up there. A
    // declared array type is kept; any other value is treated as a plain object.
    ArrayDesc array(getboxedref(), declared.isarray() ? declared : TypeId::NetObject);
    OV_ArrayRedim(unit, array, dimensions, preserve, element);
}

std::int32_t BoxValue::lbound(int dimension) { return OV_BoxGetLBound(getboxed().get(), dimension); }
std::int32_t BoxValue::ubound(int dimension) { return OV_BoxGetUBound(getboxed().get(), dimension); }

// Tests and text

bool BoxValue::isarray() { return OV_BoxIsArray(getboxed().get()); }
bool BoxValue::isdate() { return OV_VariantIsDate(getvariant()); }
bool BoxValue::iserror(OV_CodeImp&) { return OV_BoxIsError(getboxed().get()); }
bool BoxValue::ismissing() { return OV_BoxIsMissing(getboxed().get()); }
bool BoxValue::isnegative() { return OV_IsVariantNegative(getvariant()); }
bool BoxValue::isnumeric() { return OV_VariantIsNumeric(getvariant()); }

bool BoxValue::isdispatch() { return OV_BoxIsComObject(getboxed().get()); }
bool BoxValue::isnothing() { return OV_BoxIsNothing(getboxed().get()); }
bool BoxValue::isreference() { return OV_BoxIsReference(getboxed().get()); }

// The helper knows nothing of the classes and Structures that scripts and type libraries declare.
bool BoxValue::istypeof(TypeId type) {
    if (type.iscomclass() || type.isrecord()) return OV_VariantIsOfType(getvariant(), type);
    return OV_BoxIsAVT(getboxed().get(), type);
}

void BoxValue::text(OV_WStrBuf& out, PrintMode mode) {
    RenderStringLiteral(out, OV_BoxToString(getboxed().get()).view(), mode);
}

// Values that own their box

OV_BoxedValue::OV_BoxedValue(ComPtr<_Box> box, TypeId type) : box_(box.detach()), type_(type) {}
// `box_` is a plain pointer that owns one reference; the temporary adopts it and releases it at
// once.
OV_BoxedValue::~OV_BoxedValue() { ComPtr<_Box>::adopt(box_); }

OV_Value* OV_BoxedValue::clone(OV_CodeImp& unit) { return OV_PushBoxedOfType(unit, box_, type_); }

void OV_WitheventsVarBoxedValue::reset() {
    // clear() reaches the setboxed of this class, so the old object is disconnected before the
    // events are closed.
    clear();
    events_.close();
}

void OV_WitheventsVarBoxedValue::setboxed(ComPtr<_Box> box) {
    // Disconnecting comes first, because storing the new box may release the old one. The
    // connection is then made to what the slot really holds, which is not the argument if setboxed
    // had to convert it.
    if (*getboxedref()) events_.disconnect();
    BoxValue::setboxed(std::move(box));
    if (_Box* held = *getboxedref()) events_.connect(held, held);
}

void OV_WitheventsVarBoxedValue::dump(OV_DumpWriter& writer) {
    OV_Value::dump(writer);
    events_.dump(writer);
}

OV_ByrefBoxedValue::OV_ByrefBoxedValue(VARIANT& caller) : caller_(OV_ReferenceTo(caller)) {
    OV_BoxAssign(getboxedref(), caller);
}

// Until this point, changes are seen only in the local box and not in the caller's variable.
OV_ByrefBoxedValue::~OV_ByrefBoxedValue() { OV_VariantSetBoxed(caller_, *getboxedref()); }

OV_Byref1BoxedValue::OV_Byref1BoxedValue(OV_Value& caller)
    : VariableValue(caller.getboxed(), TypeId::NetObject), caller_(caller) {}

// The local value is a NetObject and takes any type in between; the caller's own setboxed decides
// how the final box is stored.
OV_Byref1BoxedValue::~OV_Byref1BoxedValue() { caller_.setboxed(*getboxedref()); }

OV_Byref2BoxedValue::OV_Byref2BoxedValue(IDispatch** callerSlot, TypeId type, TypeId callerType)
    : VariableValue(OV_VariantGetBoxed(Variant(*callerSlot)), type), callerSlot_(callerSlot), callerType_(callerType) {}

OV_Byref2BoxedValue::~OV_Byref2BoxedValue() {
    // Only a caller slot of type NetObject is written here; for any other type the destructor
    // leaves it alone.
    if (callerType_ == TypeId::NetObject) OV_BoxSetValue(reinterpret_cast<_Box**>(callerSlot_), getvariant());
}

// Elements

OV_BoxedindexedValue::OV_BoxedindexedValue(ComPtr<_Box> container, TypeId type, std::span<const std::int32_t> indexes)
    : container_(container.detach()), type_(type), indexCount_(static_cast<std::uint32_t>(indexes.size())) {
    // Copied, so the caller's span need not outlive the constructor. There may be no more indexes
    // than `indexes_` has room for.
    std::ranges::copy(indexes, indexes_.begin());
}

OV_BoxedindexedValue::~OV_BoxedindexedValue() { ComPtr<_Box>::adopt(container_); }

OV_Value* OV_BoxedindexedValue::makeref(OV_CodeImp& unit) {
    // A reference to an element is a second value with the same container and indexes, so both
    // reach the same element.
    return OV_PushBoxedIndexed(unit, container_, type_, indexes());
}

ComPtr<_Box> OV_BoxedindexedValue::getboxed() { return OV_VariantGetBoxed(OV_BoxGetIndexed(container_, indexes())); }

void OV_BoxedindexedValue::setboxed(ComPtr<_Box> box) {
    OV_BoxSetIndexed(container_, indexes(), OV_BoxGetValue(box.get()));
}

void OV_BoxedindexedValue::index(OV_CodeImp& unit, int indexCount, Access access) {
    // Reading goes through the overridden getboxed, which fetches the element, and then indexes
    // into that.
    if (!IsStore(access)) return BoxValue::index(unit, indexCount, access);
    OV_RaiseError(Error::NotImplemented);
    // The indexes, this value and the source.
    OV_Context(unit).valuestack().popn(indexCount + 2);
}

void OV_BoxedindexedValue::redim(OV_CodeImp& unit, int dimensions, bool preserve, TypeId element) {
    // ReDim pops this value, so a twin stores the new array.
    OV_BoxedindexedValue twin(container_, type_, indexes());
    ComPtr<_Box> box = getboxed();
    // ReDim works on the local box, so the element itself is unchanged until the twin stores the
    // result.
    ArrayDesc array = ManagedArray(box.address());
    OV_ArrayRedim(unit, array, dimensions, preserve, element);
    // After an error nothing is stored, and the element keeps its old array.
    if (!OV_Context(unit).failed()) twin.setboxed(std::move(box));
}
