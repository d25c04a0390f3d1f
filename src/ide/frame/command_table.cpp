// The command table: one row per command id from 300 to 396, made from the command list, with the handler that the
// dispatcher runs and the number by which a host knows the command. The host's table is its inverse.
#include "ide/controls/toolbar.h"
#include "ide/frame/command_handlers.h"
#include "ide/frame/commands.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/host_sink.h"

#include <array>

namespace ide {
namespace {

// Ties each command id to its handler and its host number, and runs commands. DispatchCommand
// settles the pseudo-commands first, then brings the enabled bits up to date, offers the command
// to the host and calls the handler only if the host leaves it. OnToolbarMessage passes the
// toolbar's clicks to it and answers the toolbar's requests for texts. The enabled bits live in
// the frame and change through SetCommandEnabled, so that the toolbar stays in step with them.
constexpr int kSave = static_cast<int>(Command::Save);
constexpr int kFirstNeverRun = static_cast<int>(Command::Project);
constexpr int kToolbarDesignButton = -static_cast<int>(Command::ToggleDesignMode);
constexpr LPARAM kToolbarRunsCommand = -1;
constexpr LPARAM kToolbarShowsHelp = 0;
constexpr LPARAM kToolbarShowsHelpAndFocus = 1;
constexpr std::size_t kTooltipSize = 80;
constexpr int kNoText = 65535; // the status text of no button is empty

// A row is found by its position, id minus 300, so the list must run upwards from 300 without gaps
// or swaps.
constexpr std::array<CommandRow, kCommandCount> kCommandTable = {{
#define IDE_COMMAND_ROW(id, name, host) {&HandleCommand<Command::name>, static_cast<std::uint32_t>(host)},
    IDE_COMMANDS(IDE_COMMAND_ROW)
#undef IDE_COMMAND_ROW
}};

constexpr std::array<int, kHostCommandCount> MakeHostCommandTable() {
    std::array<int, kHostCommandCount> table{};
    for (int& entry : table) entry = 0;
    for (int i = 0; i < kCommandCount; ++i) {
        const std::uint32_t host = kCommandTable[static_cast<std::size_t>(i)].hostNumber;
        // Row 61 is command 361, so its host number's entry becomes 361. Commands without a number
        // carry 0xFFFFFFFF and fail the range test; 0 can mark an empty entry because ids start at
        // 300.
        if (host < kHostCommandCount) table[host] = kFirstCommand + i;
    }
    return table;
}
constexpr std::array<int, kHostCommandCount> kHostCommandTable = MakeHostCommandTable();

// Every number of the host's table names one command, and no command has a number twice.
constexpr bool HostNumbersAreOneToOne() {
    int numbered = 0;
    for (const CommandRow& row : kCommandTable) numbered += row.hostNumber != kNoHostNumber;
    int filled = 0;
    for (int command : kHostCommandTable) filled += command != 0;
    // Both counts are needed: a number used twice overwrites an entry and leaves another one empty
    // or pushes `numbered` past 93, and a number out of range is counted but fills nothing.
    return numbered == kHostCommandCount && filled == kHostCommandCount;
}
static_assert(HostNumbersAreOneToOne());

// The pseudo-commands below the table run at once and answer for themselves.
bool RunPseudoCommand(EditorFrame& frame, Command command, bool offer) {
    switch (command) {
    case Command::InsertUsesLine: return InsertUsesLine(frame); // which offers itself to the host first
    case Command::ContextMenu: return ShowContextMenuAt(frame, nullptr, offer);
    case Command::QuickInfoTip:
        return OfferCommandToHost(frame, static_cast<int>(host_command::QuickInfoTip), 1) || ShowQuickInfoTip(frame);
    default: return false;
    }
}

} // namespace

const CommandRow* CommandRowOf(int id) {
    if (id < kFirstCommand || id > kLastCommand) return nullptr;
    return &kCommandTable[static_cast<std::size_t>(id - kFirstCommand)];
}

int CommandOfHostNumber(std::uint32_t number) { return number < kHostCommandCount ? kHostCommandTable[number] : 0; }

long HostNumberOfCommand(int id) {
    if (id < kFirstCommand || id > static_cast<int>(Command::Help3)) return -1;
    const std::uint32_t host = CommandRowOf(id)->hostNumber;
    return host == kNoHostNumber ? -1 : static_cast<long>(host);
}

// An id without a bit counts as enabled, while SetCommandEnabled ignores such an id.
bool IsCommandEnabled(const EditorFrame& frame, int id) {
    const int bit = id - kFirstCommand;
    return bit < 0 || bit >= static_cast<int>(frame.commandBits.size()) ||
           frame.commandBits.test(static_cast<std::size_t>(bit));
}

void SetCommandEnabled(EditorFrame& frame, int id, bool enabled) {
    const int bit = id - kFirstCommand;
    if (bit < 0 || bit >= static_cast<int>(frame.commandBits.size())) return;
    // A pass sets dozens of commands, mostly to the value they have; leaving here spares the
    // toolbar a message for each.
    if (frame.commandBits.test(static_cast<std::size_t>(bit)) == enabled) return;
    frame.commandBits.set(static_cast<std::size_t>(bit), enabled);
    if (HWND toolbar = GetDlgItem(frame.windows.frame, child::Toolbar))
        SendMessageW(toolbar, static_cast<UINT>(ToolbarMessageId::Enable), static_cast<WPARAM>(id), enabled);
}

bool DispatchCommand(EditorFrame& frame, int id, bool offerToHost) {
    if (id >= static_cast<int>(Command::InsertUsesLine) && id <= static_cast<int>(Command::QuickInfoTip))
        return RunPseudoCommand(frame, static_cast<Command>(id), offerToHost);
    if (id == static_cast<int>(Command::NewButton)) {
        // Unless comboMode is 2, the button goes on as plain New and meets all the checks below;
        // otherwise it opens its menu.
        if (frame.settings.comboMode != 2)
            id = static_cast<int>(Command::New);
        else
            return ShowToolbarMenu(frame, offerToHost);
    }
    const CommandRow* row = CommandRowOf(id);
    if (!row && id != kSave) return false;
    // Must precede the test of the enabled bit, which may be out of date while a pass is still
    // owed.
    CatchUpCommandStates(frame);
    // Save runs even when its bit is off, for example on an unmodified sheet. Ids from Project on
    // are refused here whatever their bits say.
    if (id != kSave && (id >= kFirstNeverRun || !IsCommandEnabled(frame, id))) return false;
    if (row->hostNumber != kNoHostNumber &&
        OfferCommandToHost(frame, static_cast<int>(row->hostNumber), offerToHost ? 1 : 0))
        return true;
    return row->handler(frame);
}

// lParam is either one of the codes -1, 0 and 1 or the address of a tooltip buffer, which must
// hold 80 characters; no buffer can have an address equal to a code.
LRESULT OnToolbarMessage(EditorFrame& frame, WPARAM wParam, LPARAM lParam) {
    // Read as signed, because the toolbar also sends negative ids; apart from the design button,
    // these get an empty status text.
    int id = static_cast<int>(static_cast<std::intptr_t>(wParam));
    if (id == kToolbarDesignButton) id = static_cast<int>(Command::ToggleDesignMode);
    switch (lParam) {
    case kToolbarRunsCommand: DispatchCommand(frame, id, true); return 0;
    case kToolbarShowsHelp: ShowStatusText(frame, id < 0 ? kNoText : id, false); return 0;
    case kToolbarShowsHelpAndFocus:
        ShowStatusText(frame, id < 0 ? kNoText : id, false);
        SetFocus(frame.windows.frame);
        return 0;
    default: break;
    }
    const WideString tip = CommandTooltip(frame, id);
    WideStrCopyN(reinterpret_cast<wchar_t*>(lParam), tip.Text(), kTooltipSize);
    return 0;
}

} // namespace ide
