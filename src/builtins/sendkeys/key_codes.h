// One entry of SendKeys' queue: a virtual key or a mouse button, with what is held and what is done.
#pragma once

#include "base/platform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using KeyCode = std::uint32_t;

inline constexpr KeyCode kKeyMask = 0xFF; // for the mouse: VK_LBUTTON, VK_RBUTTON, VK_MBUTTON or none
// The modifiers lie where VkKeyScan puts them.
inline constexpr KeyCode kWithShift = 0x100;
inline constexpr KeyCode kWithCtrl = 0x200;
inline constexpr KeyCode kWithAlt = 0x400;
inline constexpr KeyCode kModifierMask = kWithShift | kWithCtrl | kWithAlt;
inline constexpr KeyCode kMouseMove = 0x800; // set in every mouse code
inline constexpr KeyCode kMousePress = 0x1000;
inline constexpr KeyCode kMouseRelease = 0x2000;
inline constexpr KeyCode kMouseSecondClick = 0x4000;

// In an entry of the system's keyboard state.
inline constexpr BYTE kKeyIsDown = 0x80;

// What a name in braces stands for.
std::optional<KeyCode> KeyCodeFromName(std::wstring_view name);
// The key and the modifiers that type the character on the thread's keyboard layout.
std::optional<KeyCode> KeyCodeFromCharacter(wchar_t character);
// The code in the notation of SendKeys.
std::wstring KeyCodeText(KeyCode code);
