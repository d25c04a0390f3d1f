// The frame's callback object: the engine calls it as the host callback of the frame's code unit.
//
// The code unit holds the object and the frame holds a counted reference too. When the frame goes it clears the
// object's frame pointer; the engine may still call the object after that (a unit the host keeps, a callback handed
// to another unit), and every member then does nothing.

#include "ide/controls/wnd.h"
#include "ide/debugger/debugger_client.h"
#include "ide/frame/frame_keys.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/host_sink.h"
#include "ide/editor/sheet.h"

#include "base/com_object.h"

#include "ovb/ide.h"
#include "ovb/interfaces.h"

namespace ide {
namespace {

// The length goes along with the text, so embedded null characters survive. Each call allocates a
// new string that the receiver must release with SysFreeString; it is null when memory runs out.
BSTR NewBstr(const WideString& text) { return SysAllocStringLen(text.Text(), static_cast<UINT>(text.Length())); }
// A null pointer and a null BSTR both give an empty view. The view borrows the characters, so it
// must not be kept beyond the life of the BSTR.
std::wstring_view ViewOf(const BSTR* text) {
    return text && *text ? std::wstring_view(*text, SysStringLen(*text)) : std::wstring_view();
}
// Sets an out parameter to zero, null or false, so that an early return leaves a defined answer.
// What was there is overwritten, not released.
template <class T> void Clear(T* out) {
    if (out) *out = T{};
}

// Asked of a callback object to learn whether it is the frame's own.
constexpr GUID kOwnCallBack = {0x6b0f3c1e, 0x52a4, 0x4d0e, {0x9a, 0x61, 0x3e, 0x2d, 0x77, 0x10, 0xc4, 0x85}};

} // namespace

// Every member returns S_OK, even when detached, so the engine sees no error. Members with a pure
// out parameter clear it first, and a detached object thus answers with a null string, zero or
// false.
class CallBack final : public DispatchObject<_CallBack> {
public:
    explicit CallBack(EditorFrame& frame) : frame_(&frame) {}
    // The object lives on for whoever still holds a reference; just its link to the frame ends,
    // and nothing sets it again.
    void detach() { frame_ = nullptr; }

protected:
    // The private id yields the same _CallBack pointer as the public interface would.
    // DetachCallBack casts that pointer down to CallBack, so this branch must keep returning
    // exactly this type.
    void* findInterface(REFIID iid) override {
        if (iid == kOwnCallBack) return static_cast<_CallBack*>(this);
        return DispatchObject<_CallBack>::findInterface(iid);
    }

public:
    HRESULT STDMETHODCALLTYPE DebugPrint(_CodeUnit*, BSTR* text) override {
        if (frame_) OnDebugPrint(*frame_, ViewOf(text));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DebugTrace(_CodeUnit*, short type, BSTR* text) override {
        if (frame_) HostTrace(*frame_, type, ViewOf(text));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DoEvents(_CodeUnit*) override {
        if (frame_) OnDoEvents(*frame_);
        return S_OK;
    }
    // The engine's signed code is read as 16 unsigned bits: -1 arrives in OnEngineNotify as 65535.
    HRESULT STDMETHODCALLTYPE Notify(_CodeUnit*, short code) override {
        if (frame_) OnEngineNotify(*frame_, static_cast<std::uint16_t>(code));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ReadMacro(_CodeUnit*, BSTR* name, BSTR* result) override {
        Clear(result);
        if (!frame_ || !result) return S_OK;
        // ReadModuleText reports this flag through a pointer, but the engine's interface has no
        // place for it, so it is dropped.
        bool readOnly = false;
        const WideString text = ReadModuleText(*frame_, ViewOf(name), &readOnly, true);
        *result = NewBstr(text);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Window(LONGLONG* result) override {
        Clear(result);
        if (frame_ && result) *result = reinterpret_cast<LONGLONG>(HostWindow(*frame_));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE MapMacroName(_CodeUnit*, BSTR* name, BSTR* base, BSTR* result) override {
        Clear(result);
        if (frame_ && result) *result = NewBstr(MapModuleName(*frame_, ViewOf(name), ViewOf(base)));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ParseMacroProperties(_CodeUnit*, BSTR* name, BSTR* properties,
                                                   VARIANT_BOOL* result) override {
        Clear(result);
        // VARIANT_TRUE is -1, so a C++ bool, which would store 1, is not assigned directly; the
        // cleared value already stands for false.
        if (frame_ && result && IsHostKeptModule(*frame_, ViewOf(name), ViewOf(properties))) *result = VARIANT_TRUE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE NewMacroInstance(_CodeUnit*, BSTR* name, BSTR* parameter, IDispatch** result) override {
        Clear(result);
        // The pointer goes out as it comes, without an AddRef here. By COM rules the caller
        // releases it, so the reference has to come from HostNewInstance.
        if (frame_ && result) *result = HostNewInstance(*frame_, ViewOf(name), ViewOf(parameter));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE EditEventCode(_CodeUnit*, BSTR* handler, VARIANT_BOOL create) override {
        if (frame_) GoToProcedure(*frame_, ViewOf(handler), create != VARIANT_FALSE);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PostMacroRun(_CodeUnit*) override {
        // Posted rather than sent, so this call returns to the engine before the frame handles the
        // command.
        if (frame_) PostMessageW(frame_->windows.frame, FRM_HOSTCOMMAND, kHostStartResume, 1);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetMacroReferences(_CodeUnit*, BSTR* name, VARIANT_BOOL* result) override {
        Clear(result);
        if (frame_ && result && IsModuleFree(*frame_, ViewOf(name))) *result = VARIANT_TRUE;
        return S_OK;
    }
    // The owner is passed both ways: the engine's proposal comes in and the host's choice replaces
    // it. It is therefore not cleared, and with no frame the proposal stands.
    HRESULT STDMETHODCALLTYPE OverrideModalWindowOwner(_CodeUnit*, LONGLONG* owner) override {
        if (frame_ && owner)
            *owner = reinterpret_cast<LONGLONG>(HostModalOwner(*frame_, reinterpret_cast<HWND>(*owner)));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DesignModeChanging(_CodeUnit*, VARIANT_BOOL designMode, VARIANT_BOOL* result) override {
        Clear(result);
        if (frame_ && result && OnDesignModeChanging(*frame_, designMode != VARIANT_FALSE)) *result = VARIANT_TRUE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE NotifyAction(_CodeUnit*, BSTR* text, long id) override {
        if (frame_ && text && *text) {
            // SendAction takes a null-terminated pointer, which a view does not promise. The copy
            // also stays valid if the engine's string changes during the call.
            const std::wstring copy(ViewOf(text));
            SendAction(*frame_, copy.c_str(), id);
        }
        return S_OK;
    }
    // The host alone answers here: the engine's own caption asks this member, so asking the engine back would
    // never end.
    HRESULT STDMETHODCALLTYPE GetMacroCaption(_CodeUnit*, BSTR* name, BSTR* result) override {
        Clear(result);
        if (!frame_ || !result) return S_OK;
        // A missing caption and an empty one both fall back to the name that was asked for.
        const std::optional<WideString> caption = HostModuleCaption(*frame_, ViewOf(name));
        *result = NewBstr(caption && !caption->IsEmpty() ? *caption : WideString(ViewOf(name)));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTarget(_CodeUnit*, BSTR* result) override {
        Clear(result);
        if (frame_ && result && frame_->sheets.current) *result = NewBstr(frame_->sheets.current->name);
        return S_OK;
    }

private:
    static constexpr WPARAM kHostStartResume = 6;
    // Not owned. Null after detach(), so test it before each use.
    EditorFrame* frame_;
};

namespace {

// The frame of a window of the frame class, and its extension object.
IDispatch* ExtensionOf(HWND window) {
    // The class test comes first, so EditorFrame::Of is not asked about a foreign window. The
    // returned pointer carries no reference of its own.
    EditorFrame* frame = IsFrameWindow(window) ? EditorFrame::Of(window) : nullptr;
    return frame ? frame->link.extension.get() : nullptr;
}

// The member "_Name", else "CallBackName"; -1 when the object has neither.
DISPID FindExtensionMember(IDispatch& object, const wchar_t* underscored, const wchar_t* prefixed) {
    // The order decides when an object has both members: "_Help" wins over "CallBackHelp".
    for (const wchar_t* name : {underscored, prefixed}) {
        DISPID id = DISPID_UNKNOWN;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        if (SUCCEEDED(object.GetIDsOfNames(IID_NULL, names, 1, 1033, &id)) && id != DISPID_UNKNOWN) return id;
    }
    return DISPID_UNKNOWN;
}

// Calls an extension member; false when it is missing.
bool CallExtension(HWND window, const wchar_t* underscored, const wchar_t* prefixed, VARIANT* argument,
                   VARIANT* result) {
    IDispatch* object = ExtensionOf(window);
    if (!object) return false;
    // The extension's code may drop the frame's reference while it runs; this one keeps the object
    // alive until Invoke has returned.
    ComPtr<IDispatch> keep(object);
    const DISPID id = FindExtensionMember(*object, underscored, prefixed);
    if (id == DISPID_UNKNOWN) return false;
    DISPPARAMS parameters{argument, nullptr, argument ? 1u : 0u, 0};
    // The result of Invoke is not looked at: true tells that the member exists, not that it
    // succeeded. Callers thus use their fallback for a missing member alone, and after a failed
    // call they may find their result still empty.
    object->Invoke(id, IID_NULL, 1033, DISPATCH_METHOD, &parameters, result, nullptr, nullptr);
    return true;
}

} // namespace

ComPtr<IDispatch> CreateCallBack(EditorFrame& frame) {
    ComPtr<CallBack> object = MakeComObject<CallBack>(frame);
    return ComPtr<IDispatch>(object.get());
}

void DetachCallBack(IDispatch& callBack) {
    // Only the frame's own object is handed here; another callback object stays as it is.
    ComPtr<_CallBack> own;
    // Only CallBack answers to the private id, which is what makes the static_cast below valid.
    if (FAILED(callBack.QueryInterface(kOwnCallBack, reinterpret_cast<void**>(own.put()))) || !own) return;
    static_cast<CallBack*>(own.get())->detach();
}

} // namespace ide

// FALSE when the member is missing or its answer does not convert to a boolean. A member that
// returns nothing leaves an empty variant, which converts to false.
BOOL CallBack_Help(HWND window, const wchar_t* text) {
    Variant argument(text ? text : L"");
    Variant result;
    if (!ide::CallExtension(window, L"_Help", L"CallBackHelp", &argument, &result)) return FALSE;
    VARIANT value{};
    if (FAILED(VariantChangeType(&value, &result, 0, VT_BOOL))) return FALSE;
    return value.boolVal != VARIANT_FALSE;
}

// Automation has a signed 16-bit type for the argument, so 65535 travels as -1; CallBack::Notify
// turns such a code back in the same way.
void CallBack_Notify(HWND window, unsigned short code) {
    Variant argument(static_cast<short>(code));
    Variant result;
    ide::CallExtension(window, L"_Notify", L"CallBackNotify", &argument, &result);
}

// Two failures, two answers: without the member the window itself is returned, while an answer
// that is no number gives null. VT_I8 is asked for so that a 64-bit handle is not cut.
HWND CallBack_WindowHandle(HWND window) {
    Variant result;
    if (!ide::CallExtension(window, L"_Window", L"CallBackWindow", nullptr, &result)) return window;
    VARIANT value{};
    if (FAILED(VariantChangeType(&value, &result, 0, VT_I8))) return nullptr;
    return reinterpret_cast<HWND>(static_cast<LONG_PTR>(value.llVal));
}

// The messages are pumped here just when the extension has no such member; otherwise that is left
// to it.
void CallBack_DoEvents(HWND window) {
    Variant result;
    if (!ide::CallExtension(window, L"_DoEvents", L"CallBackDoEvents", nullptr, &result)) ide::PumpMessages(nullptr);
}

// The extension is asked first, with the owner handle as a 64-bit number. The built-in box needs a
// frame, so for another kind of window nothing is shown.
void CallBack_AboutBox(HWND window) {
    ide::EditorFrame* frame = ide::IsFrameWindow(window) ? ide::EditorFrame::Of(window) : nullptr;
    HWND owner = frame ? ide::Wnd(window).GetUsableOwner() : window;
    Variant argument(static_cast<long long>(reinterpret_cast<LONG_PTR>(owner)));
    Variant result;
    if (!ide::CallExtension(window, L"_AboutBox", L"CallBackAboutBox", &argument, &result) && frame)
        ide::ShowAboutBox(*frame);
}
