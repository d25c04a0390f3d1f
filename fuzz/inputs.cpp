/*
 * Makes random inputs of five kinds for the engine and runs them, giving back what happened as
 * text. Scripts are first gathered into a Corpus; MakeInput then builds an Input from it with
 * draws from a Mutator, and RunInput hands the Input to the runner for its kind. Apart from
 * definitions, which need only a type built from text, each run gets a fresh Host, so no unit is
 * carried from one input to the next. The choices all come from the Mutator, so the order of draws
 * and the order of the tables below decide which input a seed stands for.
 */
#include "inputs.h"

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "base/text_conversion.h"
#include "host/support/recording_callback.h"
#include "ovb/automation.h"
#include "ovb/code_unit.h"
#include "ovbrun/net_stand_in.h"

#include <algorithm>
#include <array>
#include <cwctype>

namespace {

// What a script may not do while it is fuzzed: reach outside the process, open windows, wait for a person.
constexpr wchar_t kBlocked[] =
    L"Declare Lib Shell Open Kill Name FileCopy MkDir RmDir ChDir ChDrive SetAttr SaveSetting DeleteSetting "
    L"GetSetting GetAllSettings MsgBox InputBox Dialog GetFilePath SendKeys AppActivate CreateObject GetObject "
    L"DDEInitiate DDEExecute DDEPoke Clipboard ShowPopupMenu Wait AboutOrvalexBasic Environ";

// A name's position is the numeric value of its Kind. KindName and KindFromName both rely on that,
// so the order here has to follow the enum.
constexpr std::array<const wchar_t*, 5> kKindNames = {L"module", L"file", L"action", L"query", L"definition"};

// The vocabulary for mutating modules, actions, queries and definitions alike. Next to keywords it
// holds whole phrases such as End If, and literals at the edge of a type: 2147483647 and
// -2147483648 are the ends of a 32-bit integer, 32767 is the top of a 16-bit one.
const std::wstring kWords[] = {
    L"(",
    L")",
    L",",
    L".",
    L"!",
    L"=",
    L"&",
    L"+",
    L"-",
    L"*",
    L"/",
    L"\\",
    L"^",
    L"Mod",
    L"Not",
    L"And",
    L"Like",
    L"Is",
    L"If",
    L"Then",
    L"Else",
    L"End If",
    L"ElseIf",
    L"For",
    L"To",
    L"Step",
    L"Next",
    L"Do",
    L"Loop",
    L"While",
    L"Wend",
    L"Until",
    L"Exit",
    L"Dim",
    L"ReDim",
    L"Preserve",
    L"As",
    L"New",
    L"Set",
    L"Let",
    L"Get",
    L"Nothing",
    L"Null",
    L"Empty",
    L"Me",
    L"Static",
    L"Const",
    L"Private",
    L"Public",
    L"Friend",
    L"Sub",
    L"Function",
    L"Property",
    L"End Sub",
    L"End Function",
    L"ByRef",
    L"ByVal",
    L"Optional",
    L"ParamArray",
    L"Type",
    L"End Type",
    L"Enum",
    L"With",
    L"End With",
    L"Select Case",
    L"Case",
    L"Case Else",
    L"End Select",
    L"GoTo",
    L"GoSub",
    L"Return",
    L"On Error Resume Next",
    L"On Error GoTo 0",
    L"Resume",
    L"Err.Raise",
    L"Erase",
    L"Call",
    L"Variant",
    L"String",
    L"Long",
    L"Integer",
    L"Double",
    L"Object",
    L"Decimal",
    L"Currency",
    L"Date",
    L"Boolean",
    L"0",
    L"-1",
    L"1",
    L"2147483647",
    L"-2147483648",
    L"32767",
    L"1E308",
    L"-1E-308",
    L"&HFFFFFFFF",
    L"&H80000000",
    L"#1/1/100#",
    L"#12/31/9999#",
    L"\"\"",
    L"\"x\"",
    L"1.5@",
    L"Array()",
    L"Array(1, Array(2))",
    L"Space(2147483647)",
    L"String(2147483647, 65)",
    L"Mid(\"abc\", 0)",
    L"UBound(a)",
    L"a(1, 2)",
    L"x",
    L"a",
    L"s",
    L"Split(\"a,b\", \",\")",
    L"CDec(\"79228162514264337593543950335\")",
    L"Eval(\"1+\")",
    L"RaiseEvent",
    L"Event",
    L"Implements",
    L"Class",
    L"Option Explicit",
    L"Option Base 1",
    L"Stop",
    L"End",
    L"Debug.Print",
};

// Named formats such as Long Date stand beside single symbols, so a composed format can mix the
// two in ways no sensible script would.
const std::wstring kFormatPieces[] = {
    L"0",
    L"#",
    L",",
    L".",
    L"%",
    L"E+",
    L"e-",
    L"\\",
    L"@",
    L"&",
    L"<",
    L">",
    L"!",
    L"yyyy",
    L"yy",
    L"mmmm",
    L"mm",
    L"m",
    L"dddd",
    L"dd",
    L"d",
    L"hh",
    L"h",
    L"nn",
    L"ss",
    L"AM/PM",
    L"am/pm",
    L"A/P",
    L";",
    L"General Number",
    L"Currency",
    L"Fixed",
    L"Standard",
    L"Percent",
    L"Scientific",
    L"Yes/No",
    L"True/False",
    L"On/Off",
    L"General Date",
    L"Long Date",
    L"Medium Time",
    L"*",
    L"\"\"",
    L"[",
    L"]",
    L"ttttt",
    L"c",
    L"w",
    L"ww",
    L"q",
    L"y",
    L"/",
    L":",
    L"-",
    L"(",
    L")",
    L" ",
    L"00000000000000000000000000000000000000000",
    L"#,##0.00",
};

// Broken classes are here on purpose: an empty one, a negated empty one, a range that runs
// backwards and brackets that may never be closed. PatternModule uses the pieces on both sides of
// Like.
const std::wstring kLikePieces[] = {L"[",     L"]",      L"!",  L"-",   L"*",     L"?",   L"#",      L"a",  L"Z",
                                    L"[a-z]", L"[!0-9]", L"[]", L"[!]", L"[z-a]", L"[*]", L"\x00E9", L"**", L"[-]"};

// These are Basic expressions, pasted into the source as they stand. A string value therefore
// carries its own quotes, unlike the formats, which go through Quoted.
const std::wstring kFormatValues[] = {L"0",
                                      L"-1.5",
                                      L"1234567.891",
                                      L"#1/2/2003 4:05:06 PM#",
                                      L"\"text\"",
                                      L"Null",
                                      L"Empty",
                                      L"1E300",
                                      L"-1E-300",
                                      L"CDec(\"-79228162514264337593543950335\")",
                                      L"True",
                                      L"CCur(\"922337203685477.5807\")",
                                      L"#12/30/1899#",
                                      L"\"\"",
                                      L"2147483647",
                                      L"-0.0000001",
                                      L"CSng(3.4E38)"};

// The module name "m" is the one under which RunActions serves its script, so the two must agree.
// An entry may span several lines, as the ?watch ones do.
const std::wstring kActions[] = {L"break 3 1 \"m\"",
                                 L"break \"m\" 5 0",
                                 L"run \"m\"",
                                 L"run",
                                 L"?breaks",
                                 L"?stack 5",
                                 L"?stack -1",
                                 L"?state \"m\"",
                                 L"over",
                                 L"to 8 \"m\"",
                                 L"?watch\r\nk -> old\r\n1: n\r\nignored",
                                 L"out",
                                 L"jump 3",
                                 L"jump 0",
                                 L"into",
                                 L"clearall",
                                 L"end",
                                 L"pause",
                                 L"?get s",
                                 L"?let n=40",
                                 L"?geth {0,1} n",
                                 L"?getq a",
                                 L"?call Inner(1 \\ 0)",
                                 L"?read \"m\"",
                                 L"?loaded",
                                 L"?prototypes",
                                 L"?attach",
                                 L"?get Eval(\"?get\")",
                                 L"?let x=Space(10)",
                                 L"?call Main",
                                 L"break 99999 1 \"m\"",
                                 L"\"",
                                 L"?get (((((((",
                                 L"?watch\r\n\r\n"};

const std::wstring kQueries[] = {L"",
                                 L"features",
                                 L"?Feature",
                                 L"GetStack 0",
                                 L"GetStack -1",
                                 L"GetStack 99999",
                                 L"GetSystemInfo",
                                 L"nope",
                                 L"+nope",
                                 L"Feature Nope",
                                 L"Feature BrowseModules maybe",
                                 L"Feature BrowseModules 1",
                                 L"?",
                                 L"\"",
                                 L" ",
                                 L"Features Features"};

// Entries of a definition are parted by bars or by line ends; MakeInput turns the line feeds into
// bars after the mutation.
const std::wstring kDefinitions[] = {
    L"; comment\r\n=T|Parent* = Value*|Tag? = V?\n7:Move x&, y& ; ",
    L"comment|0x7FFFFFFF:Add(byref n as long) As Integer|",
    L"_NewEnum As Unknown|evaluate As Variant|Window&=",
    L"=T|Count&|Name$ = N$|Item(i&) As Variant|Mix#(a!, b%, c#, d?, ByRef e&)|Clear|",
    L"1:Run|",
    L"1:Two a&, b&|",
    L"2:Count&|3:Caption$ = C$|",
    L"=A|Take s$|Give$|Flag~(x/, y^, z@, w+)|",
};

// Reads a value of each kind from "data.bin", every way the language allows.
constexpr wchar_t kFileReader[] = LR"(Type Record
    s As String
    n As Long
    v As Variant
    a() As Integer
    f As String * 3
End Type
Sub Main
    On Error Resume Next
    Dim v As Variant, s As String, n As Long, d As Double, r As Record, b() As Byte, a() As Variant, c As Currency
    Open "data.bin" For Input As #1
    For i = 1 To 200
        If EOF(1) Then Exit For
        Input #1, v, s, d
        Line Input #1, s
        s = Input(3, 1)
    Next
    Close #1
    Open "data.bin" For Binary As #1
    Get #1, 1, v
    Get #1, 1, r
    Get #1, 1, a
    Get #1, 1, s
    Get #1, 1, b
    Get #1, , c
    Get #1, 3, v
    Get #1, , v
    Close #1
    Open "data.bin" For Random As #1 Len = 16
    Get #1, 1, v
    Get #1, 1, r
    Get #1, 2, s
    Close #1
    Open "data.bin" For Random As #1 Len = 4096
    Get #1, 1, v
    Get #1, 1, r
    Close #1
    Debug.Print TypeName(v)
End Sub
)";

