// The editor's own answers to Query commands that the engine passes to the IDE, the IDE-internal ">" queries about
// the code editor's pop-ups, and the debugger replies that the frame itself handles.
#pragma once

#include "ide/frame/editor_frame.h"

#include <string_view>

struct _Result;

namespace ide {

// Items of a Query result, and a property of an error object read by name.
void PutResultItem(_Result& result, const wchar_t* name, const VARIANT& value);
void PutResultText(_Result& result, const wchar_t* name, std::wstring_view text);
void PutResultNumber(_Result& result, const wchar_t* name, long value);
void PutResultBool(_Result& result, const wchar_t* name, bool value);
VARIANT GetResultItem(_Result& result, const wchar_t* name); // the caller clears it
bool GetPropertyNumber(IDispatch& object, const wchar_t* name, long& value);

// True when the editor's commands answered the query (the result then has at least one item).
bool RunEditorQuery(EditorFrame& frame, _Result& result);
// The names of the editor's commands that take arguments, separated by blanks.
WideString EditorCommandNames();
// Texts beginning with ">": the answer goes back through the debugger client with the same id.
bool AnswerInternalQuery(EditorFrame& frame, std::wstring_view text, int id);

// Replies of the debugger protocol that the frame handles itself, with the reply's fields text.
void OnDebugClearReply(EditorFrame& frame, std::wstring_view fields);
void OnIgnoredReply(EditorFrame& frame, std::wstring_view fields);
void OnPrototypeChangeReply(EditorFrame& frame, std::wstring_view fields);
void OnStackReply(EditorFrame& frame, std::wstring_view fields);
void OnWatchReply(EditorFrame& frame, std::wstring_view fields);

// The bracket around every dialog of the IDE; the matching end lives with the message boxes.
void BeginModal(EditorFrame& frame);

} // namespace ide
