// How a host takes part in what a frame does: through its sink, a dispatch object called by fixed member ids, or
// through plain function pointers, one per purpose. The sink, when set, wins over every pointer; with neither, each
// purpose falls back to the frame's own behaviour, which is the caller's.
#pragma once

#include "ide/frame/editor_frame.h"

#include "base/variant.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace ide {

// The purposes, numbered as the callback slots of `HostCallbackBlock` (slot = purpose - 1), with the sink member
// that stands for each.
enum class HostPurpose : int {
    AboutBox = 1,
    DebugPrint = 2,
    DoEvents = 3,
    Help = 4,
    Notify = 5,
    Window = 6,
    StatusMessage = 7,
    CloseQuery = 8,
    ModuleCaption = 9,
    FileDialog = 10,
    ReadModule = 11,
    WriteModule = 12,
    Command = 13,
    ModuleProperties = 14,
    NewInstance = 15,
    ObjectModuleText = 16,
    Trace = 17,
    ModalOwner = 18,
    DesignModeChanging = 19,
    MapModuleName = 20,
    MemberType = 21,
    TypeLibraryHelp = 22,
    DebuggerText = 23,
};

namespace sink {
inline constexpr DISPID MemberType = 1;
inline constexpr DISPID CloseQuery = 2;
inline constexpr DISPID DebugPrint = 3;
inline constexpr DISPID Trace = 4;
inline constexpr DISPID DesignModeChanging = 5;
inline constexpr DISPID DoEvents = 6;
inline constexpr DISPID ModuleCaption = 7;
inline constexpr DISPID FileDialog = 8;
inline constexpr DISPID Help = 9;
inline constexpr DISPID MapModuleName = 10;
inline constexpr DISPID NewInstance = 11;
inline constexpr DISPID Notify = 12;
inline constexpr DISPID SheetEvent = 13;
inline constexpr DISPID Command = 14;
inline constexpr DISPID ModalOwner = 15;
inline constexpr DISPID ModuleProperties = 16;
inline constexpr DISPID ReadModule = 17;
inline constexpr DISPID StatusMessage = 18;
inline constexpr DISPID ObjectModuleText = 19;
inline constexpr DISPID Window = 20;
inline constexpr DISPID WriteModule = 21;
inline constexpr DISPID CloseFrame = 22;
inline constexpr DISPID TypeLibraryHelp = 23;
inline constexpr DISPID DebuggerText = 24;
} // namespace sink

// The callback pointer of a purpose, or null.
void* HostCallback(const EditorFrame& frame, HostPurpose purpose);
template <class Function> Function HostCallbackAs(const EditorFrame& frame, HostPurpose purpose) {
    return reinterpret_cast<Function>(HostCallback(frame, purpose));
}

// Calls a sink member with the arguments in the order given; the result is empty when the sink has no such member
// or the call failed. By-reference arguments are VT_BYREF variants the caller made.
std::optional<Variant> InvokeSink(const EditorFrame& frame, DISPID member, std::initializer_list<VARIANT> arguments);
bool SinkBool(const std::optional<Variant>& result);
WideString SinkText(const std::optional<Variant>& result);
LONG_PTR SinkInteger(const std::optional<Variant>& result);

// The purposes that more than one part of the frame asks for.
void HostDebugPrint(EditorFrame& frame, std::wstring_view text);
bool HostDoEvents(EditorFrame& frame); // false when neither sink nor callback did it
void HostNotify(EditorFrame& frame, int code);
void HostTrace(EditorFrame& frame, int code, std::wstring_view text);
HWND HostWindow(EditorFrame& frame);
HWND HostModalOwner(EditorFrame& frame, HWND owner);
IDispatch* HostNewInstance(EditorFrame& frame, std::wstring_view first, std::wstring_view second);
bool HostHelp(EditorFrame& frame, std::wstring_view text); // true when the host showed the help
std::optional<WideString> HostModuleCaption(EditorFrame& frame, std::wstring_view name);
void HostDebuggerText(EditorFrame& frame, std::wstring_view text, int id);
// Whether the host may close sheet `number` (1-based): 0 close without asking, 1 or -1 keep it, anything else
// the frame asks; none without sink and callback.
std::optional<int> HostCloseQuery(EditorFrame& frame, int number, void* sheet);
void HostSheetEvent(EditorFrame& frame, int number); // 0 for none
// The status text for the host: true when the host took it (a status callback always does).
bool HostStatusMessage(EditorFrame& frame, std::wstring_view text, bool beep);
// The host's file dialog: none when the frame shows its own; an empty name means cancel.
std::optional<WideString> HostFileDialog(EditorFrame& frame, bool open, std::wstring_view name);
bool HostWriteModule(EditorFrame& frame, std::wstring_view name, std::wstring_view text); // true: stored
std::optional<bool> HostModuleProperties(EditorFrame& frame, std::wstring_view name, std::wstring_view text);
std::optional<WideString> HostObjectModuleText(EditorFrame& frame, std::wstring_view name, std::wstring_view text);
std::optional<bool> HostDesignModeChanging(EditorFrame& frame, bool designMode);
std::optional<WideString> HostMapModuleName(EditorFrame& frame, std::wstring_view name, std::wstring_view base);
WideString HostMemberType(EditorFrame& frame, std::wstring_view type, std::wstring_view expression,
                          std::wstring_view member); // the member name to use
bool HostTypeLibraryHelp(EditorFrame& frame, std::wstring_view text, long number);

// Sink member 14 or callback 13; false when the flag is 0 or neither exists.
bool OfferCommandToHost(EditorFrame& frame, int hostNumber, int flag);

} // namespace ide
