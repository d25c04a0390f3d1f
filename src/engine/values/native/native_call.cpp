#include "engine/types/native/native_call.h"

#include "engine/core/errors.h"
#include "engine/values/factories.h"
#include "engine/values/kinds/str_value.h"
#include "engine/values/runtime/variants.h"
#include "ovb/library.h"

#include <bit>

extern "C" void OV_CallNative(const void* entry, const std::uint64_t* words, std::size_t count, NativeResult* result);
static_assert(offsetof(NativeResult, integer) == 0 && offsetof(NativeResult, floating) == 8);

namespace {

constexpr std::size_t kRegisterWords = 4;

constexpr std::size_t PaddedCount(std::size_t words) { return std::max(words + words % 2, kRegisterWords); }

// Packed records may hold it at any address.
template <class T> T Read(const void* data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

std::uint64_t Widen(VARTYPE type, const void* data) {
    switch (type) {
    case VT_I1: return Read<std::int8_t>(data);
    case VT_UI1: return Read<std::uint8_t>(data);
    case VT_I2:
    case VT_BOOL: return Read<std::int16_t>(data);
    // Callees that take 32 bits have always seen 65535 as -1.
    case VT_UI2: return static_cast<std::uint32_t>(Read<std::int16_t>(data));
    case VT_I4:
    case VT_ERROR: return Read<std::int32_t>(data);
    case VT_UI4:
    case VT_R4: return Read<std::uint32_t>(data);
    default: return Read<std::uint64_t>(data);
    }
}

// The BSTR that stands in for a fixed-length string, which takes the text back when this is popped.
class FixedStringProxy : public OV_StrValue {
public:
    explicit FixedStringProxy(OV_Value& fixed) : OV_StrValue(fixed.getstr(StrMode::Plain)), fixed_(fixed) {}
    ~FixedStringProxy() override { fixed_.setstrtake(takestr(StrMode::Plain)); }

private:
    OV_Value& fixed_;
};

} // namespace

VARIANT NativeResult::as(VARTYPE type) const {
    VARIANT value{};
    value.vt = type;
    if (type == VT_BOOL)
        value.boolVal = static_cast<std::uint32_t>(integer) != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    else
        value.ullVal = type == VT_R4 || type == VT_R8 || type == VT_DATE ? floating : integer;
    return value;
}

NativeCallFrame::NativeCallFrame(std::size_t capacity) {
    if (capacity <= kInlineWords) return;
    block_.resize(PaddedCount(capacity));
    area_ = block_.data();
}

void NativeCallFrame::addarg(VARTYPE type, const void* data) { area_[count_++] = Widen(type, data); }

NativeResult NativeCallFrame::callentry(const void* entry) const {
    NativeResult result;
    // Or a procedure that succeeds would be blamed for whatever failed last.
    SetLastError(ERROR_SUCCESS);
    OV_CallNative(entry, area_, PaddedCount(count_), &result);
    result.lasterror = GetLastError();
    return result;
}

HRESULT NativeCallFrame::call(IUnknown& object, std::uint32_t offset) const {
    NativeResult result;
    OV_CallNative(entryof(object, offset), area_, PaddedCount(count_), &result);
    return static_cast<HRESULT>(result.integer);
}

bool OV_FitsOneWord(TypeId type) {
    if (!type || type.isarray()) return false;
    const std::uint32_t size = type.size();
    return size <= sizeof(std::uint64_t) && std::has_single_bit(size);
}

void* OV_NativeArgAddress(OV_Value& value, TypeId parameter) {
    if (parameter && !parameter.isvariant()) return value.getdataptr();
    if (VARIANT* variant = value.getvariantptr()) return &OV_VariantFollow(*variant);
    if (!parameter) return value.getdataptr();
    OV_RaiseError(Error::TypeMismatch);
    return nullptr;
}

OV_Value& OV_NativeArgValue(OV_CodeImp& unit, OV_Value& value, TypeId parameter, bool byValue) {
    if (parameter == TypeId::String && value.gettypeid().isfixedstring())
        return *OV_PushValue<FixedStringProxy>(unit, value);
    // A Variant lends its own BSTR, since the callee may fill it.
    const bool holdsText = parameter == TypeId::String && value.peekstr();
    if (byValue && parameter.isscalar() && !holdsText && !parameter.compatible(value.gettypeid())) {
        value.makeref(unit);
        return *OV_PushByValue(unit, parameter, true);
    }
    return value.iscodeconstant() ? *value.clone(unit) : value;
}

unsigned int OV_CallProcError() {
    OV_RaiseError(Error::DeclareNotImplemented);
    return 0;
}
