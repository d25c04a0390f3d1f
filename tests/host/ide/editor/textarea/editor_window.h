// A code editor window in a host's window, driven as a host and a user would drive it: by its messages, by keys with
// the modifiers the user holds, and by real input to the focused window.
#pragma once

#include "base/handle.h"
#include "base/platform.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum Modifier : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2 };

class EditorWindow {
public:
    static constexpr int kEditorId = 106;

    explicit EditorWindow(int width = 640, int height = 400, DWORD style = 0);
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;
    ~EditorWindow();

    HWND editor() const { return editor_; }
    HWND host() const { return host_.get(); }

    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void setText(const wchar_t* text) const;
    std::wstring text() const;
    int lineCount() const;
    // EM_GETSEL: anchor, caret.
    std::pair<DWORD, DWORD> selection() const;
    void select(DWORD anchor, DWORD caret) const;
    // Lines count from 1 here.
    std::wstring line(int number) const;

    // Characters as WM_CHAR, a key as WM_KEYDOWN and WM_KEYUP while the modifiers are held.
    void type(std::wstring_view characters) const;
    void key(UINT virtualKey, unsigned modifiers = kNoModifier) const;
    // Real keystrokes through the system's input queue to the focused editor; waits until they arrived.
    void typeAsUser(std::wstring_view letters) const;

    // Handles what is posted until the queue is empty; every wait has a limit.
    void pump() const;
    // Takes the messages posted to this thread so far, handles them, and answers what they were.
    std::vector<MSG> drain() const;
    // EN_CHANGE notices the host has received.
    int changeNotices() const;

    // The selection's text.
    std::wstring selectedText() const;

private:
    WindowHandle host_;
    HWND editor_ = nullptr;
};

// The text on the clipboard; empty when there is none.
std::wstring ClipboardText();
void SetClipboard(const std::wstring& text);
