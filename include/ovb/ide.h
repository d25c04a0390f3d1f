/* What a host uses to open the IDE and drive its frame windows. */
#pragma once

#include <windows.h>

#include <oaidl.h>

#include "ovb/api.h"

/* The private messages of an editor frame (class "OrvalexBasicEditor.9"). Texts out take the buffer size in
 * characters in wParam and the buffer in lParam and return the length; a null buffer asks the length. */
enum OvbFrameMessage {
    FRM_GETDESIGNMODE = 1264,
    FRM_SETDESIGNMODE = 1265,
    FRM_GETDESIGNMODEVISIBLE = 1266,
    FRM_SETDESIGNMODEVISIBLE = 1267,
    FRM_GETRECENTCOUNT = 1268,
    FRM_SETRECENTCOUNT = 1269,
    FRM_GETRECENTFILE = 1270, /* 1270 to 1278: recent files 1 to 9 */
    FRM_ADDRECENTFILE = 1279,
    FRM_ADDEXTENSION = 1280,
    FRM_GETSHEETFULLTEXT = 1281,
    FRM_GETERRORMODULE = 1282,
    FRM_GETERRORLINENUM = 1283,
    FRM_GETERROROFFSET = 1284,
    FRM_GETERRORDESC = 1285,
    FRM_GETEVALNAME = 1286,
    FRM_GETEXTNAME = 1287,
    FRM_GETFILEFILTER = 1288,
    FRM_GETDEFAULTPATTERN = 1289,
    FRM_GETSHEETNAME = 1290,
    FRM_GETHIDDENCODE = 1291,
    FRM_ISPAUSED = 1292,
    FRM_EVALUATE = 1293,
    FRM_ISRUNNING = 1294,
    FRM_RUNFILE = 1296,
    FRM_RUNTHIS = 1297,
    FRM_SETSHEETTEXT = 1298,
    FRM_SETEVALNAME = 1299,
    FRM_SETEXTNAME = 1300,
    FRM_SETFILEFILTER = 1301,
    FRM_SETDEFAULTPATTERN = 1302,
    FRM_OPENMODULE = 1303,
    FRM_SETHIDDENCODE = 1304,
    FRM_SETPAUSED = 1305,
    FRM_SETEVALVALUE = 1306,
    FRM_SETRUNNING = 1307,
    FRM_SETFEATURES = 1308,
    FRM_SAVEOPEN = 1309,
    FRM_SYNTAXCHECK = 1310,
    FRM_GETCAPTION = 1312,
    FRM_SETCAPTION = 1313,
    FRM_GETCOLOR = 1314,
    FRM_SETCOLOR = 1315,
    FRM_GETEVENTMODE = 1316,
    FRM_SETEVENTMODE = 1317,
    FRM_FIRE = 1318,
    FRM_CREATEHANDLER = 1319,
    FRM_ISREADONLYMODE = 1320,
    FRM_SETREADONLY = 1321,
    FRM_GETSELLENGTH = 1322,
    FRM_SELECTCHARS = 1323,
    FRM_GETSELSTART = 1324,
    FRM_SETCARETPOS = 1325,
    FRM_GETSELTEXT = 1326,
    FRM_REPLACESEL = 1327,
    /* The host's callbacks, lParam the function pointer (the OvbFrame...Proc types below); a host sink wins over all */
    FRM_SETABOUTBOXCALLBACK = 1328,
    FRM_SETDEBUGPRINTCALLBACK = 1329,
    FRM_SETDOEVENTSCALLBACK = 1330,
    FRM_SETHELPCALLBACK = 1331,
    FRM_SETNOTIFYCALLBACK = 1332,
    FRM_SETWINDOWCALLBACK = 1333, /* wParam 0 window, 1 modal owner, 2 design mode, 3 map name, 4 member type,
                                     5 type-library help, 6 debugger text */
    FRM_SETSTATUSCALLBACK = 1334,
    FRM_SETCLOSEQUERYCALLBACK = 1335,
    FRM_SETFILEDIALOGCALLBACK = 1336,
    FRM_SETREADMODULECALLBACK = 1337,
    FRM_SETWRITEMODULECALLBACK = 1338,
    FRM_SETCAPTIONCALLBACK = 1339,
    FRM_SETCOMMANDCALLBACK = 1340,
    FRM_SETPROPERTIESCALLBACK = 1341,
    FRM_SETNEWINSTANCECALLBACK = 1342,
    FRM_SETOBJECTTEXTCALLBACK = 1343,
    FRM_HOSTCOMMAND = 1344,
    FRM_LOADMODULE = 1345,
    FRM_UNLOADMODULE = 1346,
    FRM_GETSHEETCOUNT = 1347,
    FRM_SELECTSHEET = 1348,
    FRM_GETSHEETNUMBER = 1349,
    FRM_SHOWSHEET = 1350,
    FRM_FINDSHEET = 1351,
    FRM_REMOVEEXTENSION = 1352,
    FRM_ISMODULE = 1353,
    FRM_CREATEHANDLERS = 1354,
    FRM_CLOSESHEET = 1355,
    FRM_EDITEVENT = 1356,
    FRM_GETMODULE = 1357,
    FRM_PROJECT = 1358,
    FRM_ISMODULEACTIVE = 1359,
    FRM_CLOSECONTROL = 1360,
    FRM_HASNOUNIT = 1361,
    FRM_SHOWERROR = 1362,
    FRM_GETCOMMANDCAPTION = 1363,
    FRM_GETCOMMANDDESCRIPTION = 1364,
    FRM_GETCOMMANDCHECKED = 1365,
    FRM_SETTRACECALLBACK = 1366,
    FRM_SPECIAL0 = 1367,
    FRM_GETVERSIONTEXT = 1368,
    FRM_GETERRORHELPCONTEXT = 1369,
    FRM_GETERRORHELPFILE = 1370,
    FRM_GETERRORNUMBER = 1371,
    FRM_GETERRORSOURCE = 1372,
    FRM_GETBLOCKEDKEYWORDS = 1376,
    FRM_SETBLOCKEDKEYWORDS = 1377,
    FRM_GETMACROWORD = 1378,
    FRM_SETMACROWORD = 1379,
    FRM_GETOBJECTSPEC = 1380,
    FRM_SETOBJECTSPEC = 1381,
    FRM_GETLISTMODE = 1382,
    FRM_SETLISTMODE = 1383,
    FRM_GETMODULECAPTION = 1384,
    FRM_GETBREAKS = 1385,
    FRM_SETBREAKS = 1386,
    FRM_GETMODULENAME = 1387,
    FRM_GETHOSTTEXT = 1388,
    FRM_SETHOSTTEXT = 1389,
    FRM_GETSPLIT = 1390,
    FRM_SETSPLIT = 1391,
    FRM_GETMARGIN = 1392,
    FRM_SETMARGIN = 1393,
    FRM_GETTOOLBARHEIGHT = 1394,
    FRM_GETSTATUSHEIGHT = 1395,
    FRM_GETSHEETFIRSTLINE = 1396,
    FRM_GETMODULEKIND = 1397,
    FRM_GETVBNAME = 1398,
    FRM_SETVBNAME = 1399,
    FRM_LINEINDEX = 1400,
    FRM_LINEOFCHAR = 1401,
    FRM_GETTABSASSPACES = 1402,
    FRM_SETTABSASSPACES = 1403,
    FRM_GETTABWIDTH = 1404,
    FRM_SETTABWIDTH = 1405,
    FRM_GETEDITORTEXT = 1406,
    FRM_SETEDITORTEXT = 1407,
    FRM_SETEXTENSION = 1408,
    FRM_QUERYCLOSE = 1409,
    FRM_STATUSTEXT = 1424,
    FRM_ISACCELERATOR = 1425,
    FRM_SETFRAMEKIND = 1426,
    FRM_GETVERSION = 1427,
    FRM_GETCOMMANDTEXT = 1428,
    FRM_LOADPOPUPMENU = 1429,
    FRM_LOADACCELERATORS = 1430,
    FRM_PRUNEMENU = 1431,
    FRM_UPDATEMENU = 1432,
    FRM_RUNCOMMAND = 1433,
    FRM_GETMENUDESCRIPTION = 1434,
    FRM_GETTOOLBARBITMAP = 1435,
    FRM_CLICKAT = 1436,
    FRM_GETCODEUNIT = 1504,
    FRM_SETEDITORFONT = 1505,
    FRM_SETCODEUNIT = 1506,
    FRM_SWAPCALLBACKS = 1507,
    FRM_SETSINK = 1508,
    FRM_IDLE = 1520,
    FRM_CLOSELATER = 1521,
    FRM_MESSAGEBOX = 1524,
    FRM_PROPERTIES = 1526,
    FRM_CHANGED = 1528,
    FRM_BEGINSPLITDRAG = 1529,
    FRM_GETICONSMALL2 = 1536,
    FRM_SETICONSMALL2 = 1537,
    FRM_GETUNITSETTING = 1538,
    FRM_SETUNITSETTING = 1539,
    FRM_GETICONLARGE = 1540,
    FRM_SETICONLARGE = 1541,
    FRM_GETICONSMALL = 1542,
    FRM_SETICONSMALL = 1543,
    FRM_GETINSTANCING = 1544,
    FRM_SETINSTANCING = 1545,
    FRM_GETOPENFOLDER = 1546,
    FRM_SETOPENFOLDER = 1547,
    FRM_GETHIDESEL = 1548,
    FRM_SETHIDESEL = 1549,
    FRM_GETERRORLIMIT = 1550,
    FRM_SETERRORLIMIT = 1551,
    FRM_GETSMARTEDIT = 1552,
    FRM_SETSMARTEDIT = 1553,
    FRM_SPECIAL11 = 1554,
    FRM_GETHELPFILE = 1556,
    FRM_SETHELPFILE = 1557,
    FRM_ISDEBUGGERATTACHED = 1558,
    FRM_REMOTEATTACH = 1559,
    FRM_DEBUGGERTEXT = 1560,
    FRM_ISBUSY = 1561,
    FRM_SETQUERYTEXT = 1562,
    FRM_QUERY = 1563,

};

