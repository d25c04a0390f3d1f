/*
 * Carries out whole-array and element operations on a descriptor that each concrete class builds
 * on demand from its slot, type and record information. On assignment, boxes, objects and Variants
 * are unwrapped until a string or an array is left, which setstrtake or setarray stores once
 * requiredynamic has agreed that the array may be replaced. Indexing and ReDim find their operands
 * on the value stack and must leave it equally deep whether they succeed or fail. A fixed-size
 * field finds its elements by address and makes a SAFEARRAY over them only when an operation asks
 * for a descriptor.
 */
#include "engine/links/net_link.h"
#include "engine/core/exec_context.h"
#include "engine/values/stack_helpers.h"
#include "engine/values/kinds/array_value.h"

#include "engine/values/factories.h"
#include "engine/values/kinds/ansi_value.h"
#include "engine/values/operation.h"
#include "engine/values/runtime/array_stack.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/file_forms.h"
#include "engine/values/runtime/value_text.h"
#include "engine/values/runtime/variants.h"

namespace {

using Bounds = std::array<ArrayBound, TypeId::kMaxRank>;

// Only the first `type.dimensions()` entries are filled, so users must cut the result to that
// length before they pass it on.
Bounds PairBounds(TypeId type, const std::int32_t* lbounds, const std::int32_t* ubounds) {
    Bounds bounds;
    for (int dimension = 0; dimension < type.dimensions(); ++dimension)
        bounds[dimension] = {lbounds[dimension], ubounds[dimension]};
    return bounds;
}

// Records of a type that the unit does not know are described by their array.
ArrayDesc Describe(SAFEARRAY** slot, TypeId type, IRecordInfo* recordInfo) {
    ComPtr<IRecordInfo> own;
    // Record information found in the array itself wins over `recordInfo`, which serves while the
    // slot is empty.
    if (type.element() == TypeId::AnyRecord && *slot) SafeArrayGetRecordInfo(*slot, own.put());
    return {slot, type, own ? own.get() : recordInfo};
}

} // namespace

// Life and place

void AnyArrayValue::clear() { OV_ArrayDestroy(descriptor()); }

OV_Value* AnyArrayValue::clone(OV_CodeImp& unit) {
    // The copy needs a dynamic type even when this array is fixed, because setarray refuses any
    // other target.
    OV_Value* copy = OV_PushNewOfType(unit, gettypeid().withrank(TypeId::kAnyRank));
    copy->setarray(descriptor());
    return copy;
}

OV_Value* AnyArrayValue::makeref(OV_CodeImp& unit) {
    const ArrayDesc array = descriptor();
    // The slot loses its static type here. OV_RefArrayValue::descriptor casts it back by asking
    // the type whether it is managed, so the two choices must agree.
    void* slot = array.ismanaged() ? static_cast<void*>(array.managedslot()) : array.slot();
    IRecordInfo* recordInfo = array.element() == TypeId::AnyRecord ? array.recordinfo() : nullptr;
    return OV_PushValue<OV_RefArrayValue>(unit, slot, gettypeid(), recordInfo);
}

void* AnyArrayValue::getdataptr() {
    SAFEARRAY** slot = descriptor().slot();
    // Raising does not leave the method, so the caller gets null together with the pending error.
    if (!slot) OV_RaiseError(Error::NotImplemented);
    return slot;
}

std::unique_ptr<OV_Ansivalue> AnyArrayValue::makeansi(TypeId parameter) {
    // Null tells the caller that the data can be passed as it is. A parameter that is not an array
    // gets the text of the array instead, and `false` keeps that text from being written back over
    // the elements.
    if (!gettypeid().element().needscleanup()) return nullptr;
    if (parameter.isarray()) return std::make_unique<OV_ArrayAnsivalue>(*this);
    return std::make_unique<OV_StrAnsivalue>(*this, false);
}

// Reading and writing the whole array

Bstr AnyArrayValue::getstr(StrMode) { return OV_ArrayToText(descriptor()); }

ArrayDesc AnyArrayValue::getarray() {
    ArrayDesc array = descriptor();
    // Record information travels only with a SAFEARRAY.
    if (array.element().isrecord() && !array.array() && array.recordinfo()) RedimArray(array, {});
    return array;
}

// Raises the error itself, so a caller has only to stop when it gets false.
bool AnyArrayValue::requiredynamic() {
    if (gettypeid().isdynamicarray()) return true;
    OV_RaiseError(Error::ExpectingDynamicArray);
    return false;
}

void AnyArrayValue::setstrtake(Bstr text) {
    if (requiredynamic()) OV_ArrayFromText(descriptor(), text.get());
}

void AnyArrayValue::setarray(const ArrayDesc& array) {
    if (!requiredynamic()) return;
    ArrayDesc target = descriptor();
    OV_ArrayAssign(target, array);
}

// No VARIANT can hold an array of Char, so that goes to the helper and back as a String.
ComPtr<_Box> AnyArrayValue::getboxed() {
    if (descriptor().element() != TypeId::Char) return TypedValue::getboxed();
    const ComPtr<_Box> text = OV_VariantGetBoxed(Variant(getstr(StrMode::Plain)));
    return OV_BoxCast(text.get(), CastKind::CType, TypeId::Char.withrank(-1));
}

