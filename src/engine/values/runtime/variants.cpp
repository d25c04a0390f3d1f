#include "engine/values/runtime/variants.h"

#include "base/safe_array.h"
#include "engine/core/stack_guard.h"
#include "engine/core/thread_info.h"
#include "engine/core/exec_context.h"
#include "engine/core/type_registry.h"
#include "engine/links/com_link.h"
#include "engine/links/net_link.h"
#include "engine/parser/parser.h"
#include "engine/core/type.h"
#include "engine/values/pure/number_operators.h"
#include "engine/values/runtime/bstrs.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/record_ref.h"

namespace {

Variant Unowned(VARIANT bits) { return Variant::adopt(bits); }

// The system would copy an element that is a reference as that reference, and would recurse without a limit.
Variant CopyVariantArray(SAFEARRAY& source) {
    if (OV_StackExhausted()) return {};
    Variant copy;
    if (SUCCEEDED(SafeArrayAllocDescriptorEx(VT_VARIANT, source.cDims, &copy.parray))) {
        copy.vt = VT_ARRAY | VT_VARIANT;
        copy.parray->fFeatures |= FADF_VARIANT;
        std::copy_n(source.rgsabound, source.cDims, copy.parray->rgsabound);
    }
    if (copy.vt == VT_EMPTY || FAILED(SafeArrayAllocData(copy.parray))) {
        OV_RaiseError(Error::ArrayTooLarge);
        return {};
    }
    const auto* from = static_cast<const VARIANT*>(source.pvData);
    auto* to = static_cast<VARIANT*>(copy.parray->pvData);
    for (size_t i = 0, count = SafeArrayElementCount(&source); i < count; ++i)
        to[i] = OV_VariantCopyInd(from[i]).detach();
    return copy;
}

// `value` is no reference.
Variant CopyContent(const VARIANT& value) {
    if (value.vt == VT_BOOL) return Unowned(NumberVariant<VT_BOOL>(OV_NormaliseBool(value.boolVal)));
    if (OV_OwnsNothing(value.vt)) return Unowned(value);
    if (value.vt == VT_BSTR) return Variant(OV_DupBstr(value.bstrVal));
    if (value.vt == VT_DISPATCH) return Variant(value.pdispVal);
    if (value.vt == VT_RECORD) return OV_RecordToVariant(OV_VariantGetRecord(value));
    if (value.vt == (VT_ARRAY | VT_VARIANT) && value.parray) return CopyVariantArray(*value.parray);
    Variant copy;
    if (const HRESULT status = copy.copyFrom(value); FAILED(status)) {
        OV_RaiseHResult(Error::Automation, status);
        (void)copy.detach(); // a failed copy may still point at the source's content
    }
    return copy;
}

bool ConvertsTo(BSTR text, VARTYPE type) { return ParseNumber(text, type, OV_ThreadLocale()).ok(); }

// Applies `test` to the value, or to an object's default value.
template <class Test> bool TestDefaultValue(const VARIANT& value, Test test) {
    const VARIANT content = OV_VariantPeek(value);
    if (content.vt != VT_DISPATCH) return test(content);
    Variant defaultValue(content.pdispVal);
    return OV_VariantDefaultValue(defaultValue) && test(defaultValue);
}

} // namespace

VARIANT OV_VariantPeek(const VARIANT& value) {
    const VARIANT& last = OV_VariantFollow(value);
    VARIANT content = last;
    if (!OV_VariantIsByref(last)) return content;
    const VARTYPE type = last.vt & ~VT_BYREF;
    if (type == VT_DECIMAL)
        content.decVal = *last.pdecVal;
    else
        std::memcpy(&content.llVal, last.byref, OV_VartypeSize(type));
    content.vt = type;
    return content;
}

bool OV_VariantClearOwned(VARIANT& value) {
    const VARTYPE type = value.vt;
    OV_VariantReplace(value, Variant());
    return value.vt != type;
}

void OV_VariantReplace(VARIANT& target, Variant value) {
    if ((target.vt & (VT_ARRAY | VT_BYREF)) == VT_ARRAY && target.parray && target.parray->cLocks != 0) {
        return OV_RaiseError(Error::ArrayTooLarge);
    }
    std::swap<VARIANT>(target, value);
}

