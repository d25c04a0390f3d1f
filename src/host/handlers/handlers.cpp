/*
 * Keeps the handlers of one event source in order and finds them by event DISPID, name or
 * position, for the engine directly and for COM callers through _Handlers. The entries hold the
 * references and the event map only borrows them, so add fills both together. The enumerator walks
 * the collection through OV_HandlersGetItem, which goes back to get_Index.
 */
#include "host/handlers/handlers.h"

#include "engine/core/dump_writer.h"
#include "engine/core/trace.h"
#include "engine/core/modules/macrosite.h"
#include "ovb/automation.h"
#include "ovb/handlers.h"

OV_Handlers::~OV_Handlers() {
    // A destroyed handler has no prototype and so no macrosite to trace under; the entries then
    // simply go with the vector.
    const OV_Prototype* first = entries_.empty() ? nullptr : at(0)->prototype();
    if (!first) return;
    const OV_TraceScope trace(link_->peek()->imp(), L"DestroyHandlers", first->macrosite(), prefix_);
    trace.lineptr(L"Me=", this);
    while (!entries_.empty()) entries_.pop_back();
}

void OV_Handlers::add(std::wstring_view name, DISPID event, ComPtr<OV_Handler> handler) {
    entries_.push_back({std::wstring(name), std::move(handler)});
    // For a repeated event the first handler stays in the map; the later one can still be reached
    // by index.
    byevent_.try_emplace(event, entries_.back().handler.get());
}

OV_Handler* OV_Handlers::findbydispid(DISPID event) const {
    const auto found = byevent_.find(event);
    return found == byevent_.end() ? nullptr : found->second;
}

OV_Handler* OV_Handlers::findbyname(std::wstring_view name) const {
    const auto found =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return OV_SameName(entry.name, name); });
    return found == entries_.end() ? nullptr : found->handler.get();
}

void OV_Handlers::neteventhandlers(OV_Macroobject* instance, _Box& source, bool add) const {
    for (const Entry& entry : entries_) entry.handler->neteventhandler(instance, source, add);
}

HRESULT OV_Handlers::get_Count(short* result) {
    return ReturnResult(result, [&] { return count(); });
}

HRESULT OV_Handlers::get_Item(BSTR name, _Handler** result) {
    return ComPtr<OV_Handler>(findbyname(BstrView(name))).copyTo(result);
}

HRESULT OV_Handlers::get_Prefix(BSTR* result) {
    return ReturnResult(result, [&] { return std::wstring_view(prefix_); });
}

HRESULT OV_Handlers::get__NewEnum(IUnknown** result) {
    if (!result) return E_POINTER;
    *result = OA_CreateEnum(this, OV_HandlersGetItem);
    return *result ? S_OK : E_OUTOFMEMORY;
}

HRESULT OV_Handlers::get_Index(short index, _Handler** result) {
    if (!result) return E_POINTER;
    // A negative index and one past the end both give a null pointer, which the test below turns
    // into DISP_E_BADINDEX.
    ComPtr<OV_Handler>(index < 0 ? nullptr : at(index)).copyTo(result);
    return *result ? S_OK : DISP_E_BADINDEX;
}

int OV_HandlersGetItem(IDispatch* handlers, ULONG index, VARIANT* item) {
    const ComPtr<_Handlers> collection = QueryAs<_Handlers>(handlers);
    ComPtr<_Handler> handler;
    // The range test comes before the narrowing: 65536 would otherwise become 0 and the first
    // handler would come round again.
    if (!collection || index > SHRT_MAX || FAILED(collection->get_Index(static_cast<short>(index), handler.put())))
        return FALSE;
    // A null item only asks whether the index exists. Otherwise the reference passes to the
    // caller's VARIANT, whose former content is not cleared.
    if (item) *item = Variant(static_cast<IDispatch*>(handler.get())).detach();
    return VARIANT_TRUE;
}

void OV_HandlersRelease(OV_Handlers* handlers) { ComPtr<OV_Handlers>::adopt(handlers).reset(); }

void OV_HandlersDump(OV_Handlers* handlers, OV_DumpWriter& writer) {
    OV_DumpWriter section(writer, L"HandlersDisp");
    section.field(L"this").appendpointer(handlers);
    for (std::size_t i = 0; handlers && i < handlers->count(); ++i) handlers->at(i)->dump(section);
}
