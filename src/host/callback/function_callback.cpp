// Callbacks made of a host's plain functions. The automation layer calls such an object by slot, so its virtual
// functions follow the lines of its definition exactly, and none of them is a destructor.
#include "base/com_ptr.h"
#include "ovb/automation.h"
#include "ovb/callback.h"

#include <new>

namespace {

// Where the host gave no function, the call goes to the wrapped callback.
struct HostFunctions {
    ComPtr<IDispatch> wrapped;
    OvbCallBackProcs2 procs;
    void* context;

    void debugPrint(IDispatch* unit, const char* text) const {
        if (procs.debugPrint) return procs.debugPrint(unit, text, context);
        CB_DebugPrintA(wrapped.get(), unit, text);
    }
    void doEvents(IDispatch* unit) const {
        if (procs.doEvents) return procs.doEvents(unit, context);
        CB_DoEvents(wrapped.get(), unit);
    }
    BSTR mapMacroName(IDispatch* unit, const char* name, const char* base) const {
        if (procs.mapMacroName) return procs.mapMacroName(unit, name, base, context);
        return CB_MapMacroNameA(wrapped.get(), unit, name, base);
    }
    void notify(IDispatch* unit, short code) const {
        if (procs.notify) return procs.notify(unit, static_cast<unsigned short>(code), context);
        CB_Notify(wrapped.get(), unit, code);
    }
    BSTR readMacro(IDispatch* unit, const char* name) const {
        return procs.readMacro ? procs.readMacro(unit, name, context) : CB_ReadMacroA(wrapped.get(), unit, name);
    }
    HWND window() const { return procs.window ? procs.window(context) : CB_Window(wrapped.get()); }
};

class OA_CallBack final {
public:
    static constexpr char kDefinition[] = "=CallBack\n"
                                          "DebugPrint CodeUnit*,Text$\n"
                                          "DoEvents CodeUnit*\n"
                                          "Notify CodeUnit*,Type%\n"
                                          "ReadMacro$(CodeUnit*,MacroName$)\n"
                                          "Window&=\n";

    explicit OA_CallBack(HostFunctions host) : host_(std::move(host)) {}

    virtual void DebugPrint(IDispatch* unit, const char* text) { host_.debugPrint(unit, text); }
    virtual void DoEvents(IDispatch* unit) { host_.doEvents(unit); }
    virtual void Notify(IDispatch* unit, short code) { host_.notify(unit, code); }
    virtual BSTR ReadMacro(IDispatch* unit, const char* name) { return host_.readMacro(unit, name); }
    virtual HWND Window() { return host_.window(); }

private:
    HostFunctions host_;
};

class OA_CallBack2 final {
public:
    static constexpr char kDefinition[] = "=CallBack2\n"
                                          "DebugPrint CodeUnit*,Text$\n"
                                          "DoEvents CodeUnit*\n"
                                          "MapMacroName$(CodeUnit*,MacroName$,BaseName$)\n"
                                          "Notify CodeUnit*,Type%\n"
                                          "ReadMacro$(CodeUnit*,MacroName$)\n"
                                          "Window&=\n";

    explicit OA_CallBack2(HostFunctions host) : host_(std::move(host)) {}

    virtual void DebugPrint(IDispatch* unit, const char* text) { host_.debugPrint(unit, text); }
    virtual void DoEvents(IDispatch* unit) { host_.doEvents(unit); }
    virtual BSTR MapMacroName(IDispatch* unit, const char* name, const char* base) {
        return host_.mapMacroName(unit, name, base);
    }
    virtual void Notify(IDispatch* unit, short code) { host_.notify(unit, code); }
    virtual BSTR ReadMacro(IDispatch* unit, const char* name) { return host_.readMacro(unit, name); }
    virtual HWND Window() { return host_.window(); }

private:
    HostFunctions host_;
};

template <class CallBack> IDispatch* Wrap(HostFunctions host, void (*destroy)(void*, void*)) {
    const auto type = ComPtr<ITypeInfo>::adopt(OA_CreateTypeA(CallBack::kDefinition));
    auto* object = type ? new (std::nothrow) CallBack(std::move(host)) : nullptr;
    if (!object) return nullptr;
    IDispatch* dispatch = OA_CreateDispatch(type.get(), destroy, object, nullptr);
    if (!dispatch) destroy(object, nullptr);
    return dispatch;
}

} // namespace

IDispatch* CB_CreateCallBack(IDispatch* wrapped, const OvbCallBackProcs* procs, void* context) {
    const OvbCallBackProcs five = procs ? *procs : OvbCallBackProcs{};
    const OvbCallBackProcs2 six{five.debugPrint, five.doEvents, nullptr, five.notify, five.readMacro, five.window};
    return Wrap<OA_CallBack>({wrapped, six, context}, OA_DestroyCallBack);
}

IDispatch* CB_CreateCallBack2(IDispatch* wrapped, const OvbCallBackProcs2* procs, void* context) {
    return Wrap<OA_CallBack2>({wrapped, procs ? *procs : OvbCallBackProcs2{}, context}, OA_DestroyCallBack2);
}

void OA_DestroyCallBack(void* object, void*) { delete static_cast<OA_CallBack*>(object); }

void OA_DestroyCallBack2(void* object, void*) { delete static_cast<OA_CallBack2*>(object); }