// Values as Put writes them, in Binary and Random files, to begin the mutations with.
const std::string kFileSeeds[] = {
    std::string("\x02\x00\x07\x00", 4),
    std::string("\x08\x00\x03\x00"
                "abc",
                7),
    std::string("\x03\x00\x01\x00\x00\x00\x03\x00"
                "abc\x05\x00\x00\x00",
                16),
    std::string("\x0C\x20\x01\x00\x02\x00\x00\x00\x00\x00\x00\x00\x02\x00\x01\x00\x02\x00\x02\x00", 20),
    std::string("\x11\x20\x01\x00\x03\x00\x00\x00\x00\x00\x00\x00"
                "abc",
                15),
    std::string("\x07\x00\x00\x00\x00\x00\x00\x40\xDC\x40", 10),
    "\"a\",1,#2003-01-02#,#TRUE#,#NULL#,#ERROR 5#\r\n\"b\"\"c\",2.5E+300,,\r\nline\r\n",
    "1,2,3\r\n\"unterminated\r\n,,,\r\n#1/1/2000#,-0,&HFF\r\n",
};

// The byte order mark decides: three bytes for UTF-8, two for little-endian UTF-16. Text without
// either mark, an empty file included, goes through ToWide.
std::wstring Decode(const std::string& bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return FromUtf8(std::string_view(bytes).substr(3));
    if (!bytes.starts_with("\xFF\xFE")) return ToWide(bytes);
    std::wstring text;
    // Starts behind the mark and takes whole pairs, low byte first; an odd byte at the end is
    // dropped. FF FE 41 00 42 gives just "A". The casts to unsigned char keep a byte such as E9
    // from being sign-extended and spoiling the high half.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
        text +=
            static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    return text;
}

