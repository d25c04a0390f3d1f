// The settings of one code unit, which hosts change with "$Feature" texts.
#pragma once

#include "engine/core/language.h"

#include <cstdint>
#include <string_view>

class OV_CodeImp;

enum class Option : int {
    BrowseModules,
    DlgValueIsListIndex,
    ExtensionCache,
    ExtensionCacheFill,
    HideInterfaces,
    ResolveGlobalsFirst,
    StoreAnsi,
    StoreUtf8,
    StoreUtf16,
    StoreUnicode,
    StrLocalized,
    AppClassic,
    AppCom,
    AppNet,
    DefaultClassic,
    DefaultCom,
    DefaultNet,
    IgnoreBadRefError,
    CrashOnError,
    ExtensionInConst,
    EarlyBindingAllowed,
    EarlyBindingOptimized,
    FixBoolean,
    ShortNetEnumNames,
    CoroutineSameThread,
    CrashDump,
    CrashOnValueStackUnderflow,
    DotNetCleanup,
    DotNetAutoCleanup,
    EnforceByRefTypeMatch,
    Unknown,
};

// As the value of OV_CodeImp::option: asks instead of setting.
inline constexpr int kQueryOption = -1;
// As the value of a field: neither the option file nor the host has spoken.
inline constexpr int kOptionNotSet = -1;

Option OV_OptionIndexFromName(std::wstring_view name);
// Null for Option::Unknown and beyond.
const wchar_t* OV_OptionName(Option option);

// The field behind an option as dumps show it. One field may stand behind several options: the first of them names
// it, and the others answer a null name.
struct OptionField {
    const wchar_t* name = nullptr;
    std::int32_t value = 0;
};
OptionField OV_OptionField(OV_CodeImp& unit, Option option);

enum class StoreEncoding : int { NotSet = kOptionNotSet, Ansi = 0, Utf16 = 1, Utf8 = 2 };
enum class EarlyBinding : int { Unoptimized = -1, Off = 0, Optimized = 1 };

// The options that the option file can preset.
struct FileOptions {
    int browsemodules = kOptionNotSet;
    int dlgvalueislistindex = kOptionNotSet;
    int hideinterfaces = kOptionNotSet;
    int resolveglobalsfirst = kOptionNotSet;
    StoreEncoding storeunicode = StoreEncoding::NotSet;
    int strlocalized = kOptionNotSet;
};

// What every new unit starts from; filled when the first unit of the process is made.
inline FileOptions OV_FileOptions;

struct UnitOptions : FileOptions {
    UnitOptions() : FileOptions(OV_FileOptions) {}

    Language applanguage = Language::Com;
    Language defaultlanguage = Language::Classic;
    EarlyBinding earlybinding = EarlyBinding::Optimized;
    // These answer a query with the very number that the host stored.
    int extensioncache = 1;
    int ignorebadreferror = 0;
    int crashonerror = 0;
    int extensioninconst = 0;
    int coroutinesamethread = 1;
    int crashdump = 1;
    bool fixboolean = true;
    bool shortnetenumnames = true;
    bool dotnetautocleanup = true;
    bool enforcebyreftypematch = false;
};
