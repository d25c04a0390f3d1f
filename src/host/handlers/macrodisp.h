// A module instance, or one of its procedures as a delegate, before COM callers. Every New of a script class makes one,
// so it is a single allocation: error-information support and the connection point are made when they are asked for.
#pragma once

#include "engine/links/instance_link.h"
#include "host/handlers/unit_object.h"

class OV_ConnectionPoint;

class OV_Macrodisp final : public InstanceDispatch {
public:
    // What the object has to give back when it is detached.
    enum class Hold : std::uint8_t { Nothing, ExecutionReference, PlaceAmongNewInstances };

    // Enters itself in the instance's `macrodisp` or, with a key, its `delegates`.
    OV_Macrodisp(OV_Macroobject& instance, OV_UserBlock* key);
    // A new one, with one reference, in a block that an earlier one left to its unit where there is one.
    static OV_Macrodisp* make(OV_Macroobject& instance, OV_UserBlock* key);
    ~OV_Macrodisp() override;

    void sethold(Hold hold) { hold_ = hold; }
    // From now on every call fails.
    void detach();
    const SharedUnitLink& link() const { return link_; }
    // Null once the object is detached.
    ComPtr<IConnectionPoint> connectionpoint();

    OV_CodeImp* codeimp() override;
    ComPtr<_Box>& netdelegates() override { return netdelegates_; }

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** result) override;
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override;

private:
    void* findInterface(REFIID iid) override;
    void finalRelease() override;
    bool answers(OV_Code& unit, REFIID iid) const;

    SharedUnitLink link_;
    ComPtr<OV_ConnectionPoint> point_;
    ComPtr<_Box> netdelegates_;
    Hold hold_ = Hold::Nothing;
    const bool hasevents_;
};