// Adds the scripts of one folder and then, by calling itself, those of each folder below it. A
// folder that cannot be listed adds nothing.
void AddScripts(const std::wstring& folder, Corpus& corpus) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    std::vector<std::wstring> names, folders;
    // FindFirstFileW has already delivered an entry, so the body runs before the next one is asked
    // for.
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        // Subfolders are only noted here and visited after the files. The test of the extension
        // ignores case and wants something in front of it: A.BAS is taken, a file called just .bas
        // is not.
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            folders.push_back(name);
        } else if (name.size() > 4 && _wcsicmp(name.c_str() + name.size() - 4, L".bas") == 0) {
            names.push_back(name);
        }
    } while (FindNextFileW(search, &found));
    // Closed before the recursion, so that a deep tree does not hold one open search for each
    // level.
    FindClose(search);
    // The order of a listing is the file system's; a seed must mean the same inputs everywhere.
    std::sort(names.begin(), names.end());
    // Strings compare by character code, not by locale: B.bas comes before a.bas on every machine.
    std::sort(folders.begin(), folders.end());
    for (const std::wstring& name : names) {
        // paths and texts grow together, since MakeInput uses one index for both.
        corpus.paths.push_back(folder + L'\\' + name);
        corpus.texts.push_back(Decode(ReadFileBytes(corpus.paths.back())));
    }
    for (const std::wstring& name : folders) AddScripts(folder + L'\\' + name, corpus);
}

