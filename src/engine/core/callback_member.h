// One member of the host's callback object, called by name. A host implements only the members that it cares about,
// so every caller first asks whether the member is there.
#pragma once

#include "base/com_ptr.h"
#include "base/variant.h"

#include <span>

class OV_CodeImp;

class CallbackMember {
public:
    CallbackMember(OV_CodeImp& unit, const wchar_t* name);

    explicit operator bool() const { return id_ != DISPID_UNKNOWN; }

    // The code unit goes before the arguments. A call that fails, or that of a missing member, gives a null or false.
    template <class... Arguments> void call(const Arguments&... arguments) const { invokewith(VT_EMPTY, arguments...); }
    template <class... Arguments> bool callforbool(const Arguments&... arguments) const {
        return invokewith(VT_BOOL, arguments...).boolVal != VARIANT_FALSE;
    }
    template <class... Arguments> Bstr callfortext(const Arguments&... arguments) const {
        return Bstr::adopt(invokewith(VT_BSTR, arguments...).detach().bstrVal);
    }
    template <class... Arguments> ComPtr<IDispatch> callforobject(const Arguments&... arguments) const {
        return ComPtr<IDispatch>::adopt(invokewith(VT_DISPATCH, arguments...).detach().pdispVal);
    }

private:
    template <class... Arguments> Variant invokewith(VARTYPE resultType, const Arguments&... arguments) const {
        if (!*this) return {};
        Variant list[] = {Variant(unit_), Variant(arguments)...};
        return invoke(resultType, list);
    }
    Variant invoke(VARTYPE resultType, std::span<Variant> arguments) const;

    IDispatch* unit_;
    ComPtr<IDispatch> callback_; // the host may install another during the call
    DISPID id_ = DISPID_UNKNOWN;
};
