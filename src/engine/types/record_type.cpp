#include "engine/types/record_type.h"

#include "engine/core/errors.h"
#include "engine/core/stack_guard.h"
#include "engine/core/exec_context.h"
#include "engine/links/stream_link.h"
#include "engine/links/com_link.h"
#include "engine/types/record_info.h"

namespace {

constexpr std::uint32_t RoundUp(std::uint32_t value, std::uint32_t alignment) {
    return alignment > 1 ? (value + alignment - 1) / alignment * alignment : value;
}

std::byte* Bytes(void* data) { return static_cast<std::byte*>(data); }
const std::byte* Bytes(const void* data) { return static_cast<const std::byte*>(data); }

} // namespace

// The external offset too is rounded to the internal alignment: existing declarations are padded for that.
bool RecordLayout::append(std::unique_ptr<OV_RecElem> field) {
    if (!field->gettype()) {
        elems.append(std::move(field));
        return true;
    }
    const std::uint32_t offset = RoundUp(size, field->alignment());
    if (offset + field->size() > kMaxRecordSize) return false;
    appendat(std::move(field), offset);
    return true;
}

void RecordLayout::appendat(std::unique_ptr<OV_RecElem> field, std::uint32_t offset) {
    field->place(offset, RoundUp(extsize, field->alignment()));
    size = std::max(size, offset + field->size());
    extsize = field->extoffset() + field->extsize();
    align = std::max(align, field->alignment());
    extalign = std::max(extalign, field->extalignment());
    datasize += field->datasize();
    plain = plain && field->isplain();
    needscleanup = needscleanup || field->needscleanup();
    variantable = variantable && field->isvariantable();
    elems.append(std::move(field));
}

void RecordLayout::finish() {
    size = RoundUp(size, align);
    extsize = RoundUp(extsize, extalign);
}

OV_RecDefType::OV_RecDefType(OV_CodeImp& unit, TypeDeclaration declaration, RecordLayout layout)
    : OV_DefType(unit), loadstate_(LoadState::Loaded), layout_(std::move(layout)),
      declaration_(std::move(declaration)) {
    layout_.finish();
}

OV_RecDefType::OV_RecDefType(OV_CodeImp& unit, const GUID& guid, TypeDeclaration declaration)
    : OV_DefType(unit, guid), loadstate_(LoadState::NotLoaded), declaration_(std::move(declaration)) {}

OV_RecDefType::~OV_RecDefType() = default;

void OV_RecDefType::requirelayout() {
    if (loadstate_ == LoadState::Loading) return;
    if (loadstate_ == LoadState::Failed) return OV_RaiseError(Error::TypeMismatch);
    loadstate_ = LoadState::Loading;
    RecordLayout loaded;
    const bool succeeded = !OV_StackIsLow() && load(loaded);
    if (succeeded) layout_ = std::move(loaded);
    loadstate_ = succeeded ? LoadState::Loaded : LoadState::Failed;
}

void OV_RecDefType::text(OV_WStrBuf& out) const {
    OV_WStrBuf lines;
    const_cast<OV_RecDefType*>(this)->layout().elems.lines().unparse(lines, L"\n");
    declaration_.text(out, L"Type", lines);
}

IRecordInfo* OV_RecDefType::getrecordinfo() {
    if (!recordinfo_ && isvariantable() && loadstate_ == LoadState::Loaded)
        recordinfo_ = std::make_unique<RecordInfo>(*this);
    return recordinfo_.get();
}

bool OV_RecDefType::hasonelayout() { return isplain() && !needscleanup() && size() == extdatasize(); }

void OV_RecDefType::assign(void* destination, const void* source) {
    if (destination == source) return;
    if (isplain()) return void(std::memcpy(destination, source, size()));
    for (const OV_RecElem* field : fields())
        field->assign(Bytes(destination) + field->offset(), Bytes(source) + field->offset());
}

void OV_RecDefType::clear(void* data) {
    if (isplain()) return void(std::memset(data, 0, size()));
    for (const OV_RecElem* field : fields()) field->clear(Bytes(data) + field->offset());
}

void OV_RecDefType::clearexternal(void* external) {
    if (isplain()) return void(std::memset(external, 0, extdatasize()));
    for (const OV_RecElem* field : fields()) field->clearexternal(Bytes(external) + field->extoffset());
}

void OV_RecDefType::toexternal(void* external, const void* source) {
    if (hasonelayout()) return void(std::memcpy(external, source, size()));
    for (const OV_RecElem* field : fields())
        field->toexternal(Bytes(external) + field->extoffset(), Bytes(source) + field->offset());
}

void OV_RecDefType::fromexternal(void* external, void* destination) {
    if (hasonelayout()) {
        std::memcpy(destination, external, size());
        std::memset(external, 0, size());
        return;
    }
    for (const OV_RecElem* field : fields())
        field->fromexternal(Bytes(external) + field->extoffset(), Bytes(destination) + field->offset());
}

bool OV_RecDefType::transfer(OV_Stream& stream, bool put, void* data) {
    const RecordScope scope(&stream);
    const OV_CodeImp& unit = *codeimp();
    for (const OV_RecElem* field : fields()) {
        if (OV_Context(unit).failed()) break;
        field->transfer(stream, put, Bytes(data) + field->offset());
    }
    return !OV_Context(unit).failed();
}

ComPtr<ITypeInfo> OV_UserRecDefType::typeinfo() {
    return getmacro() ? OV_MakeTypeInfo(*codeimp(), *getmacro(), this, TypeInfoKind::Declared) : nullptr;
}

DISPID OV_UserRecDefType::fielddispid(std::wstring_view name) {
    const OV_RecElem* field = findelem(name);
    return field ? indexofelem(field) + 1 : DISPID_UNKNOWN;
}
