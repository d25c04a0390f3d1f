// Where COM clients advise their sinks for the events of a module instance. The instance keeps the sinks.
#pragma once

#include "base/com_object.h"
#include "host/unit/unit_link.h"

class OV_Macrodisp;

// It does not keep its owner alive, since a sink that holds it may in turn be held by the instance.
class OV_ConnectionPoint final : public ComObject<IConnectionPoint> {
public:
    OV_ConnectionPoint(OV_Macrodisp& owner, REFIID events);
    void detach() { owner_ = nullptr; }

    STDMETHODIMP GetConnectionInterface(IID* result) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** result) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** result) override;

private:
    template <class Work> HRESULT withinstance(Work work);

    OV_Macrodisp* owner_;
    const SharedUnitLink link_;
    const IID events_;
};

// Null when memory has run out.
ComPtr<IConnectionPointContainer> NewConnectionPointContainer(OV_Macrodisp& owner);
