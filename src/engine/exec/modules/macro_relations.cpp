// Which modules a module sees, and which it keeps alive.
#include "engine/core/modules/macro.h"
#include "engine/exec/modules/macro_imp.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/project.h"

std::vector<OV_Macro*> OV_Macro::neighbours() const {
    std::vector<OV_Macro*> modules(uses_.begin(), uses_.end());
    for (const OV_Macroobject* instance : usedInstances_) modules.push_back(&instance->macro());
    return modules;
}

OV_WStr OV_Macro::usestext() const {
    OV_WStrBuf names;
    for (const OV_Macro* used : neighbours()) names.appendterm(used->getname(), L'\n');
    return names;
}

// Two modules that are compiled together see each other.
void OV_Macro::recorduses(OV_Macro& used) {
    if (!iscompiling() || &used == this) return;
    if (used.isclasslike()) return recordUsedInstance(*used.defaultInstance_);
    if (uses_.contains(&used)) return;
    uses_.append(&used);
    used.recorduses(*this);
}

void OV_Macro::recordUsedInstance(OV_Macroobject& instance) {
    if (!iscompiling() || &instance == defaultInstance_ || usedInstances_.contains(&instance)) return;
    uses_.remove(&instance.macro());
    usedInstances_.append(&instance);
    instance.macro().recorduses(*this);
}

// Uses are not always mutual, so every module of the project is asked.
void OV_Macro::leaveUsers() {
    for (OV_Macro* user : project_.macros()) {
        if (!user->uses_.contains(this) && !user->usedInstances_.contains(defaultInstance_)) continue;
        user->uses_.remove(this);
        user->usedInstances_.remove(defaultInstance_);
        user->usedNames_.clear();
    }
}

void OV_Macro::see(OV_Macro& module) {
    if (&module == this || seen_.contains(&module)) return;
    seen_.append(&module);
    ++module.seenCount_;
}

// Deletes this module and the ended ones that it has seen, except those that a module outside that group can reach.
void OV_Macro::deleteUnseenCode() {
    PtrArray<OV_Macro> group{this};
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (OV_Macro* seen : group[i]->seen_) {
            --seen->seenCount_;
            if (seen->hasended() && !group.contains(seen)) group.append(seen);
        }
    }
    const auto findSeen = [&] {
        return std::ranges::find_if(group, [](auto* ended) { return ended->seenCount_ > 0; });
    };
    for (auto kept = findSeen(); kept != group.end(); kept = findSeen()) {
        for (OV_Macro* seen : (*kept)->seen_) ++seen->seenCount_;
        group.remove(*kept);
    }
    for (OV_Macro* unseen : group) delete unseen;
}

void OV_Macro::adduse(OV_Macro& found) {
    see(found);
    if (&found == this || found.kind_ != MacroKind::Loaded || !found.project_.isdefault()) return;
    if (!found.usable) usable = false;
    // A root that is still being compiled has no instance to hold; it owns this module instead.
    if (found.iscompiling() || !found.loaded_ || owned_.contains(&found) || referenced_.contains(&found)) return;
    referenced_.append(&found);
    if (found.isclassmodule()) {
        found.addref();
    } else if (!found.defaultInstance_->execaddref()) {
        referenced_.pop();
    }
}

void OV_Macro::own(OV_Macro& module) {
    if (&module == this || module.kind_ == MacroKind::AutoUnload || owned_.contains(&module)) return;
    owned_.append(&module);
    module.addref();
    if (kind_ == MacroKind::AutoUnload) ++module.ownedRefcount_;
    ownUsesOf(module);
}

void OV_Macro::ownUsesOf(const OV_Macro& module) {
    for (OV_Macro* used : module.uses_) own(*used);
    for (const OV_Macroobject* instance : module.usedInstances_) own(instance->macro());
}

// When the last run that owned a module is over, its objects end too, also those that hold each other. They go
// before any module ends, since their terminators may call into the others: first those that the modules' variables
// hold, which are terminated, then those that only hold each other.
void OV_Macro::endOwnedInstances() {
    if (kind_ != MacroKind::AutoUnload || std::exchange(ownedInstancesEnded_, true)) return;
    std::vector<ComPtr<OV_Macro>> ending;
    for (std::size_t i = owned_.size(); i-- > 0;) {
        OV_Macro& module = *owned_[i];
        if (--module.ownedRefcount_ == 0 && module.kind_ == MacroKind::Used && !module.isOwnedByResident())
            ending.emplace_back(&module);
    }
    for (const ComPtr<OV_Macro>& module : ending) {
        if (!module->isclassmodule() && module->defaultInstance_) module->defaultInstance_->freevars();
    }
    for (const ComPtr<OV_Macro>& module : ending) project_.endNewInstances(*module);
    for (const ComPtr<OV_Macro>& module : ending) project_.endinstances(module.get());
}

// A module that stays after the run still relies on this one's variables and objects.
bool OV_Macro::isOwnedByResident() const {
    return std::ranges::any_of(project_.macros(), [this](const OV_Macro* owner) {
        const bool stays = owner->kind_ == MacroKind::Loaded || owner->kind_ == MacroKind::LoadedInstance;
        return stays && owner->owned_.contains(this);
    });
}

void OV_Macro::releaseOwned() {
    while (!owned_.empty()) owned_.pop()->release();
}

// The module's code is bound to theirs for as long as it exists.
void OV_Macro::releaseReferenced() {
    while (!referenced_.empty()) {
        OV_Macro& module = *referenced_.pop();
        if (module.isclassmodule()) {
            module.release();
        } else {
            module.defaultInstance_->execrelease();
        }
    }
}

void OV_Macro::releaseOwnedIfUnheld() {
    if (kind_ == MacroKind::Used && !loaded_ && instanceRefcount_ == 0) releaseOwned();
}
