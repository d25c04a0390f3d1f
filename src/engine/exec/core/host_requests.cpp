// What the engine asks of the host's callback object. A missing member is never an error: each has its default.

#include "base/scope_exit.h"
#include "engine/core/errors.h"
#include "engine/core/callback_member.h"
#include "engine/exec/core/code_imp.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/project.h"

namespace {

constexpr std::wstring_view kHiddenCodeName = L"*xHiddenCode*";
constexpr wchar_t kEndOfFile = 26; // Ctrl+Z

// An editor calls its untitled sheets "?A1", "?B2" and so on, by their kind.
std::optional<StringId> UntitledKind(std::wstring_view caption) {
    if (caption.starts_with(L"?A")) return StringId::Macro;
    if (caption.starts_with(L"?B")) return StringId::Module;
    if (caption.starts_with(L"?C")) return StringId::Object;
    if (caption.starts_with(L"?D")) return StringId::Class;
    return {};
}

// A caption must fit between the bars of a call-stack line.
OV_WStr Presentable(OV_WStr caption) {
    if (caption == L">") return OV_LoadString(StringId::General);
    if (const auto kind = UntitledKind(caption)) caption.replace(0, 2, OV_LoadString(*kind));
    // "C:\a\b.txt" becomes "b.txt". Without a backslash, rfind gives npos, which the + 1 turns
    // into 0, and nothing is dropped.
    caption.dropleft(caption.rfind(L'\\') + 1);
    caption.replaceall(L"\r\n", L" ");
    caption.replacechar(L'|', L' ');
    return caption;
}

} // namespace

// A quoted name may contain spaces: "\"my mod\" a b" gives "my mod" and "a b". Without quotes the
// name ends at the first space.
SplitName OV_SplitName(std::wstring_view text) {
    const bool quoted = text.starts_with(L'"');
    text.remove_prefix(quoted);
    const std::wstring_view name = text.substr(0, text.find(quoted ? L'"' : L' '));
    // The extra character is the closing quote or the space. The limits here and below cover a
    // text that ends before either comes, or that has nothing but spaces left.
    text.remove_prefix(std::min(name.size() + 1, text.size()));
    text.remove_prefix(std::min(text.find_first_not_of(L' '), text.size()));
    return {name, text};
}

std::optional<std::wstring> OV_CodeImp::readmacro(std::wstring_view name) {
    if (name == kHiddenCodeName) return settings.hiddencode;
    // The code is handed out once, as the exchange leaves nothing behind. The name of an earlier
    // number does not match and goes on to the host.
    if (name.starts_with(L'*') && name == macrorunthisname()) return std::exchange(macrorunthiscode_, {});
    const Bstr text = CallbackMember(*this, L"ReadMacro").callfortext(name);
    // An empty answer counts as no macro. Otherwise the text ends before its first Ctrl+Z; without
    // one, find gives npos and the whole text is kept.
    if (text.empty()) return {};
    return std::wstring(text.view().substr(0, text.view().find(kEndOfFile)));
}

std::optional<std::wstring> OV_CodeImp::readproject() {
    const OV_Project* project = selectedproject();
    return project ? readmacro(OV_WStr::concat(project->getname(), L">")) : std::nullopt;
}

std::wstring OV_CodeImp::mapmacroname(std::wstring_view name, std::wstring_view baseName) {
    const OV_Project* project = selectedproject();
    if (project && name.starts_with(L'"')) name = OV_SplitName(name).name;
    // The host maps names for the default project alone. In a named project the name comes back as
    // it stands, freed of quotes and of what followed them.
    if (!project || !project->isdefault() || name.empty()) return std::wstring(name);
    const CallbackMember map(*this, L"MapMacroName");
    if (!map) return std::wstring(name);

    // The mark is kept from the host and put back on its answer: "abc?" is asked for as "abc".
    const bool marked = name.ends_with(L'?');
    name.remove_suffix(marked);
    return map.callfortext(name, baseName).str() + (marked ? L"?" : L"");
}

std::wstring OV_CodeImp::mapnamepart(std::wstring_view& text) {
    const std::size_t bar = text.find(L'|');
    if (bar == text.npos) return {};
    // From "a|b|c" this maps "a" and leaves "b|c" in text, which has moved on before the mapping
    // begins. Without a bar, text stays as it is.
    return mapmacroname(std::exchange(text, text.substr(bar + 1)).substr(0, bar));
}

std::wstring OV_CodeImp::getmacrocaption(std::wstring_view name) {
    if (const OV_Project* project = selectedproject(); project && project->isdefault()) {
        if (const CallbackMember caption{*this, L"GetMacroCaption"})
            return Presentable(caption.callfortext(name).view());
    }
    return Presentable(name);
}

std::wstring OV_CodeImp::gettarget() { return CallbackMember(*this, L"GetTarget").callfortext().str(); }

bool OV_CodeImp::newmacroinstance(OV_Macroobject& instance, std::wstring_view parameters) {
    const CallbackMember create(*this, L"NewMacroInstance");
    // A host without this member is content with an instance that has no companion.
    if (!create) return true;
    OV_Macro& module = instance.macro();
    // The host's handler may create an instance of the same module. This stops it from being asked
    // again inside its own answer.
    if (module.innewmacroinstance) return false;

    const ScopedValue asking(module.innewmacroinstance, true);
    // While the host answers, extensions.newmacroobject points to the instance that the companion
    // is for.
    const ScopedValue newInstance(extensions.newmacroobject, &instance);
    ComPtr<IDispatch>& companion = instance.extras().clonedisp;
    companion = create.callforobject(module.qualifiedname().view(), parameters);
    // An answer without an object leaves the companion null and counts as failure.
    return static_cast<bool>(companion);
}

bool OV_CodeImp::parsemacroproperties(OV_Macro& module, std::optional<std::wstring_view> text) {
    const CallbackMember parse(*this, L"ParseMacroProperties");
    if (!parse) return true;
    // The state holds for the length of the host's call, so code that the host calls meanwhile can
    // tell that properties are being parsed.
    const ScopedValue parsing(extensions.userextension, ExtensionState::kParsingProperties);
    return parse.callforbool(module.qualifiedname().view(), text ? Bstr(*text) : Bstr());
}

bool OV_CodeImp::designmodechanging(bool designMode) {
    return CallbackMember(*this, L"DesignModeChanging").callforbool(designMode);
}

void OV_CodeImp::editeventcode(std::wstring_view procedureName, bool create) {
    CallbackMember(*this, L"EditEventCode").call(procedureName, create);
}
