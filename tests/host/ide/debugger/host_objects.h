// Dispatch objects a host hands to a frame: a sink that records the members called, and an extension object that
// answers a few members by name and tells when it is gone.
#pragma once

#include "base/platform.h"

#include <oaidl.h>

#include <atomic>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace debugger_host {

// A minimal IDispatch: `answer` gives each call's result; the object counts its references.
class TestDispatch final : public IDispatch {
public:
    struct Call {
        DISPID member;
        std::vector<std::wstring> texts; // the arguments that convert to text, in call order
    };

    // Members known by name, with their ids; any other name is unknown.
    std::map<std::wstring, DISPID> names;
    std::function<VARIANT(DISPID, const DISPPARAMS&)> answer;
    std::vector<Call> calls;
    bool* destroyed = nullptr;

    ULONG references() const { return references_; }
    int callsOf(DISPID member) const;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result,
                                     EXCEPINFO*, UINT*) override;

private:
    ~TestDispatch() = default;
    ULONG references_ = 1;
};

// Answers every message box of this process from a thread of its own, so that a test never waits for a person:
// each box's text is kept, `onBox` (when set) runs on that thread while the box is up, then `button` is pressed.
class BoxAnswerer {
public:
    // How the button is pressed: posted as a click is, or sent from the answering thread, as a host's thread may
    // end a box (by the button's command or by closing the box).
    enum class Press { Posted, SentCommand, SentClose };

    explicit BoxAnswerer(int button = IDOK);
    ~BoxAnswerer();
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    std::vector<std::wstring> texts() const;
    void clear();
    std::function<void()> onBox;
    std::atomic<Press> press = Press::Posted;

private:
    void watch();

    int button_;
    std::atomic<bool> stop_ = false;
    mutable std::mutex lock_;
    std::vector<std::wstring> texts_;
    std::thread thread_;
};

// Handles messages until the queue is empty, or for at most `milliseconds`.
void Pump(int milliseconds = 2000);
// Pumps until `done` holds, for at most `milliseconds`.
bool PumpUntil(const std::function<bool()>& done, int milliseconds = 3000);

std::wstring WindowText(HWND window);
// A key as the keyboard gives it to whichever window has the focus, with the keys `held` down around it. What it
// starts is handled where the caller pumps.
void PressKeys(WORD key, std::initializer_list<BYTE> held = {});
// The first dialog of this thread that is up, or null: a box a test answers so that nothing waits for a person.
HWND ShownDialog();

// What a host test says to a frame: messages with numbers or texts, and the texts a frame hands out. The fixture
// that derives from it opens the frame and keeps it in `frame_`.
class FrameMessages {
protected:
    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(frame_, message, wParam, lParam);
    }
    LRESULT sendText(UINT message, WPARAM wParam, const wchar_t* text) const {
        return send(message, wParam, reinterpret_cast<LPARAM>(text));
    }
    // A text out of `window` (the frame by default), read as a host would: first the length, then a buffer one
    // larger, into which the whole length must be copied.
    std::wstring text(UINT message, HWND window = nullptr) const;

    HWND frame_ = nullptr;
};

} // namespace debugger_host
