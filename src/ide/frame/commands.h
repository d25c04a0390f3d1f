// The frame's commands and what surrounds them: the command table and its dispatcher, the enabled-command bits and
// the pass that recomputes them, the check marks, host command numbers, the texts that describe commands and the
// window caption, the menus, help and the frame's message boxes.
//
// A command is offered to the host first (by its host number) and runs its handler only when the host leaves it.
// Every text a user sees comes from the string table with the frame's words put in: "<TITLE>" the caption base,
// "<macro>" and "<Macro>" the word the host uses for a macro.
#pragma once

#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_parts.h"
#include "ide/text/wide_string.h"

#include <cstdint>
#include <string_view>

struct ITypeLib;

namespace ide {

// Command table.
using CommandHandler = bool (*)(EditorFrame& frame);
struct CommandRow {
    CommandHandler handler;
    std::uint32_t hostNumber; // kNoHostNumber: none
};
inline constexpr int kHostCommandCount = 93;
// The row of a command id from 300 to 396; null outside.
const CommandRow* CommandRowOf(int id);
// -1 outside 300 to 393 and for commands without a number.
long HostNumberOfCommand(int id);

// Texts. A string with a line feed holds a description, the line feed and a caption.
WideString SubstituteFrameWords(std::wstring_view text, std::wstring_view title, std::wstring_view macroWord);
WideString LoadFrameString(EditorFrame& frame, UINT id, const wchar_t* fallback = nullptr);
WideString LoadFrameStringWith(EditorFrame& frame, UINT id, std::wstring_view placeholder, std::wstring_view value);
WideString CommandTooltip(EditorFrame& frame, int id);

// Captions.
struct CaptionParts {
    std::wstring_view base;
    std::wstring_view module; // the sheet's caption, already stripped of its default extension
    bool modified = false;
    std::wstring_view kindName;
    std::wstring_view state; // empty when no state word is shown
    bool moduleOnly = false; // the host manages the sheets
    bool windows4 = true;
};
WideString JoinCaption(const CaptionParts& parts);
// The part of a window caption that the frame did not add.
WideString StripCaptionState(EditorFrame& frame, std::wstring_view text);
WideString ComposeCaption(EditorFrame& frame, std::wstring_view base);

// Engine glue.
bool SetDesignMode(EditorFrame& frame, bool on);
bool IsEngineRunning(EditorFrame& frame);

// Menus.
HMENU LoadFrameMenu(int id);
// Deletes the item with the id together with its group; false when the id is not in the menu.
bool DeleteMenuGroup(HMENU menu, int id);
void TailorPopup(EditorFrame& frame, HMENU popup, bool accelerators, bool all);
void TailorMenuBar(EditorFrame& frame, HMENU bar, bool withExit, int first, int second);
void FillRecentEntries(EditorFrame& frame, HMENU file, bool accelerators, bool all);
void FillSheetEntries(EditorFrame& frame, HMENU window, bool accelerators, bool all);
// The menu as text for a host: items separated by bars, pop-ups in braces.
WideString DescribeMenu(EditorFrame& frame, HMENU menu);
bool ShowContextMenuAt(EditorFrame& frame, const POINT* clientPoint, bool run);
bool ShowToolbarMenu(EditorFrame& frame, bool run);

// Message boxes and help.
int FrameMessageBox(EditorFrame& frame, const wchar_t* text, UINT flags, const wchar_t* caption = nullptr);
int ShowResourceMessage(EditorFrame& frame, UINT id, UINT flags, const wchar_t* caption = nullptr);
void ShowSystemError(EditorFrame& frame, DWORD code, std::wstring_view text, const wchar_t* caption = nullptr);
void EndModal(EditorFrame& frame);
// Looks for a help file as named, in the language sub-folder of its folder, then by its bare name (a name without a
// folder in the program's folder); `path` is the name found, or the one tried last.
bool FindHelpFile(std::wstring_view file, int language, std::wstring_view programFolder, WideString& path);
int ShowHelpTopic(EditorFrame& frame, HWND owner, std::wstring_view file, UINT command, ULONG_PTR data);
int ShowCodeUnitHelp(EditorFrame& frame, UINT command, ULONG_PTR data);
bool ShowTypeLibHelp(EditorFrame& frame, ITypeLib* library, std::wstring_view helpFile, DWORD context);
// The registry key of a type library's path, and the help file beside the library that the key's path names.
WideString TypeLibPathKey(const GUID& guid, WORD major, WORD minor, LCID lcid, bool win32);
WideString HelpFileBesideLibrary(std::wstring_view helpFile, std::wstring_view libraryPath);
// The topic key of a caret line: a directive or preprocessor word, else empty.
WideString TopicKeyOfLine(std::wstring_view line);
// The help key with the prefix of the sheet's language (0 counts as the COM dialect when `classicIsCom`).
WideString LanguageKey(std::wstring_view key, int language, bool classicIsCom);
bool CmdEditorHelp(EditorFrame& frame);
bool CmdLanguageHelp(EditorFrame& frame);
bool CmdTopicSearch(EditorFrame& frame);
bool CmdAbout(EditorFrame& frame);
bool CmdFont(EditorFrame& frame);
bool CmdEditUserDialog(EditorFrame& frame);
bool CmdHelpContext(EditorFrame& frame, ULONG_PTR context);
bool CmdHelpContext2(EditorFrame& frame);
bool CmdHelpContext4(EditorFrame& frame);
bool CmdHelpContents(EditorFrame& frame);
bool CmdProject(EditorFrame& frame); // Project, Properties and More...

} // namespace ide
