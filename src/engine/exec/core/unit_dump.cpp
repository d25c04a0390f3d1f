/*
 * Writes a snapshot of a code unit as a series of named text sections, for diagnosing its state.
 * One table fixes the sections and their order, and each writer runs under its own guard, so a
 * fault in one still lets the later ones be written. The writers only read the unit, either
 * printing its fields directly or passing the section to the object that knows its own state.
 * Nested writers open entries inside a section, and stacks are listed from the newest entry down.
 */
#include "engine/exec/core/unit_dump.h"

#include "base/seh_guard.h"
#include "engine/core/dump_writer.h"
#include "engine/core/thread_info.h"
#include "engine/core/extcall.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/project.h"
#include "engine/links/host_link.h"
#include "engine/parser/parser.h"
#include "engine/types/proc/call_frame.h"
#include "engine/types/type_table.h"
#include "engine/values/eval/direct_eval.h"

#include <span>

namespace {

constexpr std::wstring_view kNone = L"(none)";

// Everything is narrowed to a signed 32-bit number, which lets enums, flags and sizes share one
// path. Unsigned values from 0x80000000 up therefore come out negative, and wider ones lose their
// upper bits.
template <class Number> void NumberField(OV_DumpWriter& section, std::wstring_view name, Number number) {
    section.field(name).appendnumber(static_cast<std::int32_t>(number));
}

void MarkEmpty(OV_DumpWriter& section) { section.field(L"name").append(kNone); }

} // namespace

void UnitDump::write() const {
    using Writer = void (UnitDump::*)(OV_DumpWriter&) const;
    // The order here is the order in the dump. A new section needs a member function of the Writer
    // type and a row in this table.
    constexpr std::pair<const wchar_t*, Writer> kSections[] = {
        {L"ExecutionState", &UnitDump::executionstate},
        {L"ValueStack", &UnitDump::valuestack},
        {L"MacroObjectStack", &UnitDump::macroobjectstack},
        {L"ExecStack", &UnitDump::execstack},
        {L"CodeImp", &UnitDump::codeimp},
        {L"Parse", &UnitDump::parse},
        {L"Projects", &UnitDump::projects},
        {L"Types", &UnitDump::types},
    };
    for (const auto& [name, writer] : kSections) {
        out_.append(L"\r\n");
        OV_DumpWriter section(out_, name);
        // The section is still open when the guard returns, so the code lands behind whatever
        // fields were written before the fault.
        if (const DWORD code = SehGuard([&] { (this->*writer)(section); }))
            section.field(L"EXCEPTION").append(L"0x").appendnumber(static_cast<std::int32_t>(code), 16);
    }
}

// Merges two chains, the external calls and the call frames, both followed through previous(). The
// calls that belong to a frame are written just before it and share its number. With frames F2
// then F1, call C2 on F2 and call C1 on no frame, the entries are EntryPoint 1 (C2), Caller 1
// (F2), Caller 2 (F1) and EntryPoint 3 (C1).
void UnitDump::executionstate(OV_DumpWriter& section) const {
    const OV_Extcall* call = unit_.extcall;
    OV_UserBlockHelp* frame = unit_.currentframe();
    if (!call && !frame) return MarkEmpty(section);
    for (int number = 1;; ++number, frame = frame->previous()) {
        // Depends on the calls being chained in the same order as their frames: a call whose frame
        // does not come up holds back all the calls behind it.
        for (; call && call->frame() == frame; call = call->previous()) {
            OV_DumpWriter entry(section, L"EntryPoint");
            NumberField(entry, L"name", number);
            call->dump(entry);
        }
        // Leaving only here gives calls without a frame their turn in the last round, and keeps
        // the loop from asking a null frame for its predecessor.
        if (!frame) return;
        OV_DumpWriter caller(section, L"Caller");
        NumberField(caller, L"name", number);
        OV_DumpObject(*frame, caller);
    }
}

