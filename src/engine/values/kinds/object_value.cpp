/*
 * Keeps references to COM objects in owned or referenced slots. An IDispatch on its way in is
 * first queried for the declared interface and then swapped into the slot, while a bare IUnknown
 * is swapped in unchecked. Plain reads and writes go to the object's default member, except in the
 * .NET dialect, where they concern the object itself. WithEvents variables move their event sink
 * around the same store, and by-reference values write their object back on destruction.
 */
#include "engine/values/kinds/object_value.h"
#include "engine/core/exec_context.h"

#include "engine/core/thread_info.h"
#include "engine/links/com_link.h"
#include "engine/core/type.h"
#include "engine/values/kinds/ansi_value.h"
#include "engine/values/operation.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/runtime/variants.h"

namespace {

// The object through the interface of an object type; null when it has none.
ComPtr<IDispatch> AsType(IDispatch* object, TypeId type) {
    return !object || type == TypeId::Object ? object : QueryAs<IDispatch>(object, type.guid());
}

bool Implements(IUnknown* object, TypeId type) {
    return QueryAs<IUnknown>(object, type == TypeId::Object ? IID_IDispatch : type.guid()) != nullptr;
}

// Releasing the old object can run script code, which must find the slot already changed.
template <class Interface> void Replace(Interface*& slot, ComPtr<Interface> object) {
    // The slot takes over the new reference and the temporary the old one, which it releases at
    // the end of the statement, after the exchange.
    ComPtr<Interface>::adopt(std::exchange(slot, object.detach()));
}

} // namespace

// IDispatch

template <template <class> class Slot> OV_Value* DispValue<Slot>::makeref(OV_CodeImp& unit) {
    return OV_PushValue<OV_DisprefValue>(unit, getdataptr(), type_);
}

template <template <class> class Slot> void* DispValue<Slot>::getdataptr() {
    // Whoever gets the address can change the object without store seeing it, so the remembered
    // agility is dropped.
    agility_ = Agility::Unknown;
    return &slot_.get();
}

template <template <class> class Slot> std::unique_ptr<OV_Ansivalue> DispValue<Slot>::makeansi(TypeId parameter) {
    if (!parameter.isarray()) return std::make_unique<OV_StrAnsivalue>(*this, false);
    OV_RaiseError(Error::TypeMismatch);
    return nullptr;
}

template <template <class> class Slot> Variant DispValue<Slot>::getvariant() {
    OV_CodeImp& unit = *OV_CurrentCodeImp();
    if (OV_Context(unit).isnet()) return Variant(object());
    // The default member may assign to the variable that holds the object.
    const ComPtr<IDispatch> held = object();
    Variant member;
    type_.definedtype()->getdefault(unit, held.get(), isagile(), member);
    return member;
}

template <template <class> class Slot> void DispValue<Slot>::setvariant(const VARIANT& value) {
    OV_CodeImp& unit = *OV_CurrentCodeImp();
    if (OV_Context(unit).isnet()) return setobjvariant(value);
    // Not passed on, yet needed: letdefault gets the address of the slot, and this reference keeps
    // the object alive if the slot changes during the call.
    const ComPtr<IDispatch> held = object();
    type_.definedtype()->letdefault(unit, &slot_.get(), isagile(), value);
}

template <template <class> class Slot> void DispValue<Slot>::setobjvariant(const VARIANT& object) {
    IDispatch* held = OV_VariantGetDisp(object);
    // Goes through the virtual setdisp, so a WithEvents variable moves its sink on this path too.
    // A VARIANT without an object leaves the slot alone.
    if (OV_VariantIsDisp(object)) setdisp(held);
}

template <template <class> class Slot> bool DispValue<Slot>::store(IDispatch* object) {
    ComPtr<IDispatch> converted = AsType(object, type_);
    if (object && !converted) {
        OV_RaiseError(Error::TypeMismatch);
        return false;
    }
    // The remembered answer was about the old object.
    agility_ = Agility::Unknown;
    Replace(slot_.get(), std::move(converted));
    return true;
}

template <template <class> class Slot> void DispValue<Slot>::assignfrom(OV_Value& source) {
    // The view of a boxed variable would be the box, and not the object inside it.
    setvariant(source.isboxed() ? source.getvariant() : ValueToVariant(source));
}

template <template <class> class Slot> bool DispValue<Slot>::istypeof(TypeId type) {
    return Implements(object(), type);
}

template <template <class> class Slot> bool DispValue<Slot>::isagile() {
    if (agility_ == Agility::Unknown) agility_ = OV_IsInProcessObject(object()) ? Agility::Agile : Agility::Bound;
    return agility_ == Agility::Agile;
}

template class DispValue<OwnedSlot>;
template class DispValue<ReferencedSlot>;

OV_Value* OV_DispValue::clone(OV_CodeImp& unit) { return OV_PushObject(unit, object(), gettypeid()); }

Variant OV_ExtDispValue::getvariant() {
    OV_CodeImp& unit = *OV_CurrentCodeImp();
    if (OV_Context(unit).isnet()) return Variant(object());
    const ComPtr<IDispatch> held = object();
    Variant member;
    extension_.getdefault(unit, held.get(), isagile(), member);
    return member;
}

void OV_WitheventsVarDispValue::reset() {
    // Comes before the close because it ends in setdisp, which disconnects the sink from the old
    // object while there still is one.
    clear();
    events_.close();
}

void OV_WitheventsVarDispValue::setdisp(IDispatch* newObject) {
    if (object()) events_.disconnect();
    store(newObject);
    // Asks for the object again instead of using newObject: a refused store leaves the old object
    // in place, and that one gets its events back. After Nothing there is no object to connect.
    if (object()) events_.connect(object(), nullptr);
}

void OV_WitheventsVarDispValue::dump(OV_DumpWriter& writer) {
    OV_Value::dump(writer);
    events_.dump(writer);
}

OV_ByrefDispValue::OV_ByrefDispValue(IDispatch** callerSlot, TypeId type, TypeId callerType)
    : OV_DispValue(type), callerSlot_(callerSlot), callerType_(callerType) {
    // An object that never reached the callee stays the caller's.
    if (!store(*callerSlot)) callerSlot_ = nullptr;
}

OV_ByrefDispValue::~OV_ByrefDispValue() {
    // The caller's slot receives a reference of its own; the one this value holds is released
    // afterwards by the base destructor.
    if (callerSlot_) Replace(*callerSlot_, AsType(object(), callerType_));
}

// IUnknown

template <template <class> class Slot> void UnkValue<Slot>::setunk(IUnknown* object) {
    Replace(slot_.get(), ComPtr(object));
}

template <template <class> class Slot> void UnkValue<Slot>::setobjvariant(const VARIANT& object) {
    IUnknown* held = OV_VariantGetUnk(object);
    // Either kind will do, since an IDispatch is also an IUnknown and there is no declared
    // interface to match.
    if (OV_VariantIsDisp(object) || OV_VariantIsUnknown(object)) setunk(held);
}

template <template <class> class Slot> bool UnkValue<Slot>::istypeof(TypeId type) { return Implements(object(), type); }

template class UnkValue<OwnedSlot>;
template class UnkValue<ReferencedSlot>;

OV_Value* OV_UnkValue::clone(OV_CodeImp& unit) { return OV_PushUnk(unit, object()); }