// Makes a Basic string literal: a quote inside is doubled and line ends are dropped, because a
// literal cannot run over a line. The text a"b becomes "a""b".
std::wstring Quoted(const std::wstring& text) {
    std::wstring quoted = L"\"";
    for (const wchar_t character : text) {
        if (character == L'\r' || character == L'\n') continue;
        quoted += character;
        if (character == L'"') quoted += L'"';
    }
    return quoted + L'"';
}

// Builds a module with six Format calls and six Like tests. On Error Resume Next lets the lines
// after a rejected pattern still run.
std::wstring PatternModule(Mutator& mutator) {
    std::wstring text = L"Sub Main\r\n    On Error Resume Next\r\n";
    for (int i = 0; i < 6; ++i) {
        const std::wstring format = mutator.compose(kFormatPieces, 12);
        text +=
            L"    Debug.Print Format(" + mutator.pick<std::wstring>(kFormatValues) + L", " + Quoted(format) + L")\r\n";
        // Drawn in a statement of its own. With both compose calls in the one expression below,
        // the compiler would be free to choose which draws first, and a seed could mean different
        // modules in different builds.
        const std::wstring like = mutator.compose(kLikePieces, 10);
        text += L"    Debug.Print " + Quoted(mutator.compose(kLikePieces, 6)) + L" Like " + Quoted(like) + L"\r\n";
    }
    return text + L"End Sub\r\n";
}

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L"\\/")); }
// Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
// name.
std::wstring NameOf(const std::wstring& path) { return path.substr(path.find_last_of(L"\\/") + 1); }