/* Feature bits: the low 16 bits of a frame window's style. FRM_SETFEATURES changes those of OVB_FEATURE_MASK. */
enum OvbFrameFeature {
    OVB_FEATURE_TOOLBAR = 0x0001,
    OVB_FEATURE_STATUSBAR = 0x0002,
    OVB_FEATURE_FILECOMMANDS = 0x0004, /* New, Open, Save, Print, the File menu, dropped files, the Loaded pane */
    OVB_FEATURE_EDITBUTTONS = 0x0008,
    OVB_FEATURE_SPLIT = 0x0010, /* the panes stay visible while nothing runs */
    OVB_FEATURE_SHEETTABS = 0x0020,
    OVB_FEATURE_SAVEASKEEPSFOLDER = 0x0080,
    OVB_FEATURE_CAPTIONBASE = 0x0100, /* WM_SETTEXT and WM_GETTEXT work on the caption, not the module text */
    OVB_FEATURE_OPENKEEPSFOLDER = 0x0200,
    OVB_FEATURE_QUITONCLOSE = 0x0400,
    OVB_FEATURE_READONLY = 0x0800,
    OVB_FEATURE_HOSTSHEETS = 0x1000,
    OVB_FEATURE_NOEDITORFONT = 0x2000,
    OVB_FEATURE_EMBEDDED = 0x4000,
    OVB_FEATURE_HOSTUNIT = 0x8000, /* the host hands the code unit with FRM_SETCODEUNIT */
    OVB_FEATURE_MASK = 0x56BF
};

