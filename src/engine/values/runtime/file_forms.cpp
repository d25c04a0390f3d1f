/*
 * Writes Variants, Strings and arrays to a stream and reads them back, with `put` choosing the
 * direction. The entry points call one another for nested values, and the RecordScopes they open
 * give the stream its depth, which tells whether a value lies inside another and needs its length
 * or bounds in the file. Errors collect in the running unit's context; Failed looks there before
 * an element loop goes on or a Variant that was read is stored.
 */
#include "engine/values/runtime/file_forms.h"

#include "engine/core/thread_info.h"
#include "engine/core/exec_context.h"
#include "engine/links/stream_link.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/bstrs.h"
#include "engine/values/runtime/setters.h"

#include <algorithm>

namespace {

// Each Variant and each array is one level.
constexpr int kMaxNesting = 200;

// Needs a running unit, since the pointer is used without a test.
bool Failed() { return OV_Context(*OV_CurrentCodeImp()).failed(); }

// To be asked before the value's own record scope is opened.
bool SizeIsInFile(const OV_Stream& stream) { return stream.israndom() || stream.depth() > 0; }

bool TransferBytes(OV_Stream& stream, bool put, void* bytes, size_t count) {
    // Moving nothing counts as success, and the pointer, which may be null for an empty value,
    // does not reach the stream.
    return count == 0 || stream.transfer(put, bytes, count);
}

template <class T> bool Transfer(OV_Stream& stream, bool put, T& item) {
    return TransferBytes(stream, put, &item, sizeof item);
}

void PutString(OV_Stream& stream, BSTR text, bool prefixed) {
    const Bstr bytes = OV_AnsiFromText(BstrView(text));
    if (prefixed) {
        // The prefix is a signed 16-bit count of ANSI bytes, not of characters, so 32767 is the
        // limit. A longer text is refused before its length or any byte of it is written.
        if (!std::in_range<std::int16_t>(bytes.byteLength())) return OV_RaiseError(Error::FileOperationFailed);
        auto length = static_cast<std::int16_t>(bytes.byteLength());
        if (!Transfer(stream, true, length)) return;
    }
    TransferBytes(stream, true, bytes.get(), bytes.byteLength());
}

// Null after an error.
Bstr GetText(OV_Stream& stream, size_t byteCount) {
    std::string bytes(byteCount, '\0');
    return TransferBytes(stream, false, bytes.data(), bytes.size()) ? OV_BstrFromAnsi(bytes) : Bstr();
}

void GetString(OV_Stream& stream, BSTR& text, bool prefixed) {
    std::int16_t length = 0;
    if (prefixed && !Transfer(stream, false, length)) return;
    // A negative length would become a huge byte count in the next call. Without a prefix `length`
    // is still 0 and passes.
    if (length < 0) return OV_RaiseError(Error::FileOperationFailed);
    // `text` changes only after a complete read. The swap hands the old String to `read`, which
    // frees it.
    if (Bstr read = GetText(stream, prefixed ? length : SysStringLen(text))) std::swap(text, *read.address());
}

bool PutBounds(OV_Stream& stream, SAFEARRAY* array) {
    // An array without storage is written as 0 dimensions with no bounds after it.
    std::uint16_t dimensions = array ? array->cDims : 0;
    return Transfer(stream, true, dimensions) &&
           (!array || TransferBytes(stream, true, array->rgsabound, dimensions * sizeof(SAFEARRAYBOUND)));
}

// Gives the array the bounds in the file, where the last dimension comes first.
bool GetBounds(OV_Stream& stream, const ArrayDesc& array) {
    std::uint16_t dimensions = 0;
    if (!Transfer(stream, false, dimensions)) return false;
    // Tested before the count from the file sizes the vector.
    if (dimensions > TypeId::kMaxRank) return OV_Refuse(Error::FileOperationFailed);
    std::vector<ArrayBound> bounds(dimensions);
    for (auto bound = bounds.rbegin(); bound != bounds.rend(); ++bound) {
        SAFEARRAYBOUND stored{};
        if (!Transfer(stream, false, stored)) return false;
        // Worked out in 64 bits so that it cannot wrap: lower bound 1 with 10 elements gives 10,
        // while 2147483647 with 2 elements gives 2147483648 and is refused.
        const std::int64_t upper = std::int64_t{stored.lLbound} + stored.cElements - 1;
        if (!std::in_range<std::int32_t>(upper)) return OV_Refuse(Error::FileOperationFailed);
        *bound = {stored.lLbound, static_cast<std::int32_t>(upper)};
    }
    // The old array is destroyed only once all bounds have been read and found in range. With 0
    // dimensions it stays without storage.
    return OV_ArrayDestroy(array) && (bounds.empty() || RedimArray(array, {.bounds = bounds, .copied = true}));
}

void TransferElements(OV_Stream& stream, bool put, SAFEARRAY& array, TypeId element) {
    const size_t count = SafeArrayElementCount(&array);
    if (count != 0 && !array.pvData) return OV_RaiseError(Error::FileOperationFailed);
    const ArrayLock lock(array);
    if (element.isplain() && !element.needscleanup()) {
        // Elements without references or cleanup go as one block: 1000 Longs are a single transfer
        // of 4000 bytes. Others go one by one and stop at the first error.
        TransferBytes(stream, put, array.pvData, count * array.cbElements);
        return;
    }
    for (size_t i = 0; i < count && !Failed(); ++i) element.storagetovariant(stream, put, OV_ArrayElementAt(array, i));
}

// Why a Variant of this type has no file form; None when it has one.
Error TagError(VARTYPE tag, bool put) {
    const bool array = tag & VT_ARRAY;
    const VARTYPE type = tag & ~VT_ARRAY;
    if (IsNumberType(type) || type == VT_BSTR || type == VT_ERROR) return Error::None;
    // Empty and Null are fine alone but not as element types; Variant is the reverse, an element
    // type that is never the tag of a single value.
    if (array ? type == VT_VARIANT : type == VT_EMPTY || type == VT_NULL) return Error::None;
    // An array of a known record type can be written, but its tag does not say which records to read back.
    if (type == VT_RECORD && put) return array ? Error::None : Error::NotImplemented;
    return type == VT_DISPATCH || type == VT_UNKNOWN || type == VT_RECORD ? Error::TypeMismatch
                                                                          : Error::FileOperationFailed;
}

// `content` is no reference, and of a type that has a file form.
void TransferContent(OV_Stream& stream, bool put, VARIANT& content) {
    const VARTYPE type = content.vt;
    if (type & VT_ARRAY) return OV_ArrayGetPut(stream, put, OV_VariantGetArray(content));
    if (type == VT_BSTR) return OV_StringGetPut(stream, put, content.bstrVal);
    TransferBytes(stream, put, OV_VariantDataPtr(content), OV_VartypeSize(type));
    content.vt = type; // a Decimal covers it
}

} // namespace

