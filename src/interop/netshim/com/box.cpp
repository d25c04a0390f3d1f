#include "interop/netshim/com/box.h"

#include "interop/netshim/com/late_calls.h"
#include "interop/netshim/format/format.h"
#include "interop/netshim/members/invocation.h"
#include "interop/netshim/values/operators.h"
#include "interop/netshim/values/texts.h"

namespace {

// Answered by the stand-in's own boxes only.
constexpr IID kOwnBox = {0x5B0E7C41, 0x93D2, 0x4F6A, {0xA7, 0x18, 0x2C, 0x64, 0xE9, 0x0B, 0x51, 0xD3}};

struct ArrayEnumerator final : NetObject {
    explicit ArrayEnumerator(NetValue of) : array(std::move(of)) {}

    NetValue array;
    int position = -1;
};

} // namespace

const NetValue* Box::contentOf(IUnknown* object) {
    const ComPtr<_Box> box = QueryAs<_Box>(object, kOwnBox);
    // A foreign object may say yes to any id.
    return ClassTable<Box>::holds(box.get()) ? &static_cast<Box&>(*box).value_ : nullptr;
}

void* Box::findInterface(REFIID iid) { return ShimObject::findInterface(iid == kOwnBox ? __uuidof(_Box) : iid); }

template <class Object> Object& Box::content() const {
    auto* object = value_.object<Object>();
    if (!object) Throw(value_.isNothing() ? Error::ObjectIsNothing : Error::TypeMismatch);
    return *object;
}

// The value

HRESULT Box::GetValue(VARIANT* result) {
    return Answer(result, [&] { return value_.toVariant(); });
}
HRESULT Box::SetValue(VARIANT value) {
    return Guard([&] { value_ = NetValue::from(value); });
}
HRESULT Box::Copy(_Box** result) {
    return Answer(result, [&] { return NewBox(value_); });
}

HRESULT Box::ToString2(BSTR* result) {
    return Answer(result, [&] { return value_.isNothing() ? L"Nothing" : FormatValue(value_); });
}

HRESULT Box::GetTypeName(VARIANT_BOOL raw, BSTR* result) {
    return Answer(result, [&] { return TypeNameOf(value_, raw ? Naming::Full : Naming::Basic); });
}

// A COM object without a Dispose method is disposed of by its release.
HRESULT Box::Dispose(_Box** exception) {
    return GuardCall(exception, [&] {
        const NetValue resource = value_;
        if (resource.isNothing() || (resource.comObject() && !HasMember(*resource.comObject(), L"Dispose"))) return;
        InvokeOnValue(resource, L"Dispose", Use::Call, {});
    });
}

HRESULT Box::ThrowException() { return ReportThrown(value_); }

// Tests

HRESULT Box::IsArray(VARIANT_BOOL* result) {
    return Answer(result, [&] { return value_.is(ClassId::Array); });
}
HRESULT Box::IsComObject(VARIANT_BOOL* result) {
    return Answer(result, [&] { return value_.is(ClassId::ComObject); });
}
HRESULT Box::IsError(VARIANT_BOOL* result) {
    return Answer(result, [&] { return value_.object<NetException>() != nullptr; });
}
HRESULT Box::IsMissing(VARIANT_BOOL* result) {
    return Answer(result, [&] { return value_.is(ClassId::Missing); });
}
HRESULT Box::IsNothing(VARIANT_BOOL* result) {
    return Answer(result, [&] { return value_.isNothing(); });
}
HRESULT Box::IsReference(VARIANT_BOOL* result) {
    return Answer(result, [&] { return value_.isReference(); });
}

// Operators

HRESULT Box::ExecMonadicOp(short op, _Box** result) {
    return Answer(result, [&] { return NewBox(ApplyMonadic(static_cast<UnaryOp>(op), value_)); });
}

HRESULT Box::ExecDyadicOp(short op, _Box* right, _Box** result) {
    return Answer(result, [&] { return NewBox(ApplyDyadic(static_cast<BinaryOp>(op), value_, Unbox(right))); });
}