/* The frame's commands, one row X(id, name, host command number) per command id from 300 to 396; -1: no host number.
 * FRM_RUNCOMMAND runs a command by its id, FRM_HOSTCOMMAND by its host number; a host sink or the command callback
 * is offered the host number before a command runs. */
#define OVB_FRAME_COMMANDS(X)                                                                                          \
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
    X(327, CutLine, -1)                                                                                                \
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
    X(358, NoLists, -1)                                                                                                \
    X(359, ProcListOnly, -1)                                                                                           \
    X(360, BothLists, -1)                                                                                              \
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

#define OVB_COMMAND_ID_(id, name, host) OVB_COMMAND_##name = id,
#define OVB_HOST_NUMBER_(id, name, host) OVB_HOST_##name = host,
/* Command ids: OVB_COMMAND_StartResume is 361. */
enum OvbFrameCommand { OVB_FRAME_COMMANDS(OVB_COMMAND_ID_) OVB_COMMAND_LAST = 396 };
/* Host command numbers: OVB_HOST_StartResume is 6. */
enum OvbHostCommand { OVB_FRAME_COMMANDS(OVB_HOST_NUMBER_) OVB_HOST_NONE = -1 };
#undef OVB_COMMAND_ID_
#undef OVB_HOST_NUMBER_

/* Host command numbers that are only offered to the host and name no command of the table. */
enum OvbHostOnlyCommand {
    OVB_HOST_HANDLERINSERTED = 32758,     /* an event-handler procedure was inserted */
    OVB_HOST_INSERTUSESLINE = 32759,      /* insert a '#Uses line */
    OVB_HOST_QUICKINFOTIP = 32761,        /* the quick-info tip */
    OVB_HOST_BRINGTOFRONT = 32763,        /* bring the frame to the front */
    OVB_HOST_KEYBOARDCONTEXTMENU = 32764, /* the context menu from the keyboard */
    OVB_HOST_RUNTIMEERROR = 32765,        /* a run-time error */
    OVB_HOST_NEWBUTTONDROPDOWN = 32766,   /* the drop-down of the New button */
    OVB_HOST_CONTEXTMENUATPOINT = 32767   /* the context menu at a point */
};

