// What a module answers about its members, and about the names that it sees in the modules it uses.
#include "engine/core/modules/macro.h"
#include "engine/exec/modules/macro_imp.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/project.h"
#include "engine/exec/core/code_imp.h"
#include "engine/parser/parsing.h"
#include "engine/types/proc/user_block.h"
#include "engine/core/type.h"

// The parser's list counts while the module is being compiled and the compiled one afterwards;
// with neither, the span is empty. The span only views the list, so one taken during compilation
// must not be kept past endcompile(). events() and members() work the same way.
std::span<OV_UserBlock* const> OV_Macro::userblocks() const {
    if (parsing_) return parsing_->userblocks().items();
    return imp_ ? imp_->userblocks.items() : std::span<OV_UserBlock* const>();
}

std::span<OV_Block* const> OV_Macro::events() const {
    if (parsing_) return parsing_->events().items();
    return imp_ ? imp_->events.items() : std::span<OV_Block* const>();
}

std::span<OV_* const> OV_Macro::members() const {
    if (parsing_) return parsing_->names().items();
    return imp_ ? imp_->members.items() : std::span<OV_* const>();
}

OV_* OV_Macro::memberat(std::int32_t index) const {
    if (index == kDefaultMember || index == kNoMember) return defaultproperty();
    // The cast turns a remaining negative index into a huge one, so -7 becomes 4294967289, fails
    // the range test and gives null.
    return static_cast<std::uint32_t>(index) < membercount() ? members()[index] : nullptr;
}

std::int32_t OV_Macro::memberindex(const OV_* member) const {
    // The default property is reported by its special index even though it may also have an
    // ordinary position. Without the null test, a null member would match a module that has no
    // default property.
    if (member && member == defaultproperty()) return kDefaultMember;
    const auto all = members();
    const auto found = std::ranges::find(all, member);
    return found == all.end() ? kNoMember : static_cast<std::int32_t>(found - all.begin());
}

OV_* OV_Macro::findmember(std::wstring_view name) {
    if (parsing_) return parsing_->findvariablebyname(name);
    return imp_ ? imp_->members.find(name) : nullptr;
}

OV_Type* OV_Macro::findpublicname(std::wstring_view name) const {
    OV_Type* type = parsing_ ? parsing_->findtypeinmodule(name) : imp_ ? imp_->types.find(name) : nullptr;
    // A private type looks to the caller just like a missing one.
    return type && type->ispublic() ? type : nullptr;
}

OV_UserBlock* OV_Macro::findparsed(std::wstring_view name) const {
    return imp_ ? imp_->userblocks.find(name) : nullptr;
}

OV_* OV_Macro::findcallable(std::wstring_view name) {
    OV_* member = findmember(name);
    return member && member->ispublic() ? member : nullptr;
}

std::int32_t OV_Macro::callableindex(std::wstring_view name) { return memberindex(findcallable(name)); }

OV_* OV_Macro::findused(std::wstring_view name) {
    // Misses are remembered as well: known with a null object means that the search has been made
    // and found nothing. leaveUsers() empties the cache when a used module goes, since an entry
    // could otherwise lead to its members.
    if (const NameCache::Entry entry = usedNames_.find(name); entry.known) return entry.object;
    OV_* found = findUsedUncached(name);
    usedNames_.remember(name, found);
    return found;
}

OV_* OV_Macro::findUsedUncached(std::wstring_view name) {
    // The module's own predeclared object comes first, then those of the used classes, then public
    // members, so an object name hides a member of the same name.
    if (ispredeclared() && OV_SameName(name, objectName_)) return defaultInstance_;
    if (OV_Macroobject* instance = usedInstances_.find(name); instance && instance->macro().ispredeclared()) {
        return instance;
    }
    return OV_FindPublicMember(uses_.items(), usedInstances_.items(), name, language_);
}

OV_* OV_Macro::resolve(std::wstring_view name) {
    if (parsing_) return parsing_->findname(name, OV_KeywordId(unit_.keywords(), language_, name), Lookup::Module);
    if (OV_* member = findmember(name)) return member;
    // findused() checks the module's own object itself, so that check is repeated below only for
    // the other projects, which look among their globals instead of the uses.
    if (project_.isdefault()) return findused(name);
    if (ispredeclared() && OV_SameName(name, objectName_)) return defaultInstance_;
    return project_.findglobal(name);
}

// Asks the procedures in their stored order and takes the first that has a statement on the line.
// Without compiled code, or without a match, the result is an empty Line.
OV_Macro::Line OV_Macro::statementatline(std::uint32_t line) const {
    if (!imp_) return {};
    for (OV_UserBlock* block : imp_->userblocks) {
        if (OV_Stmt* statement = block->statementatline(static_cast<int>(line))) return {statement, block};
    }
    return {};
}

OV_* OV_Macro::defaultproperty() const {
    if (parsing_) return parsing_->defaultproperty();
    return imp_ ? imp_->defaultproperty : nullptr;
}

// Without a default property the module's own type stands in. For a property the type is that of
// its value parameter, for another procedure its result type.
TypeId OV_Macro::defaultmembertype() const {
    const OV_* member = defaultproperty();
    if (!member) return gettype();
    if (member->symbolkind() != SymbolKind::Block) return member->gettype();
    const auto& block = static_cast<const OV_Block&>(*member);
    return block.isproperty() ? block.propertyvalueparam() : block.gettype();
}

// Standard modules come before classes, and within each list the first hit wins.
OV_* OV_FindPublicMember(std::span<OV_Macro* const> standardModules, std::span<OV_Macroobject* const> classes,
                         std::wstring_view name, Language language) {
    for (OV_Macro* module : standardModules) {
        if (OV_* member = module->findcallable(name)) return member;
    }
    if (language == Language::Net) return nullptr;
    for (const OV_Macroobject* instance : classes) {
        OV_* member = instance->findcallable(name);
        // Other class members need an object, so they do not count and do not stop the search
        // either: if one class has a method Red and the next an enum element Red, the element is
        // found.
        if (member && member->symbolkind() == SymbolKind::EnumElement) return member;
    }
    return nullptr;
}
