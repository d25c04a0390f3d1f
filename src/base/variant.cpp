#include "base/variant.h"

#include <new>
#include <vector>

namespace {

std::size_t ElementCount(const SAFEARRAY& array) {
    std::size_t count = array.cDims > 0 ? 1 : 0;
    for (USHORT i = 0; i < array.cDims; ++i) count *= array.rgsabound[i].cElements;
    return count;
}

// An element that is itself such an array.
bool HoldsFreeableArray(const VARIANT& element) {
    return element.vt == (VT_ARRAY | VT_VARIANT) && IsFreeableVariantArray(element.parray);
}

} // namespace

bool IsFreeableVariantArray(const SAFEARRAY* array) {
    constexpr USHORT kBorrowed = FADF_AUTO | FADF_STATIC | FADF_EMBEDDED;
    return array && array->cLocks == 0 && (array->fFeatures & FADF_VARIANT) && !(array->fFeatures & kBorrowed);
}

// A script can nest arrays of Variants as deep as it likes. The system frees them by recursion, which the native
// stack does not always allow; here the nested arrays are taken out first and freed one after another.
HRESULT DestroyVariantArray(SAFEARRAY* array) {
    std::vector<SAFEARRAY*> pending;
    SAFEARRAY* next = array;
    HRESULT result = S_OK;
    while (next) {
        if (next->pvData) {
            auto* elements = static_cast<VARIANT*>(next->pvData);
            for (std::size_t i = 0, count = ElementCount(*next); i < count; ++i) {
                if (!HoldsFreeableArray(elements[i])) continue;
                try {
                    pending.push_back(elements[i].parray);
                } catch (const std::bad_alloc&) {
                    break; // the system frees the rest
                }
                elements[i].vt = VT_EMPTY;
            }
        }
        const HRESULT status = SafeArrayDestroy(next);
        if (next == array) result = status;
        next = nullptr;
        if (!pending.empty()) {
            next = pending.back();
            pending.pop_back();
        }
    }
    return result;
}
