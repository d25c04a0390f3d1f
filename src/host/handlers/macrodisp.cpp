/*
 * Gives a module instance, or one of its procedures as a delegate, its COM object and governs how
 * long the two stay tied. OV_GetModuleInstance and OV_NewModuleInstance hand out the object
 * already registered with the instance or have CreateDispatch make one, which needs an execution
 * reference and runs the initialisers. The instance keeps only an uncounted pointer to the object;
 * detach cuts the tie and gives up the hold, after which calls fail. GetTypeInfo, GetIDsOfNames
 * and Invoke enter the unit through ApiEntryLink before they use the instance.
 */
#include "host/handlers/macrodisp.h"

#include "engine/core/thread_info.h"
#include "engine/exec/core/code_imp.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/project.h"
#include "engine/links/com_link.h"
#include "engine/links/typelib_link.h"
#include "engine/types/native/signature_block.h"
#include "engine/types/object_types.h"
#include "engine/types/proc/user_block.h"
#include "host/handlers/connection_point.h"
#include "host/handlers/instance_members.h"
#include "host/unit/traced.h"

namespace {

// The instance's object for a procedure or, without a key, for the instance itself; null when there is none.
OV_Macrodisp* FindDispatch(const OV_Macroobject& instance, const OV_UserBlock* key) {
    if (!key) return static_cast<OV_Macrodisp*>(instance.macrodisp);
    const OV_Macroobject::Extras* extras = instance.extrasifmade();
    if (!extras) return nullptr;
    for (IDispatch* candidate : extras->delegates) {
        auto* delegate = static_cast<OV_Macrodisp*>(candidate);
        if (delegate->procedure() == key) return delegate;
    }
    return nullptr;
}

// An instance that has never had an execution reference deletes itself when the first cannot be taken. A handed
// reference serves as the one taken here.
ComPtr<IDispatch> CreateDispatch(OV_Macroobject& instance, OV_UserBlock* key, OV_Macrodisp::Hold hold,
                                 bool handed = false) {
    if (!handed && !instance.execaddrefmacro()) return nullptr;
    if (OV_Macrodisp* present = FindDispatch(instance, key)) {
        // Either the initialisers have just made it, or another thread has let go of it and it waits to be deleted.
        if (present->tryAddRef()) {
            // The object found needs nothing from this call, so the reference taken above goes
            // back.
            instance.execreleasemacro();
            return ComPtr<OV_Macrodisp>::adopt(present);
        }
        // The old object must let go before its successor registers; otherwise its later detach
        // would clear the successor's place in macrodisp.
        present->detach();
    }

    // Made before the initialisers run, so that code in them which asks for the instance's object
    // finds this one.
    auto dispatch = ComPtr<OV_Macrodisp>::adopt(OV_Macrodisp::make(instance, key));
    if (instance.initialize(OV_Macroobject::Initialize::Synchronously) != OV_Macroobject::InitResult::Done)
        dispatch->detach();
    // The object may be detached by now, as it is when initialising failed. Only an attached
    // object for the instance itself keeps the execution reference and records its hold for
    // detach; a delegate or a failure gives the reference back here.
    if (dispatch->macroobject() && !key)
        dispatch->sethold(hold);
    else
        instance.execreleasemacro();
    if (!dispatch->macroobject()) return nullptr;
    return dispatch;
}

ComPtr<IDispatch> CreateTraced(std::wstring_view traceName, OV_Macroobject& instance, OV_UserBlock* key,
                               OV_Macrodisp::Hold hold, bool handed = false) {
    OV_TraceScope trace(instance.macro().codeimp(), traceName, &instance.macro());
    return TraceResult(trace, CreateDispatch(instance, key, hold, handed));
}

bool ModuleOffers(const OV_Macro& module, ModuleInstanceKind kind) {
    if (kind == ModuleInstanceKind::Own || kind == ModuleInstanceKind::Delegate) return true;
    // The remaining kinds need the module's imp. Default is for modules that are not class
    // modules, the others for class-like ones.
    if (!module.imp()) return false;
    return kind == ModuleInstanceKind::Default ? !module.isclassmodule() : module.isclasslike();
}

} // namespace

