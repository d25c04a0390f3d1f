#include "interop/net/net_delegates.h"

#include "engine/core/errors.h"
#include "engine/links/instance_link.h"
#include "engine/links/net_link.h"
#include "interop/net/helper.h"

namespace {

using Box = ComPtr<_Box>;

// What the helper hands back to ComCallback.
LONGLONG CookieOf(EngineObject& delegate) { return reinterpret_cast<LONGLONG>(static_cast<IDispatch*>(&delegate)); }

ComPtr<EngineObject> RequireScriptDelegate(OV_CodeImp& unit, IDispatch* object) {
    ComPtr<EngineObject> delegate = OV_QueryScriptDelegate(unit, object);
    if (!delegate) OV_RaiseError(Error::TypeMismatch);
    return delegate;
}

} // namespace

Box OV_ManageNetDelegates(OV_CodeImp& unit, EngineObject& delegate, TypeId type) {
    return GetManagedOrRaise<Box>(OV_NetHelper(unit), &_NetUtil::ManageNetDelegates, delegate.netdelegates().address(),
                                  TypeCode(type), CookieOf(delegate));
}

Box OV_DelegateBox(OV_CodeImp& unit, IDispatch* object, TypeId type) {
    const ComPtr<EngineObject> delegate = RequireScriptDelegate(unit, object);
    return delegate ? OV_ManageNetDelegates(unit, *delegate, type) : nullptr;
}

Box OV_ManageNetDelegates2(OV_CodeImp& unit, EngineObject& delegate, _Box* source, std::wstring_view event) {
    return GetManagedOrRaise<Box>(OV_NetHelper(unit), &_NetUtil::ManageNetDelegates2, delegate.netdelegates().address(),
                                  source, Bstr(event).get(), CookieOf(delegate));
}

// Only the engine's own delegates come here.
void OV_ReleaseNetDelegates(IDispatch& delegate) {
    auto& own = static_cast<EngineObject&>(delegate);
    const Box made = std::exchange(own.netdelegates(), nullptr);
    if (!made || !own.codeimp()) return;
    if (_NetUtil* helper = OV_NetHelper(*own.codeimp()))
        CheckManagedCall(helper, helper->ReleaseNetDelegates(made.get()));
}

void OV_NetAddRemoveHandler(OV_CodeImp& unit, _Box* source, std::wstring_view event, _Box* netDelegate,
                            IDispatch* handler, bool add) {
    _NetUtil* helper = OV_NetHelper(unit);
    if (!helper) return;
    Box target = netDelegate;
    if (!target) {
        const ComPtr<EngineObject> delegate = RequireScriptDelegate(unit, handler);
        if (!delegate) return;
        target = OV_ManageNetDelegates2(unit, *delegate, source, event);
        if (!target) return;
    }
    CheckManagedCall(helper, helper->AddRemoveHandler(source, Bstr(event).get(), target.get(), AsVariantBool(add)));
}