/* Notifications of the frame itself, beside the engine's (OvbNotify), to the sink (OVB_SINK_NOTIFY) or the notify
 * callback. */
enum OvbFrameNotify {
    OVB_FRAME_NOTIFY_RECENTFILES = 20, /* the recent-file list changed */
    OVB_FRAME_NOTIFY_PROCEDURE = 22,   /* the names of the current procedure were gathered anew */
    OVB_FRAME_NOTIFY_CAPTION = 768     /* the frame's caption changed */
};

/* The callbacks that FRM_SETWINDOWCALLBACK sets, by its wParam. */
enum OvbMoreCallback {
    OVB_FRAMECALLBACK_WINDOW = 0,
    OVB_FRAMECALLBACK_MODALOWNER = 1,
    OVB_FRAMECALLBACK_DESIGNMODECHANGING = 2,
    OVB_FRAMECALLBACK_MAPMODULENAME = 3,
    OVB_FRAMECALLBACK_MEMBERTYPE = 4,
    OVB_FRAMECALLBACK_TYPELIBRARYHELP = 5,
    OVB_FRAMECALLBACK_DEBUGGERTEXT = 6
};

/* What FRM_CREATEHANDLERS takes in lParam when its wParam is 0. */
typedef struct OvbHandlersRecord {
    const wchar_t* prefix; /* the prefix of the handler names, optionally a module name and a bar in front */
    IDispatch* source;     /* the object whose events the handlers take */
} OvbHandlersRecord;

/* The members of a host sink (FRM_SETSINK), called by these member ids. */
enum OvbSinkMember {
    OVB_SINK_MEMBERTYPE = 1,         /* (type text, expression text, member name) -> member name to use */
    OVB_SINK_CLOSEQUERY = 2,         /* (sheet number) -> 0 close, 1 or -1 keep, else the frame asks */
    OVB_SINK_DEBUGPRINT = 3,         /* (text) */
    OVB_SINK_TRACE = 4,              /* (code, text) */
    OVB_SINK_DESIGNMODECHANGING = 5, /* (new mode) -> allowed */
    OVB_SINK_DOEVENTS = 6,
    OVB_SINK_MODULECAPTION = 7,     /* (module name) -> caption */
    OVB_SINK_FILEDIALOG = 8,        /* (open, by-reference handled) -> file name */
    OVB_SINK_HELP = 9,              /* (word or topic) -> shown */
    OVB_SINK_MAPMODULENAME = 10,    /* (module name, base name) -> name; empty keeps it */
    OVB_SINK_NEWINSTANCE = 11,      /* (text, text) -> object */
    OVB_SINK_NOTIFY = 12,           /* (code) */
    OVB_SINK_SHEETEVENT = 13,       /* (sheet number, 0 for none) */
    OVB_SINK_COMMAND = 14,          /* (host command number) -> handled */
    OVB_SINK_MODALOWNER = 15,       /* (window) -> owner window */
    OVB_SINK_MODULEPROPERTIES = 16, /* (name, text) -> accepted */
    OVB_SINK_READMODULE = 17,       /* (name, by-reference read-only flag) -> module text */
    OVB_SINK_STATUSMESSAGE = 18,    /* (text, beep) -> handled */
    OVB_SINK_OBJECTMODULETEXT = 19, /* (name, text after the header) -> text to use */
    OVB_SINK_WINDOW = 20,           /* (frame window) -> window standing for the frame */
    OVB_SINK_WRITEMODULE = 21,      /* (name, text) -> stored */
    OVB_SINK_CLOSEFRAME = 22,       /* () -> true minimises the frame, false ignores the close */
    OVB_SINK_TYPELIBRARYHELP = 23,  /* (text, number) -> shown */
    OVB_SINK_DEBUGGERTEXT = 24      /* (debugger text, id) */
};