// A unit that serves modules from memory and gives up on a script that outlasts the budget.
class Host {
public:
    Host(const std::wstring& moduleFolder, unsigned budgetMilliseconds)
        : unit_(ComPtr<_CodeUnit>::adopt(CU_CreateCodeUnitExW(L"", nullptr))) {
        callback_ = MakeComObject<RecordingCallback>(unit_.get());
        // A point in time, not a length: the budget starts with the Host and is shared by
        // everything that is run on it.
        callback_->deadline = GetTickCount64() + budgetMilliseconds;
        callback_->moduleFolder = moduleFolder;
        CU_SetCallBack(unit_.get(), callback_.get());
    }
    // The unit is stopped and shut down while its callback is still in place, and the callback is
    // detached before the members go. Members are destroyed in reverse order, so callback_ is
    // released before unit_.
    ~Host() {
        CU_RunningPut(unit_.get(), VARIANT_FALSE);
        CU_Shutdown(unit_.get());
        CU_SetCallBack(unit_.get(), nullptr);
        CU_RemoveExtensionsW(unit_.get(), L"{Disconnect}");
    }
    _CodeUnit* unit() const { return unit_.get(); }
    // Lets the runners reach the callback's record and settings as host->output or host->modules,
    // while calls to the engine take host.unit().
    RecordingCallback* operator->() const { return callback_.get(); }

    // Resumes a unit that has halted to wait for a debugger, since nobody else will. The cap of 20
    // keeps a script that stops over and over from holding the run here; a unit still stopped
    // after that is left to the destructor.
    void runPastStops() {
        for (int stops = 0; stops < 20 && CU_IsStopped(unit()); ++stops) {
            CU_Continue(unit());
            CU_Run(unit(), 0);
        }
    }

private:
    ComPtr<_CodeUnit> unit_;
    ComPtr<RecordingCallback> callback_;
};

// What the script printed, and its first error.
std::wstring Outcome(Host& host) {
    std::wstring outcome = host->output;
    if (!host->errors.empty()) outcome += L"error: " + host->errors.front().description + L'\n';
    return outcome;
}

std::wstring RunModule(const std::wstring& source, const std::wstring& text, bool blocked, unsigned budget) {
    const std::wstring name = source.empty() ? L"fuzzed.bas" : NameOf(source);
    Host host(source.empty() ? L"" : FolderOf(source), budget);
    // Has to come before the run. Inputs of kind File pass false, because their fixed reader needs
    // Open, which is on the list; there only the data is mutated, not the script.
    if (blocked) CU_BlockedKeywordsPutW(host.unit(), kBlocked);
    host->modules[name] = text;
    // The engine ends an unquoted module name at the first blank, so a script called my test.bas
    // needs the quotes.
    CU_RunFileW(host.unit(), (L'"' + name + L'"').c_str());
    host.runPastStops();
    return Outcome(host);
}

// Plays a sequence of debugger actions on one unit. The script itself is read from disk unchanged;
// only the actions are fuzzed.
std::wstring RunActions(const std::wstring& source, const std::wstring& text, unsigned budget) {
    Host host(FolderOf(source), budget);
    CU_BlockedKeywordsPutW(host.unit(), kBlocked);
    host->modules[L"m"] = ReadText(source);
    CU_Special(host.unit(), OVB_SPECIAL_SET_DEBUGGER_ATTACHED, 1);
    std::size_t start = 0;
    // The comparison includes the end of the text, so an empty last action is sent too: "end" and
    // a separator make 4 characters, start becomes 4, and an empty action follows. An empty text
    // likewise sends one empty action.
    while (start <= text.size()) {
        // For the last action find gives npos, which min brings down to the size of the text.
        const std::size_t end = std::min(text.find(kActionSeparator, start), text.size());
        CU_ActionW(host.unit(), text.substr(start, end - start).c_str(), 7);
        start = end + 1;
        // Tested after the action, so at least one is always sent, and the budget covers the
        // sequence as a whole.
        if (GetTickCount64() > host->deadline) break;
    }
    std::wstring outcome = Outcome(host);
    // Reported actions follow all the printed text and the error, so the outcome does not show how
    // they were interleaved.
    for (const ReportedAction& action : host->actions) outcome += L"action: " + action.text + L'\n';
    return outcome;
}

