// A code editor as a frame would have it, for tests of what it draws and how it edits: the keyword sets and
// settings a frame gives, a sheet with its document, and a real editor window on a parent that answers for the frame.
#pragma once

#include "ide/editor/editor_services.h"
#include "ide/editor/paint_record.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area.h"
#include "ide/text/word_set.h"

#include "base/platform.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace paint_test {

// The words the tests expect a frame to know, in the first keyword category.
inline constexpr const wchar_t* kKeywords =
    L"Sub End If Then Else For To Next Select Case Do Loop While Wend With Function Property Get Set Dim As "
    L"Integer String Rem Try Catch Finally Class Public Private Me ";

class FixtureServices : public ide::StandaloneServices {
public:
    explicit FixtureServices(const wchar_t* category1 = kKeywords, const wchar_t* category3 = L"");

    const ide::WordSet* keywords(ide::KeywordSetId set) override;
    bool smartEditing() const override { return smart; }
    bool isRemote() const override { return remote; }
    bool readOnly() const override { return frameReadOnly; }
    void markDeferredUpdate(std::uint32_t bits) override { deferred |= bits; }
    COLORREF colour(ide::ColourSlot slot) const override;

    // Colours set here replace the frame's defaults.
    std::map<ide::ColourSlot, COLORREF> colours;

    bool smart = true;
    bool remote = false;
    bool frameReadOnly = false;
    std::uint32_t deferred = 0;
    ide::WordSet category1;
    ide::WordSet category3;
};

// A sheet with its document, outside any window.
class FixtureSheet {
public:
    explicit FixtureSheet(ide::EditorServices& services, ide::SheetKind kind = ide::SheetKind::Code);
    ide::Sheet& sheet() { return *sheet_; }
    ide::TextDocument& document() { return *sheet_->document; }
    std::wstring text();

private:
    ide::Sheet* head_ = nullptr;
    ide::Sheet* tail_ = nullptr;
    std::unique_ptr<ide::Sheet> sheet_;
};

// Registers the IDE's window classes once for the test program.
void AttachIde();
// Handles what is queued for this thread.
void PumpMessages();

// A TextArea child of a top-level window whose services are the given ones, shown in its own sheet.
class EditorWindow {
public:
    EditorWindow(FixtureServices& services, ide::SheetKind kind = ide::SheetKind::Code, int width = 640,
                 int height = 320);
    ~EditorWindow();
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    HWND area() const { return area_; }
    HWND parent() const { return parent_; }
    ide::TextArea& state() const { return *ide::TextArea::Of(area_); }
    ide::TextDocument& document() { return sheet_.document(); }
    ide::Sheet& sheet() { return sheet_.sheet(); }

    void type(const std::wstring& characters);
    void pressKey(UINT virtualKey);

private:
    FixtureSheet sheet_;
    HWND parent_ = nullptr;
    HWND area_ = nullptr;
};

// A picture of what TAM_PAINTTO painted, as colours.
class Picture {
public:
    Picture(int width, int height);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    HDC dc() const { return dc_; }
    int width() const { return width_; }
    int height() const { return height_; }
    COLORREF at(int x, int y) const;
    // Whether some pixel of the rectangle [left, right) x [top, bottom) has the colour.
    bool contains(COLORREF colour, int left, int top, int right, int bottom) const;
    void fill(COLORREF colour);

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    std::uint32_t* bits_ = nullptr;
    int width_, height_;
};

// Paints the editor's client area into the picture as the screen would see it.
LRESULT PaintScreen(HWND area, Picture& picture);

} // namespace paint_test
