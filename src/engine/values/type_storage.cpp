// What variables, array elements and record fields do to the bytes that hold a value of a type.
#include "engine/core/type_id.h"

#include "engine/core/errors.h"
#include "engine/links/stream_link.h"
#include "engine/types/record_type.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/bstrs.h"
#include "engine/values/runtime/file_forms.h"
#include "engine/values/runtime/setters.h"

#include <algorithm>
#include <cstring>

namespace {

// The ways in which storage is treated. Everything that is copied as bytes is Plain.
enum class Form { Plain, String, FixedString, Variant, Object, Record, Array };

Form FormOf(TypeId type) {
    if (type.ismanaged()) return Form::Object;
    if (type.isarray()) return Form::Array;
    switch (type.kind()) {
    case TypeKind::String: return Form::String;
    case TypeKind::FixedString: return Form::FixedString;
    case TypeKind::Variant: return Form::Variant;
    case TypeKind::Object: return Form::Object;
    case TypeKind::Record: return Form::Record;
    default: return type == TypeId::Unknown ? Form::Object : Form::Plain;
    }
}

template <class T> T& At(void* storage) { return *static_cast<T*>(storage); }
template <class T> const T& At(const void* storage) { return *static_cast<const T*>(storage); }

ArrayDesc ArrayAt(const void* storage, TypeId type) {
    return {static_cast<SAFEARRAY**>(const_cast<void*>(storage)), type};
}

// The old content is released last, since that can run script code which looks at the storage.
void Replace(BSTR& slot, Bstr text) { Bstr::adopt(std::exchange(slot, text.detach())); }
void Replace(IUnknown*& slot, ComPtr<IUnknown> object) {
    ComPtr<IUnknown>::adopt(std::exchange(slot, object.detach()));
}

template <class Char> void CopyPadded(void* destination, size_t length, std::basic_string_view<Char> text) {
    Char* characters = static_cast<Char*>(destination);
    const size_t copied = text.copy(characters, length);
    std::fill(characters + copied, characters + length, Char{' '});
}

constexpr std::uint32_t AlignmentOfSize(std::uint32_t size) {
    return size <= 1 ? 1 : size == 2 ? 2 : size <= 4 ? 4 : 8;
}

} // namespace

// Sizes

std::uint32_t TypeId::size() const {
    if (isarray()) return sizeof(SAFEARRAY);
    if (isfixedstring()) return detail() * sizeof(wchar_t);
    if (isrecord()) {
        OV_RecDefType* record = recdef();
        return record ? record->size() : 0;
    }
    switch (resolvealias().bits()) {
    case Empty.bits():
    case Null.bits():
    case AnyNumber.bits(): return 0;
    case Int8.bits():
    case UInt8.bits(): return 1;
    case Boolean.bits():
    case Int16.bits():
    case UInt16.bits(): return 2;
    case Error.bits():
    case Int32.bits():
    case UInt32.bits():
    case Single.bits(): return 4;
    case Decimal.bits(): return sizeof(DECIMAL);
    case Variant.bits(): return sizeof(VARIANT);
    default: return 8;
    }
}

std::uint32_t TypeId::externalsize() const {
    if (OV_RecDefType* record = isrecord() ? recdef() : nullptr) return record->extdatasize();
    return isfixedstring() ? detail() : size();
}

std::uint32_t TypeId::datasize() const {
    if (OV_RecDefType* record = isrecord() ? recdef() : nullptr) return record->datasize();
    return isfixedstring() ? detail() : size();
}

std::uint32_t TypeId::alignment() const {
    if (!isrecord()) return isfixedstring() ? sizeof(wchar_t) : AlignmentOfSize(size());
    OV_RecDefType* record = recdef();
    return record ? record->alignment() : 0;
}

std::uint32_t TypeId::externalalignment() const {
    if (!isrecord()) return isfixedstring() ? 1 : AlignmentOfSize(size());
    OV_RecDefType* record = recdef();
    return record ? record->extalignment() : 0;
}

// The engine's layout

void TypeId::assign(void* destination, const void* source) const {
    switch (FormOf(*this)) {
    case Form::Plain:
    case Form::FixedString: std::memmove(destination, source, size()); break;
    case Form::String: Replace(At<BSTR>(destination), At<BSTR>(source) ? OV_DupBstr(At<BSTR>(source)) : Bstr()); break;
    case Form::Variant: OV_VariantStoreByref(At<VARIANT>(source), At<VARIANT>(destination)); break;
    case Form::Object: Replace(At<IUnknown*>(destination), At<IUnknown*>(source)); break;
    case Form::Record:
        if (OV_RecDefType* record = recdef()) record->assign(destination, source);
        break;
    case Form::Array:
        ArrayDesc target = ArrayAt(destination, *this);
        OV_ArrayAssign(target, ArrayAt(source, *this));
        break;
    }
}