void AnyArrayValue::setboxed(ComPtr<_Box> box) {
    if (OV_BoxIsNothing(box.get())) {
        // Nothing empties a dynamic array, while a fixed one reports an error and keeps its
        // elements.
        if (requiredynamic()) erase();
        return;
    }
    // The reverse of getboxed: characters arrive as a String and reach setstrtake by way of
    // assignvariant. If this cast fails, the box must not be read, hence the test for a pending
    // error below.
    if (descriptor().element() == TypeId::Char) box = OV_BoxCast(box.get(), CastKind::CType, TypeId::String);
    if (!OV_ErrorIsPending()) assignvariant(OV_BoxGetValue(box.get()));
}

void AnyArrayValue::assignto(OV_Value& target) { target.setarray(descriptor()); }

void AnyArrayValue::assignfrom(OV_Value& source) {
    if (source.isboxed()) return setboxed(source.getboxed());
    if (source.isdispatch()) return assignvariant(source.getvariant());
    if (source.storedvartype() == VT_BSTR) return setstrtake(source.getstr(StrMode::Plain));
    if (const ArrayDesc array = source.getarray()) setarray(array);
}

void AnyArrayValue::assignvariant(const VARIANT& value) {
    if (OV_VariantIsDisp(value)) {
        Variant member = OV_VariantCopyInd(value);
        OV_VariantDefaultValue(member);
        // Only a default value that is no longer an object goes on, so the recursion is one level
        // deep at most.
        if (!OV_VariantIsDisp(member) && !OV_ErrorIsPending()) assignvariant(member);
    } else if (OV_VariantIsString(value)) {
        setstrtake(VariantToString(value));
    } else if (const ArrayDesc array = OV_VariantGetArray(value)) {
        setarray(array);
    }
}

void AnyArrayValue::assignwith(OV_CodeImp& unit, OV_Value& source, Access access) {
    if (access == Access::Get || access == Access::Put) {
        if (OV_Stream* stream = OV_ValueToStream(unit, source))
            OV_ArrayGetPut(*stream, access == Access::Put, descriptor());
    } else if (IsLet(access) && source.istemparray() && !source.isstoragearray()) {
        // A temporary gives up its SAFEARRAY instead of having it copied. A fixed-size field can
        // also call itself a temporary, but its elements lie in the record and cannot be handed
        // over, so the condition above sends it to the general path.
        ArrayDesc target = descriptor();
        if (requiredynamic()) OV_ArrayMove(target, source.getarray());
    } else {
        OV_Value::assignwith(unit, source, access);
    }
}

// An array takes part in a binary operator as the string of its bytes.
void AnyArrayValue::dyadic(OV_CodeImp& unit, BinaryOp op, OV_Value* target, bool currentModule) {
    // The right operand is on top and comes off first. Without a target the left one is popped as
    // well and its text takes its place. With a target the left text is an extra entry, which is
    // why it is popped at the end.
    Bstr right = OV_PopStr(unit);
    OV_Value* left = OV_PushStr(unit, target ? getstr(StrMode::Lenient) : OV_PopStr(unit, StrMode::Lenient));
    OV_PushStr(unit, std::move(right));
    left->dyadic(unit, op, target, currentModule);
    if (target) OV_Context(unit).valuestack().pop();
}

// Elements and bounds

void AnyArrayValue::index(OV_CodeImp& unit, int indexCount, Access access) {
    OV_ArrayIndex(unit, descriptor(), indexCount, access);
}

void AnyArrayValue::putelement(OV_CodeImp& unit, const ElementStore& store) {
    OV_ArrayPutElement(unit, descriptor(), store.indexes, store.source, store.access);
}

void AnyArrayValue::redim(OV_CodeImp& unit, int dimensions, bool preserve, TypeId element) {
    ArrayDesc array = descriptor();
    // A new element type is accepted only if it is compatible with the declared one, and even then
    // Empty is passed on, so the declared type stays in force.
    if (requiredynamic()) {
        // The owner goes on reading the elements as the type that it declared.
        if (!element || element.element().resolvealias(OV_Context(unit).language()).compatible(array.element()))
            return OV_ArrayRedim(unit, array, dimensions, preserve, TypeId::Empty);
        OV_RaiseError(Error::TypeMismatch);
    }
    // Both failures end here and must drop what a successful ReDim takes off the stack: two bounds
    // for each dimension and the array. For two dimensions that is 2 * 2 + 1 = 5 values.
    OV_Context(unit).valuestack().popn(2 * dimensions + 1);
}

void AnyArrayValue::erase() { OV_ArrayErase(descriptor()); }
int AnyArrayValue::dims() { return descriptor().dimensions(); }
std::int32_t AnyArrayValue::lbound(int dimension) { return OV_ArrayLBound(descriptor(), dimension); }
std::int32_t AnyArrayValue::ubound(int dimension) { return OV_ArrayUBound(descriptor(), dimension); }

