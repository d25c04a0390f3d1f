// Every built-in routine. The one-argument functions that behave like operators (Abs, CInt, Len ...) are not here but in
// the engine's operator table.
#include "builtins/call/builtin_entry.h"

#include "builtins/dde/dde_routines.h"
#include "builtins/dialogs/dlg_routines.h"
#include "builtins/files/channel_routines.h"
#include "builtins/files/file_system_routines.h"
#include "builtins/format/format_routines.h"
#include "builtins/routines/date_routines.h"
#include "builtins/routines/encoder_routines.h"
#include "builtins/routines/engine_routines.h"
#include "builtins/routines/number_routines.h"
#include "builtins/routines/settings_routines.h"
#include "builtins/routines/string_routines.h"
#include "builtins/routines/system_routines.h"
#include "builtins/routines/user_routines.h"
#include "builtins/sendkeys/key_routines.h"
#include "interop/com/create_object.h"

namespace {

void CreateObjectRoutine(BuiltinCall& call) { OV_BuiltinCreateObject(call.arguments(), call.result()); }

void GetObjectRoutine(BuiltinCall& call) {
    OV_Value* const pathAndClass[] = {call.given(0), call.given(1)};
    OV_BuiltinGetObject(pathAndClass, call.result());
}

void CallByNameRoutine(BuiltinCall& call) {
    OV_BuiltinCallByName(call.unit, call.arguments(), call.isread() ? &call.result() : nullptr, call.access());
}

using enum Dialects;
constexpr Folding kFolds = Folding::Allowed;
constexpr Folding kRuns = Folding::Never;
constexpr TypeId kSub{};
constexpr TypeId kBytes = TypeId::UInt8.withrank(TypeId::kAnyRank);

// Token, result, signature (with the parameters that may be left out in brackets), folding, dialects, routine.
constexpr BuiltinEntry kEntries[] = {
    // Strings
    {Token::GetChar, TypeId::Char, "$&", kFolds, Net, OV_BuiltinGetChar},
    {Token::InStr, TypeId::Variant, "vS[S]", kFolds, Both, OV_BuiltinInStr},
    {Token::InStrB, TypeId::Variant, "vS[S]", kFolds, Com, OV_BuiltinInStrB},
    {Token::InStrRev, TypeId::Variant, "SS[&]", kFolds, Both, OV_BuiltinInStrRev},
    {Token::Join, TypeId::String, "v[$]", kFolds, Both, OV_BuiltinJoin},
    {Token::Left, TypeId::String, "S&", kFolds, Both, OV_BuiltinLeft},
    {Token::LeftB, TypeId::String, "S&", kFolds, Com, OV_BuiltinLeftB},
    {Token::LSet, TypeId::String, "S&", kFolds, Net, OV_BuiltinLSet},
    {Token::Mid, TypeId::String, "S&[&]", kFolds, Both, OV_BuiltinMid},
    {Token::MidB, TypeId::String, "S&[&]", kFolds, Com, OV_BuiltinMidB},
    {Token::Replace, TypeId::String, "SSS[&&]", kFolds, Both, OV_BuiltinReplace},
    {Token::Right, TypeId::String, "S&", kFolds, Both, OV_BuiltinRight},
    {Token::RightB, TypeId::String, "S&", kFolds, Com, OV_BuiltinRightB},
    {Token::RSet, TypeId::String, "S&", kFolds, Net, OV_BuiltinRSet},
    {Token::Split, TypeId::Variant, "$[$&]", kFolds, Both, OV_BuiltinSplit},
    {Token::StrComp, TypeId::Variant, "SS[%]", kRuns, Both, OV_BuiltinStrComp},
    {Token::StrConv, TypeId::String, "S%", kRuns, Both, OV_BuiltinStrConv},
    {Token::StrDupWord, TypeId::String, "&?", kRuns, Net, OV_BuiltinString},
    {Token::String, TypeId::String, "&?", kRuns, Com, OV_BuiltinString},

    // Arrays, choices and numbers
    {Token::Array, TypeId::Variant, "p", kFolds, Both, OV_BuiltinArray},
    {Token::Choose, TypeId::Variant, "%[??????????????]", kFolds, Both, OV_BuiltinChoose},
    {Token::IIf, TypeId::Variant, "~??", kFolds, Both, OV_BuiltinIIf},
    {Token::LBound, TypeId::Int32, "a[%]", kFolds, Both, OV_BuiltinLBound},
    {Token::UBound, TypeId::Int32, "a[%]", kFolds, Both, OV_BuiltinUBound},
    {Token::ObjPtr, TypeId::Int64, ".", kRuns, Both, OV_BuiltinPointer},
    {Token::StrPtr, TypeId::Int64, "S", kRuns, Both, OV_BuiltinPointer},
    {Token::VarPtr, TypeId::Int64, "*", kRuns, Both, OV_BuiltinVarPtr},
    {Token::QBColor, TypeId::Int32, "%", kFolds, Both, OV_BuiltinQBColor},
    {Token::Rgb, TypeId::Int32, "%%%", kFolds, Both, OV_BuiltinRGB},
    {Token::Randomize, kSub, "[?]", kRuns, Both, OV_BuiltinRandomize},
    {Token::Rnd, TypeId::Single, "[!]", kRuns, Both, OV_BuiltinRnd},
    {Token::Round, TypeId::AnyNumber, "/[%]", kFolds, Both, OV_BuiltinRound},

    // Running code
    {Token::AboutOrvalexBasic, kSub, "[#]", kRuns, Both, OV_BuiltinAbout},
    {Token::Assign, kSub, "$$[%]", kRuns, Both, OV_BuiltinAssign},
    {Token::CallersLine, TypeId::String, "[%]", kRuns, Both, OV_BuiltinCallersLine},
    {Token::Command, TypeId::String, "", kRuns, Both, OV_BuiltinCommand},
    {Token::Error, TypeId::String, "[&]", kRuns, Both, OV_BuiltinError},
    {Token::ErrorToString, TypeId::String, "&", kRuns, Net, OV_BuiltinError},
    {Token::Eval, TypeId::Variant, "$[%]", kRuns, Both, OV_BuiltinEval},
    {Token::Execute, kSub, "$[%]", kRuns, Both, OV_BuiltinExecute},
    {Token::MacroCheck, TypeId::Object, "$", kRuns, Both, OV_BuiltinMacroCheck},
    {Token::MacroCheckThis, TypeId::Object, "$", kRuns, Both, OV_BuiltinMacroCheckThis},
    {Token::MacroDir, TypeId::String, "", kFolds, Both, OV_BuiltinMacroDir},
    {Token::MacroRun, kSub, "$[$]", kRuns, Both, OV_BuiltinMacroRun},
    {Token::MacroRunThis, kSub, "$", kRuns, Both, OV_BuiltinMacroRunThis},
    {Token::ModuleLoad, TypeId::Object, "$~", kRuns, Both, OV_BuiltinModuleLoad},
    {Token::ModuleLoadThis, TypeId::Object, "$~", kRuns, Both, OV_BuiltinModuleLoadThis},
    {Token::Wait, kSub, "[#]", kRuns, Both, OV_BuiltinWait},

    // The system
    {Token::AppActivate, kSub, "?", kRuns, Both, OV_BuiltinAppActivate},
    {Token::Beep, kSub, "", kRuns, Both, OV_BuiltinBeep},
    {Token::Clipboard, TypeId::String, "[$]", kRuns, Both, OV_BuiltinClipboard},
    {Token::DoEvents, kSub, "", kRuns, Both, OV_BuiltinDoEvents},
    {Token::Environ, TypeId::String, "?", kRuns, Both, OV_BuiltinEnviron},
    {Token::GetLocale, TypeId::Int32, "", kRuns, Both, OV_BuiltinGetLocale},
    {Token::SetLocale, kSub, "&", kRuns, Both, OV_BuiltinSetLocale},
    {Token::Shell, TypeId::Int32, "$[%]", kRuns, Both, OV_BuiltinShell},

    // The user
    {Token::GetFilePath, TypeId::String, "[$$$$%]", kRuns, Both, OV_BuiltinGetFilePath},
    {Token::InputBox, TypeId::String, "$[$$%%$]", kRuns, Both, OV_BuiltinInputBox},
    {Token::MsgBox, TypeId::Int16, "$[&$$$]", kRuns, Both, OV_BuiltinMsgBox},
    {Token::ShowPopupMenu, TypeId::Int16, "s[&%%]", kRuns, Both, OV_BuiltinShowPopupMenu},

    // Dates and times
    {Token::Date, TypeId::Date, "", kRuns, Com, OV_BuiltinDate},
    {Token::Now, TypeId::Date, "", kRuns, Both, OV_BuiltinNow},
    {Token::Time, TypeId::Date, "", kRuns, Com, OV_BuiltinTime},
    {Token::Timer, TypeId::Single, "", kRuns, Both, OV_BuiltinTimer},
    {Token::DateAdd, TypeId::AnyNumber, "$#?", kFolds, Both, OV_BuiltinDateAdd},
    {Token::DateDiff, TypeId::AnyNumber, "$??", kFolds, Both, OV_BuiltinDateDiff},
    {Token::DatePart, TypeId::AnyNumber, "$?", kFolds, Both, OV_BuiltinDatePart},
    {Token::DateSerial, TypeId::Date, "%%%", kFolds, Both, OV_BuiltinDateSerial},
    {Token::DateValue, TypeId::Date, "$", kRuns, Both, OV_BuiltinDateValue},
    {Token::TimeSerial, TypeId::Date, "%%%", kFolds, Both, OV_BuiltinTimeSerial},
    {Token::TimeValue, TypeId::Date, "$", kFolds, Both, OV_BuiltinTimeValue},
    {Token::Year, TypeId::AnyNumber, "?", kFolds, Both, OV_BuiltinYear},
    {Token::Month, TypeId::AnyNumber, "?", kFolds, Both, OV_BuiltinMonth},
    {Token::Day, TypeId::AnyNumber, "?", kFolds, Both, OV_BuiltinDay},
    {Token::Weekday, TypeId::AnyNumber, "?", kFolds, Both, OV_BuiltinWeekday},
    {Token::Hour, TypeId::AnyNumber, "?", kFolds, Both, OV_BuiltinHour},
    {Token::Minute, TypeId::AnyNumber, "?", kFolds, Both, OV_BuiltinMinute},
    {Token::Second, TypeId::AnyNumber, "?", kFolds, Both, OV_BuiltinSecond},
    {Token::MonthName, TypeId::String, "%[~]", kFolds, Both, OV_BuiltinMonthName},
    {Token::WeekdayName, TypeId::String, "%[~]", kFolds, Both, OV_BuiltinWeekdayName},

    // Encoders
    {Token::Decode64, TypeId::String, "$", kFolds, Both, OV_BuiltinDecode64},
    {Token::Decode64B, kBytes, "$", kFolds, Both, OV_BuiltinDecode64B},
    {Token::Decrypt64, TypeId::String, "$[$]", kRuns, Both, OV_BuiltinDecrypt64},
    {Token::Decrypt64B, kBytes, "$[$]", kRuns, Both, OV_BuiltinDecrypt64},
    {Token::Encode64, TypeId::String, "$", kFolds, Both, OV_BuiltinEncode64},
    {Token::Encode64B, TypeId::String, "b", kFolds, Both, OV_BuiltinEncode64B},
    {Token::Encrypt64, TypeId::String, "$[$]", kRuns, Both, OV_BuiltinEncrypt64},
    {Token::Encrypt64B, TypeId::String, "b[$]", kRuns, Both, OV_BuiltinEncrypt64},

    // Settings
    {Token::DeleteSetting, kSub, "$$[$]", kRuns, Both, OV_BuiltinDeleteSetting},
    {Token::GetAllSettings, TypeId::Variant, "$$", kRuns, Both, OV_BuiltinGetAllSettings},
    {Token::GetSetting, TypeId::String, "$$$[?]", kRuns, Both, OV_BuiltinGetSetting},
    {Token::SaveSetting, kSub, "$$$?", kRuns, Both, OV_BuiltinSaveSetting},

    // DDE
    {Token::DDEExecute, kSub, "%$[#]", kRuns, Both, OV_BuiltinDdeExecute},
    {Token::DDEInitiate, TypeId::Int16, "$$", kRuns, Both, OV_BuiltinDdeInitiate},
    {Token::DDEPoke, kSub, "%$$[#]", kRuns, Both, OV_BuiltinDdePoke},
    {Token::DDERequest, TypeId::String, "%$[#]", kRuns, Both, OV_BuiltinDdeRequest},
    {Token::DDETerminate, kSub, "%", kRuns, Both, OV_BuiltinDdeTerminate},
    {Token::DDETerminateAll, kSub, "", kRuns, Both, OV_BuiltinDdeTerminateAll},

    // The items of a running UserDialog
    {Token::DlgControlId, TypeId::Int16, "?", kRuns, Both, OV_BuiltinDlgFunction},
    {Token::DlgEnable, TypeId::Boolean, "?[~]", kRuns, Both, OV_BuiltinDlgFunction},
    {Token::DlgFocus, TypeId::String, "[?]", kRuns, Both, OV_BuiltinDlgFunction},
    {Token::DlgListBoxArray, TypeId::Int16, "?[s]", kRuns, Both, OV_BuiltinDlgFunction},
    {Token::DlgSetPicture, kSub, "?$%", kRuns, Both, OV_BuiltinDlgFunction},
    {Token::DlgText, TypeId::String, "?[$]", kRuns, Both, OV_BuiltinDlgFunction},
    {Token::DlgValue, TypeId::Variant, "?[?]", kRuns, Both, OV_BuiltinDlgFunction},
    {Token::DlgVisible, TypeId::Boolean, "?[~]", kRuns, Both, OV_BuiltinDlgFunction},
    {Token::DlgCount, TypeId::Int16, "", kRuns, Both, OV_BuiltinDlgFunction},
    {Token::DlgEnd, kSub, "%", kRuns, Both, OV_BuiltinDlgFunction},
    {Token::DlgName, TypeId::String, "%", kRuns, Both, OV_BuiltinDlgFunction},
    {Token::DlgNumber, TypeId::Int16, "$", kRuns, Both, OV_BuiltinDlgFunction},
    {Token::DlgType, TypeId::String, "?", kRuns, Both, OV_BuiltinDlgFunction},

    // COM objects
    {Token::CreateObject, TypeId::Object, "$", kRuns, Both, CreateObjectRoutine},
    {Token::GetObjectWord, TypeId::Object, "[$$]", kRuns, Both, GetObjectRoutine},
    {Token::CallByName, TypeId::Variant, ".$%[????????????]", kRuns, Both, CallByNameRoutine},

    // The file system
    {Token::ChDir, kSub, "$", kRuns, Both, OV_BuiltinChDir},
    {Token::ChDrive, kSub, "$", kRuns, Both, OV_BuiltinChDrive},
    {Token::CurDir, TypeId::String, "[$]", kRuns, Both, OV_BuiltinCurDir},
    {Token::Dir, TypeId::String, "[$%]", kRuns, Both, OV_BuiltinDir},
    {Token::FileCopy, kSub, "$$", kRuns, Both, OV_BuiltinFileCopy},
    {Token::FileDateTime, TypeId::Date, "$", kRuns, Both, OV_BuiltinFileDateTime},
    {Token::FileLen, TypeId::Int64, "$", kRuns, Both, OV_BuiltinFileLen},
    {Token::GetAttr, TypeId::Int16, "$", kRuns, Both, OV_BuiltinGetAttr},
    {Token::Kill, kSub, "$", kRuns, Both, OV_BuiltinKill},
    {Token::MkDir, kSub, "$", kRuns, Both, OV_BuiltinMkDir},
    {Token::Rename, kSub, "$$", kRuns, Net, OV_BuiltinRename},
    {Token::RmDir, kSub, "$", kRuns, Both, OV_BuiltinRmDir},
    {Token::SetAttr, kSub, "$%", kRuns, Both, OV_BuiltinSetAttr},

    // Open files
    {Token::Eof, TypeId::Boolean, "%", kRuns, Both, OV_BuiltinEof},
    {Token::FileAttr, TypeId::Int32, "%[%]", kRuns, Com, OV_BuiltinFileAttr},
    {Token::FileAttr, TypeId::Int32, "%", kRuns, Net, OV_BuiltinFileAttr},
    {Token::FileClose, kSub, "[%%%%%%%%%%%%%%%]", kRuns, Net, OV_BuiltinFileClose},
    {Token::FileOpen, kSub, "%$%[%%%]", kRuns, Net, OV_BuiltinFileOpen},
    {Token::FreeFile, TypeId::Int16, "", kRuns, Both, OV_BuiltinFreeFile},
    {Token::Input, TypeId::String, "&%", kRuns, Com, OV_BuiltinInput},
    {Token::InputString, TypeId::String, "%&", kRuns, Net, OV_BuiltinInput},
    {Token::LineInput, TypeId::String, "%", kRuns, Net, OV_BuiltinLineInput},
    {Token::Loc, TypeId::Int64, "%", kRuns, Both, OV_BuiltinLoc},
    {Token::Lock, kSub, "%[&&]", kRuns, Net, OV_BuiltinLock},
    {Token::Unlock, kSub, "%[&&]", kRuns, Net, OV_BuiltinLock},
    {Token::Lof, TypeId::Int64, "%", kRuns, Both, OV_BuiltinLof},
    {Token::Print, kSub, "%[??????????????]", kRuns, Net, OV_BuiltinPrint},
    {Token::PrintLine, kSub, "%[??????????????]", kRuns, Net, OV_BuiltinPrint},
    {Token::Write, kSub, "%[??????????????]", kRuns, Net, OV_BuiltinPrint},
    {Token::WriteLine, kSub, "%[??????????????]", kRuns, Net, OV_BuiltinPrint},
    {Token::Reset, kSub, "", kRuns, Both, OV_BuiltinReset},
    {Token::Seek, TypeId::Int64, "%", kRuns, Com, OV_BuiltinSeek},
    {Token::Seek, TypeId::Int64, "%[/]", kRuns, Net, OV_BuiltinSeek},

    // Format
    {Token::Format, TypeId::String, "?[$%%]", kRuns, Com, OV_BuiltinFormat},
    {Token::Format, TypeId::String, "?[$%%]", kRuns, Net, OV_BuiltinFormatNet},

    // Keys
    {Token::KeyName, TypeId::String, "%", kFolds, Both, OV_BuiltinKeyName},
};

} // namespace

std::span<const BuiltinEntry> BuiltinEntries() { return kEntries; }
