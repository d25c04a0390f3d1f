// The '#Reference lines at the top of a module or of a project's list.
#include "engine/exec/extensions/reference_lines.h"

#include "engine/core/errors.h"
#include "engine/core/trace.h"
#include "engine/core/callback_member.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/extensions/extension_registry.h"
#include "engine/core/modules/macrosite.h"
#include "engine/core/modules/project.h"
#include "engine/core/modules/project_scope.h"
#include "engine/exec/modules/uses_lines.h"

std::optional<std::wstring_view> OV_ReferenceText(std::wstring_view line) {
    constexpr std::wstring_view kPrefix = L"'#Reference ";
    if (!OV_StartsWithNoCase(line, kPrefix)) return {};
    // The prefix is 12 characters long and includes one blank; further blanks and tabs are
    // skipped. If nothing else follows, the search gives npos, and the minimum turns that into the
    // line's length, so the result is an empty text and substr does not throw.
    return line.substr(std::min(line.find_first_not_of(L" \t", kPrefix.size()), line.size()));
}

bool OV_CodeImp::setmacroreferences(OV_Project& project, OV_Macrosite* site, std::wstring_view references) {
    ExtensionHolder& holder = site ? static_cast<ExtensionHolder&>(*site) : project;
    const OV_TraceScope trace(*this, L"SetMacroReferences", site);
    // When the callback answers false, the method succeeds before anything is removed, so the
    // present references stay.
    if (const CallbackMember ask(*this, L"SetMacroReferences");
        ask && !ask.callforbool(holder.qualifiedname().view())) {
        trace.write(L"AlreadyLoadedByIDE");
        return true;
    }
    // The new lines replace the user's list as a whole, so a text without references empties it.
    holder.removeextensions(ExtensionList::User);

    while (!references.empty()) {
        const std::wstring_view line = TakeLine(references);
        const auto reference = OV_ReferenceText(line);
        // The first line of another kind ends the list; reference lines further down are not read.
        if (!reference) break;
        // The modules of a named project share the references of its list.
        if (site && !project.isdefault()) {
            // Reached only once a reference line is found, so modules without any pass.
            OV_RaiseError(Error::FeatureDisabled);
            return false;
        }
        trace.write(L"Reference=", *reference);
        const ProjectScope scope(*this, project);
        if (addextensiontext(OV_NameOf(site), line, nullptr, false)) continue;
        trace.write(L"Failed");
        // With this option a bad line is only traced and the next one is tried. Otherwise loading
        // stops here, and the references added before it remain.
        if (options.ignorebadreferror) continue;
        OV_RaiseErrorText(Error::CannotAddReference, *reference);
        return false;
    }
    return true;
}