HRESULT Box::ExecBooleanOp(short op, _Box* right, VARIANT_BOOL* result) {
    return Answer(result, [&] { return ToBool(ApplyDyadic(static_cast<BinaryOp>(op), value_, Unbox(right))); });
}

HRESULT Box::ExecAssignOp(short op, _Box* right) {
    return Guard([&] {
        const auto access = static_cast<Access>(static_cast<int>(Access::AddAssign) + op);
        if (!IsCompound(access)) Throw(Error::NotImplemented);
        value_ = ApplyDyadic(CompoundOperator(access), value_, Unbox(right));
    });
}

// Arrays

HRESULT Box::GetRank(LONG* result) {
    return Answer(result, [&] { return value_.is(ClassId::Array) ? content<NetArray>().rank() : 0; });
}

HRESULT Box::GetLBound(short dimension, LONG* result) {
    return Answer(result, [&] { return content<NetArray>().lowerBound(dimension); });
}

HRESULT Box::GetUBound(short dimension, LONG* result) {
    return Answer(result, [&] { return content<NetArray>().upperBound(dimension); });
}

HRESULT Box::GetIndexed(SAFEARRAY* indexes, _Box** exception, VARIANT* result) {
    if (!result) return E_POINTER;
    *result = {};
    return GuardCall(exception, [&] {
        const NetValue element = content<NetArray>().get(SafeArrayAccess<LONG>(indexes).span());
        // An array within an array must stay the same array.
        *result = (element.object() ? BoxedVariant(element) : element.toVariant()).detach();
    });
}

HRESULT Box::SetIndexed(SAFEARRAY* indexes, _Box** exception, VARIANT value) {
    return GuardCall(exception,
                     [&] { content<NetArray>().set(SafeArrayAccess<LONG>(indexes).span(), NetValue::from(value)); });
}

// Enumeration. There is no enumerator for a COM collection: the engine asks that for its own.

HRESULT Box::GetEnumerator(_Box** result) {
    return Answer(result, [&]() -> ComPtr<_Box> {
        const NetValue array = value_.isText() ? CharArray(value_.text()) : value_;
        if (!array.is(ClassId::Array)) return nullptr;
        return NewBox({ClassId::Object, std::make_shared<ArrayEnumerator>(array)});
    });
}

HRESULT Box::EnumeratorReset() {
    return Guard([&] { content<ArrayEnumerator>().position = -1; });
}

HRESULT Box::EnumeratorMoveNext(VARIANT_BOOL* result) {
    return Answer(result, [&] {
        auto& enumerator = content<ArrayEnumerator>();
        const int size = enumerator.array.object<NetArray>()->size();
        enumerator.position = std::min(enumerator.position + 1, size);
        return enumerator.position < size;
    });
}

HRESULT Box::EnumeratorCurrent(_Box** result) {
    return Answer(result, [&] {
        const auto& enumerator = content<ArrayEnumerator>();
        return NewBox(enumerator.array.object<NetArray>()->at(enumerator.position));
    });
}

ComPtr<_Box> NewBox(NetValue value) { return MakeComObjectOrThrow<Box>(std::move(value)); }
Variant BoxedVariant(NetValue value) { return Variant(static_cast<IDispatch*>(NewBox(std::move(value)).get())); }
void ReplaceBox(_Box** slot, NetValue value) {
    ComPtr<_Box>::adopt(std::exchange(*slot, NewBox(std::move(value)).detach()));
}

NetValue Unbox(_Box* box) {
    if (!box) return {};
    const NetValue* value = Box::contentOf(box);
    if (!value) Throw(Error::TypeMismatch);
    return *value;
}

HRESULT ReportThrown(const NetValue& exception) {
    if (exception.object<NetException>()) return ReportException(exception);
    return Guard([&] { Throw(exception.isNothing() ? Error::ObjectIsNothing : Error::TypeMismatch); });
}
