// A code editor window made by this program, after the IDE's attach registered its class, with services that record
// what the editor asks of its frame.
#pragma once

#include "ide/editor/editor_services.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area.h"

#include "base/handle.h"
#include "base/platform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace area_test {

// The IDE's attach, once for the program: the DLL's entry point does not run in it.
void AttachIde();

class RecordingServices : public ide::StandaloneServices {
public:
    void markDeferredUpdate(std::uint32_t bits) override { marked |= bits; }
    void bringToTop() override { ++broughtToTop; }
    bool dispatchCommand(int command, int) override {
        commands.push_back(command);
        return true;
    }

    std::uint32_t marked = 0;
    int broughtToTop = 0;
    std::vector<int> commands;
};

class AreaWindow {
public:
    // A parent window with an editor filling it; the editor's services are `services` while it lives.
    explicit AreaWindow(int width = 480, int height = 300, DWORD style = 0);
    AreaWindow(const AreaWindow&) = delete;
    AreaWindow& operator=(const AreaWindow&) = delete;
    ~AreaWindow();

    HWND editor() const { return editor_; }
    HWND host() const { return host_.get(); }
    ide::TextArea& area() const { return *ide::TextArea::Of(editor_); }
    ide::TextDocument& document() const { return *area().document; }

    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void setText(const wchar_t* text) const;
    std::wstring text() const;
    void pump() const;
    // Takes the messages posted to this thread so far and handles them; answers what they were.
    std::vector<MSG> drain() const;

    // Shows a sheet of the kind in the editor; the window keeps it.
    ide::Sheet& showSheet(ide::SheetKind kind);

    RecordingServices services;

private:
    WindowHandle host_;
    HWND editor_ = nullptr;
    ide::Sheet* head_ = nullptr;
    ide::Sheet* tail_ = nullptr;
    std::vector<std::unique_ptr<ide::Sheet>> sheets_;
};

} // namespace area_test
