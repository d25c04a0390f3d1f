/*
 * Reads and writes a unit's options by number, translates between their numbers and names, and
 * lists the words an editor colours. The options are driven by one table, kRules, in which a row's
 * position is its Option value and its functions do the asking and setting. A name is looked up to
 * get that position, and OV_CodeImp::option then runs the row against the unit. Several rows may
 * work on one stored field, so setting one option can change the answer of another. Dumps use the
 * same rows but show the raw stored value instead of the query's answer.
 */
#include "engine/core/options.h"

#include "engine/core/strings.h"
#include "engine/exec/core/code_imp.h"
#include "engine/core/modules/project.h"
#include "engine/links/host_link.h"

#include <iterator>

namespace {

// How one option is asked and set. A refused setting answers false. The row that names a field first also says how
// dumps show it: its name there and the value it holds.
struct OptionRule {
    const wchar_t* name;
    int (*query)(OV_CodeImp& unit);
    // With `keep`, a value that was set earlier wins over the new one. Only rows that go through
    // Store honour it; the others overwrite regardless.
    bool (*set)(OV_CodeImp& unit, int value, bool keep);
    const wchar_t* dumpname = nullptr;
    // Null for a row that dumps leave out, which OV_OptionField tests before using the row.
    std::int32_t (*stored)(OV_CodeImp& unit) = nullptr;
};

template <auto Field> std::int32_t Stored(OV_CodeImp& unit) { return static_cast<std::int32_t>(unit.options.*Field); }

template <class Field> bool Store(Field& field, Field value, bool keep) {
    // True is answered even when the old value was kept, since keeping it is not a refusal.
    if (!keep || field == static_cast<Field>(kOptionNotSet)) field = value;
    return true;
}

// Answers the very value that was stored.
template <auto Field> constexpr OptionRule Plain(const wchar_t* name, const wchar_t* dumpname = nullptr) {
    // The lambdas capture nothing, so they convert to the plain function pointers that a constexpr
    // table can hold.
    return {name, [](OV_CodeImp& unit) -> int { return unit.options.*Field; },
            [](OV_CodeImp& unit, int value, bool) {
                unit.options.*Field = value;
                return true;
            },
            dumpname, dumpname ? Stored<Field> : nullptr};
}

// One that the option file can preset.
template <int FileOptions::* Field, bool WhenNotSet>
constexpr OptionRule Preset(const wchar_t* name, const wchar_t* dumpname) {
    // When WhenNotSet is true, every stored value but 0 answers 1; otherwise only 1 does. A stored
    // 2 thus reads as on for BrowseModules and as off for HideInterfaces.
    return {name,
            [](OV_CodeImp& unit) -> int { return WhenNotSet ? unit.options.*Field != 0 : unit.options.*Field == 1; },
            [](OV_CodeImp& unit, int value, bool keep) { return Store(unit.options.*Field, value, keep); }, dumpname,
            Stored<Field>};
}

// Clearing the COM dialect selects .NET; clearing either of the others selects COM.
template <Language UnitOptions::* Field, Language Dialect> bool SetDialect(OV_CodeImp& unit, int value, bool) {
    // Setting OVB-COM to 0 gives .NET, while setting OVB.NET to 0 gives COM. Negative values count
    // as clearing for COM but as choosing for the other two.
    const Language chosen =
        Dialect == Language::Com ? (value > 0 ? Language::Com : Language::Net) : (value != 0 ? Dialect : Language::Com);
    // Tested before the field is written, so a refusal leaves the old dialect in place. It also
    // applies when .NET results from clearing COM.
    if (chosen == Language::Net && !unit.netavailable()) return false;
    unit.options.*Field = chosen;
    // Comes after the store, so the help file is refreshed with the new dialect in force. A change
    // of the default dialect does not affect it.
    if (Field == &UnitOptions::applanguage) unit.refreshhelpfile();
    return true;
}

// Three rows share each language field and differ only in the dialect they compare with. Just one
// of them passes a dump name, so the field is dumped once.
template <Language UnitOptions::* Field, Language Dialect>
constexpr OptionRule DialectOption(const wchar_t* name, const wchar_t* dumpname = nullptr) {
    return {name, [](OV_CodeImp& unit) -> int { return unit.options.*Field == Dialect; }, SetDialect<Field, Dialect>,
            dumpname, dumpname ? Stored<Field> : nullptr};
}

// In the order of Option.
constexpr OptionRule kRules[] = {
    Preset<&FileOptions::browsemodules, true>(L"BrowseModules", L"browsemodules_"),
    Preset<&FileOptions::dlgvalueislistindex, false>(L"DlgValueIsListIndex", L"dlgvalueislistindex_"),
    {L"ExtensionCache", [](OV_CodeImp& unit) { return unit.options.extensioncache; },
     [](OV_CodeImp& unit, int value, bool) {
         unit.options.extensioncache = value;
         // The selected project cannot be null here, because option() turns back before running
         // any rule without one.
         unit.selectedproject()->fillnamecaches(false);
         return true;
     },
     L"extensioncache_", Stored<&UnitOptions::extensioncache>},
    {L"ExtensionCacheFill", [](OV_CodeImp& unit) -> int { return unit.selectedproject()->namecachesfilled(); },
     [](OV_CodeImp& unit, int value, bool) {
         // There is no field in the unit's options for this one: the project itself holds the
         // state and answers the query.
         unit.selectedproject()->fillnamecaches(value != 0);
         return true;
     }},
    Preset<&FileOptions::hideinterfaces, false>(L"HideInterfaces", L"hideinterfaces_"),
    Preset<&FileOptions::resolveglobalsfirst, true>(L"ResolveGlobalsFirst", L"resolveglobalsfirst_"),
    {L"StoreANSI", [](OV_CodeImp& unit) -> int { return unit.options.storeunicode <= StoreEncoding::Ansi; },
     [](OV_CodeImp& unit, int value, bool keep) {
         return Store(unit.options.storeunicode, value != 0 ? StoreEncoding::Ansi : StoreEncoding::NotSet, keep);
     },
     L"storeunicode_", Stored<&UnitOptions::storeunicode>},
    {L"StoreUTF-8", [](OV_CodeImp& unit) -> int { return unit.options.storeunicode == StoreEncoding::Utf8; },
     [](OV_CodeImp& unit, int value, bool keep) {
         // Clearing UTF-8 or UTF-16 selects ANSI whatever was stored, so without `keep`, setting
         // StoreUTF-8 to 0 also ends UTF-16.
         return Store(unit.options.storeunicode, value > 0 ? StoreEncoding::Utf8 : StoreEncoding::Ansi, keep);
     }},
    {L"StoreUTF-16", [](OV_CodeImp& unit) -> int { return unit.options.storeunicode == StoreEncoding::Utf16; },
     [](OV_CodeImp& unit, int value, bool keep) {
         return Store(unit.options.storeunicode, value != 0 ? StoreEncoding::Utf16 : StoreEncoding::Ansi, keep);
     }},
    {L"StoreUnicode", [](OV_CodeImp&) { return 0; }, [](OV_CodeImp&, int, bool) { return false; }},
    Preset<&FileOptions::strlocalized, false>(L"StrLocalized", L"strlocalized_"),
    DialectOption<&UnitOptions::applanguage, Language::Classic>(L"OVBv9.0", L"applanguage_"),
    DialectOption<&UnitOptions::applanguage, Language::Com>(L"OVB-COM"),
    DialectOption<&UnitOptions::applanguage, Language::Net>(L"OVB.NET"),
    DialectOption<&UnitOptions::defaultlanguage, Language::Classic>(L"Default=OVBv9.0", L"defaultlanguage_"),
    DialectOption<&UnitOptions::defaultlanguage, Language::Com>(L"Default=OVB-COM"),
    DialectOption<&UnitOptions::defaultlanguage, Language::Net>(L"Default=OVB.NET"),
    Plain<&UnitOptions::ignorebadreferror>(L"IgnoreBadRefError", L"ignorebadreferror_"),
    Plain<&UnitOptions::crashonerror>(L"CrashOnError"),
    Plain<&UnitOptions::extensioninconst>(L"ExtensionInConst", L"extensioninconst_"),
    {L"EarlyBindingAllowed", [](OV_CodeImp& unit) -> int { return unit.options.earlybinding != EarlyBinding::Off; },
     [](OV_CodeImp& unit, int value, bool) {
         // Shares its field with EarlyBindingOptimized, so allowing early binding also turns
         // optimizing on.
         unit.options.earlybinding = value != 0 ? EarlyBinding::Optimized : EarlyBinding::Off;
         return true;
     },
     L"earlybindingoptimized_", Stored<&UnitOptions::earlybinding>},
    {L"EarlyBindingOptimized",
     [](OV_CodeImp& unit) -> int { return unit.options.earlybinding == EarlyBinding::Optimized; },
     [](OV_CodeImp& unit, int value, bool) {
         // Clearing this leaves early binding allowed but unoptimized. Starting from Off, a 0 here
         // therefore makes EarlyBindingAllowed answer 1.
         unit.options.earlybinding = value != 0 ? EarlyBinding::Optimized : EarlyBinding::Unoptimized;
         return true;
     }},
    Plain<&UnitOptions::fixboolean>(L"FixBoolean"),
    Plain<&UnitOptions::shortnetenumnames>(L"ShortNetEnumNames"),
    Plain<&UnitOptions::coroutinesamethread>(L"CoroutineSameThread", L"coroutinesamethread_"),
    Plain<&UnitOptions::crashdump>(L"CrashDump", L"crashdump_"),
    {L"CrashOnValueStackUnderflow", [](OV_CodeImp& unit) -> int { return unit.valuestack().floor() != 0; },
     [](OV_CodeImp& unit, int value, bool) {
         // The floor is the depth at the moment of setting: with 5 values on the stack it becomes
         // 5. On an empty stack it is 0, which the query reports as off.
         unit.valuestack().setfloor(value != 0 ? unit.valuestack().count() : 0);
         return true;
     },
     L"valuestack_.crashlimit_", [](OV_CodeImp& unit) { return static_cast<std::int32_t>(unit.valuestack().floor()); }},
    {L"DotNetCleanup", [](OV_CodeImp&) { return 1; },
     [](OV_CodeImp& unit, int value, bool) { return value == 0 || unit.host().netcleanup(); }},
    Plain<&UnitOptions::dotnetautocleanup>(L"DotNetAutoCleanup"),
    Plain<&UnitOptions::enforcebyreftypematch>(L"EnforceByRefTypeMatch"),
};
// Catches a missing or surplus row, but not two rows in the wrong order, which would silently swap
// their options.
static_assert(std::size(kRules) == static_cast<std::size_t>(Option::Unknown));

const OptionRule* RuleOf(Option option) {
    // The unsigned cast turns a negative option into a huge index, so the one comparison below
    // rejects it along with Unknown.
    const auto index = static_cast<std::size_t>(option);
    return index < std::size(kRules) ? &kRules[index] : nullptr;
}

} // namespace

