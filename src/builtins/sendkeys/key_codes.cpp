#include "builtins/sendkeys/key_codes.h"

#include "engine/core/names.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

struct NamedKey {
    std::wstring_view name;
    KeyCode code;
};

constexpr KeyCode kDown = kMouseMove | kMousePress;
constexpr KeyCode kUp = kMouseMove | kMouseRelease;
constexpr KeyCode kClick = kDown | kUp;
constexpr KeyCode kDoubleClick = kClick | kMouseSecondClick;

// Of several names for one code, KeyName gives the first.
constexpr NamedKey SendKeyNames[] = {
    {L"Cancel", VK_CANCEL},
    {L"Esc", VK_ESCAPE},
    {L"Escape", VK_ESCAPE},
    {L"Enter", VK_RETURN},
    {L"Help", VK_HELP},
    {L"Prtsc", VK_SNAPSHOT},
    {L"Print", VK_PRINT},
    {L"Execute", VK_EXECUTE},
    {L"Tab", VK_TAB},
    {L"Pause", VK_PAUSE},
    {L"Clear", VK_CLEAR},
    {L"BS", VK_BACK},
    {L"BkSp", VK_BACK},
    {L"BackSpace", VK_BACK},
    {L"Del", VK_DELETE},
    {L"Delete", VK_DELETE},
    {L"Ins", VK_INSERT},
    {L"Insert", VK_INSERT},
    {L"Left", VK_LEFT},
    {L"Right", VK_RIGHT},
    {L"Up", VK_UP},
    {L"Down", VK_DOWN},
    {L"PgUp", VK_PRIOR},
    {L"PgDn", VK_NEXT},
    {L"Home", VK_HOME},
    {L"End", VK_END},
    {L"Select", VK_SELECT},
    {L"Space", VK_SPACE},
    {L"Pad0", VK_NUMPAD0},
    {L"Pad1", VK_NUMPAD1},
    {L"Pad2", VK_NUMPAD2},
    {L"Pad3", VK_NUMPAD3},
    {L"Pad4", VK_NUMPAD4},
    {L"Pad5", VK_NUMPAD5},
    {L"Pad6", VK_NUMPAD6},
    {L"Pad7", VK_NUMPAD7},
    {L"Pad8", VK_NUMPAD8},
    {L"Pad9", VK_NUMPAD9},
    {L"Pad*", VK_MULTIPLY},
    {L"Pad+", VK_ADD},
    {L"PadEnter", VK_SEPARATOR},
    {L"Pad-", VK_SUBTRACT},
    {L"Pad.", VK_DECIMAL},
    {L"Pad/", VK_DIVIDE},
    {L"F1", VK_F1},
    {L"F2", VK_F2},
    {L"F3", VK_F3},
    {L"F4", VK_F4},
    {L"F5", VK_F5},
    {L"F6", VK_F6},
    {L"F7", VK_F7},
    {L"F8", VK_F8},
    {L"F9", VK_F9},
    {L"F10", VK_F10},
    {L"F11", VK_F11},
    {L"F12", VK_F12},
    {L"F13", VK_F13},
    {L"F14", VK_F14},
    {L"F15", VK_F15},
    {L"F16", VK_F16},
    {L"F17", VK_F17},
    {L"F18", VK_F18},
    {L"F19", VK_F19},
    {L"F20", VK_F20},
    {L"F21", VK_F21},
    {L"F22", VK_F22},
    {L"F23", VK_F23},
    {L"F24", VK_F24},
    {L"Move", kMouseMove},
    {L"DownLeft", kDown | VK_LBUTTON},
    {L"DownMiddle", kDown | VK_MBUTTON},
    {L"DownRight", kDown | VK_RBUTTON},
    {L"UpLeft", kUp | VK_LBUTTON},
    {L"UpMiddle", kUp | VK_MBUTTON},
    {L"UpRight", kUp | VK_RBUTTON},
    {L"ClickLeft", kClick | VK_LBUTTON},
    {L"ClickMiddle", kClick | VK_MBUTTON},
    {L"ClickRight", kClick | VK_RBUTTON},
    {L"DoubleClickLeft", kDoubleClick | VK_LBUTTON},
    {L"DoubleClickMiddle", kDoubleClick | VK_MBUTTON},
    {L"DoubleClickRight", kDoubleClick | VK_RBUTTON},
};

