// Says yes to every interface id with itself, as the objects of careless hosts do, and writes down the calls it
// receives. The engine must take it for a foreign object wherever it looks for its own.
#pragma once

#include "base/com_object.h"

#include <algorithm>
#include <vector>

class AgreeableObject final : public DispatchObject<IDispatch> {
public:
    static constexpr DISPID kEveryName = 7;

    STDMETHODIMP QueryInterface(REFIID, void** result) override {
        if (!result) return E_POINTER;
        *result = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        *info = nullptr;
        return DISP_E_BADINDEX;
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) override {
        std::fill_n(ids, count, kEveryName);
        return S_OK;
    }
    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        received.push_back(member);
        return S_OK;
    }

    std::vector<DISPID> received;
};
