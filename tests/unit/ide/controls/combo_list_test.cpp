#include "ide/controls/combo_list.h"
#include "unit/ide/controls/ide_attached.h"

#include <gtest/gtest.h>

#include <vector>

namespace ide {
namespace {

// A window that answers like a combo or list box and records what it was sent.
struct Sent {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::wstring text;
};
std::vector<Sent> sent;
LRESULT answer = 0;

LRESULT CALLBACK RecordingList(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if ((message >= CB_GETEDITSEL && message <= CB_MSGMAX) || (message >= LB_ADDSTRING && message <= LB_MSGMAX)) {
        const bool hasText = message == CB_ADDSTRING || message == CB_INSERTSTRING || message == LB_ADDSTRING ||
                             message == LB_INSERTSTRING;
        sent.push_back({message, wParam, lParam, hasText ? reinterpret_cast<const wchar_t*>(lParam) : L""});
        return answer;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

class ComboWrappers : public testing::Test {
protected:
    ComboWrappers() {
        EnsureIdeAttached();
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = RecordingList;
        windowClass.hInstance = ThisModule();
        windowClass.lpszClassName = L"IdeTestList";
        RegisterClassW(&windowClass);
        window_ = CreateWindowExW(0, L"IdeTestList", L"", 0, 0, 0, 10, 10, nullptr, nullptr, ThisModule(), nullptr);
        sent.clear();
        answer = 3;
    }
    ~ComboWrappers() override { DestroyWindow(window_); }
    HWND window_;
};

TEST_F(ComboWrappers, DataGoesWithAnAddedTextOnlyWhenThereIsSome) {
    EXPECT_EQ(ComboAddString(window_, L"a", 0), 3);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].message, static_cast<UINT>(CB_ADDSTRING));
    EXPECT_EQ(sent[0].text, L"a");

    sent.clear();
    ComboAddString(window_, nullptr, 42);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].text, L"");
    EXPECT_EQ(sent[1].message, static_cast<UINT>(CB_SETITEMDATA));
    EXPECT_EQ(sent[1].wParam, 3u);
    EXPECT_EQ(sent[1].lParam, 42);

    sent.clear();
    answer = CB_ERR;
    ComboAddString(window_, L"full", 42);
    ListAddString(window_, L"full", 42);
    ListInsertString(window_, 0, L"x", 0);
    EXPECT_EQ(sent.size(), 3u) << "no data for a text that did not go in";

    sent.clear();
    answer = 1;
    ListInsertString(window_, 1, L"x", 9);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].message, static_cast<UINT>(LB_SETITEMDATA));
}

TEST_F(ComboWrappers, ANullTextIsFoundNowhereWithoutAsking) {
    EXPECT_EQ(ComboFindStringExact(window_, nullptr), -1);
    EXPECT_TRUE(sent.empty());
    ComboFindStringExact(window_, L"x");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].wParam, static_cast<WPARAM>(-1));
}

TEST(ComboTexts, ItemTextsOfRealBoxes) {
    EnsureIdeAttached();
    HWND combo = CreateWindowExW(0, L"COMBOBOX", L"", CBS_DROPDOWNLIST | CBS_HASSTRINGS, 0, 0, 100, 100, nullptr,
                                 nullptr, nullptr, nullptr);
    HWND list = CreateWindowExW(0, L"LISTBOX", L"", LBS_HASSTRINGS, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ComboAddString(combo, L"(General)", 0);
    ListAddString(list, L"Main", 7);
    EXPECT_EQ(ComboGetLBText(combo, 0).Str(), L"(General)");
    EXPECT_EQ(ComboGetLBText(combo, 1).Str(), L"");
    EXPECT_EQ(ListGetText(list, 0).Str(), L"Main");
    EXPECT_EQ(ListGetItemData(list, 0), 7);
    EXPECT_EQ(ListGetCount(list), 1);
    ListDeleteString(list, 0);
    EXPECT_EQ(ListGetCount(list), 0);
    DestroyWindow(combo);
    DestroyWindow(list);
}

} // namespace
} // namespace ide
