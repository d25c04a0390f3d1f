#include "engine/values/runtime/value_text.h"

#include "engine/core/dump_writer.h"
#include "engine/core/thread_info.h"
#include "engine/core/exec_context.h"
#include "engine/core/process_services.h"
#include "engine/links/com_link.h"
#include "engine/values/pure/number_text.h"
#include "engine/values/runtime/array_desc.h"
#include "engine/values/runtime/bstrs.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/record_ref.h"

namespace {

// A run of one character that cannot stand between quotation marks.
void AppendRun(OV_WStrBuf& out, wchar_t character, size_t count) {
    if (count > 1) {
        out.append(L"String(").append(std::to_wstring(count)).appendchar(L',').appendnumber(character).appendchar(L')');
    } else if (character == L'\0') {
        out.append(L"vbNullChar");
    } else {
        out.append(L"Chr(").appendnumber(character).appendchar(L')');
    }
}

void AppendText(OV_WStrBuf& out, const VARIANT& value, StrMode mode) {
    out.append(VariantToString(value, mode).view());
}

// What Print shows of a value that is no reference.
void AppendPrinted(OV_WStrBuf& out, const VARIANT& content) {
    switch (content.vt) {
    case VT_NULL: out.append(OV_LoadString(StringId::Null)); break;
    case VT_BOOL: out.append(OV_LoadString(content.boolVal ? StringId::True : StringId::False)); break;
    case VT_ERROR:
        out.appendterm(OV_LoadString(StringId::Error), L' ').appendnumber(OV_ErrorValueNumber(content.scode));
        break;
    default:
        if (content.vt != VT_DATE && !OV_IsVariantNegative(content)) out.appendchar(L' ');
        AppendText(out, content, StrMode::Plain);
    }
}

// What Write # makes of it.
void AppendWritten(OV_WStrBuf& out, const VARIANT& content) {
    switch (content.vt) {
    case VT_NULL: out.append(L"#NULL#"); break;
    case VT_BOOL: out.append(content.boolVal ? L"#TRUE#" : L"#FALSE#"); break;
    case VT_ERROR: out.append(L"#ERROR ").appendnumber(OV_ErrorValueNumber(content.scode)).appendchar(L'#'); break;
    case VT_DATE: out.appendchar(L'#').appendterm(VariantToString(content, StrMode::Invariant).view(), L'#'); break;
    default: AppendText(out, content, StrMode::Invariant);
    }
}

// The bits that Hex shows: as many as the type has, and 32 of a floating-point number that fits them.
std::uint64_t HexBits(const VARIANT& content) {
    if (content.vt == VT_UI8) return content.ullVal;
    const std::int64_t number = OV_VariantToInt64(content);
    const bool floating = content.vt == VT_R4 || content.vt == VT_R8;
    size_t bytes = sizeof number;
    if (content.vt == VT_BOOL || IsIntegerType(content.vt))
        bytes = OV_VartypeSize(content.vt);
    else if (floating && std::in_range<std::int32_t>(number))
        bytes = sizeof(std::int32_t);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &number, bytes);
    return bits;
}

} // namespace

Bstr VariantToString(const VARIANT& value, StrMode mode) {
    if (const BSTR* text = OV_VariantStringSlot(value)) return OV_DupBstr(*text);
    Variant copy = OV_VariantCopyInd(value);
    if (copy.vt == VT_NULL && mode != StrMode::Plain && !OV_Context(*OV_CurrentCodeImp()).isnet())
        return OV_NewBstr({});
    if (mode != StrMode::Invariant) {
        OV_VariantChangeTypeOrRaise(copy, VT_BSTR);
    } else if (!OV_VariantDefaultValue(copy) || ChangeScalarType(copy, VT_BSTR, kInvariantLocale) != Error::None) {
        return {};
    }
    return Bstr::adopt(copy.detach().bstrVal);
}

OV_WStr OV_VariantToText(const VARIANT& value, StrMode mode) {
    if (const BSTR* text = OV_VariantStringSlot(value)) return BstrView(*text);
    return VariantToString(value, mode).view();
}

void RenderStringLiteral(OV_WStrBuf& out, std::wstring_view text, PrintMode mode) {
    if (mode.isprint()) {
        out.append(text);
        return;
    }
    const auto special = [&](wchar_t character) {
        return character == L'\0' || (mode.isdisplay() && character < L' ');
    };
    const size_t start = out.size();
    if (text.empty() || !special(text.front())) out.appendchar(L'"');
    for (size_t i = 0; i < text.size();) {
        if (mode.isdisplay() && out.size() - start > mode.limit) {
            out.append(L"\" & ...");
            return;
        }
        const wchar_t character = text[i];
        if (!special(character)) {
            if (character == L'"') out.appendchar(character);
            out.appendchar(character);
            ++i;
            continue;
        }
        if (i > 0) out.append(L"\" & ");
        const size_t end = std::min(text.find_first_not_of(character, i), text.size());
        AppendRun(out, character, end - i);
        if (end == text.size()) return;
        out.append(L" & \"");
        i = end;
    }
    out.appendchar(L'"');
}

