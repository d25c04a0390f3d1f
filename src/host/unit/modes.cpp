// Design mode, its visibility and event mode. Event mode and visible design mode exclude each other, and a change that
// cannot be made is dropped without an error.
#include "base/scope_exit.h"
#include "host/unit/code.h"

void OV_Code::setdesignmode(bool on) {
    if (designmodebusy_ || on == designmode_) return;
    const ScopedValue busy(designmodebusy_, true);
    if (!imp_.designmodechanging(on)) return;
    designmode_ = on;
    imp_.notify(Notification::DesignModeChanged);
}

void OV_Code::setdesignmodevisible(bool on) {
    if (on == designmodevisible_) return;
    if (on)
        seteventmode(false);
    else
        setdesignmode(true);
    if (on ? eventmode_ : !designmode_) return;
    designmodevisible_ = on;
    imp_.notify(Notification::EventModeChanged);
}

void OV_Code::seteventmode(bool on) {
    if (on == eventmode_) return;
    if (on) setdesignmodevisible(false);
    if (designmodevisible_ || !imp_.endinvocations()) return;
    eventmode_ = on;
    imp_.notify(Notification::EventModeChanged);
}

HRESULT OV_Code::get_DesignMode(VARIANT_BOOL* result) {
    return standard(__func__, result, [&] { return designmode_; });
}

HRESULT OV_Code::put_DesignMode(VARIANT_BOOL value) {
    return standard(__func__, [&] { setdesignmode(value != VARIANT_FALSE); });
}

HRESULT OV_Code::get_DesignModeVisible(VARIANT_BOOL* result) {
    return standard(__func__, result, [&] { return designmodevisible_; });
}

HRESULT OV_Code::put_DesignModeVisible(VARIANT_BOOL value) {
    return standard(__func__, [&] { setdesignmodevisible(value != VARIANT_FALSE); });
}

HRESULT OV_Code::get_EventMode(VARIANT_BOOL* result) {
    return standard(__func__, result, [&] { return eventmode_; });
}

HRESULT OV_Code::put_EventMode(VARIANT_BOOL value) {
    return standard(__func__, [&] { seteventmode(value != VARIANT_FALSE); });
}

HRESULT OV_Code::get_EventModeLoaded(VARIANT_BOOL* result) {
    return standard(__func__, result, [&] { return imp_.running(); });
}
