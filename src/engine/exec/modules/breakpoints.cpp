// Breakpoints, as a module holds them and as a project finds them by a module's name.
#include "engine/exec/core/code_imp.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/macrosite.h"
#include "engine/core/modules/project.h"
#include "engine/exec/stmts/wrappers.h"

BreakState OV_Macro::togglebreak(std::uint32_t line, BreakMode mode) {
    if (line == 0) {
        breakpoints_.clear();
        return BreakState::Cleared;
    }
    const std::uint32_t absolute = headerlinecount + line;
    const Line found = statementatline(absolute);
    if (!found.statement) return BreakState::Refused;
    const auto present =
        std::ranges::find_if(breakpoints_, [&](const auto& point) { return point.get() == found.statement; });
    if (present != breakpoints_.end()) {
        if (mode == BreakMode::Set) return BreakState::Set;
        breakpoints_.erase(present);
        return BreakState::Cleared;
    }
    if (found.statement->isnop()) return BreakState::Refused;
    if (mode == BreakMode::Clear) return BreakState::Cleared;
    breakpoints_.push_back(std::make_unique<OV_BreakStmt>(*found.statement, *found.block, absolute));
    return BreakState::Set;
}

bool OV_Macro::isbreak(std::uint32_t line) const {
    return std::ranges::any_of(breakpoints_,
                               [&](const auto& point) { return point->line() == headerlinecount + line; });
}

std::vector<std::uint32_t> OV_Macro::breaklines() const {
    std::vector<std::uint32_t> lines;
    for (const auto& point : breakpoints_) lines.push_back(point->line());
    return lines;
}

void OV_Macro::breaktext(OV_WStrBuf& out) const { OV_AppendBreakText(out, qualifiedname(), breaklines()); }

BreakState OV_Project::setbreak(std::wstring_view moduleName, std::uint32_t line, BreakMode mode) {
    BreakState state = line == 0 ? BreakState::Cleared : BreakState::Refused;
    if (OV_Macro* module = findmacro(moduleName)) {
        state = module->togglebreak(line, mode);
        // A line of a loaded module that has no statement is not remembered for a later load either.
        if (state == BreakState::Refused) return state;
    }
    if (codeimp().settings.usemacrositebreaks) state = getmacrosite(moduleName)->togglebreak(line, mode);
    return state;
}

bool OV_Project::isbreak(std::wstring_view moduleName, std::uint32_t line) const {
    if (const OV_Macro* module = findmacro(moduleName)) return module->isbreak(line);
    const OV_Macrosite* site = findmacrosite(moduleName);
    return codeimp().settings.usemacrositebreaks && site && site->isbreak(line);
}

void OV_Project::breaktext(OV_WStrBuf& out, std::wstring_view moduleName) const {
    if (const OV_Macro* module = findmacro(moduleName)) return module->breaktext(out);
    if (const OV_Macrosite* site = findmacrosite(moduleName)) site->breaktext(out);
}

void OV_Project::breaktext(OV_WStrBuf& out) const {
    for (const OV_Macro* module : macros_) module->breaktext(out);
    for (const OV_Macrosite* site : sites_) {
        if (!site->getmacro()) site->breaktext(out);
    }
}

void OV_Project::clearbreaks() {
    const ComPtr<OV_Project> held(this);
    for (OV_Macro* module : macros_) module->togglebreak(0, BreakMode::Clear);
    // A site that only its lines kept alive leaves the list.
    for (std::size_t i = sites_.size(); i-- > 0;) sites_[i]->togglebreak(0, BreakMode::Clear);
}
