// The kinds of name list that the .NET helper gives an editor. Each line is a name, a blank and a category letter.
#pragma once

#include <cstdint>

namespace NetNames {

inline constexpr std::uint32_t kKindMask = 0xFF;
inline constexpr std::uint32_t kMembers = 3;
// These two the engine answers itself.
inline constexpr std::uint32_t kExtensions = 0x80;
inline constexpr std::uint32_t kTypeOfExtension = 0x81;

} // namespace NetNames
