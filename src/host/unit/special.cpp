// Special: a numbered side door for settings and queries that have no property of their own.
#include "engine/core/thread_info.h"
#include "engine/parser/parser.h"
#include "host/unit/code.h"
#include "ovb/code_unit.h"

#include <shellapi.h>

namespace {

constexpr int kSmallIconSize = 16;
constexpr std::int64_t kTraceLevelMask = 0xFF;
// In the argument for the tray flags: the low bits enable menu items, and say nothing about what is shown.
constexpr std::int64_t kEnableItems = 0x80000000;
constexpr int kEnableShift = 4;
// In place of 0: detaches the debugger and leaves its breakpoints.
constexpr std::int64_t kDetachOnly = -2;

std::int64_t Address(const void* pointer) { return reinterpret_cast<std::intptr_t>(pointer); }

IconHandle SmallIconCopy(std::int64_t icon) {
    if (!icon) return {};
    const HANDLE copy = CopyImage(reinterpret_cast<HICON>(icon), IMAGE_ICON, kSmallIconSize, kSmallIconSize, 0);
    return IconHandle(static_cast<HICON>(copy));
}

IconHandle IconCopy(std::int64_t icon) {
    return IconHandle(icon ? DuplicateIcon(nullptr, reinterpret_cast<HICON>(icon)) : nullptr);
}

// With kEnableItems the item bits may come in the low four bits or where they stand in the flags byte.
void SetTrayFlags(OV_CodeImp& unit, std::int64_t argument) {
    const auto bits = static_cast<std::uint8_t>(argument & TrayState::kRequestBits);
    if (argument & kEnableItems) {
        const auto items = static_cast<std::uint8_t>(bits | ((argument >> kEnableShift) & TrayState::kRequestBits));
        unit.tray.flags =
            static_cast<std::uint8_t>((unit.tray.flags & TrayState::kRequestBits) | items << kEnableShift);
    } else
        unit.thread().updatetrayicon(unit, bits);
}

std::uint32_t Freeze(HostSettings& settings, bool freeze) {
    if (freeze) return ++settings.freezecount;
    return settings.freezecount > 0 ? --settings.freezecount : 0;
}

void AttachDebugger(OV_CodeImp& unit, std::int64_t argument) {
    unit.settings.synchronized = argument != 0 && argument != kDetachOnly;
    if (argument == 0) unit.clearbreaks();
}

// Answers the language before. A number that is no language changes nothing.
std::int64_t SwapLanguage(OV_CodeImp& unit, std::int32_t language) {
    const Language previous = unit.language();
    if (language >= OVB_LANGUAGE_CLASSIC && language <= OVB_LANGUAGE_NET) unit.setlanguage(Language(language));
    return static_cast<std::int64_t>(previous);
}

std::int64_t RunSpecial(OV_CodeImp& unit, long kind, std::int64_t argument) {
    HostSettings& settings = unit.settings;
    const UnitOptions& options = unit.options;
    switch (kind) {
    case OVB_SPECIAL_SET_TRACE: unit.trace.flags = static_cast<std::uint32_t>(argument & kTraceLevelMask); break;
    case OVB_SPECIAL_SET_KEYWORD_FLAGS: settings.keywords = static_cast<std::uint8_t>(argument); break;
    case OVB_SPECIAL_SET_USER_EXTENSION: unit.extensions.userextension = static_cast<int>(argument); break;
    case OVB_SPECIAL_GET_TRAY_ICON: return Address(unit.tray.icon.get());
    case OVB_SPECIAL_SET_TRAY_ICON:
        unit.tray.icon = SmallIconCopy(argument);
        unit.updatetray();
        break;
    case OVB_SPECIAL_GET_TRAY_FLAGS: return unit.tray.flags;
    case OVB_SPECIAL_SET_TRAY_FLAGS: SetTrayFlags(unit, argument); break;
    case OVB_SPECIAL_GET_LARGE_ICON: return Address(unit.tray.largewindowicon.get());
    case OVB_SPECIAL_SET_LARGE_ICON: unit.tray.largewindowicon = IconCopy(argument); break;
    case OVB_SPECIAL_GET_SMALL_ICON: return Address(unit.tray.smallwindowicon.get());
    case OVB_SPECIAL_SET_SMALL_ICON: unit.tray.smallwindowicon = SmallIconCopy(argument); break;
    case OVB_SPECIAL_FREEZE: return Freeze(settings, argument != 0);
    case OVB_SPECIAL_GET_SYNTAX_ERROR_COUNT: return unit.parser().errorcount();
    case OVB_SPECIAL_SET_SYNTAX_CHECK: unit.syntaxcheck = argument ? SyntaxCheck::Syntax : SyntaxCheck::Off; break;
    case OVB_SPECIAL_GET_SYNTAX_CHECK: return static_cast<std::int64_t>(unit.syntaxcheck);
    case OVB_SPECIAL_SET_USE_MACROSITE_BREAKS: settings.usemacrositebreaks = argument != 0; break;
    case OVB_SPECIAL_GET_USE_MACROSITE_BREAKS: return settings.usemacrositebreaks;
    case OVB_SPECIAL_SET_DEBUGGER_ATTACHED: AttachDebugger(unit, argument); break;
    case OVB_SPECIAL_GET_DEBUGGER_ATTACHED: return settings.synchronized;
    case OVB_SPECIAL_GET_BROWSE_MODULES: return options.browsemodules != 0;
    case OVB_SPECIAL_GET_RESOLVE_GLOBALS_FIRST: return options.resolveglobalsfirst != 0;
    case OVB_SPECIAL_GET_STORE_UNICODE: return std::max(static_cast<int>(options.storeunicode), 0);
    case OVB_SPECIAL_GET_APP_LANGUAGE: return static_cast<std::int64_t>(options.applanguage);
    case OVB_SPECIAL_SET_LANGUAGE: return SwapLanguage(unit, static_cast<std::int32_t>(argument));
    case OVB_SPECIAL_GET_NET_AVAILABLE: return unit.netavailable();
    case OVB_SPECIAL_GET_NET_UTIL: return Address(unit.host().getnetutil());
    case OVB_SPECIAL_GET_DEFAULT_LANGUAGE: return static_cast<std::int64_t>(options.defaultlanguage);
    case OVB_SPECIAL_GET_SHORT_NET_ENUM_NAMES: return options.shortnetenumnames;
    default: break;
    }
    return 0;
}

} // namespace

HRESULT OV_Code::Special(long kind, LONGLONG arg, LONGLONG* result) {
    const bool forAnyThread = kind == OVB_SPECIAL_SET_DEBUGGER_ATTACHED || kind == OVB_SPECIAL_GET_DEBUGGER_ATTACHED;
    if (!forAnyThread || isownthread()) return standard(__func__, result, [&] { return RunSpecial(imp_, kind, arg); });
    if (OV_OutOfMemory()) return E_OUTOFMEMORY;
    // The breakpoints belong to the unit's own thread.
    return ReturnResult(result, [&] { return RunSpecial(imp_, kind, arg == 0 ? kDetachOnly : arg); });
}
