// Plays the user of a script's dialogs. Steps run from a timer of the test's thread, inside whichever message loop the
// engine or the system is in, and address controls directly, so nothing depends on the focus or on speed.
#pragma once

#include "base/platform.h"

#include <deque>
#include <functional>
#include <string>

class TestUser {
public:
    // Receives the visible dialog with the title: the window that has the controls.
    using Action = std::function<void(HWND dialog)>;

    TestUser();
    TestUser(const TestUser&) = delete;
    TestUser& operator=(const TestUser&) = delete;
    // Fails the test when a step has not had its turn.
    ~TestUser();

    // After all earlier steps, as soon as such a dialog is there.
    void in(std::wstring title, Action action) { steps_.push_back({std::move(title), std::move(action)}); }

private:
    struct Step {
        std::wstring title;
        Action action;
    };

    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD);

    std::deque<Step> steps_;
    UINT_PTR timer_;
};

// Null when this thread shows none of that title.
HWND VisibleDialog(const std::wstring& title);
std::wstring TextOf(HWND window);
// Tells the dialog what the control would.
void Notify(HWND dialog, int id, WORD notification = BN_CLICKED);
