// The operations on one .NET value.

#include "engine/links/net_link.h"
#include "engine/values/runtime/variants.h"
#include "interop/net/helper.h"

namespace {

using Box = ComPtr<_Box>;

// An operator works on Nothing too, but needs a box to be called on.
Box BoxOrEmpty(_Box* box) { return box ? Box(box) : OV_CreateBox(); }

// Makes sure that the slot has a box, creating an empty one if need be. The pointer returned is
// borrowed from the slot, and is still null if no box could be created.
_Box* FilledSlot(_Box** slot) {
    if (!*slot) *slot = OV_CreateBox().detach();
    return *slot;
}

// The old box goes last, since that may run a script's terminator.
void Replace(_Box** slot, Box box) { Box::adopt(std::exchange(*slot, box.detach())); }

// The null test is made here because NumberManagedOrRaise would answer 0 for a null box without
// any error.
template <class Member> std::int32_t Bound(_Box* box, Member member, int dimension) {
    if (!box) OV_RaiseError(Error::TypeMismatch);
    return NumberManagedOrRaise<LONG>(box, member, static_cast<short>(dimension));
}

// `call` receives the index list and the slot for an exception.
template <class Call> bool Indexed(_Box* box, std::span<const std::int32_t> indexes, Call call) {
    if (!box) return OV_Refuse(Error::ObjectIsNothing);
    const SafeArray list = OV_IndexArray(indexes);
    // OV_IndexArray has already raised the error.
    if (!list) return false;
    Box exception;
    const HRESULT status = call(list.get(), exception.address());
    // The .NET code can throw although the status is a success, so both are looked at.
    return CheckManagedCall(OV_NetHelper(), status, exception.get());
}

} // namespace

// Null, without an error, when there is no helper.
Box OV_CreateBox() { return GetManaged<Box>(OV_NetHelper(), &_NetUtil::CreateBox); }
Box OV_QueryBox(IUnknown* object) { return QueryAs<_Box>(object); }

// The value

Variant OV_BoxGetValue(_Box* box) {
    // A variable without a box reads as Nothing, an object value with a null pointer.
    if (!box) return Variant(static_cast<IDispatch*>(nullptr));
    Variant value;
    if (SUCCEEDED(box->GetValue(&value))) return value;
    OV_RaiseError(Error::TypeMismatch);
    return {};
}

// Leaves the reporting to the caller: the status comes back and no error is raised here. E_FAIL
// means that the slot was empty and no box could be made.
HRESULT OV_BoxSetValue(_Box** slot, const VARIANT& value) {
    const Box box = FilledSlot(slot);
    return box ? box->SetValue(value) : E_FAIL;
}

// Nothing empties the slot. A value that is itself a box is copied and the copy takes the slot;
// any other value is stored in the slot's box, which is created if it is missing.
void OV_BoxAssign(_Box** slot, const VARIANT& value) {
    if (OV_VariantIsNothing(value)) return Replace(slot, nullptr);
    const Box source = OV_VariantIsDisp(value) ? OV_QueryBox(OV_VariantGetDisp(value)) : nullptr;
    if (!source) {
        // The status is checked only if the slot has a box, since that box is the callee from
        // which the error is raised.
        if (const HRESULT status = OV_BoxSetValue(slot, value); *slot) CheckManagedCall(*slot, status);
        return;
    }
    Box copy;
    // The slot is not touched until the copy has been made, so assigning a box to its own slot
    // still has a source to copy.
    if (FAILED(source->Copy(copy.put()))) OV_RaiseError(Error::TypeMismatch);
    Replace(slot, std::move(copy));
}

ComPtr<IDispatch> OV_BoxComObject(_Box* box) {
    Variant value;
    // A box that holds no reference is turned away before its value is fetched. Null also stands
    // for a failed read and for a value that is not a dispatch object.
    if (!OV_BoxIsReference(box) || FAILED(box->GetValue(&value)) || !OV_VariantIsDisp(value)) return nullptr;
    return OV_VariantGetDisp(value);
}

// A failed conversion gives an empty text and raises no error.
Bstr OV_BoxToString(_Box* box) { return box ? GetManaged<Bstr>(box, &_Box::ToString2) : Bstr(L"Nothing"); }

std::wstring OV_BoxGetTypeName(_Box* box, bool raw) {
    if (!box) return L"Nothing";
    Bstr name;
    return SUCCEEDED(box->GetTypeName(AsVariantBool(raw), name.put())) ? name.str() : L"***Unknown***";
}

Bstr OV_BoxFormat(OV_CodeImp& unit, _Box* box, std::wstring_view style) {
    // The box is an argument here and not the object called, so a null box gets as far as the
    // helper.
    return GetManagedOrRaise<Bstr>(OV_NetHelper(unit), &_NetUtil::BoxFormat, box, Bstr(style).get());
}

