// The CU_ functions that each call one member of _CodeUnit. A failure shows only in the result, which is then 0.
#include "base/bstr.h"
#include "engine/core/strings.h"
#include "ovb/automation.h"
#include "ovb/code_unit.h"
#include "ovb/interfaces.h"

namespace {

// An argument on its way to the member: a text becomes a BSTR, and anything else stays as it is.
template <class T> struct Argument {
    T value;
    T get() const { return value; }
};
template <class T> Argument<T> Convert(T value) { return {value}; }
Bstr Convert(const wchar_t* text) { return Bstr(OV_View(text)); }
Bstr Convert(const char* text) { return Bstr::adopt(OA_OLESTRFromStringA(text)); }

template <class Result, class Member, class... Arguments>
Result CallMember(_CodeUnit* unit, Member member, Arguments... arguments) {
    if constexpr (std::is_void_v<Result>) {
        if (unit) (unit->*member)(Convert(arguments).get()...);
    } else {
        std::conditional_t<std::is_same_v<Result, int>, VARIANT_BOOL, Result> result{};
        if (unit) (unit->*member)(Convert(arguments).get()..., &result);
        return result;
    }
}

} // namespace

// The two forms of an export with text are defined in namespaces that give Text and Call their meaning.
namespace wide {
using Text = const wchar_t*;
template <class Result, class... Arguments> Result Call(Arguments... arguments) {
    return CallMember<Result>(arguments...);
}
} // namespace wide

namespace ansi {
using Text = const char*;
template <class Result, class... Arguments> Result Call(Arguments... arguments) {
    if constexpr (std::is_same_v<Result, BSTR>)
        return OA_2BSTRA(CallMember<BSTR>(arguments...));
    else
        return CallMember<Result>(arguments...);
}
} // namespace ansi

// Applies `each` to up to four parameter types, giving each a name.
#define OV_EACH(each, ...) __VA_OPT__(OV_EACH_1(each, __VA_ARGS__))
#define OV_EACH_1(each, Type, ...) each(Type, first) __VA_OPT__(OV_EACH_2(each, __VA_ARGS__))
#define OV_EACH_2(each, Type, ...) each(Type, second) __VA_OPT__(OV_EACH_3(each, __VA_ARGS__))
#define OV_EACH_3(each, Type, ...) each(Type, third) __VA_OPT__(each(__VA_ARGS__, fourth))
#define OV_PARAMETER(Type, name) , Type name
#define OV_ARGUMENT(Type, name) , name

#define OV_DEFINE(form, Result, function, member, ...)                                                                 \
    namespace form {                                                                                                   \
    OVB_API Result function(_CodeUnit* unit OV_EACH(OV_PARAMETER, __VA_ARGS__)) {                                      \
        return Call<Result>(unit, &_CodeUnit::member OV_EACH(OV_ARGUMENT, __VA_ARGS__));                               \
    }                                                                                                                  \
    }