ComPtr<IDispatch> OV_GetModuleInstance(OV_Macroobject& instance, ModuleInstanceKind kind, OV_UserBlock* key) {
    OV_Macro& module = instance.macro();
    if (!ModuleOffers(module, kind)) return nullptr;
    if (kind == ModuleInstanceKind::Created) return OV_NewModuleInstance(instance, false);
    if (kind == ModuleInstanceKind::New) {
        OV_Macroobject* created = OV_Macroobject::create(module);
        return created ? module.project().newmacroobjectdisp(*created) : nullptr;
    }

    if (kind != ModuleInstanceKind::Delegate) key = nullptr;
    // This first look needs no execution reference or trace scope; CreateDispatch looks again once
    // it has the reference.
    if (OV_Macrodisp* present = FindDispatch(instance, key); present && present->tryAddRef())
        return ComPtr<OV_Macrodisp>::adopt(present);
    return CreateTraced(L"CreateModuleDefaultInstance", instance, key, OV_Macrodisp::Hold::ExecutionReference);
}

ComPtr<IDispatch> OV_NewModuleInstance(OV_Macroobject& instance, bool handed) {
    if (!ModuleOffers(instance.macro(), ModuleInstanceKind::Created)) {
        // A handed reference belongs to this function, so it is given up on refusal too.
        if (handed) instance.execreleasemacro();
        return nullptr;
    }
    return CreateTraced(L"CreateModuleNewInstance", instance, nullptr, OV_Macrodisp::Hold::PlaceAmongNewInstances,
                        handed);
}

void OV_DetachModuleInstance(IDispatch& dispatch) { static_cast<OV_Macrodisp&>(dispatch).detach(); }

ComPtr<ITypeInfo> OV_ObjectTypeInfo(OV_CodeImp& unit, OV_Type& type) {
    if (OV_Macro* module = type.getmacro()) return OV_MakeTypeInfo(unit, *module, &type, TypeInfoKind::Events);
    ITypeInfo* external = type.externaltypeinfo();
    return external ? OV_CoclassImplType(OV_CoclassOf(external).get(), true) : nullptr;
}

// Registers itself with the instance by a bare pointer, which detach takes out again. Only the
// object of the instance itself can have events; one with a key never does.
OV_Macrodisp::OV_Macrodisp(OV_Macroobject& instance, OV_UserBlock* key)
    : InstanceDispatch(instance.macro().codeimp(), instance, key), link_(OV_Code::of(*unit_).link()),
      hasevents_(!key && instance.macro().hasevents()) {
    announcetable();
    if (key)
        instance.extras().delegates.push_back(this);
    else
        instance.macrodisp = this;
}

OV_Macrodisp::~OV_Macrodisp() {
    // After detach there is nothing left to undo, and once the unit is gone the instance must not
    // be touched.
    if (!instance_ || !link_->peek()) return;
    const OV_TraceScope trace(instance_->macro().codeimp(), L"DestroyModule", &instance_->macro());
    trace.lineptr(L"Me=", this);
    detach();
}

// The block of one that went inside its unit serves the next.
OV_Macrodisp* OV_Macrodisp::make(OV_Macroobject& instance, OV_UserBlock* key) {
    OV_CodeImp& unit = instance.macro().codeimp();
    // A spare block is taken only by a thread whose current unit is this one, the same condition
    // under which finalRelease keeps it.
    void* block = OV_CurrentCodeImp() == &unit ? unit.takespareblock(sizeof(OV_Macrodisp)) : nullptr;
    if (!block) block = ::operator new(sizeof(OV_Macrodisp));
    try {
        return ::new (block) OV_Macrodisp(instance, key);
    } catch (...) {
        ::operator delete(block, sizeof(OV_Macrodisp));
        throw;
    }
}

void OV_Macrodisp::finalRelease() {
    // Nearly always it is a script that lets go, and its unit is entered already.
    OV_CodeImp* unit = OV_CurrentCodeImp();
    if (unit != unit_) return DeleteInUnit(link_, this);
    // The memory is handed over only after the destructor has run. The unit comes from the local,
    // because unit_ ends with the object.
    this->~OV_Macrodisp();
    unit->keepspareblock(this, sizeof(OV_Macrodisp));
}

// Cuts the object off from its instance. The pointer is cleared first, so a second call, even one
// made by a terminator run further down, returns at once.
void OV_Macrodisp::detach() {
    OV_Macroobject* instance = std::exchange(instance_, nullptr);
    if (!instance) return;
    if (key_)
        std::erase(instance->extras().delegates, this);
    else
        instance->macrodisp = nullptr;
    if (const ComPtr<OV_ConnectionPoint> point = std::move(point_)) point->detach();

    // Each of the steps below may run a terminator that releases this object.
    const Hold hold = std::exchange(hold_, Hold::Nothing);
    // This is the last use of a member; from here on only the locals hold and instance are read.
    netdelegates_.reset();
    if (hold == Hold::PlaceAmongNewInstances) instance->macro().project().unlinkmacroobject(*instance);
    if (hold == Hold::ExecutionReference) instance->execreleasemacro();
}

