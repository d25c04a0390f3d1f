// The frame's private messages: one table, a row per message, and the standard edit-control messages a host may
// send the frame as if it were one. Texts out take the buffer size in wParam and the buffer in lParam and answer
// the length; texts in are NUL-terminated. Most results follow the frame's convention for actions, 0 done and 1
// refused, but a few (kept as hosts rely on them) answer 1 for success or 0 for true. The handlers stand in the
// frame_*messages.cpp files by topic (frame_message_handlers.h).

#include "ide/frame/frame_messages.h"
#include "ide/frame/frame_message_handlers.h"

#include "ide/frame/frame_window.h"

#include "ovb/ide.h"

#include <span>

namespace ide {
namespace frame_message {
namespace {

LRESULT Nothing(EditorFrame&, WPARAM, LPARAM) { return 0; }

constexpr MessageRow kMessages[] = {
    {FRM_GETDESIGNMODE, GetDesignMode},
    {FRM_SETDESIGNMODE, SetDesignModeMessage},
    {FRM_GETDESIGNMODEVISIBLE, GetDesignModeVisible},
    {FRM_SETDESIGNMODEVISIBLE, SetDesignModeVisible},
    {FRM_GETHIDDENCODE, GetHiddenCode},
    {FRM_ISPAUSED, GetPaused},
    {FRM_ISRUNNING, GetRunning},
    {FRM_RUNFILE, RunFile},
    {FRM_RUNTHIS, RunThis},
    {FRM_SETHIDDENCODE, SetHiddenCode},
    {FRM_SETPAUSED, SetPaused},
    {FRM_SETRUNNING, SetRunning},
    {FRM_SYNTAXCHECK, SyntaxCheck},
    {FRM_GETEVENTMODE, GetEventMode},
    {FRM_SETEVENTMODE, SetEventMode},
    {FRM_FIRE, Fire},
    {FRM_ISREADONLYMODE, IsReadOnlyMode},
    {FRM_SETREADONLY, SetReadOnlyMessage},
    {FRM_GETSELLENGTH, GetSelLength},
    {FRM_SELECTCHARS, SelectChars},
    {FRM_GETSELSTART, GetSelStart},
    {FRM_SETCARETPOS, SetCaretPos},
    {FRM_GETSELTEXT, GetSelText},
    {FRM_REPLACESEL, ReplaceSel},
    {FRM_LOADMODULE, LoadModule},
    {FRM_UNLOADMODULE, UnloadModule},
    {FRM_ISMODULE, IsModule},
    {FRM_GETMODULE, GetModule},
    {FRM_ISMODULEACTIVE, IsModuleActive},
    {FRM_CLOSECONTROL, CloseControl},
    {FRM_HASNOUNIT, HasNoUnit},
    {FRM_SPECIAL0, Special0},
    {FRM_GETVERSIONTEXT, GetVersionText},
    {FRM_GETMODULENAME, GetModuleName},
    {FRM_LINEINDEX, LineIndex},
    {FRM_LINEOFCHAR, LineOfChar},
    {FRM_GETEDITORTEXT, GetEditorText},
    {FRM_SETEDITORTEXT, SetEditorText},
    {FRM_QUERYCLOSE, QueryClose},
    {FRM_STATUSTEXT, StatusText},
    {FRM_ISACCELERATOR, IsAccelerator},
    {FRM_GETVERSION, GetVersion},
    {FRM_RUNCOMMAND, RunCommand},
    {FRM_CLICKAT, ClickAt},
    {FRM_GETCODEUNIT, GetCodeUnit},
    {FRM_SETCODEUNIT, SetCodeUnit},
    {FRM_SWAPCALLBACKS, SwapCallBacks},
    {FRM_IDLE, Idle},
    {FRM_CLOSELATER, CloseLater},
    {FRM_CHANGED, Changed},
    {FRM_BEGINSPLITDRAG, BeginSplitDragMessage},
    {FRM_GETUNITSETTING, GetUnitSetting},
    {FRM_SETUNITSETTING, SetUnitSetting},
    {FRM_GETERRORLIMIT, GetErrorLimit},
    {FRM_SETERRORLIMIT, SetErrorLimit},
    {FRM_SPECIAL11, Special11},
    {FRM_ISDEBUGGERATTACHED, IsDebuggerAttached},
    {FRM_ISBUSY, IsBusy},
    {FRM_QUERY, Query},
    {FRM_ADDEXTENSION, AddExtension},
    {FRM_GETERRORMODULE, GetErrorModule},
    {FRM_GETERRORLINENUM, GetErrorLineNum},
    {FRM_GETERROROFFSET, GetErrorOffset},
    {FRM_GETERRORDESC, GetErrorDesc},
    {FRM_GETERRORHELPCONTEXT, GetErrorHelpContext},
    {FRM_GETERRORHELPFILE, GetErrorHelpFile},
    {FRM_GETERRORNUMBER, GetErrorNumber},
    {FRM_GETERRORSOURCE, GetErrorSource},
    {1373, Nothing},
    {1374, Nothing},
    {1375, Nothing},
    {FRM_EVALUATE, Evaluate},
    {FRM_SETEVALVALUE, SetEvalValue},
    {FRM_SETSHEETTEXT, SetSheetTextMessage},
    {FRM_CREATEHANDLER, CreateHandler},
    {FRM_CREATEHANDLERS, CreateHandlers},
    {FRM_PROJECT, Project},
    {FRM_EDITEVENT, EditEvent},
    {FRM_SHOWERROR, ShowError},
    {FRM_REMOVEEXTENSION, RemoveExtension},
    {FRM_HOSTCOMMAND, HostCommand},
    {FRM_GETCOMMANDCAPTION, GetCommandCaption},
    {FRM_GETCOMMANDDESCRIPTION, GetCommandDescription},
    {FRM_GETCOMMANDCHECKED, GetCommandChecked},
    {FRM_GETCOMMANDTEXT, GetCommandText},
    {FRM_LOADPOPUPMENU, LoadPopupMenu},
    {FRM_LOADACCELERATORS, LoadAccelerators},
    {FRM_PRUNEMENU, PruneMenu},
    {FRM_UPDATEMENU, UpdateMenu},
    {FRM_GETMENUDESCRIPTION, GetMenuDescription},
    {FRM_GETMODULECAPTION, GetModuleCaption},
    {FRM_MESSAGEBOX, MessageBoxMessage},
    {FRM_SETSINK, SetSink},
    {1328, SetCallback<1328>},
    {1329, SetCallback<1329>},
    {1330, SetCallback<1330>},
    {1331, SetCallback<1331>},
    {1332, SetCallback<1332>},
    {1333, SetCallback<1333>},
    {1334, SetCallback<1334>},
    {1335, SetCallback<1335>},
    {1336, SetCallback<1336>},
    {1337, SetCallback<1337>},
    {1338, SetCallback<1338>},
    {1339, SetCallback<1339>},
    {1340, SetCallback<1340>},
    {1341, SetCallback<1341>},
    {1342, SetCallback<1342>},
    {1343, SetCallback<1343>},
    {1366, SetCallback<1366>},
    {FRM_SETEXTENSION, SetExtension},
    {FRM_REMOTEATTACH, RemoteAttach},
    {FRM_DEBUGGERTEXT, DebuggerText},
    {FRM_GETBREAKS, GetBreaks},
    {FRM_SETBREAKS, SetBreaks},
    // Settings a host persists.
    {FRM_GETRECENTCOUNT, GetRecentCount},
    {FRM_SETRECENTCOUNT, SetRecentCount},
    {FRM_GETRECENTFILE + 0, GetRecentFile<0>},
    {FRM_GETRECENTFILE + 1, GetRecentFile<1>},
    {FRM_GETRECENTFILE + 2, GetRecentFile<2>},
    {FRM_GETRECENTFILE + 3, GetRecentFile<3>},
    {FRM_GETRECENTFILE + 4, GetRecentFile<4>},
    {FRM_GETRECENTFILE + 5, GetRecentFile<5>},
    {FRM_GETRECENTFILE + 6, GetRecentFile<6>},
    {FRM_GETRECENTFILE + 7, GetRecentFile<7>},
    {FRM_GETRECENTFILE + 8, GetRecentFile<8>},
    {FRM_GETEVALNAME, GetText<&FrameSettings::evaluationName>},
    {FRM_GETEXTNAME, GetText<&FrameSettings::extensionName>},
    {FRM_GETFILEFILTER, GetText<&FrameSettings::filterHead>},
    {FRM_GETDEFAULTPATTERN, GetText<&FrameSettings::modulePattern>},
    {FRM_SETEVALNAME, SetText<&FrameSettings::evaluationName>},
    {FRM_SETEXTNAME, SetText<&FrameSettings::extensionName>},
    {FRM_SETFILEFILTER, SetText<&FrameSettings::filterHead>},
    {FRM_SETDEFAULTPATTERN, SetDefaultPattern},
    {FRM_SETFEATURES, SetFeatures},
    {FRM_GETCAPTION, GetText<&FrameSettings::captionBase>},
    {FRM_SETCAPTION, SetCaptionMessage},
    {FRM_GETCOLOR, GetColour},
    {FRM_SETCOLOR, SetColour},
    {FRM_GETBLOCKEDKEYWORDS, GetText<&FrameSettings::blockedKeywords>},
    {FRM_SETBLOCKEDKEYWORDS, SetBlockedKeywords},
    {FRM_GETMACROWORD, GetText<&FrameSettings::macroWord>},
    {FRM_SETMACROWORD, SetMacroWord},
    {FRM_GETOBJECTSPEC, GetObjectRow},
    {FRM_SETOBJECTSPEC, SetObjectRow},
    {FRM_GETLISTMODE, GetListMode},
    {FRM_SETLISTMODE, SetListMode},
    {FRM_GETHOSTTEXT, GetText<&FrameSettings::hostText>},
    {FRM_SETHOSTTEXT, SetText<&FrameSettings::hostText>},
    {FRM_GETSPLIT, GetSplit},
    {FRM_SETSPLIT, SetSplit},
    {FRM_GETMARGIN, GetMargin},
    {FRM_SETMARGIN, SetMargin},
    {FRM_GETTOOLBARHEIGHT, GetToolbarHeight},
    {FRM_GETSTATUSHEIGHT, GetStatusHeight},
    {FRM_GETTABSASSPACES, GetTabsAsSpaces},
    {FRM_SETTABSASSPACES, SetTabsAsSpaces},
    {FRM_GETTABWIDTH, GetTabWidth},
    {FRM_SETTABWIDTH, SetTabWidth},
    {FRM_SETFRAMEKIND, SetFrameKind},
    {FRM_GETTOOLBARBITMAP, GetToolbarBitmap},
    {FRM_SETEDITORFONT, SetEditorFontMessage},
    {FRM_GETICONSMALL2, GetSecondSmallIcon},
    {FRM_SETICONSMALL2, SetSecondSmallIcon},
    {FRM_GETICONLARGE, GetLargeIcon},
    {FRM_SETICONLARGE, SetLargeIcon},
    {FRM_GETICONSMALL, GetSmallIcon},
    {FRM_SETICONSMALL, SetSmallIcon},
    {FRM_GETOPENFOLDER, GetOpenFolder},
    {FRM_SETOPENFOLDER, SetOpenFolder},
    {FRM_GETHIDESEL, GetHideSel},
    {FRM_SETHIDESEL, SetHideSel},
    {FRM_GETSMARTEDIT, GetSmartEdit},
    {FRM_SETSMARTEDIT, SetSmartEdit},
    {FRM_GETHELPFILE, GetHelpFile},
    {FRM_SETHELPFILE, SetHelpFile},
    {FRM_SETQUERYTEXT, SetText<&FrameSettings::queryText>},
    // Sheets and module files.
    {FRM_ADDRECENTFILE, AddRecent},
    {FRM_GETSHEETFULLTEXT, GetSheetFullText},
    {FRM_GETSHEETNAME, GetSheetName},
    {FRM_OPENMODULE, OpenModule},
    {FRM_SAVEOPEN, SaveOpen},
    {FRM_GETSHEETCOUNT, GetSheetCount},
    {FRM_SELECTSHEET, SelectSheet},
    {FRM_GETSHEETNUMBER, GetSheetNumber},
    {FRM_SHOWSHEET, ShowSheet},
    {FRM_FINDSHEET, FindSheetNumber},
    {FRM_CLOSESHEET, CloseSheetMessage},
    {FRM_GETSHEETFIRSTLINE, GetSheetFirstLine},
    {FRM_GETMODULEKIND, GetModuleKind},
    {FRM_GETVBNAME, GetVbName},
    {FRM_SETVBNAME, SetVbName},
    {FRM_GETINSTANCING, GetInstancing},
    {FRM_SETINSTANCING, SetInstancing},
    {FRM_PROPERTIES, Properties},
};

constexpr bool IdsDiffer(std::span<const MessageRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].id == rows[j].id) return false;
    return true;
}
static_assert(IdsDiffer(kMessages), "a message has one row");

// The standard edit-control messages a host may send the frame.
constexpr MessageRow kEditMessages[] = {
    {EM_GETMODIFY, GetModify}, {EM_SETMODIFY, SetModify}, {EM_SETHANDLE, SetHandle},
    {EM_GETHANDLE, GetHandle}, {EM_CANUNDO, CanUndo},     {EM_SETREADONLY, SetReadOnlyFlag},
};

} // namespace
} // namespace frame_message

using frame_message::kEditMessages;
using frame_message::kMessages;
using frame_message::MessageRow;

bool HandleFrameMessage(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    for (const MessageRow& row : kMessages) {
        if (row.id != message) continue;
        result = row.handler(frame, wParam, lParam);
        return true;
    }
    return false;
}

bool HandleEditMessage(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    for (const MessageRow& row : kEditMessages) {
        if (row.id != message) continue;
        result = row.handler(frame, wParam, lParam);
        return true;
    }
    switch (message) {
    case EM_UNDO:
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
        if (HWND focus = FocusedChild(frame)) result = SendMessageW(focus, message, wParam, lParam);
        return true;
    case WM_GETDLGCODE:
        if (frame.windows.editor) result = SendMessageW(frame.windows.editor, message, wParam, lParam);
        return true;
    default: break;
    }
    if (message >= EM_GETSEL && message <= 0xD2) {
        if (frame.windows.editor) result = SendMessageW(frame.windows.editor, message, wParam, lParam);
        return true;
    }
    return false;
}

void SendFrameChanged(EditorFrame& frame) { frame_message::Changed(frame, 0, 0); }

} // namespace ide