void OV_BoxDispose(_Box* box) {
    if (!box) return;
    Box exception;
    const HRESULT status = box->Dispose(exception.address());
    CheckManagedCall(box, status, exception.get());
}

// Tests and types

bool OV_BoxIsArray(_Box* box) { return AskManaged(box, &_Box::IsArray); }
bool OV_BoxIsComObject(_Box* box) { return AskManaged(box, &_Box::IsComObject); }
bool OV_BoxIsError(_Box* box) { return AskManaged(box, &_Box::IsError); }
// No box counts as missing, and likewise as Nothing below; the other tests on a box answer false
// for null, through AskManaged.
bool OV_BoxIsMissing(_Box* box) { return !box || AskManaged(box, &_Box::IsMissing); }
bool OV_BoxIsNothing(_Box* box) { return !box || AskManaged(box, &_Box::IsNothing); }
bool OV_BoxIsReference(_Box* box) { return AskManaged(box, &_Box::IsReference); }
bool OV_BoxIsAVT(_Box* box, TypeId type) {
    return AskManaged(OV_NetHelper(), &_NetUtil::BoxIsAVT, box, TypeCode(type));
}

Box OV_BoxCast(_Box* box, CastKind kind, TypeId type) {
    return GetManagedOrRaise<Box>(OV_NetHelper(), &_NetUtil::BoxCast, box, static_cast<short>(kind), TypeCode(type));
}

// Operators

Box OV_BoxExecMonadicOp(_Box* box, UnaryOp op) {
    // These two conversions are done here: the value is taken out of the box and boxed again, so a
    // null box works as Nothing.
    if (op == UnaryOp::CVar || op == UnaryOp::CObj) return OV_VariantGetBoxed(OV_BoxGetValue(box));
    // The temporary box lives to the end of the whole expression, and so through the call that
    // uses its plain pointer.
    return GetManagedOrRaise<Box>(BoxOrEmpty(box).get(), &_Box::ExecMonadicOp, static_cast<short>(op));
}

Box OV_BoxExecDyadicOp(_Box* left, BinaryOp op, _Box* right) {
    // Only the left operand has to be a box, as the call is made on it; the right one is passed on
    // even if null.
    return GetManagedOrRaise<Box>(BoxOrEmpty(left).get(), &_Box::ExecDyadicOp, static_cast<short>(op), right);
}

bool OV_BoxExecBooleanOp(_Box* left, BinaryOp op, _Box* right) {
    return NumberManagedOrRaise<VARIANT_BOOL>(BoxOrEmpty(left).get(), &_Box::ExecBooleanOp, static_cast<short>(op),
                                              right);
}

// Works in place on the slot's box, for which an empty slot is filled first.
void OV_BoxExecAssignOp(_Box** slot, TypeId type, Access access, _Box* right) {
    const Box box = FilledSlot(slot);
    if (!box || !CheckManagedCall(box.get(), box->ExecAssignOp(static_cast<short>(CompoundIndex(access)), right)))
        return;
    // The type of the result is known only after the operation, so the slot already has the new
    // value when the mismatch is raised. A NetObject variable takes any type and needs no test.
    if (type != TypeId::NetObject && !OV_BoxIsAVT(box.get(), type)) OV_RaiseError(Error::TypeMismatch);
}

// Arrays

int OV_BoxGetRank(_Box* box) { return NumberManagedOrRaise<LONG>(box, &_Box::GetRank); }
std::int32_t OV_BoxGetLBound(_Box* box, int dimension) { return Bound(box, &_Box::GetLBound, dimension); }
std::int32_t OV_BoxGetUBound(_Box* box, int dimension) { return Bound(box, &_Box::GetUBound, dimension); }

Variant OV_BoxGetIndexed(_Box* box, std::span<const std::int32_t> indexes) {
    Variant element;
    // The box is used only when Indexed calls this, after its null test, so null ends in
    // ObjectIsNothing.
    const auto get = [&](SAFEARRAY* list, _Box** exception) { return box->GetIndexed(list, exception, &element); };
    return Indexed(box, indexes, get) ? std::move(element) : Variant();
}

void OV_BoxSetIndexed(_Box* box, std::span<const std::int32_t> indexes, const VARIANT& value) {
    // The result can be ignored because Indexed has raised the error by then.
    Indexed(box, indexes, [&](SAFEARRAY* list, _Box** exception) { return box->SetIndexed(list, exception, value); });
}

void OV_BoxRedimArray(OV_CodeImp& unit, _Box** slot, TypeId element, std::span<const std::int32_t> lengths) {
    _NetUtil* helper = OV_NetHelper(unit);
    if (!helper) return;
    // The box from FilledSlot serves only for the null test. The helper gets the slot itself, so
    // that it can put another box there.
    Indexed(FilledSlot(slot), lengths, [&](SAFEARRAY* list, _Box** exception) {
        return helper->RedimArray(slot, ElementCode(element), list, exception);
    });
}
