// The names that every module of a project sees.
#include "base/scope_exit.h"
#include "engine/exec/core/code_imp.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/project.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"
#include "engine/values/expr/parse/registry.h"
#include "engine/types/object_types.h"

OV_* OV_Project::findglobal(std::wstring_view name) {
    const NameCache::Entry entry = globalNames_.find(name);
    OV_* found = entry.known ? entry.object : findGlobalUncached(name);
    if (!entry.known) globalNames_.remember(name, found);
    if (!found) return nullptr;

    // The cache serves every dialect and every project, so what depends on who asks is decided here.
    const OV_Macro* module = found->getmacro();
    if (!module) return found;
    if (module->privatemodule && codeimp().selectedproject() != this) return nullptr;
    const bool elementOfClass = found->symbolkind() == SymbolKind::EnumElement && module->isclasslike();
    return elementOfClass && codeimp().isnet() ? nullptr : found;
}

OV_* OV_Project::findGlobalUncached(std::wstring_view name) {
    if (OV_Macroobject* instance = globalInstances_.find(name); instance && instance->macro().ispredeclared()) {
        return instance;
    }
    return OV_FindPublicMember(globalMacros_.items(), globalInstances_.items(), name, Language::Com);
}

OV_* OV_Project::resolve(std::wstring_view name, OV_Tokentype token) {
    if (!codeimp().projects().empty()) {
        for (OV_Project* other : referencedprojects()) {
            if (OV_* found = other->findglobal(name)) return found;
        }
    }
    if (OV_* found = findglobal(name)) return found;
    return BuiltinRegistry::findroutine(codeimp().language(), token);
}

bool OV_Project::resolves(std::wstring_view name, OV_Tokentype token) {
    const bool kept = globalNames_.keepsmisses();
    const ScopeExit restore([&] { keepmisses(kept); });
    keepmisses(false);
    return resolve(name, token) != nullptr;
}

std::vector<OV_Macro*> OV_Project::globalModules() const {
    std::vector<OV_Macro*> modules(globalMacros_.begin(), globalMacros_.end());
    for (const OV_Macroobject* instance : globalInstances_) modules.push_back(&instance->macro());
    return modules;
}

OV_Type* OV_Project::findpublic(std::wstring_view name) const {
    for (const OV_Macro* module : globalModules()) {
        if (module->privatemodule) continue;
        if (module->isclasslike() && OV_SameName(module->macroobjectname(), name)) return module->moduletype();
        if (OV_Type* type = module->findpublicname(name)) return type;
    }
    return nullptr;
}

OV_Type* OV_Project::findpublicordatatype(std::wstring_view name) {
    if (OV_Type* type = findpublic(name)) return type;
    return codeimp().selectedproject() == this ? finddatatype(name) : nullptr;
}

OV_Type* OV_Project::findtype(std::wstring_view name) {
    OV_CodeImp& unit = codeimp();
    if (!unit.projects().empty()) {
        for (const OV_Project* other : referencedprojects()) {
            if (OV_Type* type = other->findpublic(name)) return type;
        }
    }
    if (!default_ && unit.defaultproject()) {
        if (OV_Type* type = unit.defaultproject()->findpublic(name)) return type;
    }
    if (Parsing* context = unit.parser().context()) {
        if (OV_Type* type = context->findtypebyname(name)) return type;
    }
    if (const OV_Macroobject* instance = globalInstances_.find(name)) return instance->macro().moduletype();
    for (const OV_Macro* module : globalModules()) {
        if (OV_Type* type = module->findpublicname(name)) return type;
    }
    return finddatatype(name);
}
