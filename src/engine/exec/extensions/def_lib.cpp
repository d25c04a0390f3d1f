#include "engine/exec/extensions/def_lib.h"

#include "engine/core/dump_writer.h"
#include "engine/exec/core/code_imp.h"
#include "engine/core/type.h"

#include <ranges>

OV_DefLib::OV_DefLib(OV_CodeImp& unit, OV_DefConst& constants, std::wstring_view name, ExtensionFlags flags)
    : unit_(unit), constants_(&constants), name_(name), flags_(flags) {
    for (const ComPtr<OV_Type>& type : constants.types()) typesbyname_.append(type.get());
    unit_.extensions.libraries.push_back(this);
}

OV_DefLib::~OV_DefLib() { std::erase(unit_.extensions.libraries, this); }

void OV_DefLib::addext(ComPtr<OV_DefExt> extension) { extensions_.push_back(std::move(extension)); }

void OV_DefLib::addtype(ComPtr<OV_Type> type) {
    typesbyname_.append(type.get());
    types_.push_back(std::move(type));
}

OV_Type* OV_DefLib::find(std::wstring_view name) const { return typesbyname_.find(name); }

ExtensionName OV_DefLib::lookup(std::wstring_view name) {
    for (const ComPtr<OV_DefExt>& extension : std::views::reverse(extensions_)) {
        if (const ExtensionName found = extension->resolvecached(name, false); found.entity) return found;
    }
    if (OV_Type* type = find(name)) return {type};
    return {constants_->find(name)};
}

void OV_DefLib::appendnames(OV_WStrBuf& out) const {
    out.appendterm(name_, L' ');
    constants_->appendnames(out, true);
    for (const ComPtr<OV_Type>& type : types_) out.appendchar(L'.').appendterm(type->getname(), L' ');
}

void OV_DefLib::dump(OV_DumpWriter& writer) {
    OV_DumpWriter section(writer, L"DefLib");
    section.field(L"name").append(name_);
    section.field(L"tlib").appendtypelibref(&typelib());
}

OV_Type* OV_FindLibraryType(OV_& library, std::wstring_view name) {
    return static_cast<OV_DefLib&>(library).find(name);
}
