// For Each over a .NET collection.

#include "base/com_object.h"
#include "base/memory_guard.h"
#include "engine/links/enumerator_link.h"
#include "engine/links/net_link.h"
#include "engine/values/runtime/variants.h"
#include "interop/net/helper.h"

namespace {

using Box = ComPtr<_Box>;

// Null, with no error raised, for a value that cannot be enumerated; OV_BoxNewEnum relies on that
// to try another way.
Box OV_BoxGetEnumerator(_Box* collection) { return GetManaged<Box>(collection, &_Box::GetEnumerator); }
HRESULT OV_BoxEnumeratorReset(_Box* enumerator) { return enumerator ? enumerator->EnumeratorReset() : E_FAIL; }
bool OV_BoxEnumeratorMoveNext(_Box* enumerator) {
    // False at the end and after a failed move alike; the failure has then raised its error.
    return NumberManagedOrRaise<VARIANT_BOOL>(enumerator, &_Box::EnumeratorMoveNext) != VARIANT_FALSE;
}
Box OV_BoxEnumeratorCurrent(_Box* enumerator) { return GetManagedOrRaise<Box>(enumerator, &_Box::EnumeratorCurrent); }

// A .NET enumerator can neither skip nor be cloned, so this one counts: it moves forward only when an element is due.
class OV_BoxEnumVariant final : public ComObject<IEnumVARIANT> {
public:
    // `next` is the index of the element due first: 0 for a new enumeration, the original's
    // position for a clone.
    OV_BoxEnumVariant(Box collection, Box enumerator, std::int64_t next)
        : collection_(std::move(collection)), enumerator_(std::move(enumerator)), next_(next) {}

    STDMETHODIMP Next(ULONG count, VARIANT* elements, ULONG* fetched) override {
        if (!elements && count != 0) return E_POINTER;
        // Elements that are not reached stay VT_EMPTY, so the caller can clear the whole array
        // even after a failure.
        std::ranges::fill(std::span(elements, count), VARIANT{});
        ULONG stored = 0;
        const HRESULT status = GuardComMethod([&] {
            for (; stored < count && reachNext(); ++stored, ++next_) {
                const Box element = OV_BoxEnumeratorCurrent(enumerator_.get());
                // Detached because the caller owns the element from here on and has to clear it.
                elements[stored] = Variant(static_cast<IDispatch*>(element.get())).detach();
            }
            return stored == count ? S_OK : S_FALSE;
        });
        // Written after a failure too, so that the caller learns how many elements it received.
        if (fetched) *fetched = stored;
        return status;
    }

    STDMETHODIMP Skip(ULONG count) override {
        // Only the target moves here and reachNext catches up: from 2, Skip(3) makes 5 due.
        // kExhausted is no index and must not be added to.
        if (next_ != kExhausted) next_ += count;
        return GuardComMethod([&] { return reachNext() ? S_OK : S_FALSE; });
    }

    STDMETHODIMP Reset() override {
        const HRESULT status = OV_BoxEnumeratorReset(enumerator_.get());
        // Both counters go back together, which also ends the exhausted state, but only once the
        // .NET enumerator has really been reset.
        if (SUCCEEDED(status)) moves_ = next_ = 0;
        return status;
    }

    STDMETHODIMP Clone(IEnumVARIANT** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        // The new enumerator stands before its first element, and the clone's moves_ starts at 0
        // to match. It is given the same next_ and walks there when first asked; a clone of an
        // exhausted one is exhausted too.
        Box fresh = OV_BoxGetEnumerator(collection_.get());
        if (!fresh) return E_FAIL;
        *result = MakeComObject<OV_BoxEnumVariant>(collection_, std::move(fresh), next_).detach();
        return *result ? S_OK : E_OUTOFMEMORY;
    }

private:
    static constexpr std::int64_t kExhausted = -1;

    // Makes the element that is due the enumerator's current one.
    bool reachNext() {
        // After n moves the current element has index n - 1, so element next_ is current once
        // moves_ is next_ + 1. With 2 moves made and 5 due, it takes 4 more. When nothing is
        // skipped it is one move per element.
        while (next_ != kExhausted && moves_ <= next_) {
            if (OV_BoxEnumeratorMoveNext(enumerator_.get()))
                ++moves_;
            else
                next_ = kExhausted;
        }
        return next_ != kExhausted;
    }

    // Kept for Clone, which needs the collection to get a new enumerator.
    Box collection_;
    Box enumerator_;
    std::int64_t moves_ = 0;
    std::int64_t next_;
};

} // namespace

ComPtr<IEnumVARIANT> OV_BoxNewEnum(_Box* collection) {
    Box enumerator = OV_BoxGetEnumerator(collection);
    // A value without a .NET enumerator is taken out of its box and enumerated as a dispatch
    // object.
    if (!enumerator) return OV_NewEnum(OV_VariantGetDisp(OV_BoxGetValue(collection)));
    ComPtr<IEnumVARIANT> adapter = MakeComObject<OV_BoxEnumVariant>(collection, std::move(enumerator), 0);
    if (!adapter) OV_RaiseError(Error::OutOfMemory);
    return adapter;
}