Variant OV_VariantCopy(const VARIANT& source) {
    if (!OV_VariantIsByref(source)) return CopyContent(source);
    const VARIANT* reference = &source;
    while (reference->vt == kVariantReference && OV_VariantIsByref(*reference->pvarVal)) reference = reference->pvarVal;
    return Unowned(*reference);
}

Variant OV_VariantCopyInd(const VARIANT& source) {
    return CopyContent(OV_VariantIsByref(source) ? OV_VariantPeek(source) : source);
}

void OV_UnrefElements(SAFEARRAY* array) {
    if (!array || !(array->fFeatures & FADF_VARIANT)) return;
    for (VARIANT& element : std::span(static_cast<VARIANT*>(array->pvData), SafeArrayElementCount(array))) {
        OV_VariantUnref(element);
    }
}

bool OV_VariantMove(VARIANT& destination, VARIANT& source) {
    if (OV_VariantIsByref(source)) return false;
    OV_VariantReplace(destination, Variant::adopt(source));
    return true;
}

bool OV_ObjectDefaultValue(VARIANT& object) {
    OV_CodeImp& unit = *OV_CurrentCodeImp();
    const Variant owner = Variant::adopt(object);
    OV_GetDefaultValue(unit, owner.pdispVal, object);
    OV_VariantUnref(object);
    if (object.vt != VT_DISPATCH) return !OV_Context(unit).failed();

    const bool netNothing = OV_Context(unit).isnet() && !object.pdispVal;
    if (!netNothing && OV_Context(unit).parser().ignoringerrors()) return true;
    OV_VariantClear(object);
    if (!netNothing) OV_RaiseError(Error::TypeMismatch);
    return netNothing;
}

IDispatch* OV_VariantGetDisp(const VARIANT& value) {
    const VARIANT content = OV_VariantPeek(value);
    if (content.vt == VT_DISPATCH) return content.pdispVal;
    OV_RaiseError(Error::NotAnObject);
    return nullptr;
}

IUnknown* OV_VariantGetUnk(const VARIANT& value) {
    const VARIANT content = OV_VariantPeek(value);
    if (content.vt == VT_DISPATCH || content.vt == VT_UNKNOWN) return content.punkVal;
    OV_RaiseError(Error::Automation);
    return nullptr;
}

ComPtr<IDispatch> OV_VariantGetDispQI(const VARIANT& value) {
    if (OV_VariantIsDisp(value)) return OV_VariantGetDisp(value);
    return QueryAs<IDispatch>(OV_VariantGetUnk(value));
}

ComPtr<_Box> OV_VariantGetBoxed(const VARIANT& value) {
    const VARIANT content = OV_VariantPeek(value);
    ComPtr<_Box> box = content.vt == VT_DISPATCH ? OV_QueryBox(content.pdispVal) : nullptr;
    if (!box) OV_BoxAssign(box.address(), content);
    return box;
}

void OV_VariantUnbox(VARIANT& value) {
    if (!OV_VariantIsDisp(value)) return;
    if (const ComPtr<_Box> box = OV_QueryBox(OV_VariantGetDisp(value))) {
        OV_VariantReplace(value, OV_BoxGetValue(box.get()));
    }
}

bool OV_VariantIsMissing(const VARIANT& value) {
    return OV_VariantBaseType(value) == VT_ERROR && OV_VariantPeek(value).scode == DISP_E_PARAMNOTFOUND;
}

bool OV_VariantIsNothing(const VARIANT& value) {
    return (OV_VariantIsDisp(value) || OV_VariantIsUnknown(value)) && !OV_VariantGetUnk(value);
}

bool OV_VariantIsNull(const OV_CodeImp& unit, const VARIANT& value) {
    return OV_VariantBaseType(value) == VT_NULL && !OV_Context(unit).isnet();
}

bool OV_VariantIsError(const OV_CodeImp& unit, const VARIANT& value) {
    return OV_VariantBaseType(value) == VT_ERROR && !OV_Context(unit).isnet();
}