OV_CodeImp* OV_Macrodisp::codeimp() {
    OV_Code* unit = link_->peek();
    return unit ? &unit->imp() : nullptr;
}

ComPtr<IConnectionPoint> OV_Macrodisp::connectionpoint() {
    // Made on the first request and kept; a detached object makes no new one.
    if (!point_ && instance_) point_ = MakeComObject<OV_ConnectionPoint>(*this, instance_->macro().eventinterface.guid);
    return point_;
}

// Needs an attached object. An instance answers to its type's guid; a delegate answers to
// _Delegate, the private delegate id and the guid of any delegate type whose signature matches its
// procedure.
bool OV_Macrodisp::answers(OV_Code& unit, REFIID iid) const {
    if (iid == unit.privateids().engineobject) return true;
    if (!key_) return iid == instance_->gettype().guid();
    if (iid == __uuidof(_Delegate) || iid == unit.privateids().delegate) return true;
    OV_Type* type = unit.imp().findtypebyguid(iid);
    const OV_DelegateObjectType* delegateType = type ? type->delegateinfo() : nullptr;
    return delegateType && OV_SignaturesMatch(delegateType->delegateblock(), *key_);
}

void* OV_Macrodisp::findInterface(REFIID iid) {
    IDispatch* self = this;
    if (iid == IID_IUnknown || iid == IID_IDispatch) return self;
    // A thread already inside the unit needs no entry of its own.
    if (OV_CurrentCodeImp() == unit_) return instance_ && answers(*link_->peek(), iid) ? self : nullptr;
    const ApiEntryLink entry(link_);
    // A foreign entry is judged by key_ alone, without reading the instance.
    if (entry.foreign()) return key_ && iid == __uuidof(_Delegate) ? self : nullptr;
    return entry && instance_ && answers(entry.unit(), iid) ? self : nullptr;
}

HRESULT OV_Macrodisp::QueryInterface(REFIID iid, void** result) {
    if (result && iid == IID_ISupportErrorInfo) return NewErrorInfoSupport(*unknown(), IID_IDispatch, result);
    // Both interfaces answered here are served by separate objects, so they are handled before the
    // base class looks for one on this object.
    if (result && hasevents_ && iid == IID_IConnectionPointContainer) {
        *result = NewConnectionPointContainer(*this).detach();
        return *result ? S_OK : E_OUTOFMEMORY;
    }
    return GuardComMethod([&] { return InstanceDispatch::QueryInterface(iid, result); });
}

HRESULT OV_Macrodisp::GetTypeInfoCount(UINT* count) {
    return ReturnResult(count, [] { return 1; });
}

HRESULT OV_Macrodisp::GetTypeInfo(UINT index, LCID, ITypeInfo** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    return GuardComMethod([&] {
        const ApiEntryLink entry(link_);
        if (entry.foreign()) return E_FAIL;
        if (!entry || !instance_) return E_NOTIMPL;
        OV_Macro& module = instance_->macro();
        *result = (key_ ? OwnTypeInfo(__uuidof(_Delegate))
                        : OV_MakeTypeInfo(entry.unit().imp(), module, module.moduletype(), TypeInfoKind::Dispatch))
                      .detach();
        return *result ? S_OK : E_FAIL;
    });
}

HRESULT OV_Macrodisp::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (count == 0 || !names || !ids) return E_INVALIDARG;
    // InstanceIdsOfNames stops at the first failure, so the names after it keep DISPID_UNKNOWN.
    std::fill_n(ids, count, DISPID_UNKNOWN);
    return GuardComMethod([&] {
        const ApiEntryLink entry(link_);
        if (entry.foreign()) return entry.unit().failhresult("macrogetidsofnames", RPC_E_WRONG_THREAD);
        return entry && instance_ ? InstanceIdsOfNames(*instance_, key_, {names, count}, ids) : E_FAIL;
    });
}

HRESULT OV_Macrodisp::Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                             EXCEPINFO* exception, UINT* badArgument) {
    return GuardInvoke(iid, flags, arguments, result, exception, badArgument, [&](const DispatchCall& call) {
        const ApiEntryLink entry(link_);
        // InvokeInstance reads the instance without a check, so a detached object has to fail
        // here.
        if (!entry.entered() || !instance_) return E_FAIL;
        return InvokeInstance(entry.unit(), *this, member, call);
    });
}