void OV_VariantGetPut(OV_Stream& stream, bool put, VARIANT& value) {
    // A file can nest arrays of Variants as deeply as it likes, so the depth is capped before the
    // recursion uses up the stack.
    if (stream.depth() > kMaxNesting) return OV_RaiseError(Error::FileOperationFailed);
    const RecordScope scope(&stream);
    VARTYPE tag = put ? SizedType(OV_VariantBaseType(value)) : VARTYPE{VT_EMPTY};
    if (!put && !Transfer(stream, put, tag)) return;
    // Tested before a tag is written, and on Get before the bytes that follow are interpreted.
    if (const Error error = TagError(tag, put); error != Error::None) return OV_RaiseError(error);
    if (put) {
        // The peeked content still belongs to `value`, so it is held in a plain VARIANT that frees
        // nothing.
        VARIANT content = OV_VariantPeek(value);
        if (Transfer(stream, put, tag)) TransferContent(stream, put, content);
        return;
    }
    // Get reads into a Variant of its own, which cleans up after a partial read, so `value` keeps
    // its content when something fails.
    Variant content;
    content.vt = tag;
    TransferContent(stream, put, content);
    if (!Failed()) OV_VariantSet(value, std::move(content));
}

void OV_StringGetPut(OV_Stream& stream, bool put, BSTR& text) {
    // Once the scope is open the depth is above 0, and every String would seem to lie inside
    // another value. OV_ArrayGetPut keeps the same order.
    const bool prefixed = SizeIsInFile(stream);
    const RecordScope scope(&stream);
    return put ? PutString(stream, text, prefixed) : GetString(stream, text, prefixed);
}

void OV_FixedStringGetPut(OV_Stream& stream, bool put, std::span<wchar_t> text) {
    if (put) {
        std::string bytes(OV_BstrBytes(OV_AnsiFromText({text.data(), text.size()}).get()));
        // The field is exactly one byte per character wide. In a double-byte code page 3
        // characters may give 6 bytes, which are cut to 3; a shorter result is padded.
        bytes.resize(text.size(), ' ');
        TransferBytes(stream, put, bytes.data(), bytes.size());
    } else if (const Bstr read = GetText(stream, text.size())) {
        // Double-byte pairs give fewer characters than bytes: 4 bytes may make 2 characters, and
        // the other 2 places become blanks.
        std::ranges::fill(text.subspan(read.view().copy(text.data(), text.size())), L' ');
    }
}

void OV_ArrayGetPut(OV_Stream& stream, bool put, const ArrayDesc& array) {
    const TypeId element = array.element();
    if (array.ismanaged()) return OV_RaiseError(Error::NotImplemented);
    if (!array || element.iscomobject() || element == TypeId::Unknown || element == TypeId::AnyRecord) {
        return OV_RaiseError(Error::TypeMismatch);
    }
    if (stream.depth() > kMaxNesting) return OV_RaiseError(Error::FileOperationFailed);
    const bool boundsInFile = array.isdynamic() && SizeIsInFile(stream);
    const RecordScope scope(&stream);
    if (boundsInFile && !(put ? PutBounds(stream, array.array()) : GetBounds(stream, array))) return;
    // Asked for again, because GetBounds may have replaced the array, or left none when the file
    // has 0 dimensions.
    if (array.array()) TransferElements(stream, put, *array.array(), element);
}