Option OV_OptionIndexFromName(std::wstring_view name) {
    std::size_t index = 0;
    while (index < std::size(kRules) && name != kRules[index].name) ++index;
    // A name that matches no row leaves the index at the row count, which is Option::Unknown. The
    // comparison is case-sensitive.
    return static_cast<Option>(index);
}

const wchar_t* OV_OptionName(Option option) {
    const OptionRule* rule = RuleOf(option);
    return rule ? rule->name : nullptr;
}

OptionField OV_OptionField(OV_CodeImp& unit, Option option) {
    const OptionRule* rule = RuleOf(option);
    if (!rule || !rule->stored) return {};
    return {rule->dumpname, rule->stored(unit)};
}

std::int64_t OV_CodeImp::option(Option index, int value, bool keep) {
    const OptionRule* rule = RuleOf(index);
    // An unknown option and a missing project both give 0, the same answer as a refused setting or
    // an option that is off.
    if (!rule || !selectedproject()) return 0;
    // kQueryOption is reserved for asking and so cannot be stored through here. A setting answers
    // 1 when accepted.
    return value == kQueryOption ? rule->query(*this) : rule->set(*this, value, keep);
}

// Three lines for an editor's colouring: the reserved words, the names of extensions, and the built-in names.
std::wstring OV_CodeImp::keywordstext() {
    // The trailing blank separates these names from whatever is appended next.
    constexpr std::wstring_view kSpecialConstants = L"vbNullChar vbUTF16BOM ";
    OV_WStrBuf text;
    // KnownIdentifiers ends this range and starts the one for the third line, so moving that token
    // shifts words between the two lines.
    OV_ListKeywords(keywords_, language_, text, Token::ReservedWords, Token::KnownIdentifiers);
    text.append(L"\r\n");
    const OV_Project* project = selectedproject();
    // Without a project, or with the host's flag clear, the second line is still written and holds
    // just the two fixed names, so the third keeps its place.
    if (project && (settings.keywords & HostSettings::kListProjectNames)) project->insightnames(text);
    text.append(L".Clear .Print \r\n");
    OV_ListKeywords(keywords_, language_, text, Token::KnownIdentifiers, Token::Identifier);
    text.append(kSpecialConstants);
    ownconstantnames(text);
    return text.append(kSpecialConstants).append(L"\r\n");
}
