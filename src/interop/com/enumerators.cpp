// For Each over COM collections and arrays.

#include "engine/links/enumerator_link.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/variants.h"
#include "interop/com/invocation.h"
#include "ovb/automation.h"

namespace {

// The COM face of a .NET collection whose default interface has no _NewEnum.
constexpr IID kManagedEnumerableId = {0x496B0ABE, 0xCDEE, 0x11D3, {0x88, 0xE8, 0x00, 0x90, 0x27, 0x54, 0xC4, 0x3A}};

// Both flags are passed because a collection may offer its enumerator as a method or as a
// property.
HRESULT AskForEnumerator(IDispatch& collection, Variant& answer) {
    DISPPARAMS none{};
    return collection.Invoke(DISPID_NEWENUM, IID_NULL, kInvokeLocale, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &none,
                             answer.put(), nullptr, nullptr);
}

// The nullptr_t result lets a function raise and return a null ComPtr of any type in one
// statement.
std::nullptr_t Fail(Error error) {
    OV_RaiseError(error);
    return nullptr;
}

std::nullptr_t Fail(HRESULT status) {
    OV_RaiseHResult(Error::Automation, status);
    return nullptr;
}

// A VARIANT cannot hold a fixed-length string, so the loop walks a String copy of the array.
ComPtr<IEnumVARIANT> EnumAsStrings(const ArrayDesc& array) {
    SAFEARRAY* strings = nullptr;
    const ArrayDesc copy(&strings, TypeId::String);
    if (!RedimArray(copy, {.bounds = array.bounds(), .copied = true})) return nullptr;
    const SafeArray owner(strings);
    const size_t length = array.element().detail();
    {
        // The inner block ends both locks before the array is handed on to make the enumerator.
        const ArrayLock sourceLock(*array.array()), copyLock(*strings);
        for (size_t i = 0; i < SafeArrayElementCount(strings); ++i) {
            // The length comes from the element type, as fixed-length text need not end in a
            // terminator. The detached BSTR then belongs to the array's slot.
            const auto* text = static_cast<const wchar_t*>(OV_ArrayElementAt(*array.array(), i));
            *static_cast<BSTR*>(OV_ArrayElementAt(*strings, i)) = Bstr(text, length).detach();
        }
    }
    // The enumerator is told to copy, since `strings` is held by `owner`, which ends with this
    // function.
    IEnumVARIANT* enumerator = OA_CreateEnum2(VT_BSTR, nullptr, strings, true);
    return enumerator ? ComPtr<IEnumVARIANT>::adopt(enumerator) : Fail(Error::OutOfMemory);
}

} // namespace

ComPtr<IEnumVARIANT> OV_NewEnum(IDispatch* collection) {
    if (!collection) return Fail(Error::ObjectIsNothing);
    Variant answer;
    if (const HRESULT status = AskForEnumerator(*collection, answer); FAILED(status)) {
        // The second attempt goes through the managed collection interface. If that fails too, the
        // status of the first attempt is the one raised.
        const auto enumerable = QueryAs<IDispatch>(collection, kManagedEnumerableId);
        if (!enumerable || FAILED(AskForEnumerator(*enumerable, answer))) return Fail(status);
    }

    // The pointer is borrowed from `answer`, which must outlive the QueryInterface call below.
    IUnknown* object = OV_VariantGetUnk(answer);
    if (!object) return Fail(Error::Automation);
    ComPtr<IEnumVARIANT> enumerator;
    const HRESULT status = object->QueryInterface(IID_IEnumVARIANT, enumerator.putVoid());
    return SUCCEEDED(status) ? enumerator : Fail(status);
}

ComPtr<IEnumVARIANT> OV_ArrayNewEnum(const ArrayDesc& array, bool copy) {
    if (array.ismanaged()) return OV_BoxNewEnum(*array.managedslot());
    // An unallocated array is no error: OV_EnumNext takes the null enumerator as the end, so the
    // loop body runs zero times.
    if (!array.array()) return nullptr;
    const TypeId element = array.element();
    // `copy` plays no part here, as these arrays are converted to a new one either way.
    if (element.isfixedstring()) return EnumAsStrings(array);
    // A VARIANT holding a record needs its IRecordInfo, so records without one cannot be
    // enumerated.
    if (element.isrecord() && !array.recordinfo()) return Fail(Error::TypeMismatch);

    IEnumVARIANT* enumerator = OA_CreateEnum2(element.vartype(), array.recordinfo(), array.array(), copy);
    return enumerator ? ComPtr<IEnumVARIANT>::adopt(enumerator) : Fail(Error::OutOfMemory);
}

bool OV_EnumNext(IEnumVARIANT* enumerator, Variant& element) {
    if (!enumerator) return false;
    ULONG fetched = 0;
    const HRESULT status = enumerator->Next(1, element.put(), &fetched);
    if (FAILED(status)) Fail(status);
    // S_FALSE marks the end and raises nothing. A failure also gives false, so only the raised
    // error tells the two apart.
    return status == S_OK;
}
