#include "engine/values/stack_helpers.h"
#include "engine/core/exec_context.h"

#include "base/text_conversion.h"
#include "engine/links/com_link.h"
#include "engine/links/net_link.h"
#include "engine/links/stream_link.h"
#include "engine/values/kinds/boxed_value.h"
#include "engine/values/kinds/object_value.h"
#include "engine/values/kinds/str_value.h"
#include "engine/values/kinds/variant_value.h"
#include "engine/values/operation.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/value_bridge.h"

namespace {

template <class Read> auto PopWith(OV_CodeImp& unit, Read read) {
    auto result = read(*OV_Context(unit).valuestack().top());
    OV_Context(unit).valuestack().pop();
    return result;
}

bool GoesWithThePop(const OV_Value& value) {
    const StorageBlock* block = value.getstorage();
    return value.istemp() || (block && !block->isshared());
}

} // namespace

// Numbers

OV_Value* OV_PushDec(OV_CodeImp& unit, DECIMAL number) {
    return OV_PushResult(unit, NumberVariant<VT_DECIMAL>(number));
}

std::int64_t OV_GetNativeInt(OV_Value& value) { return value.getint64(); }
void OV_SetNativeInt(OV_Value& value, std::int64_t number) { value.setint64(number); }
std::int64_t OV_PopNativeInt(OV_CodeImp& unit) { return PopWith(unit, OV_GetNativeInt); }

bool OV_ValueToCondition(OV_CodeImp& unit, OV_Value& value, bool nullIsFalse) {
    if (!nullIsFalse) return value.getbool();
    if (!value.gettypeid().iscomobject()) return !value.isnull(unit) && value.getbool();
    const Variant member = value.getvariant();
    return !OV_VariantIsNull(unit, member) && OV_VariantToBool(member);
}

bool OV_PopCondition(OV_CodeImp& unit, bool nullIsFalse) {
    return PopWith(unit, [&](OV_Value& value) { return OV_ValueToCondition(unit, value, nullIsFalse); });
}

OV_Stream* OV_ValueToStream(OV_CodeImp& unit, OV_Value& value) {
    const std::int32_t number = value.getint32();
    if (OV_Context(unit).failed()) return nullptr;
    OV_Stream* stream = OV_FindStream(unit, number);
    if (!stream) OV_RaiseError(Error::FileNotOpen);
    return stream;
}

OV_Stream* OV_PopStream(OV_CodeImp& unit) {
    return PopWith(unit, [&](OV_Value& value) { return OV_ValueToStream(unit, value); });
}

// Strings

OV_Value* OV_PushStr(OV_CodeImp& unit, Bstr text) { return OV_PushValue<OV_StrValue>(unit, std::move(text)); }
OV_Value* OV_PushText(OV_CodeImp& unit, std::wstring_view text) { return OV_PushStr(unit, OV_NewBstr(text)); }

Bstr OV_PopStr(OV_CodeImp& unit, StrMode mode) {
    return PopWith(unit, [&](OV_Value& value) { return value.takestr(mode); });
}

OV_WStr OV_PopText(OV_CodeImp& unit, StrMode mode) {
    return PopWith(unit, [&](OV_Value& value) { return OV_ValueToText(value, mode); });
}

OV_WStr OV_ValueToText(OV_Value& value, StrMode mode) { return ValueText(value, mode).view(); }

std::string OV_ValueToAscii(OV_Value& value) { return ToAnsi(ValueText(value, StrMode::Plain).view()); }

Bstr OV_ValueTextBstr(OV_Value& value, std::optional<PrintMode> mode) {
    OV_WStrBuf text;
    if (mode)
        value.text(text, *mode);
    else
        value.displaytext(text);
    return text.bstr();
}

void OV_SetValueText(OV_Value& value, std::wstring_view text) { value.setstrtake(OV_NewBstr(text)); }

// Objects

OV_Value* OV_PushObject(OV_CodeImp& unit, ComPtr<IDispatch> object, TypeId type) {
    if (!type.ismanaged()) return OV_PushValue<OV_DispValue>(unit, std::move(object), type);
    return OV_PushBoxedOfType(unit, object ? OV_VariantGetBoxed(Variant(object.get())) : nullptr, type);
}

OV_Value* OV_PushTypedObject(OV_CodeImp& unit, ComPtr<IDispatch> object, TypeId type) {
    OV_Value* value = OV_PushObject(unit, nullptr, type);
    value->setdisp(object.get());
    return value;
}

OV_Value* OV_PushByrefObject(OV_CodeImp& unit, IDispatch** callerSlot, TypeId type, TypeId callerType) {
    if (type.iscomobject()) return OV_PushValue<OV_ByrefDispValue>(unit, callerSlot, type, callerType);
    return OV_PushValue<OV_Byref2BoxedValue>(unit, callerSlot, type, callerType);
}

