// One handler for each event of a source, named with a common prefix. It never changes once it is built, so any thread
// may look an event up in it.
#pragma once

#include "host/handlers/handler.h"

#include <unordered_map>

class OV_Handlers final : public DispatchObject<_Handlers> {
public:
    static constexpr std::size_t kMaxCount = 512;

    OV_Handlers(OV_Code& unit, std::wstring_view prefix) : link_(unit.link()), prefix_(prefix) {}
    ~OV_Handlers() override;

    // `name` is without the prefix.
    void add(std::wstring_view name, DISPID event, ComPtr<OV_Handler> handler);

    std::size_t count() const { return entries_.size(); }
    bool isfull() const { return count() == kMaxCount; }
    const SharedUnitLink& link() const { return link_; }
    const std::wstring& prefix() const { return prefix_; }
    OV_Handler* findbydispid(DISPID event) const;
    OV_Handler* findbyname(std::wstring_view name) const;
    OV_Handler* at(std::size_t index) const { return index < count() ? entries_[index].handler.get() : nullptr; }
    void neteventhandlers(OV_Macroobject* instance, _Box& source, bool add) const;

    STDMETHODIMP get_Count(short* result) override;
    STDMETHODIMP get_Item(BSTR name, _Handler** result) override;
    STDMETHODIMP get_Prefix(BSTR* result) override;
    STDMETHODIMP get__NewEnum(IUnknown** result) override;
    STDMETHODIMP get_Index(short index, _Handler** result) override;

private:
    struct Entry {
        std::wstring name;
        ComPtr<OV_Handler> handler;
    };

    void finalRelease() override { DeleteInUnit(link_, this); }

    const SharedUnitLink link_;
    const std::wstring prefix_;
    std::vector<Entry> entries_;
    std::unordered_map<DISPID, OV_Handler*> byevent_;
};