void UnitDump::valuestack(OV_DumpWriter& section) const {
    const ValueStack& stack = unit_.valuestack();
    if (stack.empty()) return MarkEmpty(section);
    for (std::uint32_t depth = 0; depth < stack.count(); ++depth) {
        OV_DumpWriter value(section, L"Depth");
        NumberField(value, L"name", depth);
        // top(0) is the value pushed last, so Depth 0 is the top of the stack.
        stack.top(depth)->dump(value);
    }
}

void UnitDump::macroobjectstack(OV_DumpWriter& section) const {
    // Each push saved the instance before it, so the first entry is none of the stack's.
    const std::span outer = unit_.outermacroobjects_.items();
    if (outer.empty()) return MarkEmpty(section);
    for (std::size_t depth = 0; depth < outer.size(); ++depth) {
        OV_DumpWriter instance(section, L"Depth");
        NumberField(instance, L"name", depth);
        // The current instance is not in the saved list, so it stands in for depth 0, and deeper
        // entries are read from the back. With saved entries [x, A, B] and C current, the dump
        // shows C, B, A; x, at index 0, is never reached.
        instance.field(L"macroobject").appendpointer(depth == 0 ? unit_.macroobject() : outer[outer.size() - depth]);
    }
}

void UnitDump::execstack(OV_DumpWriter& section) const { unit_.execstack().dump(section); }

void UnitDump::codeimp(OV_DumpWriter& section) const {
    section.field(L"name").append(unit_.name());
    pendingfields(section);
    // Present only while an evaluation is under way, so a dump without these fields is normal.
    if (unit_.evalscope) unit_.evalscope->dump(section);
    NumberField(section, L"erroroutputopen_", unit_.erroroutputopen());
    unit_.errorreport().dump(section);
    unit_.errorstate().dump(section);
    unit_.state.dump(section);
    runfields(section);
    optionfields(section);
    tablefields(section);
    unit_.host().dump(section);
    unit_.thread().dump(section);
}

// The labels are fixed text and need not match the members they show: pollpending_, for instance,
// prints the poll mark. Renaming a member leaves the dump's format unchanged.
void UnitDump::pendingfields(OV_DumpWriter& section) const {
    const PostedWork& posted = unit_.posted;
    NumberField(section, L"deferredcommand_", posted.deferredcommand);
    NumberField(section, L"pendingcommand_", posted.pendingcommand);
    NumberField(section, L"pendingcommandarg_", posted.pendingcommandarg);
    section.field(L"pendingmacro_").appendname(posted.pendingmacro, kNone);
    section.field(L"pendingmacroarg_").append(posted.pendingmacroarg);
    NumberField(section, L"pendingnotify_", unit_.pendingnotify_);
    NumberField(section, L"parsedepth_", unit_.parsedepth_);
    NumberField(section, L"macrorunthisnumber_", unit_.macrorunthisnumber_);
    section.field(L"macrorunthiscode_").append(unit_.macrorunthiscode_);
    NumberField(section, L"freezecount_", unit_.settings.freezecount);
    NumberField(section, L"pollpending_", unit_.pollmark());
    NumberField(section, L"dwTime_", unit_.lastyield_);
    // Milliseconds since the last yield. Cutting the difference to 32 bits keeps it right when the
    // tick count wraps: from 0xFFFFFFF0 to 0x10 gives 32.
    NumberField(section, L"lTime_", GetTickCount() - unit_.lastyield_);
}

void UnitDump::runfields(OV_DumpWriter& section) const {
    NumberField(section, L"execblockedcount_", unit_.execblockedcount);
    NumberField(section, L"executedepth_", unit_.executedepth_);
    NumberField(section, L"pending_", unit_.pending());
    NumberField(section, L"initializeorterminatedepth_", unit_.initializeorterminatedepth);
    NumberField(section, L"stackdepth_", unit_.stackdepth);
    section.field(L"helpfile_").append(unit_.helpfile_);
    section.field(L"steptomacroname_").append(unit_.stepto_.module);
    NumberField(section, L"steptoline_", unit_.stepto_.line);
}