void TypeId::clear(void* storage) const {
    switch (FormOf(*this)) {
    case Form::Plain:
    case Form::FixedString:
        std::memset(storage, 0, size());
        if (resolvealias() == Decimal) At<DECIMAL>(storage).wReserved = VT_DECIMAL;
        break;
    case Form::String: Replace(At<BSTR>(storage), {}); break;
    case Form::Variant: OV_VariantClear(At<VARIANT>(storage)); break;
    case Form::Object: Replace(At<IUnknown*>(storage), {}); break;
    case Form::Record:
        if (OV_RecDefType* record = recdef()) record->clear(storage);
        break;
    case Form::Array: OV_ArrayDestroy(ArrayAt(storage, *this)); break;
    }
}

void TypeId::storagetovariant(OV_Stream& stream, bool put, void* storage) const {
    switch (FormOf(*this)) {
    case Form::Plain: stream.transfer(put, storage, size()); break;
    case Form::String: OV_StringGetPut(stream, put, At<BSTR>(storage)); break;
    case Form::FixedString: OV_FixedStringGetPut(stream, put, {static_cast<wchar_t*>(storage), detail()}); break;
    case Form::Variant: OV_VariantGetPut(stream, put, At<VARIANT>(storage)); break;
    case Form::Array: OV_ArrayGetPut(stream, put, ArrayAt(storage, *this)); break;
    case Form::Record:
        if (OV_RecDefType* record = recdef()) {
            record->transfer(stream, put, storage);
            break;
        }
        [[fallthrough]];
    case Form::Object: OV_RaiseError(ismanaged() ? ::Error::NotImplemented : ::Error::TypeMismatch); break;
    }
}

// The external layout

void TypeId::init(void* external) const {
    switch (FormOf(*this)) {
    case Form::FixedString: std::memset(external, 0, detail()); break;
    case Form::Record:
        if (OV_RecDefType* record = recdef()) record->clearexternal(external);
        break;
    case Form::Array: OV_ArrayDestroyExternal(ArrayAt(external, *this)); break;
    default: clear(external); break;
    }
}

void TypeId::copyconstruct(void* external, const void* source) const {
    switch (FormOf(*this)) {
    case Form::Plain: std::memcpy(external, source, size()); break;
    case Form::String: At<BSTR>(external) = OV_AnsiFromText(BstrView(At<BSTR>(source))).detach(); break;
    case Form::FixedString:
        CopyPadded(external, detail(), OV_BstrBytes(OV_AnsiFromText({&At<wchar_t>(source), detail()}).get()));
        break;
    case Form::Variant: At<VARIANT>(external) = OV_VariantCopy(At<VARIANT>(source)).detach(); break;
    case Form::Object: At<IUnknown*>(external) = ComPtr<IUnknown>(At<IUnknown*>(source)).detach(); break;
    case Form::Record:
        if (OV_RecDefType* record = recdef()) record->toexternal(external, source);
        break;
    case Form::Array:
        At<SAFEARRAY*>(external) = nullptr;
        OV_ArrayToExternal(ArrayAt(external, *this), ArrayAt(source, *this));
        break;
    }
}

void TypeId::move(void* external, void* destination) const {
    switch (FormOf(*this)) {
    case Form::Plain:
        std::memcpy(destination, external, size());
        std::memset(external, 0, size());
        break;
    case Form::String: {
        const Bstr ansi = Bstr::adopt(std::exchange(At<BSTR>(external), nullptr));
        Replace(At<BSTR>(destination), OV_BstrFromAnsi(OV_BstrBytes(ansi.get())));
        break;
    }
    case Form::FixedString:
        CopyPadded(destination, detail(), OV_BstrFromAnsi({&At<char>(external), detail()}).view());
        std::memset(external, 0, detail());
        break;
    case Form::Variant: OV_VariantReplace(At<VARIANT>(destination), ::Variant::adopt(At<VARIANT>(external))); break;
    case Form::Object:
        Replace(At<IUnknown*>(destination), ComPtr<IUnknown>::adopt(std::exchange(At<IUnknown*>(external), nullptr)));
        break;
    case Form::Record:
        if (OV_RecDefType* record = recdef()) record->fromexternal(external, destination);
        break;
    case Form::Array: OV_ArrayFromExternal(ArrayAt(external, *this), ArrayAt(destination, *this)); break;
    }
}
