#include "engine/core/modules/project_scope.h"

#include "engine/core/thread_info.h"
#include "engine/exec/core/code_imp.h"
#include "engine/core/modules/project.h"

ProjectName OV_UnbracketName(std::wstring_view text) {
    if (text.starts_with(L'*')) return {text};
    const bool hidden = text.starts_with(L'<');
    text.remove_prefix(hidden);
    return {text.substr(0, text.find(L'>')), hidden};
}

ProjectScope::ProjectScope(OV_CodeImp& unit, OV_Project* project)
    : unit_(unit), thread_(OV_GetThreadInfo()), saved_(std::exchange(thread_.projectselected, project)),
      project_(project) {}

ProjectScope::ProjectScope(OV_CodeImp& unit, OV_Project& project) : ProjectScope(unit, &project) {}

ProjectScope::ProjectScope(OV_CodeImp& unit, std::wstring_view text, OV_Project* given, Mapping mapping,
                           std::wstring_view baseName)
    : ProjectScope(unit, given ? given : unit.defaultproject()) {
    if (mapping == Mapping::Whole && text.starts_with(L'"')) text = text.substr(1, text.find(L'"', 1) - 1);
    selectproject(text);
    switch (mapping) {
    case Mapping::None: name_ = text; break;
    case Mapping::BeforeBar: name_ = unit.mapnamepart(text); break;
    case Mapping::Whole: name_ = unit.mapmacroname(text); break;
    case Mapping::CutAtBar: name_ = unit.mapmacroname(text.substr(0, text.find(L'|')), baseName); break;
    }
    rest_ = text;
}

ProjectScope::~ProjectScope() {
    project_.reset();
    thread_.projectselected = saved_;
}

void ProjectScope::selectproject(std::wstring_view& text) {
    const std::size_t end = text.find_first_of(L"*>");
    if (end == std::wstring_view::npos || text[end] == L'*') return;
    const ProjectName wanted = OV_UnbracketName(text);
    text.remove_prefix(end + 1);
    if (wanted.name.empty()) return;

    if (OV_Project* existing = unit_.findproject(wanted.name)) {
        project_ = existing;
    } else {
        project_ = new OV_Project(unit_, wanted.name, wanted.hidden);
        project_->dropkeep();
    }
    thread_.projectselected = project_.get();
}