// Sends the same query twice, first to an idle unit and then to one that is busy running a module.
// The answers do not enter the outcome, which holds only the printed text and the first error.
std::wstring RunQuery(const std::wstring& text, unsigned budget) {
    Host host(L"", budget);
    // The adopted result is a temporary and is released at the end of the statement.
    ComPtr<_Result>::adopt(CU_QueryW(host.unit(), text.c_str(), nullptr));
    // The same from inside a callback, while a module runs.
    host->onPrint = [&](const std::wstring&) { ComPtr<_Result>::adopt(CU_QueryW(host.unit(), text.c_str(), nullptr)); };
    // The module prints for one reason: to have onPrint called while it runs. The handler must
    // therefore be set before the run.
    host->modules[L"q.bas"] = L"Sub Main\r\nDebug.Print 1\r\nEnd Sub\r\n";
    CU_RunFileW(host.unit(), L"q.bas");
    return Outcome(host);
}

// Builds a type from a definition and walks through its functions the way a client of the type
// would. No unit takes part, hence no Host and no budget.
std::wstring RunDefinition(const std::wstring& text) {
    const ComPtr<ITypeInfo> type = ComPtr<ITypeInfo>::adopt(OA_CreateTypeW(text.c_str()));
    if (!type) return L"refused\n";
    TYPEATTR* attributes = nullptr;
    if (FAILED(type->GetTypeAttr(&attributes))) return L"no attributes\n";
    for (UINT i = 0; i < attributes->cFuncs; ++i) {
        FUNCDESC* function = nullptr;
        // A function without a description is passed over, so the rest are still visited.
        if (FAILED(type->GetFuncDesc(i, &function))) continue;
        std::array<BSTR, 64> names{};
        UINT count = 0;
        type->GetNames(function->memid, names.data(), names.size(), &count);
        // GetNames hands the strings over to its caller. Each adopting temporary frees its string
        // at once, and count tells how many of the 64 places were filled.
        for (UINT n = 0; n < count; ++n) Bstr::adopt(names[n]);
        // Called just to have the engine look the member up in a fuzzed type; what it returns is
        // not used.
        OA_GetMethodData(type.get(), function->memid, DISPATCH_METHOD | DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT);
        type->ReleaseFuncDesc(function);
    }
    // Put together before the attributes are released, as cFuncs lives in them.
    const std::wstring outcome = std::to_wstring(attributes->cFuncs) + L" functions\n";
    type->ReleaseTypeAttr(attributes);
    return outcome;
}

// Keeps a mutated action or query to a single line, whatever line ends the mutation brought in. A
// text without lines gives an empty string.
std::wstring FirstLine(const std::wstring& text) {
    const std::vector<std::wstring> lines = SplitIntoLines(text);
    return lines.empty() ? L"" : lines.front();
}

std::wstring Lowered(std::wstring text) {
    for (wchar_t& character : text) character = static_cast<wchar_t>(std::towlower(character));
    return text;
}

} // namespace

const wchar_t* KindName(Kind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

// The match is exact, case included. Without one, kind keeps the value the caller gave it.
bool KindFromName(const std::wstring& name, Kind& kind) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        if (name != kKindNames[i]) continue;
        kind = static_cast<Kind>(i);
        return true;
    }
    return false;
}

// A file that cannot be opened gives the same empty result as an empty file. A read that fails
// partway ends the loop, and the bytes read so far are returned.
std::string ReadFileBytes(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes;
    char buffer[65536];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read) bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    // CREATE_ALWAYS empties an existing file first, so a short input never ends in the tail of a
    // longer one before it.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

std::wstring ReadText(const std::wstring& path) { return Decode(ReadFileBytes(path)); }

Corpus LoadCorpus(const std::wstring& folder) {
    Corpus corpus;
    AddScripts(folder, corpus);
    return corpus;
}

