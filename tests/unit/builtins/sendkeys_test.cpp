// Key strings and the messages that they turn into. The cases assume a US keyboard layout.
#include "builtins/sendkeys/key_events.h"

#include <gtest/gtest.h>

namespace {

using Codes = std::vector<KeyCode>;

KeyQueue Parse(std::wstring_view text, bool capsLock = false) {
    POINT position{};
    KeyQueue queue;
    EXPECT_EQ(OV_SendKeysParse(text, capsLock, position, queue), Error::None);
    return queue;
}

std::wstring Repeat(std::wstring_view text, int count) {
    std::wstring repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

TEST(SendKeys, ParsesKeysGroupsAndNames) {
    const std::pair<std::wstring, Codes> cases[] = {
        {L"", {}},
        {L"+abc", {0x141, 0x42, 0x43}},
        {L"+(a^(b)c)d", {0x141, 0x342, 0x143, 0x44}},
        {L"^%{Del}", {0x62E}},
        {L"A^A", {0x141, 0x241}},
        {L"%~", {0x40D}},
        {L"{a 3}{Left 0}", {0x41, 0x41, 0x41}},
        {L"{}}{+})", {0x100 | VK_OEM_6, 0x100 | VK_OEM_PLUS, 0x130}},
        {L"{bksp}{F24}{Pad*}{Menu}", {8, 135, 106, 0x412}},
        {L"a+", {0x41}},
        {L"{a 128}", Codes(128, 0x41)},
        {Repeat(L"(", 100000) + L"a" + Repeat(L")", 100000), {0x41}},
    };
    for (const auto& [text, codes] : cases) EXPECT_EQ(Parse(text).codes, codes) << text.substr(0, 30);
    EXPECT_EQ(Parse(L"aA1^a", true).codes, (Codes{0x141, 0x41, 0x31, 0x241}));
}

TEST(SendKeys, RefusesFaultyStrings) {
    const std::pair<std::wstring, int> cases[] = {
        {L"{Tab", 10110},    {L"{}", 10110},       {L"{a 1x}", 10110},         {L"{Foo}", 10111},
        {L"%{Menu}", 10111}, {L"{Shift}", 10111},  {L"\u4E2D", 10111},         {L"(ab", 10112},
        {L"(a+)", 10112},    {L"{Move 5}", 10114}, {Repeat(L"a", 129), 10119}, {Repeat(L"{Move}", 17), 10119},
    };
    for (const auto& [text, number] : cases) {
        POINT position{};
        KeyQueue queue;
        EXPECT_EQ(static_cast<int>(OV_SendKeysParse(text, false, position, queue)), number) << text;
    }
}

TEST(SendKeys, PressesModifiersAroundTheKey) {
    using Strokes = std::vector<std::pair<UINT, int>>;
    const std::pair<std::wstring, Strokes> cases[] = {
        {L"%+a",
         {{WM_SYSKEYDOWN, VK_MENU},
          {WM_SYSKEYDOWN, VK_SHIFT},
          {WM_SYSKEYDOWN, 'A'},
          {WM_SYSKEYUP, 'A'},
          {WM_KEYUP, VK_SHIFT},
          {WM_KEYUP, VK_MENU}}},
        {L"%^a",
         {{WM_SYSKEYDOWN, VK_MENU},
          {WM_KEYDOWN, VK_CONTROL},
          {WM_KEYDOWN, 'A'},
          {WM_KEYUP, 'A'},
          {WM_KEYUP, VK_CONTROL},
          {WM_KEYUP, VK_MENU}}},
        {L"{Menu}", {{WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYUP, VK_MENU}}},
    };
    for (const auto& [text, expected] : cases) {
        Strokes strokes;
        for (const KeyEvent& event : GenerateKeyEvents(Parse(text)))
            strokes.emplace_back(event.message, LOBYTE(event.paramL));
        EXPECT_EQ(strokes, expected) << text;
    }
}

TEST(SendKeys, ClicksAgainAtTheLastPosition) {
    std::vector<UINT> buttons;
    for (const KeyEvent& event : GenerateKeyEvents(Parse(L"{ClickLeft 100, -200}{DoubleClickRight}"))) {
        EXPECT_EQ(event.position().x, 100);
        EXPECT_EQ(event.position().y, -200);
        if (event.message != WM_MOUSEMOVE) buttons.push_back(event.message);
    }
    EXPECT_EQ(buttons, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDOWN,
                                          WM_RBUTTONUP}));
}

TEST(SendKeys, NamesKeyCodes) {
    const std::pair<KeyCode, std::wstring> cases[] = {
        {13, L"~"},       {265, L"+{Tab}"}, {65, L"a"},       {0x141, L"+A"},
        {0x741, L"%^+A"}, {27, L"{Esc}"},   {0x135, L"+{%}"}, {17, L"{Control}"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(KeyCodeText(code), text);
}

} // namespace
