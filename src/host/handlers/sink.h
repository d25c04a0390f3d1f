// Receives the events of one object for a WithEvents variable or an extension, and runs their handlers. Its owner
// connects it, keeps the source alive meanwhile, and disconnects it before letting go.
#pragma once

#include "engine/core/trace.h"
#include "engine/links/instance_link.h"
#include "host/handlers/handlers.h"

class OV_Sinkdisp final : public ComObject<IDispatch> {
public:
    // `mode` is kSinkDispatchOnly, kSinkOpensAnyEvent, or the event that opens the code of the source's first one.
    OV_Sinkdisp(OV_Handlers& handlers, ITypeInfo* sourceType, DISPID mode);

    ComPtr<OV_Sinkdisp> clone() const { return MakeComObject<OV_Sinkdisp>(*handlers_, sourcetype_.get(), mode_); }
    const OV_Handlers& handlers() const { return *handlers_; }
    void setactive(OV_Macroobject* instance);
    bool connect(IUnknown* source, IUnknown* netSource);
    void disconnect();
    SinkHandler boundprocedure(DISPID event) const;
    void runqueuedcall(OV_Code& unit, QueuedCall& queued);
    void dumpfields(OV_DumpWriter& section) const;

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** result) override;
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID event, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override;

private:
    void* findInterface(REFIID iid) override;
    void setsourcetype(ITypeInfo* type);
    void trace(TraceEvent what, std::optional<std::int32_t> handlerCount = {}) const;
    bool advise(OV_CodeImp& unit, IUnknown* source);
    SinkHandler targetof(const OV_Handler& handler) const;
    HRESULT raiseevent(OV_Code& unit, OV_Handler& handler, const DispatchCall& call);
    void editeventcode(OV_CodeImp& unit, DISPID event) const;

    const ComPtr<OV_Handlers> handlers_;
    const DISPID mode_;
    const IID privateid_;
    ComPtr<ITypeInfo> sourcetype_;
    IID sourceid_ = IID_IDispatch;
    OV_Macroobject* instance_ = nullptr;

    IUnknown* source_ = nullptr;
    ComPtr<IConnectionPoint> point_;
    DWORD cookie_ = 0;
    std::atomic<bool> advised_ = false; // sources fire on any thread

    ComPtr<_Box> netsource_;
    OV_Macroobject* netinstance_ = nullptr; // whose procedures were added to its events
};
