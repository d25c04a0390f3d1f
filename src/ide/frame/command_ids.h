// The IDE's commands: every user action that is not plain typing has a number from 300 to 396, which menus, toolbar
// buttons, keys, the keyboard hook and host messages name. Each row of the list in ovb/ide.h gives the command's name
// and the number by which a host knows it (-1: none). The dispatcher's table of handlers and the host's inverse table
// are made from this one list.
#pragma once

#include "ovb/ide.h"

#include <cstdint>

namespace ide {

inline constexpr std::uint32_t kNoHostNumber = 0xFFFFFFFF;

#define IDE_COMMANDS(X) OVB_FRAME_COMMANDS(X)

// Command ids: Command::StartResume is 361.
enum class Command : int {
#define IDE_COMMAND_ID(id, name, host) name = id,
    IDE_COMMANDS(IDE_COMMAND_ID)
#undef IDE_COMMAND_ID
    // Pseudo-commands below the table, run at once by the dispatcher.
    InsertUsesLine = 296,
    ContextMenu = 297,
    QuickInfoTip = 298,
    NewButton = 299,
};

inline constexpr int kFirstCommand = 300;
inline constexpr int kLastCommand = 396;
inline constexpr int kCommandCount = kLastCommand - kFirstCommand + 1;

// Numbers offered only to the host, never in the tables.
namespace host_command {
inline constexpr std::uint32_t InsertUsesLine = OVB_HOST_INSERTUSESLINE;
inline constexpr std::uint32_t HandlerInserted = OVB_HOST_HANDLERINSERTED;
inline constexpr std::uint32_t QuickInfoTip = OVB_HOST_QUICKINFOTIP;
inline constexpr std::uint32_t BringToFront = OVB_HOST_BRINGTOFRONT;
inline constexpr std::uint32_t KeyboardContextMenu = OVB_HOST_KEYBOARDCONTEXTMENU;
inline constexpr std::uint32_t RunTimeError = OVB_HOST_RUNTIMEERROR;
inline constexpr std::uint32_t NewButtonDropDown = OVB_HOST_NEWBUTTONDROPDOWN;
inline constexpr std::uint32_t ContextMenuAtPoint = OVB_HOST_CONTEXTMENUATPOINT;
} // namespace host_command

} // namespace ide