void PrintValueText(const VARIANT& value, OV_WStrBuf& out, PrintMode mode) {
    VARIANT content = OV_VariantPeek(value);
    content.vt = SizedType(content.vt);
    if (content.vt == VT_EMPTY) return;
    if (content.vt == VT_BSTR) return RenderStringLiteral(out, BstrView(content.bstrVal), mode);
    if (content.vt == VT_DISPATCH) {
        if (mode.isdisplay()) return DisplayValueText(content, out);
        Variant defaultValue(content.pdispVal);
        if (OV_VariantDefaultValue(defaultValue) && defaultValue.vt != VT_DISPATCH)
            PrintValueText(defaultValue, out, mode);
        return;
    }
    if (!IsNumberType(content.vt) && content.vt != VT_NULL && content.vt != VT_ERROR) {
        return OV_RaiseError(Error::TypeMismatch);
    }
    return mode.isprint() ? AppendPrinted(out, content) : AppendWritten(out, content);
}

void DisplayValueText(const VARIANT& value, OV_WStrBuf& out) {
    if (OV_VariantIsArray(value)) return OV_ArrayBoundsText(OV_VariantGetArray(value), out);
    const VARIANT content = OV_VariantPeek(value);
    switch (content.vt) {
    case VT_EMPTY: out.append(L"Empty"); break;
    case VT_NULL: out.append(L"Null"); break;
    case VT_RECORD: OV_RecordText(OV_VariantGetRecord(content), out); break;
    case VT_DATE:
    case VT_BSTR: PrintValueText(content, out, PrintMode::write()); break;
    case VT_DISPATCH:
    case VT_UNKNOWN: OV_VariantTypeId(content).objecttext(out, content.punkVal); break;
    case VT_ERROR:
        if (!OV_VariantIsMissing(content)) out.append(L"Error ").appendnumber(OV_ErrorValueNumber(content.scode));
        break;
    default:
        AppendText(out, content, StrMode::Invariant);
        if (IsNumberType(content.vt)) OV_VariantTypeId(content).unparsesuffix(out);
    }
}

void OV_ArrayBoundsText(const ArrayDesc& array, OV_WStrBuf& out) {
    out.appendchar(L'(');
    for (int dimension = 0, count = array.dimensions(); dimension < count; ++dimension) {
        if (dimension > 0) out.append(L", ");
        out.appendnumber(OV_ArrayLBound(array, dimension))
            .append(L" To ")
            .appendnumber(OV_ArrayUBound(array, dimension));
    }
    out.append(L") As ");
    if (array.element() == TypeId::AnyRecord && array.recordinfo())
        out.append(OV_RecordTypeName(array.recordinfo()));
    else
        array.element().unparse(out);
}

Bstr OV_VariantHex(const VARIANT& value) {
    Variant content = OV_VariantCopyInd(value);
    OV_VariantDefaultValue(content);
    return OV_NewBstr(RadixText(HexBits(content), 16));
}

Bstr OV_VariantOct(const VARIANT& value) {
    return OV_NewBstr(RadixText(static_cast<std::uint32_t>(OV_VariantToInt32(value)), 8));
}

OV_WStr OV_VariantTypeName(const VARIANT& value) {
    if (OV_VariantIsDisp(value)) return OV_ObjectTypeName(OV_VariantGetDisp(value));
    OV_WStr name;
    if (IRecordInfo* record = OV_VariantRecordInfo(value))
        name = OV_RecordTypeName(record);
    else
        name = TypeId::fromvartype(OV_VariantBaseType(value) & ~VT_ARRAY).name();
    if (OV_VariantIsArray(value)) name += L"()";
    return name;
}

void OV_VariantDump(const VARIANT& value, OV_DumpWriter& writer) {
    PrintValueText(value, writer.field(L"value"), PrintMode::display());
    OV_VariantTypeId(value).dump(writer);
    writer.field(L"vartype_").appendnumber(value.vt);
}

OV_WStr OV_DateText(DATE date) {
    VARIANT value{};
    value.vt = VT_DATE;
    value.date = date;
    return OV_VariantToText(value);
}
