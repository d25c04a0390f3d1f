// IEnumVARIANT over anything whose items can be fetched by position.

#include "base/com_object.h"
#include "base/safe_array.h"
#include "ovb/automation/objects.h"

#include <algorithm>
#include <cstdint>

namespace {

// `Items` can be copied, and has get(index, item): whether the item exists, and a copy of it unless `item` is null.
template <class Items> class Enumerator final : public BareComObject<IEnumVARIANT> {
public:
    template <class... Arguments> explicit Enumerator(const Arguments&... arguments) : items_(arguments...) {}

    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* items, ULONG* fetched) override {
        if (count > 0 && !items) return E_POINTER;
        std::for_each_n(items, count, [](VARIANT& item) { VariantInit(&item); });
        ULONG filled = 0;
        for (; filled < count && fetch(&items[filled]); ++filled) ++position_;
        if (fetched) *fetched = filled;
        return filled == count ? S_OK : S_FALSE;
    }
    // Landing just past the last item counts as running out.
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
        position_ += std::min(count, kExhausted - position_);
        return fetch(nullptr) ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Reset() override {
        position_ = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** result) override {
        if (!result) return E_POINTER;
        auto clone = MakeComObject<Enumerator>(items_);
        if (clone) clone->position_ = position_;
        *result = clone.detach();
        return *result ? S_OK : E_OUTOFMEMORY;
    }

private:
    static constexpr ULONG kExhausted = UINT32_MAX;

    bool fetch(VARIANT* item) {
        if (position_ != kExhausted && !items_.get(position_, item)) position_ = kExhausted;
        return position_ != kExhausted;
    }

    Items items_;
    ULONG position_ = 0;
};

class ObjectItems {
public:
    ObjectItems(IDispatch* object, OaItemProc getItem) : object_(object), getItem_(getItem) {}

    bool get(ULONG index, VARIANT* item) const { return getItem_ && getItem_(object_.get(), index, item); }

private:
    ComPtr<IDispatch> object_;
    OaItemProc getItem_;
};

// An array that could not be copied or locked has no items.
class ArrayItems {
public:
    ArrayItems(VARTYPE type, IUnknown* owner, SAFEARRAY* array, bool copy)
        : type_(type), owner_(owner), copy_(copy ? copyOf(array) : SafeArray()), array_(copy ? copy_.get() : array),
          elements_(array_) {}
    ArrayItems(const ArrayItems& other)
        : ArrayItems(other.type_, other.owner_.get(), other.array_, static_cast<bool>(other.copy_)) {}

    bool get(ULONG index, VARIANT* item) const {
        if (index >= elements_.size() || !elements_.data()) return false;
        if (!item) return true;
        void* element = elements_.data() + size_t{SafeArrayGetElemsize(array_)} * index;
        VARIANT reference{};
        reference.vt = VT_BYREF | type_;
        reference.byref = element;
        if (type_ == VT_RECORD) reference.pRecInfo = static_cast<IRecordInfo*>(owner_.get());
        return SUCCEEDED(VariantCopyInd(item, type_ == VT_VARIANT ? static_cast<VARIANT*>(element) : &reference));
    }

private:
    static SafeArray copyOf(SAFEARRAY* array) {
        SAFEARRAY* copy = nullptr;
        return SafeArray(array && SUCCEEDED(SafeArrayCopy(array, &copy)) ? copy : nullptr);
    }

    VARTYPE type_;
    ComPtr<IUnknown> owner_;
    SafeArray copy_;
    SAFEARRAY* array_;
    SafeArrayAccess<BYTE> elements_;
};

using OA_EnumVariant = Enumerator<ObjectItems>;
using OA_EnumVariant2 = Enumerator<ArrayItems>;

} // namespace

IEnumVARIANT* OA_CreateEnum(IDispatch* object, OaItemProc getItem) {
    return MakeComObject<OA_EnumVariant>(object, getItem).detach();
}

IEnumVARIANT* OA_CreateEnum2(VARTYPE elementType, IUnknown* owner, SAFEARRAY* array, int copy) {
    return MakeComObject<OA_EnumVariant2>(elementType, owner, array, copy != 0).detach();
}
