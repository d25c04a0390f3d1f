// The object behind the language's Err. A unit's own shows its current error; MacroCheck returns one around a copy.
#pragma once

#include "base/com_result.h"
#include "engine/core/error_state.h"
#include "host/objects/support_error_info.h"
#include "host/unit/unit_link.h"
#include "ovb/interfaces.h"

class OV_ErrObject final : public OV_SupportErrorInfo<ErrObject> {
public:
    explicit OV_ErrObject(SharedUnitLink unit) : unit_(std::move(unit)) {}
    OV_ErrObject(SharedUnitLink unit, const Errorstate& record)
        : unit_(std::move(unit)), copy_(record), copieddllerror_(record.lastdllerror) {}

    STDMETHODIMP get_Description(BSTR* result) override;
    STDMETHODIMP put_Description(BSTR value) override { return write(&ErrorDetails::text, BstrView(value)); }
    STDMETHODIMP get_HelpContext(long* result) override { return read(&ErrorDetails::context, result); }
    STDMETHODIMP put_HelpContext(long value) override { return write(&ErrorDetails::context, value); }
    STDMETHODIMP get_HelpFile(BSTR* result) override { return read(&ErrorDetails::helpfile, result); }
    STDMETHODIMP put_HelpFile(BSTR value) override { return write(&ErrorDetails::helpfile, BstrView(value)); }
    STDMETHODIMP get_Number(long* result) override { return read(&ErrorDetails::code, result); }
    STDMETHODIMP put_Number(long value) override { return write(&ErrorDetails::code, value); }
    STDMETHODIMP get_Source(BSTR* result) override { return read(&ErrorDetails::source, result); }
    STDMETHODIMP put_Source(BSTR value) override { return write(&ErrorDetails::source, BstrView(value)); }
    STDMETHODIMP get_LastDLLError(long* result) override;
    STDMETHODIMP Clear() override;
    // Raises by failing: the caller's COM call turns the HRESULT and the error information into a run-time error.
    STDMETHODIMP Raise(long number, VARIANT source, VARIANT description, VARIANT helpFile,
                       VARIANT helpContext) override;

private:
    // Null when there is no copy and the unit is gone.
    ErrorDetails* record();

    template <class Field, class Out> HRESULT read(Field ErrorDetails::* field, Out* result) {
        static const ErrorDetails none;
        const ErrorDetails* shown = record();
        return ReturnResult(result, [&]() -> const Field& { return (shown ? *shown : none).*field; });
    }
    template <class Field, class Value> HRESULT write(Field ErrorDetails::* field, Value value) {
        return GuardComMethod([&] {
            if (ErrorDetails* shown = record()) shown->*field = static_cast<Field>(value);
            return S_OK;
        });
    }

    SharedUnitLink unit_;
    std::optional<ErrorDetails> copy_;
    std::uint32_t copieddllerror_ = 0;
};
