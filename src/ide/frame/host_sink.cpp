// The host sink and the callback pointers: one call per purpose, the sink first.

#include "ide/frame/host_sink.h"

#include "ide/frame/frame_keys.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"

#include "base/bstr.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"

#include <array>
#include <string>
#include <vector>

namespace ide {
namespace {

constexpr LCID kEnglishUS = 1033;
constexpr int kNameBuffer = 4096;

using DebugPrintProc = void(CALLBACK*)(HWND, const wchar_t*);
using FrameProc = void(CALLBACK*)(HWND);
using HelpProc = BOOL(CALLBACK*)(HWND, const wchar_t*);
using NotifyProc = void(CALLBACK*)(HWND, unsigned short);
using WindowProc = HWND(CALLBACK*)(HWND, HWND*, BOOL);
using TraceProc = void(CALLBACK*)(HWND, unsigned short, const wchar_t*);
using ModalOwnerProc = void(CALLBACK*)(HWND, HWND*);
using NewInstanceProc = IDispatch*(CALLBACK*)(HWND, const wchar_t*, const wchar_t*);
using CaptionProc = void(CALLBACK*)(HWND, wchar_t*, int);
using CommandProc = BOOL(CALLBACK*)(HWND, int, int);
using DebuggerTextProc = void(CALLBACK*)(HWND, const wchar_t*, long);
using CloseQueryProc = BOOL(CALLBACK*)(HWND, short, int*, void*);
using StatusProc = void(CALLBACK*)(HWND, const wchar_t*, BOOL);
using FileDialogProc = BOOL(CALLBACK*)(HWND, BOOL, wchar_t*, int);
using TwoTextProc = BOOL(CALLBACK*)(HWND, const wchar_t*, const wchar_t*);
using ObjectTextProc = void(CALLBACK*)(HWND, const wchar_t*, BSTR*);
using DesignModeProc = BOOL(CALLBACK*)(HWND, BOOL);
using MapNameProc = void(CALLBACK*)(HWND, const wchar_t*, wchar_t*, int);
using MemberTypeProc = void(CALLBACK*)(HWND, const wchar_t*, const wchar_t*, wchar_t*, int);
using TypeLibHelpProc = BOOL(CALLBACK*)(HWND, const wchar_t*, long);

// A text in a caller's buffer of `kNameBuffer` characters, as the callbacks exchange them.
class NameBuffer {
public:
    explicit NameBuffer(std::wstring_view text) : buffer_(kNameBuffer, L'\0') {
        text.copy(buffer_.data(), std::min<std::size_t>(text.size(), kNameBuffer - 1));
    }
    wchar_t* data() { return buffer_.data(); }
    WideString text() {
        buffer_[kNameBuffer - 1] = L'\0';
        return WideString(buffer_.c_str());
    }

private:
    std::wstring buffer_;
};

// The five exports that stand in for the host when an extension object takes over.
const std::array<std::pair<HostPurpose, void*>, 5> kExtensionCallbacks = {{
    {HostPurpose::AboutBox, reinterpret_cast<void*>(&CallBack_AboutBox)},
    {HostPurpose::DoEvents, reinterpret_cast<void*>(&CallBack_DoEvents)},
    {HostPurpose::Help, reinterpret_cast<void*>(&CallBack_Help)},
    {HostPurpose::Notify, reinterpret_cast<void*>(&CallBack_Notify)},
    {HostPurpose::Window, reinterpret_cast<void*>(&CallBack_WindowHandle)},
}};

// The setter messages and the purpose each sets; 1333 picks its purpose by wParam.
struct SetterRow {
    UINT message;
    HostPurpose purpose;
};
constexpr SetterRow kSetters[] = {
    {FRM_SETABOUTBOXCALLBACK, HostPurpose::AboutBox},
    {FRM_SETDEBUGPRINTCALLBACK, HostPurpose::DebugPrint},
    {FRM_SETDOEVENTSCALLBACK, HostPurpose::DoEvents},
    {FRM_SETHELPCALLBACK, HostPurpose::Help},
    {FRM_SETNOTIFYCALLBACK, HostPurpose::Notify},
    {FRM_SETSTATUSCALLBACK, HostPurpose::StatusMessage},
    {FRM_SETCLOSEQUERYCALLBACK, HostPurpose::CloseQuery},
    {FRM_SETFILEDIALOGCALLBACK, HostPurpose::FileDialog},
    {FRM_SETREADMODULECALLBACK, HostPurpose::ReadModule},
    {FRM_SETWRITEMODULECALLBACK, HostPurpose::WriteModule},
    {FRM_SETCAPTIONCALLBACK, HostPurpose::ModuleCaption},
    {FRM_SETCOMMANDCALLBACK, HostPurpose::Command},
    {FRM_SETPROPERTIESCALLBACK, HostPurpose::ModuleProperties},
    {FRM_SETNEWINSTANCECALLBACK, HostPurpose::NewInstance},
    {FRM_SETOBJECTTEXTCALLBACK, HostPurpose::ObjectModuleText},
    {FRM_SETTRACECALLBACK, HostPurpose::Trace},
};
// In the order of OvbMoreCallback.
constexpr HostPurpose kMoreCallbacks[] = {
    HostPurpose::Window,     HostPurpose::ModalOwner,      HostPurpose::DesignModeChanging, HostPurpose::MapModuleName,
    HostPurpose::MemberType, HostPurpose::TypeLibraryHelp, HostPurpose::DebuggerText,
};

void SetCallback(EditorFrame& frame, HostPurpose purpose, void* pointer) {
    frame.host.callbacks[static_cast<std::size_t>(purpose) - 1] = pointer;
}

VARIANT* Source(const Variant& value) { return const_cast<Variant*>(&value); }

VARIANT TextArgument(std::wstring_view text) { return Variant(text).detach(); }

} // namespace

void* HostCallback(const EditorFrame& frame, HostPurpose purpose) {
    return frame.host.callbacks[static_cast<std::size_t>(purpose) - 1];
}

std::optional<Variant> InvokeSink(const EditorFrame& frame, DISPID member, std::initializer_list<VARIANT> arguments) {
    std::vector<VARIANT> reversed(arguments.begin(), arguments.end());
    std::reverse(reversed.begin(), reversed.end());
    auto clearArguments = [&] {
        for (VARIANT& argument : reversed)
            if (!(argument.vt & VT_BYREF)) VariantClear(&argument);
    };
    IDispatch* sink = frame.host.sink.get();
    if (!sink) {
        clearArguments();
        return std::nullopt;
    }
    ComPtr<IDispatch> keep(sink);
    DISPPARAMS parameters{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    Variant result;
    const HRESULT hr = sink->Invoke(member, IID_NULL, kEnglishUS, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &parameters,
                                    &result, nullptr, nullptr);
    clearArguments();
    if (FAILED(hr)) return std::nullopt;
    return result;
}

bool SinkBool(const std::optional<Variant>& result) {
    if (!result) return false;
    VARIANT value{};
    if (FAILED(VariantChangeType(&value, Source(*result), 0, VT_BOOL))) return false;
    return value.boolVal != VARIANT_FALSE;
}

WideString SinkText(const std::optional<Variant>& result) {
    if (!result) return {};
    VARIANT value{};
    if (FAILED(VariantChangeType(&value, Source(*result), 0, VT_BSTR))) return {};
    Variant owner = Variant::adopt(value);
    return WideString(std::wstring_view(owner.bstrVal ? owner.bstrVal : L"", SysStringLen(owner.bstrVal)));
}

LONG_PTR SinkInteger(const std::optional<Variant>& result) {
    if (!result) return 0;
    VARIANT value{};
    if (FAILED(VariantChangeType(&value, Source(*result), 0, VT_I8))) return 0;
    return static_cast<LONG_PTR>(value.llVal);
}

void HostDebugPrint(EditorFrame& frame, std::wstring_view text) {
    if (frame.host.sink) {
        InvokeSink(frame, sink::DebugPrint, {TextArgument(text)});
    } else if (auto print = HostCallbackAs<DebugPrintProc>(frame, HostPurpose::DebugPrint)) {
        const std::wstring copy(text);
        print(frame.windows.frame, copy.c_str());
    }
}

bool HostDoEvents(EditorFrame& frame) {
    if (frame.host.sink) return InvokeSink(frame, sink::DoEvents, {}).has_value();
    if (auto doEvents = HostCallbackAs<FrameProc>(frame, HostPurpose::DoEvents)) {
        doEvents(frame.windows.frame);
        return true;
    }
    return false;
}

void OnDoEvents(EditorFrame& frame) {
    if (!HostDoEvents(frame)) PumpMessages(nullptr);
}

void HostNotify(EditorFrame& frame, int code) {
    if (frame.host.sink) {
        InvokeSink(frame, sink::Notify, {Variant(static_cast<long>(code)).detach()});
    } else if (auto notify = HostCallbackAs<NotifyProc>(frame, HostPurpose::Notify)) {
        notify(frame.windows.frame, static_cast<unsigned short>(code));
    }
}

void HostTrace(EditorFrame& frame, int code, std::wstring_view text) {
    if (frame.host.sink) {
        InvokeSink(frame, sink::Trace, {Variant(static_cast<short>(code)).detach(), TextArgument(text)});
    } else if (auto trace = HostCallbackAs<TraceProc>(frame, HostPurpose::Trace)) {
        const std::wstring copy(text);
        trace(frame.windows.frame, static_cast<unsigned short>(code), copy.c_str());
    }
}

HWND HostWindow(EditorFrame& frame) {
    HWND window = frame.windows.frame;
    if (frame.host.sink) {
        const auto result = InvokeSink(frame, sink::Window, {Variant(reinterpret_cast<long long>(window)).detach()});
        if (const LONG_PTR answer = SinkInteger(result)) return reinterpret_cast<HWND>(answer);
        return window;
    }
    if (auto host = HostCallbackAs<WindowProc>(frame, HostPurpose::Window)) {
        HWND held = window;
        if (HWND answer = host(window, &held, FALSE)) return answer;
    }
    return window;
}

HWND HostModalOwner(EditorFrame& frame, HWND owner) {
    if (frame.host.sink) {
        const auto result = InvokeSink(frame, sink::ModalOwner, {Variant(reinterpret_cast<long long>(owner)).detach()});
        if (const LONG_PTR answer = SinkInteger(result)) return reinterpret_cast<HWND>(answer);
        return owner;
    }
    if (auto host = HostCallbackAs<ModalOwnerProc>(frame, HostPurpose::ModalOwner)) host(frame.windows.frame, &owner);
    return owner;
}

IDispatch* HostNewInstance(EditorFrame& frame, std::wstring_view first, std::wstring_view second) {
    if (frame.host.sink) {
        const auto result = InvokeSink(frame, sink::NewInstance, {TextArgument(first), TextArgument(second)});
        if (!result || result->vt != VT_DISPATCH || !result->pdispVal) return nullptr;
        result->pdispVal->AddRef();
        return result->pdispVal;
    }
    if (auto host = HostCallbackAs<NewInstanceProc>(frame, HostPurpose::NewInstance)) {
        const std::wstring a(first), b(second);
        return host(frame.windows.frame, a.c_str(), b.c_str());
    }
    return nullptr;
}

bool HostHelp(EditorFrame& frame, std::wstring_view text) {
    if (frame.host.sink) return SinkBool(InvokeSink(frame, sink::Help, {TextArgument(text)}));
    if (auto help = HostCallbackAs<HelpProc>(frame, HostPurpose::Help)) {
        const std::wstring copy(text);
        return help(frame.windows.frame, copy.c_str()) != FALSE;
    }
    return false;
}

std::optional<WideString> HostModuleCaption(EditorFrame& frame, std::wstring_view name) {
    if (frame.host.sink) return SinkText(InvokeSink(frame, sink::ModuleCaption, {TextArgument(name)}));
    if (auto caption = HostCallbackAs<CaptionProc>(frame, HostPurpose::ModuleCaption)) {
        NameBuffer buffer(name);
        caption(frame.windows.frame, buffer.data(), kNameBuffer);
        return buffer.text();
    }
    return std::nullopt;
}

std::optional<int> HostCloseQuery(EditorFrame& frame, int number, void* sheet) {
    if (frame.host.sink) {
        const auto result = InvokeSink(frame, sink::CloseQuery, {Variant(static_cast<long>(number)).detach()});
        if (!result) return std::nullopt;
        return static_cast<int>(SinkInteger(result));
    }
    if (auto query = HostCallbackAs<CloseQueryProc>(frame, HostPurpose::CloseQuery)) {
        int answer = 2;
        if (query(frame.windows.frame, static_cast<short>(number), &answer, sheet)) return answer;
    }
    return std::nullopt;
}

void HostSheetEvent(EditorFrame& frame, int number) {
    if (frame.host.sink) {
        InvokeSink(frame, sink::SheetEvent, {Variant(static_cast<long>(number)).detach()});
    } else if (auto query = HostCallbackAs<CloseQueryProc>(frame, HostPurpose::CloseQuery)) {
        int answer = 0;
        query(frame.windows.frame, static_cast<short>(-number), &answer, nullptr);
    }
}

bool HostStatusMessage(EditorFrame& frame, std::wstring_view text, bool beep) {
    if (frame.host.sink)
        return SinkBool(InvokeSink(frame, sink::StatusMessage, {TextArgument(text), Variant(beep).detach()}));
    if (auto status = HostCallbackAs<StatusProc>(frame, HostPurpose::StatusMessage)) {
        const std::wstring copy(text);
        status(frame.windows.frame, copy.c_str(), beep);
        return true;
    }
    return false;
}

std::optional<WideString> HostFileDialog(EditorFrame& frame, bool open, std::wstring_view name) {
    if (frame.host.sink) {
        short handled = 0;
        VARIANT flag{};
        flag.vt = VT_I2 | VT_BYREF;
        flag.piVal = &handled;
        const auto result = InvokeSink(frame, sink::FileDialog, {Variant(open).detach(), flag});
        if (!handled) return std::nullopt;
        return SinkText(result);
    }
    if (auto dialog = HostCallbackAs<FileDialogProc>(frame, HostPurpose::FileDialog)) {
        NameBuffer buffer(name);
        if (dialog(frame.windows.frame, open, buffer.data(), kNameBuffer)) return buffer.text();
    }
    return std::nullopt;
}

bool HostWriteModule(EditorFrame& frame, std::wstring_view name, std::wstring_view text) {
    if (frame.host.sink)
        return SinkBool(InvokeSink(frame, sink::WriteModule, {TextArgument(name), TextArgument(text)}));
    if (auto write = HostCallbackAs<TwoTextProc>(frame, HostPurpose::WriteModule)) {
        const std::wstring a(name), b(text);
        return write(frame.windows.frame, a.c_str(), b.c_str()) != FALSE;
    }
    return false;
}

std::optional<bool> HostModuleProperties(EditorFrame& frame, std::wstring_view name, std::wstring_view text) {
    if (frame.host.sink)
        return SinkBool(InvokeSink(frame, sink::ModuleProperties, {TextArgument(name), TextArgument(text)}));
    if (auto properties = HostCallbackAs<TwoTextProc>(frame, HostPurpose::ModuleProperties)) {
        const std::wstring a(name), b(text);
        return properties(frame.windows.frame, a.c_str(), b.c_str()) != FALSE;
    }
    return std::nullopt;
}

std::optional<WideString> HostObjectModuleText(EditorFrame& frame, std::wstring_view name, std::wstring_view text) {
    if (frame.host.sink) {
        const auto result = InvokeSink(frame, sink::ObjectModuleText, {TextArgument(name), TextArgument(text)});
        if (!result) return std::nullopt;
        return SinkText(result);
    }
    if (auto host = HostCallbackAs<ObjectTextProc>(frame, HostPurpose::ObjectModuleText)) {
        const std::wstring copy(name);
        Bstr inOut(text);
        BSTR held = inOut.detach();
        host(frame.windows.frame, copy.c_str(), &held);
        const Bstr answer = Bstr::adopt(held);
        return WideString(answer.view());
    }
    return std::nullopt;
}

std::optional<bool> HostDesignModeChanging(EditorFrame& frame, bool designMode) {
    if (frame.host.sink) return SinkBool(InvokeSink(frame, sink::DesignModeChanging, {Variant(designMode).detach()}));
    if (auto host = HostCallbackAs<DesignModeProc>(frame, HostPurpose::DesignModeChanging))
        return host(frame.windows.frame, designMode) != FALSE;
    return std::nullopt;
}

std::optional<WideString> HostMapModuleName(EditorFrame& frame, std::wstring_view name, std::wstring_view base) {
    if (frame.host.sink)
        return SinkText(InvokeSink(frame, sink::MapModuleName, {TextArgument(name), TextArgument(base)}));
    if (auto host = HostCallbackAs<MapNameProc>(frame, HostPurpose::MapModuleName)) {
        const std::wstring copy(name);
        NameBuffer buffer(base);
        host(frame.windows.frame, copy.c_str(), buffer.data(), kNameBuffer);
        return buffer.text();
    }
    return std::nullopt;
}

WideString HostMemberType(EditorFrame& frame, std::wstring_view type, std::wstring_view expression,
                          std::wstring_view member) {
    if (frame.host.sink) {
        const WideString answer = SinkText(
            InvokeSink(frame, sink::MemberType, {TextArgument(type), TextArgument(expression), TextArgument(member)}));
        return answer.IsEmpty() ? WideString(member) : answer;
    }
    if (auto host = HostCallbackAs<MemberTypeProc>(frame, HostPurpose::MemberType)) {
        const std::wstring a(type), b(expression);
        NameBuffer buffer(member);
        host(frame.windows.frame, a.c_str(), b.c_str(), buffer.data(), kNameBuffer);
        return buffer.text();
    }
    return WideString(member);
}

bool HostTypeLibraryHelp(EditorFrame& frame, std::wstring_view text, long number) {
    if (frame.host.sink)
        return SinkBool(InvokeSink(frame, sink::TypeLibraryHelp, {TextArgument(text), Variant(number).detach()}));
    if (auto host = HostCallbackAs<TypeLibHelpProc>(frame, HostPurpose::TypeLibraryHelp)) {
        const std::wstring copy(text);
        return host(frame.windows.frame, copy.c_str(), number) != FALSE;
    }
    return false;
}

void HostDebuggerText(EditorFrame& frame, std::wstring_view text, int id) {
    if (frame.host.sink) {
        InvokeSink(frame, sink::DebuggerText, {TextArgument(text), Variant(static_cast<long>(id)).detach()});
    } else if (auto host = HostCallbackAs<DebuggerTextProc>(frame, HostPurpose::DebuggerText)) {
        const std::wstring copy(text);
        host(frame.windows.frame, copy.c_str(), id);
    }
}

bool OfferCommandToHost(EditorFrame& frame, int hostNumber, int flag) {
    if (flag == 0) return false;
    if (frame.host.sink)
        return SinkBool(InvokeSink(frame, sink::Command, {Variant(static_cast<long>(hostNumber)).detach()}));
    if (auto host = HostCallbackAs<CommandProc>(frame, HostPurpose::Command))
        return host(frame.windows.frame, hostNumber, flag) != FALSE;
    return false;
}

void ClearHostSink(EditorFrame& frame) {
    DefWindowProcW(frame.windows.frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    frame.host.sink.reset();
    frame.host.callbacks = {};
    frame.link.extension.reset();
}

bool AskHostToClose(EditorFrame& frame) { return SinkBool(InvokeSink(frame, sink::CloseFrame, {})); }

void HandleFrameNotification(EditorFrame& frame, int code) {
    const std::uint16_t previous = frame.state.notificationCode;
    frame.state.notificationCode = static_cast<std::uint16_t>(code);
    HostNotify(frame, code);
    frame.state.notificationCode = previous;
}

void SetHostSink(EditorFrame& frame, IDispatch* object) {
    if (object) object->AddRef();
    frame.host.sink = ComPtr<IDispatch>::adopt(object);
}

void SetHostCallback(EditorFrame& frame, UINT message, WPARAM wParam, void* function) {
    if (message == FRM_SETWINDOWCALLBACK) {
        if (wParam < std::size(kMoreCallbacks)) SetCallback(frame, kMoreCallbacks[wParam], function);
        return;
    }
    for (const SetterRow& row : kSetters)
        if (row.message == message) SetCallback(frame, row.purpose, function);
}

// The extension takes the place of the sink and of every pointer. The code unit holds it for scripts; the frame
// keeps a reference of its own for the five exports, which may be called after the unit has let go of it.
bool SetHostExtension(EditorFrame& frame, IDispatch* object) {
    if (FrameStyle(frame) & WS_CHILD) return false;
    if (!object || !frame.link.unit || frame.link.extension) return true;
    object->AddRef();
    frame.link.extension = ComPtr<IDispatch>::adopt(object);
    CU_AddExtensionW(frame.link.unit, L"", object);
    ResetCodeInsight(frame, true);
    frame.host.sink.reset();
    frame.host.callbacks = {};
    for (const auto& [purpose, pointer] : kExtensionCallbacks) SetCallback(frame, purpose, pointer);
    return true;
}

} // namespace ide
