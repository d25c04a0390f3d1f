#include "host/unit/code.h"

#include "base/text_conversion.h"
#include "engine/core/dump_writer.h"
#include "engine/core/thread_info.h"
#include "engine/parser/parser.h"
#include "engine/core/numeric_types.h"
#include "engine/links/typelib_link.h"
#include "host/callback/default_callback.h"
#include "host/handlers/invoke_state.h"
#include "host/objects/basic_object.h"
#include "host/objects/com_callback.h"
#include "host/objects/err_object.h"
#include "interop/startup.h"
#include "ovb/automation.h"

namespace {

std::atomic<std::uint32_t> lastUnitId = 0;

} // namespace

OV_Code::OV_Code()
    : id_(++lastUnitId), privateids_{OV_NewGuid(), OV_NewGuid(), OV_NewGuid()},
      link_(std::make_shared<UnitLink>(*this)), classtype_(OwnTypeInfo(CLSID_CodeUnit)),
      basicobject_(MakeComObjectOrThrow<OV_BasicObject>(link_)), errobject_(MakeComObjectOrThrow<OV_ErrObject>(link_)),
      defaultcallback_(MakeComObjectOrThrow<OV_CallBack>()) {
    imp_.callback = defaultcallback_;
}

OV_Code::~OV_Code() = default;

void OV_Code::open(IUnknown* extension) {
    netutil_ = QueryAs<_NetUtil>(extension);
    const ApiEntryFrame frame(imp_);
    imp_.initialize(extension != nullptr);
    OV_ListCodeUnit(*this);
}

void OV_Code::finalRelease() {
    OV_UnlistCodeUnit(*this);
    closingthread_ = GetCurrentThreadId();
    GuardExport([this] { close(); });
    link_->clear();
    // What other threads handed over while the unit closed.
    GuardExport([this] {
        while (popcall()) {
        }
    });
    delete this;
}

void OV_Code::close() {
    imp_.callback.reset();
    if (comcallback_) netutil_->AttachCallback(nullptr);
    comcallback_.reset();
    netutil_.reset();
    nettried_ = true;

    const ApiEntryFrame frame(imp_);
    while (popaction() || popcall()) {
    }
    imp_.close();
}

bool OV_Code::isownthread() const {
    const DWORD closer = closingthread_;
    return closer ? closer == GetCurrentThreadId() : OV_PeekThreadInfo() == &imp_.thread();
}

HRESULT OV_Code::GetTypeInfo(UINT index, LCID, ITypeInfo** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    return index == 0 ? classtype_.copyTo(result) : DISP_E_BADINDEX;
}

HRESULT OV_Code::failhresult(const char* member, HRESULT code) {
    if (imp_.options.crashonerror) {
        wchar_t reason[sizeof "hresult=0x12345678"];
        swprintf(reason, std::size(reason), L"hresult=0x%lx", static_cast<unsigned long>(code));
        const ApiEntryFrame frame(imp_);
        imp_.userdump(L"OV_Code::" + ToWide(member), reason);
    }
    return code;
}

ComPtr<IDispatch> OV_Code::geterrobject(const Errorstate* record) {
    if (!record) return errobject_;
    return MakeComObject<OV_ErrObject>(link_, *record);
}

bool OV_Code::trystartnet() {
    if (std::exchange(nettried_, true)) return static_cast<bool>(comcallback_);
    netutil_ = OV_StartNetHelper(std::move(netutil_));
    if (!netutil_) return false;
    comcallback_ = MakeComObjectOrThrow<OV_ComCallback>(link_);
    netutil_->AttachCallback(comcallback_.get());
    return true;
}

void OV_Code::dump(OV_DumpWriter& parent) {
    const auto number = [&](std::wstring_view name, auto value) {
        parent.field(name).appendnumber(static_cast<std::int32_t>(value));
    };
    number(L"m_id", id_);
    number(L"m_refs", referenceCount());
    parent.field(L"m_remainder").append(remainder_);
    number(L"m_hiddencodechanged", hiddencodechanged_);
    number(L"m_activehandlers", activehandlers_);
    if (invokestate) invokestate->dump(parent);
    number(L"m_fEventMode", ToVariantBool(eventmode_));
    number(L"m_fDesignMode", ToVariantBool(designmode_));
    number(L"m_fDesignModeVisible", ToVariantBool(designmodevisible_));
    number(L"m_fDesignModeBusy", designmodebusy_);
    number(L"m_fPaused", paused_);
    number(L"m_iStepInto", stepinto_);
}

void OV_Code::traceparseerror(std::wstring_view message) {
    if (!imp_.trace.scope) return;
    imp_.debugtrace(TraceLine::ParseError, imp_.parser().linetextwithhere());
    imp_.debugtrace(TraceLine::ParseError, message);
}
