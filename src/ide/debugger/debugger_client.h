// The debugger client of a frame: requests to the engine are action texts, answers are reply texts that begin with
// "!", and both travel with an action id.
//
// Id -1 addresses every listener; a frame's own id is -3, or -2 while it is the remote end of a debugging connection.
// In local mode texts go to the frame's code unit through CU_ActionW; in remote mode they go to the host, which carries
// them to the debugged process and brings the replies back through message 1560. The client never waits: each request
// goes out and the reply handlers update the panes when the answers come, mostly by marking idle-pass bits.
#pragma once

#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_parts.h"
#include "ide/text/wide_string.h"

#include <string>
#include <string_view>

namespace ide {

inline constexpr int kEveryListener = -1;
inline constexpr int kNoNumber = -1;
inline constexpr std::uint16_t kNoStackLevel = 0xFFFF;
inline constexpr int kHostErrorReport = 32765; // the host number under which an error is offered to the host

// Text forms. An action is its verb, then each number that is not -1 (the second only after the first), then the
// quoted name; an evaluation action is the verb, " {", the level, ",", the language, "} " and the expression.
std::wstring ActionText(std::wstring_view verb, const wchar_t* name, int first, int second);
std::wstring EvalActionText(std::wstring_view verb, int level, int language, std::wstring_view expression);

void FormatAction(EditorFrame& frame, std::wstring_view verb, const wchar_t* name, int id, int first = kNoNumber,
                  int second = kNoNumber);
void FormatEvalAction(EditorFrame& frame, std::wstring_view verb, int level, std::wstring_view expression);
void SendAction(EditorFrame& frame, const wchar_t* text, int id);
// Whether a debugger in another process is attached to this frame's engine.
bool RemoteDebuggerAttached(EditorFrame& frame);
void ExecuteActionLocally(EditorFrame& frame, const wchar_t* text, int id);

// A reply's first line split into its verb and arguments, and what follows its first CR LF.
struct ReplyParts {
    std::wstring verb;
    std::wstring arguments;
    std::wstring fields;
};
ReplyParts SplitReply(std::wstring_view text);
void DispatchReply(EditorFrame& frame, std::wstring_view text);
void ReleaseQueuedReplies(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields);

// Fields are lines of a name, "=" and a value; in a value the four characters \r\n stand for a line break.
WideString GetReplyField(std::wstring_view fields, std::wstring_view name);
std::int32_t GetReplyFieldInt(std::wstring_view fields, std::wstring_view name);
bool GetReplyFieldBool(std::wstring_view fields, std::wstring_view name);
// The text between the first two double quotes; the rest of the text when the second is missing.
WideString SplitQuotedArgument(std::wstring_view arguments);

// The commands that become action texts.
void CmdStartResume(EditorFrame& frame);
void CmdPause(EditorFrame& frame);
void CmdEnd(EditorFrame& frame);
void CmdStepInto(EditorFrame& frame);
void CmdStepOver(EditorFrame& frame);
void CmdStepOut(EditorFrame& frame);
void CmdStepTo(EditorFrame& frame);
void CmdToggleBreak(EditorFrame& frame);
void CmdClearAllBreaks(EditorFrame& frame);
void CmdSetNextStatement(EditorFrame& frame);
void CmdQuickWatch(EditorFrame& frame);
// Runs one of the commands above (and Show Current Statement); false for any other id.
bool RunDebuggerCommand(EditorFrame& frame, int id);

void SendBreak(EditorFrame& frame, const WideString& sheetName, int line, int state);
void RequestBreakAtLine(EditorFrame& frame, const WideString& sheetName, int line);
// The level whose negative evaluation texts carry: recomputed while unknown, never below 1.
short CurrentStackLevel(EditorFrame& frame);

// Reply handlers and the engine's notifications.
void OnEngineNotify(EditorFrame& frame, int code);
bool ShowErrorReport(EditorFrame& frame, bool fromEngine);
LRESULT ShowExcepInfo(EditorFrame& frame, IDispatch* object);
LRESULT ShowErrorRecord(EditorFrame& frame, const EXCEPINFO* record);
void CheckBreaksAfterLoad(EditorFrame& frame);
// The error box's text: "module#line: " and the line with "<here>" at the offset, then "(number) description";
// a description that already begins with "(number) " keeps it as its own.
std::wstring ErrorReportText(std::wstring_view module, long line, std::wstring_view lineText, int offset, long number,
                             std::wstring_view description);
// A COM error's description, or the text that stands for its code.
std::wstring ErrorRecordDescription(const EXCEPINFO& record);

// The panes. ExecuteImmediateLine, RequestWatch, RefreshStackPane, RequestLoadedList and RequestDebuggerState (in
// frame_parts.h) are the idle pass's steps: each runs when its deferred bits are set, and clears them.
WideString StackText(EditorFrame& frame, int maximumLevels, int maximumLength);
WideString CallersLine(EditorFrame& frame, int levelIndex, WideString& moduleName, int& lineNumber);
std::uint16_t StackLineLevel(EditorFrame& frame, int paneLine);
void ShowExecutionLine(EditorFrame& frame, int line);
WideString ModuleCaption(EditorFrame& frame, std::wstring_view name);
void RequestHoverValue(EditorFrame& frame, std::wstring_view expression);
// Debug output: the host first, then the Immediate pane, which keeps at most `kImmediateLimit` characters.
inline constexpr std::size_t kImmediateLimit = 100000;
void OnDebugPrint(EditorFrame& frame, std::wstring_view text);
void InsertImmediateText(EditorFrame& frame, std::wstring_view text);
void ClearImmediatePane(EditorFrame& frame);
IDispatch* EvaluateObjectAtLevel(EditorFrame& frame, std::wstring_view expression);
WideString EvaluateSimple(EditorFrame& frame, std::wstring_view expression, short flags);
IDispatch* EvaluateObjectPrefix(EditorFrame& frame);
void RunStackPaneClick(EditorFrame& frame); // a click in the Stack pane shows its line's level

// Remote mode.
LRESULT RemoteAttach(EditorFrame& frame, LPARAM attach);          // message 1559
LRESULT DebuggerText(EditorFrame& frame, WPARAM id, LPARAM text); // message 1560
WideString ReadModuleText(EditorFrame& frame, std::wstring_view name, bool* readOnly, bool preferOpenSheet);
void CmdOpenRemote(EditorFrame& frame);
void ReplyRead(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields);
void ReplyOpenDialog(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields);

} // namespace ide
