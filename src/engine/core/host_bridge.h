// What a code unit keeps of its host: the host's interface and callback, what the host has set, the tray icon, and
// the unit's name. The unit (OV_CodeImp, above this layer) is one; the layers below it reach this part of it through
// OV_HostBridge().
#pragma once

#include "base/com_ptr.h"
#include "base/handle.h"
#include "engine/core/notification.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

class CodeUnitHost;
class OV_CodeImp;
class OV_Macro;
class OV_Project;

struct TrayState {
    static constexpr std::uint8_t kOfferPause = 0x01;
    static constexpr std::uint8_t kOfferEnd = 0x02;
    static constexpr std::uint8_t kShown = kOfferPause | kOfferEnd;
    static constexpr std::uint8_t kDecorateDialogs = 0x04;
    static constexpr std::uint8_t kRequestBits = 0x0F;
    static constexpr std::uint8_t kEnablePause = 0x10;
    static constexpr std::uint8_t kEnableEnd = 0x20;

    std::uint8_t flags = kDecorateDialogs;
    IconHandle icon;
    IconHandle largewindowicon;
    IconHandle smallwindowicon;
};

// What the host has set, and what it may ask about while it is being called.
struct HostSettings {
    static constexpr std::uint8_t kListProjectNames = 0x01; // in the keyword list

    std::wstring hiddencode;
    bool doevents = true;                   // whether a run yields to the host
    std::atomic<bool> synchronized = false; // a debugger is attached; any thread may say so
    bool usemacrositebreaks = true;         // breakpoints outlive their modules
    std::uint8_t keywords = kListProjectNames;
    std::uint32_t freezecount = 0; // events are dropped while this is above 0
    OV_Macro* notificationmacro = nullptr;
    OV_Project* notificationproject = nullptr;
};

class HostBridge {
public:
    CodeUnitHost& host() const { return host_; }
    const std::wstring& name() const { return name_; }

    // Tells the host, unless its notifications are frozen or deferred.
    virtual void notify(Notification code, OV_Macro* module = nullptr, OV_Project* project = nullptr) = 0;
    // Tells the host at once.
    virtual void sendnotify(Notification code) = 0;
    // Tells an attached debugger.
    virtual void notifyaction(std::wstring_view text, int id) = 0;
    // The declarations that code insight shows have changed.
    virtual void prototypeschanged() = 0;
    // How the host names a module to a person.
    virtual std::wstring getmacrocaption(std::wstring_view name) = 0;

    ComPtr<IDispatch> callback; // the host's, or the code unit's default one
    HostSettings settings;
    TrayState tray;

protected:
    HostBridge(CodeUnitHost& host, std::wstring_view name) : host_(host), name_(name) {}
    HostBridge(const HostBridge&) = delete;
    HostBridge& operator=(const HostBridge&) = delete;
    ~HostBridge() = default;

    CodeUnitHost& host_;
    std::wstring name_;
};

// The host bridge of a unit.
HostBridge& OV_HostBridge(OV_CodeImp& unit);
const HostBridge& OV_HostBridge(const OV_CodeImp& unit);
