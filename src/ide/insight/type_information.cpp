// Small questions about type information and the texts of the code model.
#include "ide/insight/code_model.h"

#include "base/type_desc.h"

#include "ovb/automation/type_queries.h"

#include <new>

namespace ide {

// The block's bytes are followed by its used count and the link to the block before it.
struct BlockPool::Block {
    alignas(kAlignment) unsigned char bytes[kBlockBytes];
    std::uint64_t used = 0;
    Block* previous = nullptr;
};

void* BlockPool::Allocate(std::size_t bytes) {
    bytes = (bytes + kAlignment - 1) & ~(kAlignment - 1);
    if (bytes > kBlockBytes) return nullptr;
    if (!head_ || head_->used + bytes > kBlockBytes) {
        Block* block = new (std::nothrow) Block;
        if (!block) return nullptr;
        block->previous = head_;
        head_ = block;
    }
    void* place = head_->bytes + head_->used;
    head_->used += bytes;
    return place;
}

void BlockPool::Free() {
    while (Block* block = head_) {
        head_ = block->previous;
        delete block;
    }
}

std::size_t BlockPool::BlockCount() const {
    std::size_t count = 0;
    for (const Block* block = head_; block; block = block->previous) ++count;
    return count;
}

void AppendNumberedLine(SymbolTextRecord& symbols, int line, TextRef text) {
    symbols.declarations.AppendNumber(line);
    symbols.declarations.AppendChar(L':');
    symbols.declarations.Append(text);
    symbols.declarations.Append(L"\r\n");
}

void AppendEventLine(SymbolTextRecord& symbols, TextRef text) {
    symbols.events.Append(text);
    symbols.events.Append(L"\r\n");
}

namespace {

constexpr GUID kZeroGuid = {};

GUID DefaultInterfaceOf(ITypeInfo& type, int depth) {
    const TypeAttr attributes(&type);
    if (!attributes) return IID_IDispatch;
    if (attributes->typekind != TKIND_COCLASS) return attributes->guid;
    for (UINT i = 0; i < attributes->cImplTypes && depth < 8; ++i) {
        INT implFlags = 0;
        if (FAILED(type.GetImplTypeFlags(i, &implFlags)) || implFlags != IMPLTYPEFLAG_FDEFAULT) continue;
        HREFTYPE reference = 0;
        ComPtr<ITypeInfo> implemented;
        if (FAILED(type.GetRefTypeOfImplType(i, &reference)) ||
            FAILED(type.GetRefTypeInfo(reference, implemented.put())) || !implemented)
            continue;
        return DefaultInterfaceOf(*implemented, depth + 1);
    }
    return IID_IDispatch;
}

} // namespace

GUID DefaultInterfaceGuid(ITypeInfo* type) { return type ? DefaultInterfaceOf(*type, 0) : IID_IDispatch; }

GUID LibraryGuid(ITypeLib* library) {
    TLIBATTR* attributes = nullptr;
    if (!library || FAILED(library->GetLibAttr(&attributes)) || !attributes) return kZeroGuid;
    const GUID guid = attributes->guid;
    library->ReleaseTLibAttr(attributes);
    return guid;
}

ITypeInfo* ResolveTypeAlias(ITypeInfo* type, VARTYPE* aliasType) {
    if (aliasType) *aliasType = 0;
    ComPtr<ITypeInfo> current(type);
    for (int depth = 0; current && depth < 32; ++depth) {
        const TypeAttr attributes(current.get());
        if (!attributes || attributes->typekind != TKIND_ALIAS) return current.detach();
        const TYPEDESC& alias = attributes->tdescAlias;
        if (alias.vt != VT_USERDEFINED) {
            const bool plain =
                alias.vt != VT_EMPTY && alias.vt != VT_PTR && alias.vt != VT_SAFEARRAY && alias.vt != VT_CARRAY;
            if (aliasType) *aliasType = plain ? alias.vt : 0;
            return nullptr;
        }
        ComPtr<ITypeInfo> referenced;
        if (FAILED(current->GetRefTypeInfo(alias.hreftype, referenced.put()))) return nullptr;
        current = referenced;
    }
    return nullptr;
}

std::uint32_t ParseHexNumber(TextRef text) {
    std::uint32_t value = 0;
    for (const wchar_t unit : text.view()) {
        std::uint32_t digit = 0;
        if (unit >= L'0' && unit <= L'9')
            digit = unit - L'0';
        else if (unit >= L'A' && unit <= L'F')
            digit = unit - L'A' + 10;
        else if (unit >= L'a' && unit <= L'f')
            digit = unit - L'a' + 10;
        value = (value << 4) | digit;
    }
    return value;
}

WideString JoinQualified(TextRef left, TextRef right) {
    if (left.empty()) return WideString(right.view());
    if (right.empty()) return WideString(left.view());
    WideString joined(left.view());
    const wchar_t first = right.view().front();
    if (first != L'!' && first != L'(' && left.view().back() != L'.') joined.Append(L".");
    joined.Append(right);
    return joined;
}

} // namespace ide