// The result type, the name after "CU_", the member, and the types of the parameters after the unit.
#define OV_EXPORT(Result, name, ...) OV_DEFINE(wide, Result, CU_##name, __VA_ARGS__)
#define OV_TEXT_EXPORT(Result, name, ...)                                                                              \
    OV_DEFINE(ansi, Result, CU_##name##A, __VA_ARGS__)                                                                 \
    OV_DEFINE(wide, Result, CU_##name##W, __VA_ARGS__)

OV_TEXT_EXPORT(void, Action, Action, Text, long)
OV_TEXT_EXPORT(int, AddExtension, AddExtensionEx, Text, IDispatch*)
OV_TEXT_EXPORT(BSTR, BlockedKeywords, get_BlockedKeywords)
OV_TEXT_EXPORT(void, BlockedKeywordsPut, put_BlockedKeywords, Text)
OV_TEXT_EXPORT(long, BreakLineNum, get_BreakLineNum, Text, short)
OV_EXPORT(IDispatch*, CallBack, get_Callback)
OV_TEXT_EXPORT(BSTR, CallersLine, get_CallersLine, short)
OV_TEXT_EXPORT(BSTR, Caption, get_Caption)
OV_TEXT_EXPORT(void, CaptionPut, put_Caption, Text)
OV_EXPORT(int, Continue, Continue)
OV_TEXT_EXPORT(_Handler*, CreateHandler, CreateHandler, Text)
OV_TEXT_EXPORT(_Handlers*, CreateHandlers, CreateHandlers, Text, IDispatch*)
OV_TEXT_EXPORT(BSTR, CurrentLine, get_CurrentLine)
OV_EXPORT(IDispatch*, DefaultCallBack, get_DefaultCallBack)
OV_EXPORT(int, DesignMode, get_DesignMode)
OV_EXPORT(void, DesignModePut, put_DesignMode, VARIANT_BOOL)
OV_EXPORT(int, DesignModeVisible, get_DesignModeVisible)
OV_EXPORT(void, DesignModeVisiblePut, put_DesignModeVisible, VARIANT_BOOL)
OV_EXPORT(int, DoEvents, get_DoEvents)
OV_EXPORT(void, DoEventsPut, put_DoEvents, VARIANT_BOOL)
OV_TEXT_EXPORT(BSTR, ErrorDesc, get_ErrorDesc)
OV_TEXT_EXPORT(void, ErrorDescPut, put_ErrorDesc, Text)
OV_EXPORT(long, ErrorHelpContext, get_ErrorHelpContext)
OV_TEXT_EXPORT(BSTR, ErrorHelpFile, get_ErrorHelpFile)
OV_EXPORT(short, ErrorLimit, get_ErrorLimit)
OV_EXPORT(void, ErrorLimitPut, put_ErrorLimit, short)
OV_TEXT_EXPORT(BSTR, ErrorLine, get_ErrorLine)
OV_EXPORT(long, ErrorLineNum, get_ErrorLineNum)
OV_TEXT_EXPORT(BSTR, ErrorMacroName, get_ErrorMacroName)
OV_EXPORT(long, ErrorNumber, get_ErrorNumber)
OV_EXPORT(short, ErrorOffset, get_ErrorOffset)
OV_TEXT_EXPORT(BSTR, ErrorSource, get_ErrorSource)
OV_TEXT_EXPORT(BSTR, Evaluate, get_Evaluate, Text, short)
OV_TEXT_EXPORT(IDispatch*, EvaluateObject, get_EvaluateObject, Text, short)
OV_TEXT_EXPORT(void, EvaluatePut, put_Evaluate, Text, short, Text)
OV_EXPORT(int, Evaluating, get_Evaluating)
OV_EXPORT(int, EventMode, get_EventMode)
OV_EXPORT(int, EventModeLoaded, get_EventModeLoaded)
OV_EXPORT(void, EventModePut, put_EventMode, VARIANT_BOOL)
OV_EXPORT(IUnknown*, ExtensionType, get_ExtensionType, short)
OV_TEXT_EXPORT(IUnknown*, ExtensionTypeEx, get_ExtensionTypeEx, Text, short)
OV_TEXT_EXPORT(BSTR, ExtensionTypeName, get_ExtensionTypeName, short)
OV_TEXT_EXPORT(BSTR, ExtensionTypeNameEx, get_ExtensionTypeNameEx, Text, short)
OV_TEXT_EXPORT(BSTR, ExtensionTypes, get_ExtensionTypes, Text, VARIANT*)
OV_EXPORT(IDispatch*, Fire, get_Fire, VARIANT_BOOL)
OV_EXPORT(int, Halt, Halt)
OV_EXPORT(int, HaltAll, HaltAll)
OV_TEXT_EXPORT(BSTR, HelpFile, get_HelpFile)
OV_TEXT_EXPORT(void, HelpFilePut, put_HelpFile, Text)
OV_TEXT_EXPORT(BSTR, HiddenCode, get_HiddenCode)
OV_TEXT_EXPORT(void, HiddenCodePut, put_HiddenCode, Text)
OV_EXPORT(int, IsActive, get_IsActive)
OV_EXPORT(int, IsIdle, get_IsIdle)
OV_TEXT_EXPORT(int, IsMacro, get_IsMacro, Text)
OV_TEXT_EXPORT(int, IsMacroActive, get_IsMacroActive, Text)
OV_EXPORT(int, IsPaused, get_IsPaused)
OV_TEXT_EXPORT(int, IsProject, get_IsProject, Text)
OV_EXPORT(int, IsStopped, get_IsStopped)
OV_TEXT_EXPORT(BSTR, Keywords, get_Keywords)
OV_EXPORT(long, LineNum, get_LineNum)
OV_EXPORT(void, LineNumPut, put_LineNum, long)
OV_TEXT_EXPORT(int, Load, Load, Text)
OV_EXPORT(int, LoadHiddenCode, LoadHiddenCode)
OV_TEXT_EXPORT(BSTR, LoadedMacroName, get_LoadedMacroName, short)
OV_TEXT_EXPORT(IDispatch*, Macro, Macro, Text, VARIANT_BOOL)
OV_TEXT_EXPORT(BSTR, MacroCaption, MacroCaption, Text)
OV_TEXT_EXPORT(BSTR, MacroKeywords, get_MacroKeywords, Text)
OV_TEXT_EXPORT(BSTR, MacroName, get_MacroName)
OV_TEXT_EXPORT(BSTR, MacroNetNames, MacroNetNames, Text, long, Text, Text)
OV_EXPORT(int, Paused, get_Paused)
OV_EXPORT(void, PausedPut, put_Paused, VARIANT_BOOL)
OV_TEXT_EXPORT(int, ProjectCreate, ProjectCreate, Text)
OV_TEXT_EXPORT(int, ProjectDestroy, ProjectDestroy, Text)
OV_TEXT_EXPORT(BSTR, Prototypes, get_Prototypes, Text)
OV_TEXT_EXPORT(_Result*, Query, Query, Text, SAFEARRAY**)
OV_TEXT_EXPORT(int, RemoveExtensions, RemoveExtensions, Text)
OV_TEXT_EXPORT(int, Rename, Rename, Text, Text)
OV_EXPORT(int, Run, Run, short)
OV_TEXT_EXPORT(int, RunFile, RunFile, Text)
OV_TEXT_EXPORT(int, RunThis, RunThis, Text)
OV_EXPORT(int, Running, get_Running)
OV_EXPORT(void, RunningPut, put_Running, VARIANT_BOOL)
OV_EXPORT(void, SetCallBack, SetCallBack, IDispatch*)
OV_EXPORT(int, Shutdown, Shutdown)
OV_EXPORT(LONGLONG, Special, Special, long, LONGLONG)
OV_EXPORT(short, StackDepth, get_StackDepth)
OV_EXPORT(void, StackDepthPut, put_StackDepth, short)
OV_TEXT_EXPORT(int, Start, Start, Text)
OV_EXPORT(int, Step, Step)
OV_EXPORT(int, Stop, Stop)
OV_TEXT_EXPORT(int, SyntaxCheck, SyntaxCheck, Text)
OV_TEXT_EXPORT(int, ToggleBreak, ToggleBreak, Text, long)
OV_TEXT_EXPORT(int, Unload, Unload, Text)
OV_EXPORT(int, UnloadHiddenCode, UnloadHiddenCode)
OV_TEXT_EXPORT(BSTR, Version, get_Version)