// Of 100 values of choice, 60 give a mutated script, 12 a pattern module, 12 a data file, 8
// actions, 4 a query and 4 a definition; 75, for example, lies between 72 and 84 and gives a file.
// The first two branches set no kind and so count on Input starting out as Module.
Input MakeInput(Mutator& mutator, const Corpus& corpus) {
    Input input;
    // Drawn for every input, even where no script is needed, so removing or moving this draw
    // changes what existing seeds produce. The corpus must hold at least one script, as the index
    // is used directly.
    const std::size_t script = mutator.below(corpus.paths.size());
    const std::size_t choice = mutator.below(100);
    if (choice < 60) {
        // The path stays with the mutated text, so that RunModule can give the module its script's
        // name and folder.
        input.source = corpus.paths[script];
        input.text =
            mutator.mutateLines(corpus.texts[script], kWords, corpus.texts[mutator.below(corpus.texts.size())]);
    } else if (choice < 72) {
        input.text = PatternModule(mutator);
    } else if (choice < 84) {
        input.kind = Kind::File;
        input.bytes = mutator.mutateBytes(mutator.pick<std::string>(kFileSeeds));
        // Now and then a second seed follows the first, so that data of two shapes meet in one
        // file.
        if (mutator.chance(30)) input.bytes += mutator.mutateBytes(mutator.pick<std::string>(kFileSeeds));
    } else if (choice < 92) {
        input.kind = Kind::Action;
        input.source = corpus.paths[script];
        // From one to eight actions.
        const std::size_t count = 1 + mutator.below(8);
        for (std::size_t i = 0; i < count; ++i) {
            std::wstring action = mutator.pick<std::wstring>(kActions);
            // Only a mutated action is cut to its first line. One taken as it stands keeps all its
            // lines, which the ?watch entries need.
            if (mutator.chance(40)) action = FirstLine(mutator.mutateLines(action, kWords, L""));
            // Separators go between actions, not after the last: three actions carry two of them.
            input.text += action + (i + 1 < count ? std::wstring(1, kActionSeparator) : L"");
        }
    } else if (choice < 96) {
        input.kind = Kind::Query;
        input.text = mutator.pick<std::wstring>(kQueries);
        if (mutator.chance(70)) input.text = FirstLine(mutator.mutateLines(input.text, kWords, L""));
    } else {
        input.kind = Kind::Definition;
        input.text = mutator.mutateLines(mutator.pick<std::wstring>(kDefinitions), kWords, L"");
        // Replaces the line feed alone; a carriage return in front of it stays in the text.
        std::replace(input.text.begin(), input.text.end(), L'\n', L'|');
    }
    return input;
}

// Looks for the words anywhere in the text, in comments and strings as well. It does not look at
// bytes, so a File input from MakeInput, whose text is empty, is never skipped.
bool IsSkipped(const Input& input) {
    const std::wstring text = Lowered(input.text);
    // The text has been lowered, so a word added here must be in lower case or it will never
    // match.
    for (const wchar_t* word : {L"'#reference", L"accessviolation", L"dumpstate", L"$feature", L"opendialog"}) {
        if (text.find(word) != std::wstring::npos) return true;
    }
    return false;
}

// Turns dialogs off, then runs the input by its kind. The budget limits the kinds that use a unit.
std::wstring RunInput(const Input& input, const std::wstring& work, unsigned budgetMilliseconds) {
    OA_IgnoreDialogsSet(TRUE);
    switch (input.kind) {
    case Kind::Module: return RunModule(input.source, input.text, true, budgetMilliseconds);
    case Kind::File:
        // The reader opens data.bin by its bare name, so work has to be the folder in which the
        // engine looks up such names.
        WriteFileBytes(work + L"\\data.bin", input.bytes);
        return RunModule(L"", kFileReader, false, budgetMilliseconds);
    case Kind::Action: return RunActions(input.source, input.text, budgetMilliseconds);
    case Kind::Query: return RunQuery(input.text, budgetMilliseconds);
    case Kind::Definition: return RunDefinition(input.text);
    }
    // Reached only by a kind that has no case above.
    return {};
}
