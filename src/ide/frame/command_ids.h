// The IDE's commands: every user action that is not plain typing has a number from 300 to 396, which menus, toolbar
// buttons, keys, the keyboard hook and host messages name. Each row gives the command's name and the number by
// which a host knows it (kNoHostNumber: none). The dispatcher's table of handlers and the host's inverse table are
// made from this one list.
#pragma once

#include <cstdint>

namespace ide {

inline constexpr std::uint32_t kNoHostNumber = 0xFFFFFFFF;

#define IDE_COMMANDS(X)                                                                                                \
    X(300, New, 0)                                                                                                     \
    X(301, NewCodeModule, 47)                                                                                          \
    X(302, NewObjectModule, 48)                                                                                        \
    X(303, NewClassModule, 49)                                                                                         \
    X(304, Open, 1)                                                                                                    \
    X(305, Close, 33)                                                                                                  \
    X(306, Save, 2)                                                                                                    \
    X(307, SaveAs, 3)                                                                                                  \
    X(308, SaveAll, 34)                                                                                                \
    X(309, Print, 4)                                                                                                   \
    X(310, PrintSetup, 5)                                                                                              \
    X(311, Recent1, 77)                                                                                                \
    X(312, Recent2, 78)                                                                                                \
    X(313, Recent3, 79)                                                                                                \
    X(314, Recent4, 80)                                                                                                \
    X(315, Recent5, 81)                                                                                                \
    X(316, Recent6, 82)                                                                                                \
    X(317, Recent7, 83)                                                                                                \
    X(318, Recent8, 84)                                                                                                \
    X(319, Recent9, 85)                                                                                                \
    X(320, Exit, 89)                                                                                                   \
    X(321, Undo, 22)                                                                                                   \
    X(322, Redo, 63)                                                                                                   \
    X(323, Cut, 23)                                                                                                    \
    X(324, Copy, 24)                                                                                                   \
    X(325, Paste, 25)                                                                                                  \
    X(326, Delete, 30)                                                                                                 \
    X(327, CutLine, kNoHostNumber)                                                                                     \
    X(328, SelectAll, 31)                                                                                              \
    X(329, Indent, 51)                                                                                                 \
    X(330, Outdent, 52)                                                                                                \
    X(331, TabAsSpaces, 65)                                                                                            \
    X(332, Find, 26)                                                                                                   \
    X(333, Replace, 27)                                                                                                \
    X(334, Again, 28)                                                                                                  \
    X(335, CompleteWord, 75)                                                                                           \
    X(336, ParameterInfo, 76)                                                                                          \
    X(337, EditUserDialog, 32)                                                                                         \
    X(338, EditReferences, 64)                                                                                         \
    X(339, EditModuleProperties, 50)                                                                                   \
    X(340, Macro, 54)                                                                                                  \
    X(341, Immediate, 55)                                                                                              \
    X(342, Watch, 56)                                                                                                  \
    X(343, Stack, 57)                                                                                                  \
    X(344, Loaded, 58)                                                                                                 \
    X(345, ToggleToolbar, 59)                                                                                          \
    X(346, ToggleStatusBar, 60)                                                                                        \
    X(347, ToggleEditButtons, 61)                                                                                      \
    X(348, ToggleSplit, 62)                                                                                            \
    X(349, Font, 29)                                                                                                   \
    X(350, TabWidth1, 66)                                                                                              \
    X(351, TabWidth2, 67)                                                                                              \
    X(352, TabWidth3, 68)                                                                                              \
    X(353, TabWidth4, 69)                                                                                              \
    X(354, TabWidth5, 70)                                                                                              \
    X(355, TabWidth6, 71)                                                                                              \
    X(356, TabWidth7, 72)                                                                                              \
    X(357, TabWidth8, 73)                                                                                              \
    X(358, NoLists, kNoHostNumber)                                                                                     \
    X(359, ProcListOnly, kNoHostNumber)                                                                                \
    X(360, BothLists, kNoHostNumber)                                                                                   \
    X(361, StartResume, 6)                                                                                             \
    X(362, Pause, 7)                                                                                                   \
    X(363, End, 8)                                                                                                     \
    X(364, ToggleDesignMode, 74)                                                                                       \
    X(365, StepInto, 9)                                                                                                \
    X(366, StepOver, 10)                                                                                               \
    X(367, StepOut, 35)                                                                                                \
    X(368, StepTo, 11)                                                                                                 \
    X(369, ToggleBreak, 12)                                                                                            \
    X(370, ClearAllBreaks, 53)                                                                                         \
    X(371, EvaluateExpression, 13)                                                                                     \
    X(372, WatchExpression, 14)                                                                                        \
    X(373, BrowseObject, 15)                                                                                           \
    X(374, SetCurrentStatement, 16)                                                                                    \
    X(375, ShowCurrentStatement, 17)                                                                                   \
    X(376, OpenAllUsesModules, 36)                                                                                     \
    X(377, CloseAllSheets, 37)                                                                                         \
    X(378, ShowSheet1, 38)                                                                                             \
    X(379, ShowSheet2, 39)                                                                                             \
    X(380, ShowSheet3, 40)                                                                                             \
    X(381, ShowSheet4, 41)                                                                                             \
    X(382, ShowSheet5, 42)                                                                                             \
    X(383, ShowSheet6, 43)                                                                                             \
    X(384, ShowSheet7, 44)                                                                                             \
    X(385, ShowSheet8, 45)                                                                                             \
    X(386, ShowSheet9, 46)                                                                                             \
    X(387, Help, 18)                                                                                                   \
    X(388, LanguageHelp, 19)                                                                                           \
    X(389, TopicHelp, 20)                                                                                              \
    X(390, About, 21)                                                                                                  \
    X(391, Help1, 86)                                                                                                  \
    X(392, Help2, 87)                                                                                                  \
    X(393, Help3, 88)                                                                                                  \
    X(394, Project, 90)                                                                                                \
    X(395, Properties, 91)                                                                                             \
    X(396, More, 92)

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
inline constexpr std::uint32_t InsertUsesLine = 32759;
inline constexpr std::uint32_t HandlerInserted = 32758;
inline constexpr std::uint32_t QuickInfoTip = 32761;
inline constexpr std::uint32_t BringToFront = 32763;
inline constexpr std::uint32_t KeyboardContextMenu = 32764;
inline constexpr std::uint32_t RunTimeError = 32765;
inline constexpr std::uint32_t NewButtonDropDown = 32766;
inline constexpr std::uint32_t ContextMenuAtPoint = 32767;
} // namespace host_command

} // namespace ide