// KeyName gives these too, but SendKeys does not take them.
constexpr NamedKey kOutputOnlyNames[] = {
    {L"none", 0}, {L"Shift", VK_SHIFT}, {L"Control", VK_CONTROL}, {L"Menu", VK_MENU}};

constexpr std::wstring_view kSpecialCharacters = L"%(+^{~";

std::wstring_view NameIn(std::span<const NamedKey> table, KeyCode code) {
    const auto found = std::ranges::find(table, code, &NamedKey::code);
    return found == table.end() ? std::wstring_view() : found->name;
}

bool Types(KeyCode code, wchar_t character) {
    constexpr UINT kKeepDeadKeyState = 4;
    const UINT key = code & kKeyMask;
    std::array<BYTE, kKeyMask + 1> state{};
    if (code & kWithShift) state[VK_SHIFT] = kKeyIsDown;
    wchar_t typed[2] = {};
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    return ToUnicode(key, scan, state.data(), typed, std::size(typed), kKeepDeadKeyState) == 1 && typed[0] == character;
}

// What the key types with Shift; 0 when that is no Latin-1 character.
wchar_t ShiftedCharacter(BYTE key) {
    static const auto table = [] {
        std::array<wchar_t, kKeyMask + 1> shifted{};
        for (wchar_t character = L' '; character <= 0xFF; ++character) {
            const KeyCode scan = KeyCodeFromCharacter(character).value_or(0);
            if ((scan & ~kKeyMask) == kWithShift) shifted[scan & kKeyMask] = character;
        }
        return shifted;
    }();
    return table[key];
}

// 0 for a key that types nothing.
wchar_t CharacterOf(KeyCode code) {
    const auto key = static_cast<BYTE>(code);
    auto character = static_cast<wchar_t>(MapVirtualKeyW(key, MAPVK_VK_TO_CHAR));
    if (code & (kWithCtrl | kWithAlt)) return character;
    if (character >= L'A' && character <= L'Z') character += L'a' - L'A';
    return (code & kWithShift) && ShiftedCharacter(key) ? ShiftedCharacter(key) : character;
}

} // namespace

std::optional<KeyCode> KeyCodeFromName(std::wstring_view name) {
    for (const NamedKey& key : SendKeyNames) {
        if (OV_SameName(key.name, name)) return key.code;
    }
    return std::nullopt;
}

// A layout that has a character on two keys may name the one without a virtual key; the other is then found by trying.
std::optional<KeyCode> KeyCodeFromCharacter(wchar_t character) {
    if (const SHORT scan = VkKeyScanW(character); scan != -1) return scan & (kKeyMask | kModifierMask);
    for (KeyCode code = 1; code <= (kWithShift | kKeyMask); ++code) {
        if (Types(code, character)) return code;
    }
    return std::nullopt;
}

std::wstring KeyCodeText(KeyCode code) {
    std::wstring text;
    if (code & kWithAlt) text += L'%';
    if (code & kWithCtrl) text += L'^';
    if (code & kWithShift) text += L'+';
    if ((code & kKeyMask) == VK_RETURN) return text + L'~';

    std::wstring_view name = NameIn(SendKeyNames, code & ~kModifierMask);
    if (name.empty()) name = NameIn(kOutputOnlyNames, code & ~kModifierMask);
    if (!name.empty()) return text.append(L"{").append(name).append(L"}");

    const wchar_t character = CharacterOf(code);
    if (kSpecialCharacters.find(character) != kSpecialCharacters.npos) return text + L'{' + character + L'}';
    return character ? text + character : text;
}
