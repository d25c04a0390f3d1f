#include "engine/core/modules/macrosite.h"

#include <algorithm>

#include "engine/core/dump_writer.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/project.h"

// A site can outlive every request that named its project, so it holds the project.
OV_Macrosite::OV_Macrosite(OV_CodeImp& unit, OV_Project& project, std::wstring_view name)
    : ExtensionHolder(unit), project_(project), name_(name) {
    project_.addref();
}

OV_Macrosite::~OV_Macrosite() {
    project_.removemacrosite(*this);
    project_.release();
}

OV_WStr OV_Macrosite::qualifiedname() const { return OV_WStr::concat(project_.prefix(), name_); }

BreakState OV_Macrosite::togglebreak(std::uint32_t line, BreakMode mode) {
    const bool wasEmpty = breakLines_.empty();
    const bool present = isbreak(line);
    const bool wanted = line != 0 && (mode == BreakMode::Toggle ? !present : mode == BreakMode::Set);
    if (wanted && !present) breakLines_.push_back(line);
    if (!wanted) std::erase_if(breakLines_, [&](std::uint32_t kept) { return line == 0 || kept == line; });

    if (wasEmpty && !breakLines_.empty()) {
        addref();
    } else if (!wasEmpty && breakLines_.empty()) {
        release();
    }
    return wanted ? BreakState::Set : BreakState::Cleared;
}

bool OV_Macrosite::isbreak(std::uint32_t line) const {
    return std::ranges::find(breakLines_, line) != breakLines_.end();
}

void OV_Macrosite::breaktext(OV_WStrBuf& out) const { OV_AppendBreakText(out, qualifiedname(), breakLines_); }

void OV_Macrosite::dump(OV_DumpWriter& writer) {
    OV_DumpWriter section(writer, L"Macrosite");
    section.field(L"name").append(name_);
    section.field(L"macro.id").appendname(module_, L"(not attached)");
    section.field(L"refcount").appendnumber(static_cast<std::int32_t>(refcount_));
    dumpextensions(section);
}

void OV_AppendBreakText(OV_WStrBuf& out, std::wstring_view qualifiedName, std::span<const std::uint32_t> lines) {
    if (lines.empty()) return;
    out.append(qualifiedName);
    for (const std::uint32_t line : lines) out.appendchar(L'|').appendnumber(static_cast<std::int32_t>(line));
    out.append(L"\r\n");
}

void OV_Macrosite::disconnect(bool keep) {
    const ComPtr<OV_Macrosite> held(this);
    for (const ExtensionList list : {ExtensionList::User, ExtensionList::Application}) {
        if (keep && list == ExtensionList::Application) continue;
        destroyhandlers(list);
        unbindextensions(list);
    }
    togglebreak(0, BreakMode::Clear);
}
