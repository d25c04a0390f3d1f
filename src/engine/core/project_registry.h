// The registry of a unit's projects: the default nameless one, the named ones, and the modules that count as active
// host invocations. It holds them by address only; what a project is, and how one is found, made or closed by name, is
// the step machine's (OV_CodeImp, above this layer), and the layers below it reach this part through OV_Projects().
#pragma once

#include "engine/core/thread_info.h"

#include <algorithm>
#include <string_view>
#include <vector>

class OV_CodeImp;
class OV_Macro;
class OV_Project;

class ProjectRegistry {
public:
    OV_Project* defaultproject() const { return defaultproject_; }
    // The one that names are looked up in on this thread; may be null.
    OV_Project* selectedproject() const { return OV_GetThreadInfo().projectselected; }
    // The named ones.
    const std::vector<OV_Project*>& projects() const { return projects_; }
    void addproject(OV_Project& project) { projects_.push_back(&project); }
    void removeproject(OV_Project& project) { std::erase(projects_, &project); }
    // A named project; null when there is none of that name.
    virtual OV_Project* findproject(std::wstring_view name) const = 0;
    // Whether a module loaded in event mode is active.
    bool running() const { return !invocations_.empty(); }

protected:
    ProjectRegistry() = default;
    ProjectRegistry(const ProjectRegistry&) = delete;
    ProjectRegistry& operator=(const ProjectRegistry&) = delete;
    ~ProjectRegistry() = default;

    std::vector<OV_Macro*> invocations_;
    std::vector<OV_Project*> projects_;
    OV_Project* defaultproject_ = nullptr;
};

// The project registry of a unit.
ProjectRegistry& OV_Projects(OV_CodeImp& unit);
const ProjectRegistry& OV_Projects(const OV_CodeImp& unit);
