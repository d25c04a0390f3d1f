// What a code unit does while its host has set no callback: it reads modules from files, shows output and errors in
// message boxes, and serves the thread's messages. A host's callback replaces it whole, though it may pass calls on.
#pragma once

#include "base/com_object.h"
#include "ovb/interfaces.h"

class OV_CallBack final : public DispatchObject<_CallBack> {
public:
    STDMETHODIMP Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override;

    STDMETHODIMP DebugPrint(_CodeUnit* unit, BSTR* text) override;
    STDMETHODIMP DebugTrace(_CodeUnit*, short, BSTR*) override { return S_OK; }
    STDMETHODIMP DoEvents(_CodeUnit* unit) override;
    STDMETHODIMP Notify(_CodeUnit* unit, short code) override;
    STDMETHODIMP ReadMacro(_CodeUnit*, BSTR* macroName, BSTR* result) override;
    STDMETHODIMP Window(LONGLONG* result) override;
    STDMETHODIMP MapMacroName(_CodeUnit*, BSTR* macroName, BSTR*, BSTR* result) override;
    STDMETHODIMP ParseMacroProperties(_CodeUnit*, BSTR*, BSTR*, VARIANT_BOOL* result) override;
    STDMETHODIMP NewMacroInstance(_CodeUnit*, BSTR*, BSTR*, IDispatch** result) override;
    STDMETHODIMP EditEventCode(_CodeUnit*, BSTR*, VARIANT_BOOL) override { return S_OK; }
    STDMETHODIMP PostMacroRun(_CodeUnit*) override { return S_OK; }
    STDMETHODIMP SetMacroReferences(_CodeUnit*, BSTR*, VARIANT_BOOL* result) override;
    STDMETHODIMP OverrideModalWindowOwner(_CodeUnit*, LONGLONG* owner) override;
    STDMETHODIMP DesignModeChanging(_CodeUnit*, VARIANT_BOOL, VARIANT_BOOL* result) override;
    STDMETHODIMP NotifyAction(_CodeUnit*, BSTR*, long) override { return S_OK; }
    STDMETHODIMP GetMacroCaption(_CodeUnit*, BSTR* macroName, BSTR* result) override;
    STDMETHODIMP GetTarget(_CodeUnit* unit, BSTR* result) override;
};
