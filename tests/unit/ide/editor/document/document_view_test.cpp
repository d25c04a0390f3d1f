// A document shown in a real code editor window: what its edits and scrolls leave in the window's queue and view.
#include "unit/ide/editor/textarea/area_fixture.h"

#include "ide/editor/text_area_messages.h"
#include "ide/text/ident_chars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace std::literals;
using ide::ScrollMode;

namespace document_test {
namespace {

class DocumentView : public testing::Test {
protected:
    static void SetUpTestSuite() { ide::BuildIdentCharTable(); }
};

TEST_F(DocumentView, PrintingIntoAnImmediatePaneKeepsTheQueueShort) {
    area_test::AreaWindow window;
    ide::Sheet& sheet = window.showSheet(ide::SheetKind::Immediate);
    window.drain();
    window.send(EM_LIMITTEXT, 10000);
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 2000; ++i) {
        const std::wstring line = L"Debug print " + std::to_wstring(i) + L"\r\n";
        window.send(EM_SETSEL, static_cast<WPARAM>(-1), -1);
        window.send(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::printf("2000 prints into the Immediate pane: %lld ms\n", static_cast<long long>(took.count()));

    const std::vector<MSG> queued = window.drain();
    const auto count = [&](UINT message) {
        return std::count_if(queued.begin(), queued.end(), [&](const MSG& m) { return m.message == message; });
    };
    EXPECT_LE(count(ide::tam::Refresh), 1);
    EXPECT_EQ(count(WM_COMMAND), 1) << "one EN_CHANGE waits for the parent";

    const std::wstring text = window.text();
    EXPECT_LE(text.size(), 10000u);
    EXPECT_TRUE(text.starts_with(L"Debug print ")) << "whole lines go from the top";
    EXPECT_TRUE(text.ends_with(L"Debug print 1999\r\n"));
    // The undo records counted lines from the old top, so they went too.
    EXPECT_EQ(window.send(EM_CANUNDO), 0);
    window.send(EM_UNDO);
    EXPECT_EQ(window.text(), text);
    EXPECT_TRUE(sheet.modified);
}

TEST_F(DocumentView, AMinimalScrollLeavesOneLineAboveTheCaret) {
    area_test::AreaWindow window(480, 200);
    std::wstring text;
    for (int i = 1; i <= 100; ++i) text += L"line " + std::to_wstring(i) + L"\r\n";
    window.setText(text.c_str());
    window.pump();
    ide::TextDocument& document = window.document();
    const int visible = window.area().VisibleLines();
    ASSERT_GT(visible, 2);

    document.ScrollTo(50, 0);
    EXPECT_EQ(document.topLine, 50);
    document.SetCaret(10, 0, ScrollMode::Minimal);
    window.pump();
    EXPECT_EQ(document.topLine, 9);

    document.SetCaret(90, 0, ScrollMode::Minimal);
    window.pump();
    EXPECT_EQ(document.topLine, 90 - visible + 1);

    // The top line never goes past where the last line's row is the last one.
    document.ScrollTo(1000, 2000);
    EXPECT_EQ(document.topLine, 100 - visible + 2);
    EXPECT_EQ(document.leftColumn, 1024);
    SCROLLINFO bar{sizeof(bar), SIF_ALL};
    GetScrollInfo(window.editor(), SB_VERT, &bar);
    EXPECT_EQ(bar.nMax, 100);
    EXPECT_EQ(bar.nPos, document.topLine - 1);
    EXPECT_EQ(static_cast<int>(bar.nPage), visible);

    // A scroll after a refresh request and before it arrives keeps the scrolled position.
    document.SetCaret(5, 0, ScrollMode::Minimal);
    document.ScrollTo(40, 0);
    window.pump();
    EXPECT_EQ(document.topLine, 40);
}

} // namespace
} // namespace document_test