bool OV_VariantIsOfType(const VARIANT& value, TypeId type) {
    if (!OV_VariantIsDisp(value)) return OV_VariantTypeId(value) == type;
    IDispatch* object = OV_VariantGetDisp(value);
    if (type == TypeId::Object) return object != nullptr;
    return static_cast<bool>(QueryAs<IUnknown>(object, type.guid()));
}

bool OV_IsVariantNegative(const VARIANT& value) {
    VARIANT content = OV_VariantPeek(value);
    content.vt = SizedType(content.vt);
    return IsNumberType(content.vt) && NumberSign(content) < 0;
}

bool OV_VariantIsDate(const VARIANT& value) {
    return TestDefaultValue(value, [](const VARIANT& content) {
        return content.vt == VT_DATE || (content.vt == VT_BSTR && ConvertsTo(content.bstrVal, VT_DATE));
    });
}

bool OV_VariantIsNumeric(const VARIANT& value, bool exceptDate) {
    return TestDefaultValue(value, [&](const VARIANT& content) {
        if (content.vt == VT_BSTR) return ConvertsTo(content.bstrVal, VT_R8);
        if (content.vt == VT_DATE) return !exceptDate;
        return content.vt == VT_EMPTY || IsNumberType(SizedType(content.vt));
    });
}

TypeId OV_VariantTypeId(const VARIANT& value) {
    const VARIANT content = OV_VariantPeek(value);
    SAFEARRAY* array = content.vt & VT_ARRAY ? content.parray : nullptr;
    const TypeId type = TypeId::fromvartype(content.vt, array, OV_VariantRecordInfo(content));
    GUID iid;
    if (array && (array->fFeatures & FADF_HAVEIID) && SUCCEEDED(SafeArrayGetIID(array, &iid)) && iid != IID_IDispatch &&
        iid != IID_IUnknown) {
        if (OV_Type* declared = OV_Types(*OV_CurrentCodeImp()).findtypebyguid(iid))
            return declared->gettype().withrank(type.rank());
    }
    return type;
}

void* OV_VariantDataPtr(VARIANT& value) {
    VARIANT& last = OV_VariantFollow(value);
    if ((last.vt & ~VT_BYREF) == VT_RECORD) return last.pvRecord;
    if (OV_VariantIsByref(last)) return last.byref;
    return last.vt == VT_DECIMAL ? static_cast<void*>(&last.decVal) : &last.llVal;
}

IRecordInfo* OV_VariantRecordInfo(const VARIANT& value) {
    if ((OV_VariantBaseType(value) & VT_TYPEMASK) != VT_RECORD) return nullptr;
    const VARIANT content = OV_VariantPeek(value);
    if (content.vt == VT_RECORD) return content.pRecInfo;
    ComPtr<IRecordInfo> info; // the array keeps a reference of its own
    if (content.parray) SafeArrayGetRecordInfo(content.parray, info.put());
    return info.get();
}

BSTR* OV_VariantStringSlot(VARIANT& value) {
    VARIANT& last = OV_VariantFollow(value);
    if (last.vt == VT_BSTR) return &last.bstrVal;
    return last.vt == (VT_BYREF | VT_BSTR) ? last.pbstrVal : nullptr;
}

size_t OV_VartypeSize(VARTYPE type) {
    type = SizedType(type);
    if (IsNumberType(type)) return VisitNumberType(type, []<VARTYPE Type>() { return sizeof(NumberOf<Type>); });
    if ((type & (VT_BYREF | VT_ARRAY)) || type == VT_BSTR || type == VT_DISPATCH || type == VT_UNKNOWN) {
        return sizeof(void*);
    }
    if (type == VT_ERROR) return sizeof(SCODE);
    return type == VT_VARIANT ? sizeof(VARIANT) : 0;
}

size_t OV_VariantSize(const VARIANT& value) {
    return value.vt == VT_RECORD ? OV_RecordSize(OV_VariantGetRecord(value)) : OV_VartypeSize(value.vt);
}

Checked<SCODE> OV_ErrorValueCode(std::int64_t number) {
    if (!std::in_range<std::uint16_t>(number)) return Error::Overflow;
    return OV_ErrorHResult(static_cast<std::int32_t>(number));
}
