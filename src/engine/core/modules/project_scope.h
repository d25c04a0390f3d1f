// Selects a project on this thread for the length of a request, and holds it meanwhile. A name that begins with
// "project>" chooses that project, which is created when it is first mentioned; "<project>" also hides it.
#pragma once

#include "base/com_ptr.h"
#include "engine/core/strings.h"

class OV_CodeImp;
class OV_Project;
class ThreadInfo;

struct ProjectName {
    std::wstring_view name;
    bool hidden = false;
};

// "<name>" or "name>" or "name" without the brackets. A text that begins with "*" is taken whole.
ProjectName OV_UnbracketName(std::wstring_view text);

class [[nodiscard]] ProjectScope {
public:
    ProjectScope(OV_CodeImp& unit, OV_Project& project);
    ProjectScope(const ProjectScope&) = delete;
    ProjectScope& operator=(const ProjectScope&) = delete;
    ~ProjectScope();

    // [project>]name: the name as it stands.
    static ProjectScope select(OV_CodeImp& unit, std::wstring_view text, OV_Project* given = nullptr) {
        return ProjectScope(unit, text, given, Mapping::None, {});
    }
    // [project>][name|]rest: the name as the host maps it.
    static ProjectScope selectsplit(OV_CodeImp& unit, std::wstring_view text) {
        return ProjectScope(unit, text, nullptr, Mapping::BeforeBar, {});
    }
    // [project>]name, perhaps in quotes: mapped.
    static ProjectScope selectmapped(OV_CodeImp& unit, std::wstring_view text) {
        return ProjectScope(unit, text, nullptr, Mapping::Whole, {});
    }
    // [project>]name[|...]: mapped against the base name.
    static ProjectScope selectin(OV_CodeImp& unit, std::wstring_view text, OV_Project* given = nullptr,
                                 std::wstring_view baseName = {}) {
        return ProjectScope(unit, text, given, Mapping::CutAtBar, baseName);
    }

    // Null when the text names a project that cannot be made.
    OV_Project* project() const { return project_.get(); }
    const OV_WStr& name() const { return name_; }
    // For selectsplit: what follows the name. It lies in the text that was given.
    std::wstring_view rest() const { return rest_; }

private:
    enum class Mapping { None, BeforeBar, Whole, CutAtBar };

    ProjectScope(OV_CodeImp& unit, OV_Project* project);
    ProjectScope(OV_CodeImp& unit, std::wstring_view text, OV_Project* given, Mapping mapping,
                 std::wstring_view baseName);
    void selectproject(std::wstring_view& text);

    OV_CodeImp& unit_;
    ThreadInfo& thread_; // the calling thread, which need not be the unit's own
    OV_Project* saved_;
    ComPtr<OV_Project> project_;
    OV_WStr name_;
    std::wstring_view rest_;
};
