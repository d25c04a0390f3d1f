// Records that a type library describes.

#include "base/type_desc.h"
#include "engine/core/type_registry.h"
#include "engine/core/modules/macrosite.h"
#include "engine/links/typelib_link.h"
#include "engine/parser/parser.h"
#include "engine/types/record_type.h"
#include "engine/types/type_table.h"

OV_ExtRecDefType::OV_ExtRecDefType(OV_CodeImp& unit, std::wstring_view name, OV_Macrosite* site, ITypeInfo* info)
    : OV_RecDefType(unit, OV_TypeInfoGuid(info), {std::wstring(name)}), site_(site), info_(info),
      resolved_(info ? OV_ResolveAlias(info) : nullptr) {
    // Only the first GUID moves to the alias's target; the actual one stays that of the
    // description as given.
    if (resolved_) setguids(OV_TypeInfoGuid(resolved_.get()), typeguidactual());
    OV_Types(unit).types().librarytypes().append(this);
}

OV_ExtRecDefType::~OV_ExtRecDefType() {
    if (codeimp()) OV_Types(*codeimp()).types().librarytypes().remove(this);
}

// Builds the layout from the library's own offsets and sizes instead of computing them. One field
// that fails stops the loop and fails the whole record.
bool OV_ExtRecDefType::load(RecordLayout& layout) {
    const TypeAttr attributes(resolved_.get());
    bool succeeded = codeimp() && attributes && attributes->cbSizeInstance <= kMaxRecordSize;
    for (UINT i = 0; succeeded && i < attributes->cVars; ++i) {
        const VarDesc variable(resolved_.get(), i);
        succeeded = variable && loadfield(layout, *variable, attributes->cbSizeInstance);
    }
    // The site serves only to look up field types, so it is released here whether or not the
    // fields could be read.
    site_.reset();
    if (!succeeded) return false;

    layout.finish();
    // Set after finish(), so that the library's figures stand. An alignment of 0 is raised to 1.
    layout.size = attributes->cbSizeInstance;
    layout.align = std::max<std::uint32_t>(attributes->cbAlignment, 1);
    return true;
}

// A field of a type that the engine does not have is left out.
bool OV_ExtRecDefType::loadfield(RecordLayout& layout, const VARDESC& variable, std::uint32_t recordSize) {
    Bstr name;
    resolved_->GetDocumentation(variable.memid, name.put(), nullptr, nullptr, nullptr);
    if (name.empty() || variable.varkind != VAR_PERINSTANCE) return false;

    DeclaredBounds bounds;
    const TypeId type = OV_TypeIdFromTypeDesc(*codeimp(), site_.get(), resolved_.get(), variable.elemdescVar.tdesc,
                                              &bounds, nullptr, false);
    if (!type.element() || variable.oInst > kMaxRecordSize) return true;
    bounds.rank = type.rank();
    std::unique_ptr<OV_RecElem> field = NewRecElem({name.str(), type}, bounds);
    // The field must end inside the record: with a record size of 16, a field of 8 bytes at offset
    // 12 would end at 20 and is refused.
    if (!field || variable.oInst + field->size() > recordSize) return false;
    layout.appendat(std::move(field), variable.oInst);
    return true;
}

DISPID OV_ExtRecDefType::fielddispid(std::wstring_view name) {
    // GetIDsOfNames wants a terminated, writable string, and a view promises neither, hence the
    // copy. A failed lookup, or a record without a resolved description, gives DISPID_UNKNOWN.
    std::wstring terminated(name);
    wchar_t* names = terminated.data();
    MEMBERID id = DISPID_UNKNOWN;
    return resolved_ && SUCCEEDED(resolved_->GetIDsOfNames(&names, 1, &id)) ? id : DISPID_UNKNOWN;
}

void OV_ExtRecDefType::qualifiertext(OV_WStrBuf& out) const {
    out.appendterm(getname(), L' ').append(OV_TypeInfoQualifiedName(info_.get()));
}
