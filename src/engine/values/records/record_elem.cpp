#include "engine/types/record_elem.h"

#include "engine/core/errors.h"
#include "engine/core/exec_context.h"
#include "engine/core/type_registry.h"
#include "engine/parser/parser.h"
#include "engine/types/record_type.h"
#include "engine/values/factories.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/runtime/file_forms.h"

namespace {

template <class Byte> Byte* Advance(Byte* base, std::size_t bytes) {
    using Raw = std::conditional_t<std::is_const_v<Byte>, const std::byte, std::byte>;
    return static_cast<Raw*>(base) + bytes;
}

// A record parameter may be bound to a Variant, and that can be given another value while the call lasts.
bool HoldsField(const VARIANT& held, const OV_RecElem& field) {
    const TypeId type = OV_VariantTypeId(held);
    if (!type.isrecord()) return false;
    if (type != TypeId::AnyRecord) return type.recdef()->indexofelem(&field) >= 0;
    ULONG size = 0;
    return SUCCEEDED(OV_VariantRecordInfo(held)->GetSize(&size)) && field.offset() + field.size() <= size;
}

} // namespace

OV_RecElem::OV_RecElem(OV_Elemdata data) : OV_Elem(std::move(data)) {
    const TypeId item = gettype().element();
    if (!item) return;
    if (item.isrecord()) record_ = item.recdef();
    // A library's record may have a dynamic array of itself, which must neither load nor hold it.
    if (gettype().isdynamicarray() && record_ && record_->isloading()) return;
    heldrecord_ = record_;
    itemsize_ = item.size();
    itemextsize_ = item.externalsize();
    itemplain_ = item.isplain();
}

OV_RecElem::~OV_RecElem() = default;

void* OV_RecElem::fieldaddress(OV_Value& record) const { return Advance(record.getdataptr(), offset_); }

void OV_RecElem::pushvalue(OV_CodeImp& unit) const {
    OV_Value& record = *OV_Context(unit).valuestack().top();
    if (const VARIANT* held = record.getvariantptr(); held && !HoldsField(*held, *this)) [[unlikely]] {
        OV_RaiseError(Error::TypeMismatch);
        OV_Context(unit).valuestack().pop();
        OV_PushNewOfType(unit, gettype());
        return;
    }
    OV_PushField(unit, fieldaddress(record), {gettype(), lbounds(), ubounds()});
}

// These serve a scalar field, and one element of a fixed-size array.

void OV_RecElem::assign(void* destination, const void* source) const {
    if (itemplain_)
        std::memmove(destination, source, itemsize_);
    else if (record_)
        record_->assign(destination, source);
    else
        gettype().element().assign(destination, source);
}

void OV_RecElem::clear(void* data) const { record_ ? record_->clear(data) : gettype().element().clear(data); }

void OV_RecElem::clearexternal(void* external) const { gettype().element().init(external); }

void OV_RecElem::toexternal(void* external, const void* source) const {
    gettype().element().copyconstruct(external, source);
}

void OV_RecElem::fromexternal(void* external, void* destination) const {
    gettype().element().move(external, destination);
}

void OV_RecElem::transfer(OV_Stream& stream, bool put, void* data) const {
    gettype().storagetovariant(stream, put, data);
}

void OV_RecElem::decltext(OV_WStrBuf& out) const {
    out.append(L" As ");
    gettype().element().unparse(out);
}

void OV_AutonewUserRecElem::pushvalue(OV_CodeImp& unit) const {
    OV_RecElem::pushvalue(unit);
    OV_Value& field = *OV_Context(unit).valuestack().top();
    if (OV_Context(unit).failed() || !field.isnothing()) return;
    OV_Type* type = OV_Types(unit).typefromid(gettype());
    if (const ComPtr<IDispatch> object = type ? type->create() : nullptr)
        field.setdisp(object.get());
    else if (!OV_Context(unit).failed())
        OV_RaiseError(Error::CannotCreateObject);
}

// Fixed-size arrays

OV_ArrayRecElem::OV_ArrayRecElem(OV_Elemdata data, const DeclaredBounds& bounds, std::uint32_t count)
    : OV_RecElem(std::move(data)), count_(count), lower_(bounds.lower), upper_(bounds.upper) {}

void OV_ArrayRecElem::assign(void* destination, const void* source) const {
    if (isplain()) return void(std::memmove(destination, source, size()));
    for (std::size_t at = 0; at < size(); at += itemsize())
        OV_RecElem::assign(Advance(destination, at), Advance(source, at));
}

void OV_ArrayRecElem::clear(void* data) const {
    if (isplain()) return void(std::memset(data, 0, size()));
    for (std::size_t at = 0; at < size(); at += itemsize()) OV_RecElem::clear(Advance(data, at));
}

