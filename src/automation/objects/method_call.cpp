#include "automation/objects/method_call.h"

#include "base/variant.h"
#include "ovb/automation/language.h"
#include "ovb/automation/strings.h"

#include <vector>

namespace {

constexpr VARTYPE kVariantReference = VT_BYREF | VT_VARIANT;

// The caller's argument as one parameter wants it.
class Argument {
public:
    HRESULT prepare(VARIANT& given, VARTYPE type, bool ansi) {
        passed_ = given;
        if (ansi && type == VT_BSTR) return convertToAnsi(given);
        if (type == VT_VARIANT || type == given.vt) return S_OK;
        return type & VT_BYREF ? referToCopy(given, type & ~VT_BYREF) : convert(given, type, kEnglishUS);
    }

    VARIANT* passed() { return &passed_; }

    void writeBack() {
        if (variable_) std::swap<VARIANT>(*variable_, converted_);
    }

private:
    HRESULT convert(VARIANT& given, VARTYPE type, LCID locale) {
        HRESULT status = converted_.copyIndirectFrom(given);
        if (SUCCEEDED(status) && converted_.vt != type) status = converted_.changeType(type, locale);
        passed_ = converted_;
        return status;
    }

    HRESULT convertToAnsi(VARIANT& given) {
        if (given.vt != VT_BSTR) {
            if (const HRESULT status = convert(given, VT_BSTR, OA_NlsGetThreadLocale()); FAILED(status)) return status;
        }
        const BSTR wide = passed_.bstrVal;
        converted_ = Variant(Bstr::adopt(OA_AsciiFromBSTRW(wide)));
        passed_ = converted_;
        return wide && !passed_.bstrVal ? E_OUTOFMEMORY : S_OK;
    }

    // A Variant variable takes back what the callee stores. A variable of some other type could not.
    HRESULT referToCopy(VARIANT& given, VARTYPE type) {
        if (type != VT_VARIANT && given.vt & VT_BYREF && given.vt != kVariantReference) return DISP_E_TYPEMISMATCH;
        const HRESULT status = type == VT_VARIANT ? converted_.copyFrom(given) : convert(given, type, kEnglishUS);
        if (given.vt == kVariantReference) variable_ = given.pvarVal;
        passed_.vt = VT_BYREF | type;
        passed_.byref = type == VT_VARIANT ? static_cast<void*>(converted_.get()) : &converted_.llVal;
        return status;
    }

    // Borrows from the caller's argument or from `converted_`.
    VARIANT passed_{};
    Variant converted_;
    VARIANT* variable_ = nullptr;
};

HRESULT CallSlot(void* object, const METHODDATA& method, std::vector<Argument>& arguments, Variant& result) {
    std::vector<VARTYPE> types;
    std::vector<VARIANT*> values;
    // Compilers disagree on where the address of a Variant result goes, so it is passed as a plain first argument.
    const bool returnsVariant = method.vtReturn == VT_VARIANT;
    VARIANT resultAddress{};
    if (returnsVariant) {
        resultAddress.vt = kVariantReference;
        resultAddress.pvarVal = &result;
        types.push_back(kVariantReference);
        values.push_back(&resultAddress);
    }
    for (UINT index = 0; index < method.cArgs; ++index) {
        types.push_back(method.ppdata[index].vt);
        values.push_back(arguments[index].passed());
    }
    VARIANT nothing{};
    return DispCallFunc(object, method.iMeth * sizeof(void*), method.cc, returnsVariant ? VT_EMPTY : method.vtReturn,
                        static_cast<UINT>(types.size()), types.data(), values.data(),
                        returnsVariant ? &nothing : result.get());
}

} // namespace

HRESULT CallMethod(void* object, const METHODDATA& method, bool ansi, const DISPPARAMS& arguments, VARIANT* result,
                   UINT* badArgument) {
    std::vector<Argument> prepared(method.cArgs);
    for (UINT index = 0; index < method.cArgs; ++index) {
        const UINT place = method.cArgs - 1 - index;
        const HRESULT status = prepared[index].prepare(arguments.rgvarg[place], method.ppdata[index].vt, ansi);
        if (FAILED(status)) {
            if (badArgument) *badArgument = place;
            return status;
        }
    }

    Variant returned;
    if (const HRESULT status = CallSlot(object, method, prepared, returned); FAILED(status)) return status;
    for (Argument& argument : prepared) argument.writeBack();
    if (ansi && returned.vt == VT_BSTR) returned.bstrVal = OA_2BSTRW(returned.bstrVal);
    if (result) *result = returned.detach();
    return S_OK;
}
