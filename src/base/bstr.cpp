#include "base/bstr.h"

#include "base/recycler.h"

#include <cstring>

BSTR Bstr::allocate(const void* bytes, UINT count) {
    const BSTR text = count % sizeof(wchar_t) == 0 ? Recycler::takeString(count / sizeof(wchar_t)) : nullptr;
    if (!text) return SysAllocStringByteLen(static_cast<const char*>(bytes), count);
    if (bytes) std::memcpy(text, bytes, count);
    text[count / sizeof(wchar_t)] = L'\0';
    return text;
}

void Bstr::release(BSTR text) {
    const UINT count = BstrByteLength(text);
    if (count % sizeof(wchar_t) != 0 || !Recycler::keepString(text, count / sizeof(wchar_t))) SysFreeString(text);
}