void OV_ArrayRecElem::clearexternal(void* external) const {
    if (isplain()) return void(std::memset(external, 0, extsize()));
    for (std::size_t at = 0; at < extsize(); at += itemextsize()) OV_RecElem::clearexternal(Advance(external, at));
}

void OV_ArrayRecElem::toexternal(void* external, const void* source) const {
    if (hasonelayout()) return void(std::memcpy(external, source, size()));
    for (std::size_t i = 0; i < count_; ++i)
        OV_RecElem::toexternal(Advance(external, i * itemextsize()), Advance(source, i * itemsize()));
}

void OV_ArrayRecElem::fromexternal(void* external, void* destination) const {
    if (hasonelayout()) {
        std::memcpy(destination, external, size());
        std::memset(external, 0, size());
        return;
    }
    for (std::size_t i = 0; i < count_; ++i)
        OV_RecElem::fromexternal(Advance(external, i * itemextsize()), Advance(destination, i * itemsize()));
}

SAFEARRAY* OV_ArrayRecElem::describe(void* data) const {
    std::array<ArrayBound, TypeId::kMaxRank> bounds;
    const auto rank = static_cast<std::size_t>(gettype().rank());
    for (std::size_t i = 0; i < rank; ++i) bounds[i] = {lower_[i], upper_[i]};
    SAFEARRAY* array = nullptr;
    RedimArray(arrayat(&array), {.bounds = std::span(bounds).first(rank), .dynamic = false, .storage = data});
    return array;
}

void OV_ArrayRecElem::transfer(OV_Stream& stream, bool put, void* data) const {
    SAFEARRAY* array = describe(data);
    if (!array) return;
    OV_ArrayGetPut(stream, put, arrayat(&array));
    OV_ArrayDestroy(arrayat(&array));
}

void OV_ArrayRecElem::decltext(OV_WStrBuf& out) const {
    out.appendchar(L'(');
    for (int i = 0; i < gettype().rank(); ++i) {
        if (i > 0) out.append(L", ");
        if (lower_[i] != 0) out.appendnumber(lower_[i]).append(L" To ");
        out.appendnumber(upper_[i]);
    }
    out.appendchar(L')');
    OV_RecElem::decltext(out);
}

// Dynamic arrays

ArrayDesc OV_RecElem::arrayat(const void* slot) const {
    return {static_cast<SAFEARRAY**>(const_cast<void*>(slot)), gettype(), record_ ? record_->getrecordinfo() : nullptr};
}

bool OV_DynarrayRecElem::isvariantable() const {
    return (recdef() && recdef()->isloading()) || OV_RecElem::isvariantable();
}

void OV_DynarrayRecElem::assign(void* destination, const void* source) const {
    if (!*static_cast<void* const*>(source)) return clear(destination);
    ArrayDesc target = arrayat(destination);
    OV_ArrayAssign(target, arrayat(source));
}

void OV_DynarrayRecElem::clear(void* data) const {
    if (*static_cast<void**>(data)) OV_ArrayDestroy(arrayat(data));
}

void OV_DynarrayRecElem::clearexternal(void* external) const { OV_ArrayDestroyExternal(arrayat(external)); }

void OV_DynarrayRecElem::toexternal(void* external, const void* source) const {
    OV_ArrayToExternal(arrayat(external), arrayat(source));
}

void OV_DynarrayRecElem::fromexternal(void* external, void* destination) const {
    OV_ArrayFromExternal(arrayat(external), arrayat(destination));
}

void OV_DynarrayRecElem::transfer(OV_Stream& stream, bool put, void* data) const {
    OV_ArrayGetPut(stream, put, arrayat(data));
}

void OV_DynarrayRecElem::decltext(OV_WStrBuf& out) const {
    out.append(L"()");
    OV_RecElem::decltext(out);
}

std::unique_ptr<OV_RecElem> NewRecElem(OV_Elemdata data, const DeclaredBounds& bounds) {
    data.type.setrank(bounds.rank);
    if (data.type.isdynamicarray()) return std::make_unique<OV_DynarrayRecElem>(std::move(data));

    const std::int64_t itemSize = std::max(data.type.element().size(), 1u);
    std::int64_t count = 1;
    for (int i = 0; i < bounds.rank; ++i) {
        count *= std::max<std::int64_t>(std::int64_t{bounds.upper[i]} - bounds.lower[i] + 1, 0);
        if (count > kMaxRecordSize / itemSize) return nullptr;
    }
    if (data.type.isscalar()) return std::make_unique<OV_RecElem>(std::move(data));
    return std::make_unique<OV_ArrayRecElem>(std::move(data), bounds, static_cast<std::uint32_t>(count));
}
