/*
 * Backs the debugger tests with a recording dispatch object, a thread that answers message boxes,
 * and helpers that pump messages, press keys and read texts. A dispatch call is recorded before
 * its result is decided, so refused calls show up in the record too. The box thread repeats one
 * cycle, find a dialog, note its text, end it, until the destructor stops it, and it shares the
 * noted texts with the test under a mutex.
 */
#include "host_objects.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace debugger_host {

int TestDispatch::callsOf(DISPID member) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.member == member; }));
}

HRESULT TestDispatch::QueryInterface(REFIID iid, void** result) {
    if (!result) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
        *result = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *result = nullptr;
    return E_NOINTERFACE;
}

// The count starts at 1, so whoever creates the object owns a reference. The flag is set before
// the delete because the pointer to it lives in the object.
ULONG TestDispatch::Release() {
    const ULONG left = --references_;
    if (left == 0) {
        if (destroyed) *destroyed = true;
        delete this;
    }
    return left;
}

HRESULT TestDispatch::GetTypeInfoCount(UINT* count) {
    if (count) *count = 0;
    return S_OK;
}

// Fills every id even after a miss; a single unknown name is enough to fail the whole call.
HRESULT TestDispatch::GetIDsOfNames(REFIID, LPOLESTR* requested, UINT count, LCID, DISPID* ids) {
    HRESULT hr = S_OK;
    for (UINT i = 0; i < count; ++i) {
        const auto found = names.find(requested[i]);
        ids[i] = found == names.end() ? DISPID_UNKNOWN : found->second;
        if (found == names.end()) hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
}

HRESULT TestDispatch::Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                             UINT*) {
    Call call{member, {}};
    // COM stores arguments last first, so counting down restores call order: with two, i is 1,
    // then 0.
    for (UINT i = parameters ? parameters->cArgs : 0; i-- > 0;) {
        VARIANT text{};
        VARIANT& argument = parameters->rgvarg[i];
        // An argument that does not convert is skipped, so a text's index can be lower than its
        // argument's position.
        if (SUCCEEDED(VariantChangeType(&text, &argument, 0, VT_BSTR))) {
            call.texts.emplace_back(text.bstrVal ? text.bstrVal : L"");
            VariantClear(&text);
        }
    }
    calls.push_back(std::move(call));
    // With no answer set, an object without names acts as if it had no members; one with names
    // succeeds and leaves the result untouched.
    if (!answer) return names.empty() ? DISP_E_MEMBERNOTFOUND : S_OK;
    VARIANT value = answer(member, *parameters);
    // An answer refuses a member by returning a VT_ERROR value.
    if (value.vt == VT_ERROR) return DISP_E_MEMBERNOTFOUND;
    // The plain copy hands the value's ownership to the caller; with no result wanted it must be
    // freed here.
    if (result)
        *result = value;
    else
        VariantClear(&value);
    return S_OK;
}

BoxAnswerer::BoxAnswerer(int button) : button_(button), thread_([this] { watch(); }) {}

// The thread uses this object's members, so it must have ended before they are destroyed.
BoxAnswerer::~BoxAnswerer() {
    stop_ = true;
    thread_.join();
}

std::vector<std::wstring> BoxAnswerer::texts() const {
    const std::lock_guard<std::mutex> hold(lock_);
    return texts_;
}

void BoxAnswerer::clear() {
    const std::lock_guard<std::mutex> hold(lock_);
    texts_.clear();
}

void BoxAnswerer::watch() {
    while (!stop_) {
        HWND found = nullptr;
        EnumWindows(
            [](HWND window, LPARAM result) -> BOOL {
                DWORD process = 0;
                GetWindowThreadProcessId(window, &process);
                wchar_t name[16] = {};
                GetClassNameW(window, name, 16);
                // The enumeration covers other processes too; #32770 is the system's dialog class.
                if (process != GetCurrentProcessId() || std::wstring(name) != L"#32770" || !IsWindowVisible(window))
                    return TRUE;
                *reinterpret_cast<HWND*>(result) = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&found));
        if (found) {
            wchar_t text[1024] = {};
            if (HWND label = GetDlgItem(found, 0xFFFF)) GetWindowTextW(label, text, 1024);
            // Called before the lock is taken, so the callback may itself use texts() or clear().
            if (onBox) onBox();
            {
                const std::lock_guard<std::mutex> hold(lock_);
                texts_.emplace_back(text);
            }
            // Posted by default, as a click would be: a box ended by a sent message may drop the next message it
            // takes.
            switch (press.load()) {
            case Press::Posted: PostMessageW(found, WM_COMMAND, static_cast<WPARAM>(button_), 0); break;
            case Press::SentCommand: SendMessageW(found, WM_COMMAND, static_cast<WPARAM>(button_), 0); break;
            case Press::SentClose: SendMessageW(found, WM_CLOSE, 0, 0); break;
            }
            while (!stop_ && IsWindow(found) && IsWindowVisible(found)) Sleep(10);
        }
        Sleep(20);
    }
}

void Pump(int milliseconds) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    MSG message;
    // The time is checked between messages, so a steady stream cannot extend the loop, but a
    // running handler is not cut short.
    while (GetTickCount64() < end && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool PumpUntil(const std::function<bool()>& done, int milliseconds) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    // The condition is tested before the deadline, so one that already holds succeeds even with 0
    // milliseconds.
    while (!done()) {
        if (GetTickCount64() >= end) return false;
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        } else {
            Sleep(5);
        }
    }
    return true;
}

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // One extra place for the terminator: 5 characters need a buffer of 6, cut back to 5
    // afterwards.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void PressKeys(WORD key, std::initializer_list<BYTE> held) {
    for (BYTE modifier : held) keybd_event(modifier, 0, 0, 0);
    keybd_event(static_cast<BYTE>(key), 0, 0, 0);
    keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
    for (BYTE modifier : held) keybd_event(modifier, 0, KEYEVENTF_KEYUP, 0);
}

HWND ShownDialog() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM result) -> BOOL {
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring FrameMessages::text(UINT message, HWND window) const {
    window = window ? window : frame_;
    const LRESULT length = SendMessageW(window, message, 0, 0);
    // Returning here keeps a negative length from becoming a huge buffer size in the cast.
    if (length < 0) {
        ADD_FAILURE() << "message " << message << " gave the length " << length;
        return L"<negative>";
    }
    std::wstring result(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(window, message, result.size(), reinterpret_cast<LPARAM>(result.data()));
    EXPECT_EQ(copied, length) << message;
    result.resize(static_cast<std::size_t>(length));
    return result;
}

} // namespace debugger_host