void AnyArrayValue::displaytext(OV_WStrBuf& out) { OV_ArrayBoundsText(descriptor(), out); }
void AnyArrayValue::text(OV_WStrBuf&, PrintMode) { OV_RaiseError(Error::TypeMismatch); }

// Variables, temporaries and references

ArrayDesc OV_ArrayValue::descriptor() { return Describe(&array_, type_, nullptr); }

void OV_ArrayValue::dimension(const std::int32_t* lbounds, const std::int32_t* ubounds) {
    const Bounds bounds = PairBounds(type_, lbounds, ubounds);
    RedimArray(descriptor(), {.bounds = std::span(bounds).first(type_.dimensions()), .dynamic = false});
}

// A fixed type of rank 2 becomes the dynamic rank -2, so that the temporary can be assigned to.
// AnyRecord gets no empty array, because no record information is at hand to make one.
OV_TempArrayValue::OV_TempArrayValue(TypeId type)
    : OV_ArrayValue(type.isfixedarray() ? type.withrank(-type.rank()) : type) {
    if (type.dimensions() == 1 && type.element() != TypeId::AnyRecord) RedimArray(OV_ArrayValue::descriptor(), {});
}

bool OV_TempArrayValue::takevariant(Variant& content) {
    if (!array_ || !type_.element().isvariantable()) return false;
    content.clear();
    content.vt = type_.vartype();
    // Ownership passes to the Variant. The member must become null, or the destructor would
    // destroy the array a second time.
    content.parray = std::exchange(array_, nullptr);
    return true;
}

ArrayDesc OV_RefArrayValue::descriptor() {
    if (type_.ismanaged()) return {static_cast<_Box**>(address_), type_};
    return Describe(static_cast<SAFEARRAY**>(address_), type_, recordInfo_.get());
}

// Fixed-size fields

OV_StorageArrayValue::OV_StorageArrayValue(OV_Storage storage, void* elements, TypeId type, const std::int32_t* lbounds,
                                           const std::int32_t* ubounds, IRecordInfo* recordInfo)
    : StorageValue(std::move(storage), type), elements_(elements), recordInfo_(recordInfo),
      bounds_(PairBounds(type, lbounds, ubounds)) {}

// Only a SAFEARRAY that descriptor() made has to go; a field that was reached by its elements
// alone never had one.
OV_StorageArrayValue::~OV_StorageArrayValue() {
    if (array_) OV_ArrayDestroy(ArrayDesc(&array_, type_, recordInfo_.get()));
}

ArrayDesc OV_StorageArrayValue::descriptor() {
    ArrayDesc array(&array_, type_, recordInfo_.get());
    // Made on first use over the record's own elements, and kept for later calls.
    if (!array_) RedimArray(array, {.bounds = bounds(), .dynamic = false, .storage = elements_});
    return array;
}

void* OV_StorageArrayValue::popelement(OV_CodeImp& unit) const {
    // The first index varies fastest, and the last one is on top.
    std::int64_t position = 0;
    bool inRange = true;
    // With bounds (0 To 2, 1 To 4) and indexes (1, 3), the last dimension gives 0 * 4 + 2 = 2 and
    // the first then gives 2 * 3 + 1 = 7, the eighth element.
    for (int dimension = type_.dimensions(); dimension-- > 0;) {
        const ArrayBound bound = bounds_[dimension];
        const std::int32_t index = OV_PopInt32(unit);
        // The loop goes on after a bad index, because the remaining indexes must still come off
        // the stack.
        inRange = inRange && index >= bound.lower && index <= bound.upper;
        if (inRange) position = position * bound.count() + (std::int64_t{index} - bound.lower);
    }
    // An index that could not be converted has already raised its error, which a range error must
    // not replace.
    if (OV_Context(unit).failed()) return nullptr;
    if (inRange) return static_cast<std::byte*>(elements_) + position * type_.element().size();
    OV_RaiseError(Error::IndexOutOfRange);
    return nullptr;
}

void OV_StorageArrayValue::index(OV_CodeImp& unit, int indexCount, Access access) {
    // A wrong number of indexes, or records whose size the type alone does not give, are left to
    // the general array code.
    if (indexCount != type_.dimensions() || type_.element() == TypeId::AnyRecord)
        return AnyArrayValue::index(unit, indexCount, access);

    ValueStack& stack = OV_Context(unit).valuestack();
    // Copied now, because the push below replaces this value on the stack and its members must not
    // be read afterwards.
    const TypeId elementType = type_.element();
    if (void* data = popelement(unit)) {
        OV_Value* element = OV_PushField(unit, data, {.type = elementType});
        if (IsStore(access)) element->assignwith(unit, *stack.top(1), access);
    } else {
        // The failing path also puts one value in the place of this one, so the code after it
        // finds the same stack.
        stack.pop();
        OV_PushNewOfType(unit, elementType);
    }
    // A store leaves no result: the element and the source beneath it both go.
    if (IsStore(access)) stack.popn(2);
}
