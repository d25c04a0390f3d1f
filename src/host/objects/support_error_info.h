#pragma once

#include "base/com_object.h"

// A dispatch object whose failing calls leave error information behind, and which tells its clients so.
template <class Interface> class OV_SupportErrorInfo : public DispatchObject<Interface, ISupportErrorInfo> {
public:
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override { return iid == __uuidof(Interface) ? S_OK : S_FALSE; }
};