OV_Value* OV_PushUnk(OV_CodeImp& unit, ComPtr<IUnknown> object) {
    return OV_PushValue<OV_UnkValue>(unit, std::move(object));
}

ComPtr<IDispatch> OV_PopDisp(OV_CodeImp& unit) {
    return PopWith(unit, [](OV_Value& value) { return ComPtr(value.getdisp()); });
}

ComPtr<IDispatch> OV_PopDispQI(OV_CodeImp& unit) {
    return PopWith(unit, [](OV_Value& value) { return value.getdispqi(); });
}

ComPtr<IUnknown> OV_PopUnk(OV_CodeImp& unit) {
    return PopWith(unit, [](OV_Value& value) { return ComPtr(value.getunk()); });
}

// .NET boxes

OV_Value* OV_PushBoxed(OV_CodeImp& unit, ComPtr<_Box> box) {
    return OV_PushBoxedOfType(unit, std::move(box), TypeId::NetObject);
}

OV_Value* OV_PushBoxedOfType(OV_CodeImp& unit, ComPtr<_Box> box, TypeId type) {
    return OV_PushValue<OV_BoxedValue>(unit, std::move(box), type);
}

OV_Value* OV_PushBoxedIndexed(OV_CodeImp& unit, ComPtr<_Box> container, TypeId type,
                              std::span<const std::int32_t> indexes) {
    if (indexes.size() > OV_BoxedindexedValue::kMaxIndexes) {
        OV_RaiseError(Error::WrongIndexCount);
        return OV_PushBoxedOfType(unit, nullptr, type);
    }
    return OV_PushValue<OV_BoxedindexedValue>(unit, std::move(container), type, indexes);
}

ComPtr<_Box> OV_PopBoxed(OV_CodeImp& unit) {
    return PopWith(unit, [](OV_Value& value) { return value.getboxed(); });
}

void OV_DisposeValue(OV_Value& value) {
    const ComPtr<_Box> box = value.getboxed();
    value.clear();
    OV_BoxDispose(box.get());
}

// Variants

OV_Value* OV_PushVariant(OV_CodeImp& unit, Variant&& value) {
    return OV_PushValue<OV_VariantValue>(unit, std::move(value));
}

OV_Value* OV_PushVariant(OV_CodeImp& unit, const VARIANT& value) { return OV_PushVariant(unit, OV_VariantCopy(value)); }

OV_Value* OV_PushResult(OV_CodeImp& unit, Variant&& value) {
    return OV_Context(unit).isnet() ? OV_PushBoxed(unit, OV_VariantGetBoxed(value))
                                    : OV_PushVariant(unit, std::move(value));
}

OV_Value* OV_PushResult(OV_CodeImp& unit, const VARIANT& value) { return OV_PushResult(unit, OV_VariantCopy(value)); }
OV_Value* OV_PushVariantRef(OV_CodeImp& unit, VARIANT& value) { return OV_PushVariant(unit, OV_ReferenceTo(value)); }
OV_Value* OV_PushEmpty(OV_CodeImp& unit) { return OV_PushVariant(unit, Variant()); }
OV_Value* OV_PushNull(OV_CodeImp& unit) { return OV_PushVariant(unit, Variant::null()); }
OV_Value* OV_PushMissing(OV_CodeImp& unit) { return OV_PushVariant(unit, Variant::missing()); }
OV_Value* OV_PushError(OV_CodeImp& unit, SCODE code) { return OV_PushVariant(unit, Variant::error(code)); }
OV_Value* OV_PushDefault(OV_CodeImp& unit) {
    return OV_Context(unit).isnet() ? OV_PushBoxed(unit, nullptr) : OV_PushEmpty(unit);
}

SCODE OV_PopError(OV_CodeImp& unit) {
    return PopWith(unit, [](OV_Value& value) { return value.geterror(); });
}

Variant OV_PopVariant(OV_CodeImp& unit) {
    return PopWith(unit, [](OV_Value& value) {
        Variant result;
        if (value.takevariant(result)) return result;
        result = ValueToVariant(value);
        if (OV_VariantIsByref(result) && GoesWithThePop(value)) OV_VariantUnref(result);
        return result;
    });
}

Variant OV_PopVariantBoxed(OV_CodeImp& unit) {
    if (!OV_Context(unit).valuestack().top()->isboxed()) return OV_PopVariant(unit);
    Variant content = OV_BoxGetValue(OV_PopBoxed(unit).get());
    OV_VariantUnbox(content);
    return content;
}

void OV_::letdefault(OV_CodeImp& unit, IDispatch** slot, bool, const VARIANT& value) {
    if (OV_Context(unit).isnet()) return OV_RaiseError(Error::TypeMismatch);
    OV_PushVariant(unit, value);
    OV_LetDefaultValue(unit, slot, nullptr);
}