/* The host's callbacks; the first argument is always the frame window. */
typedef void(CALLBACK* OvbFrameAboutBoxProc)(HWND frame);
typedef void(CALLBACK* OvbFrameDebugPrintProc)(HWND frame, const wchar_t* text);
typedef void(CALLBACK* OvbFrameDoEventsProc)(HWND frame);
typedef BOOL(CALLBACK* OvbFrameHelpProc)(HWND frame, const wchar_t* text);
typedef void(CALLBACK* OvbFrameNotifyProc)(HWND frame, unsigned short code);
typedef HWND(CALLBACK* OvbFrameWindowProc)(HWND frame, HWND* window, BOOL owner);
typedef void(CALLBACK* OvbFrameStatusProc)(HWND frame, const wchar_t* text, BOOL beep);
/* Sets *answer and returns nonzero when it answered; a sheet event comes with the negated number and no sheet. */
typedef BOOL(CALLBACK* OvbFrameCloseQueryProc)(HWND frame, short sheet, int* answer, void* sheetHandle);
typedef void(CALLBACK* OvbFrameCaptionProc)(HWND frame, wchar_t* nameInCaptionOut, int size);
typedef BOOL(CALLBACK* OvbFrameFileDialogProc)(HWND frame, BOOL open, wchar_t* buffer, int size);
/* Called with a null buffer for the length, then with a buffer of length + 1: nonzero means read-only. */
typedef long(CALLBACK* OvbFrameReadModuleProc)(HWND frame, const wchar_t* name, wchar_t* buffer);
typedef BOOL(CALLBACK* OvbFrameWriteModuleProc)(HWND frame, const wchar_t* name, const wchar_t* text);
typedef BOOL(CALLBACK* OvbFrameCommandProc)(HWND frame, int hostNumber, int flag);
typedef BOOL(CALLBACK* OvbFramePropertiesProc)(HWND frame, const wchar_t* name, const wchar_t* text);
typedef IDispatch*(CALLBACK* OvbFrameNewInstanceProc)(HWND frame, const wchar_t* first, const wchar_t* second);
typedef void(CALLBACK* OvbFrameObjectTextProc)(HWND frame, const wchar_t* name, BSTR* text);
typedef void(CALLBACK* OvbFrameTraceProc)(HWND frame, unsigned short code, const wchar_t* text);
typedef void(CALLBACK* OvbFrameModalOwnerProc)(HWND frame, HWND* owner);
typedef BOOL(CALLBACK* OvbFrameDesignModeProc)(HWND frame, BOOL designMode);
typedef void(CALLBACK* OvbFrameMapNameProc)(HWND frame, const wchar_t* name, wchar_t* baseInNameOut, int size);
typedef void(CALLBACK* OvbFrameMemberTypeProc)(HWND frame, const wchar_t* type, const wchar_t* expression,
                                               wchar_t* memberInOut, int size);
typedef BOOL(CALLBACK* OvbFrameTypeLibHelpProc)(HWND frame, const wchar_t* text, long number);
typedef void(CALLBACK* OvbFrameDebuggerTextProc)(HWND frame, const wchar_t* text, long id);

#ifdef __cplusplus
extern "C" {
#endif

/* What a host extension object (FRM_SETEXTENSION) answers in place of the callbacks; each calls the member with a
 * leading underscore, else the one named CallBack..., and falls back to the frame's own behaviour. */
OVB_API BOOL CallBack_Help(HWND frame, const wchar_t* text);
OVB_API void CallBack_Notify(HWND frame, unsigned short code);
OVB_API HWND CallBack_WindowHandle(HWND frame);
OVB_API void CallBack_DoEvents(HWND frame);
OVB_API void CallBack_AboutBox(HWND frame);

/* Opens an IDE frame as a top-level window; 0 when it cannot be created. */
OVB_API HWND QE_CreateOverlappedWindow(int x, int y, int width, int height);

/* The calling thread's host name and icons (and extension object), read by the frames it creates. A non-empty name
 * adds a reference to the thread's record; an empty or null name drops one. */
OVB_API void QE_SetLibInfoW(const wchar_t* name, HICON icon, HICON smallIcon, HICON secondSmallIcon);
OVB_API void QE_SetLibInfoA(const char* name, HICON icon, HICON smallIcon, HICON secondSmallIcon);
OVB_API void QE_SetLibInfoExW(const wchar_t* name, HICON icon, HICON smallIcon, HICON secondSmallIcon,
                              IDispatch* extension);
OVB_API void QE_SetLibInfoExA(const char* name, HICON icon, HICON smallIcon, HICON secondSmallIcon,
                              IDispatch* extension);

/* The user-interface language: a lock count (1 takes, 0 releases), and the language while no lock is held. */
OVB_API void OV_NlsLock(int lock);
OVB_API int OV_NlsSetLangID(LANGID language);
/* Does nothing; a debugging host links against it. */
OVB_API void OV_QE200_DebugLink(void);

/* The frame's thread hooks: F1 help from any pane, and status help while a menu is open. */
OVB_API LRESULT CALLBACK KeyboardHookFunc(int code, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK MsgFilterFunc(int code, WPARAM wParam, LPARAM lParam);

#ifdef __cplusplus
}
#endif
