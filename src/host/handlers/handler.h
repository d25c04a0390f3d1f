// Stands for one script procedure that a host or an event source wants to call. It is made from a prototype before the
// code exists, is bound while a module with that procedure is loaded, and is destroyed with its macrosite or project;
// as a COM object it may live on after that, and then fails every call.
#pragma once

#include "host/handlers/prototype.h"
#include "host/handlers/script_call.h"

class OV_Handler final : public DispatchObject<_Handler> {
public:
    // A null instance is the default one of the procedure's module.
    OV_Handler(OV_Code& unit, OV_Macroobject* instance, SharedEntrypoint entrypoint, std::wstring_view name,
               PrototypeKind kind);
    ~OV_Handler() override;

    // Null once it is destroyed.
    const OV_Prototype* prototype() const { return prototype_.get(); }
    // Null while it is unbound. Any thread may ask.
    OV_UserBlock* procedure() const { return procedure_; }
    OV_Macroobject* instance() const { return instance_; }
    bool ismoduleloaded() const;

    void bind(OV_UserBlock& procedure);
    void unbind();
    void destroy();

    // Runs the procedure, which must be bound.
    HRESULT callhandler(OV_Code& unit, bool isEvent, OV_Macroobject* instance, const DispatchCall& call,
                        CallManner manner);
    // Adds the procedure, in an instance, to its event of a .NET source, or removes it.
    void neteventhandler(OV_Macroobject* instance, _Box& source, bool add);
    void dump(OV_DumpWriter& parent) const;

    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override;

private:
    enum class Action { Call, Evaluate, Start };
    struct NetConnection {
        const OV_Macroobject* instance; // these two are only compared
        const _Box* source;
        ComPtr<IDispatch> delegate;
    };

    void finalRelease() override { DeleteInUnit(link_, this); }
    HRESULT invoke(OV_Code& unit, DISPID member, const DispatchCall& call);
    Variant readproperty(DISPID member) const;
    HRESULT putstepinto(const DispatchCall& call);
    HRESULT invokemethod(OV_Code& unit, Action action, bool takesArray, const DispatchCall& call);
    HRESULT run(OV_Code& unit, Action action, const DispatchCall& call);
    HRESULT starthandler(OV_Code& unit, const DispatchCall& call);

    const SharedUnitLink link_;
    OV_Macroobject* instance_;
    std::atomic<OV_UserBlock*> procedure_ = nullptr;
    std::vector<NetConnection> netconnections_;
    bool stepinto_ = false;
    std::unique_ptr<OV_Prototype> prototype_;
};