void UnitDump::optionfields(OV_DumpWriter& section) const {
    // The fields behind the options, in the order dumps show them, with the dialect in use among them.
    using enum Option;
    constexpr Option kBeforeDialect[] = {BrowseModules,    DlgValueIsListIndex,        HideInterfaces,
                                         ExtensionInConst, EarlyBindingAllowed,        CoroutineSameThread,
                                         CrashDump,        CrashOnValueStackUnderflow, AppClassic,
                                         DefaultClassic};
    constexpr Option kAfterDialect[] = {ExtensionCache, ResolveGlobalsFirst, StoreAnsi, StrLocalized,
                                        IgnoreBadRefError};
    // Name and value both come from OV_OptionField, so the arrays decide only which options appear
    // and where. An option added to neither array is silently left out of the dump.
    const auto write = [&](std::span<const Option> options) {
        for (const Option option : options) {
            const OptionField field = OV_OptionField(unit_, option);
            NumberField(section, field.name, field.value);
        }
    };
    write(kBeforeDialect);
    NumberField(section, L"language_", unit_.language());
    write(kAfterDialect);
    NumberField(section, L"syntaxcheck_", unit_.syntaxcheck);
    NumberField(section, L"userextension_", unit_.extensions.userextension);
    NumberField(section, L"trace_", unit_.trace.flags);
    NumberField(section, L"tracedepth_", unit_.trace.depth);
    NumberField(section, L"keywords_", unit_.settings.keywords);
    NumberField(section, L"usemacrositebreaks_", unit_.settings.usemacrositebreaks);
    // Loaded explicitly because NumberField takes its argument by value and an atomic cannot be
    // copied.
    NumberField(section, L"synchronized_", unit_.settings.synchronized.load());
}

// The counters are worked out from the entries themselves, not read from the table's own
// bookkeeping. For [A, null, B, null] they are length 4, in use 2, first free 1 and last in use 2.
void UnitDump::tablefields(OV_DumpWriter& section) const {
    // The type table: its entries, how many are in use, the first free one, the last in use, and the most it can have.
    const std::span<OV_Type* const> entries = unit_.types().entries();
    const auto lastInUse = std::find_if(entries.rbegin(), entries.rend(), [](const OV_Type* type) { return type; });
    NumberField(section, L"types_.len", entries.size());
    NumberField(section, L"ntypedesc_", entries.size() - std::count(entries.begin(), entries.end(), nullptr));
    // With no free entry this equals the length, the index that the next appended type would get.
    NumberField(section, L"ntypedescmin_", std::find(entries.begin(), entries.end(), nullptr) - entries.begin());
    // The search runs from the back, so the distance to rend is the index plus one. If no entry is
    // in use, the result is -1.
    NumberField(section, L"ntypedesclim_", entries.rend() - lastInUse - 1);
    NumberField(section, L"ntypedescmax_", TypeId::kMaxDetail + 1);

    section.field(L"notificationmacro_").appendname(unit_.settings.notificationmacro, kNone);
    section.field(L"notificationproject_").appendname(unit_.settings.notificationproject, kNone);
    section.field(L"newmacroobject_").appendpointer(unit_.extensions.newmacroobject);
    section.field(L"macroobject_").appendpointer(unit_.macroobject());
    section.field(L"prevcodeimp_").appendpointer(unit_.prevcodeimp_);
    section.field(L"nextcodeimp_").appendpointer(unit_.nextcodeimp_);
}

void UnitDump::parse(OV_DumpWriter& section) const { unit_.parser().dump(section); }

void UnitDump::projects(OV_DumpWriter& section) const {
    // The default project is held apart from the list, so the section counts as empty only when
    // both are missing.
    if (!unit_.defaultproject() && unit_.projects().empty()) return MarkEmpty(section);
    if (unit_.defaultproject()) OV_DumpObject(*unit_.defaultproject(), section);
    for (OV_Project* project : unit_.projects()) OV_DumpObject(*project, section);
}

void UnitDump::types(OV_DumpWriter& section) const {
    for (OV_Type* type : unit_.types().entries()) {
        // Removed types leave null entries behind. If none is in use, the section stays without
        // entries and, unlike the stacks, gets no (none) mark.
        if (!type) continue;
        OV_DumpWriter entry(section, L"Type");
        OV_DumpObject(*type, entry);
    }
}
