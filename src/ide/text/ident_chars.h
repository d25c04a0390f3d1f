// Which UTF-16 code units may start or continue a name, as the IDE's scanners see it.
//
// The editor, the tokenizer and the word sets ask this for every character they look at, so the answer is one byte
// read from a table of 65,536, filled once when the DLL is loaded and cleared when it is unloaded. The IDE keeps a
// table of its own rather than asking the engine: it is deliberately coarser. An underscore or a digit continues a
// name but never starts one, and every unit from 128 up counts as a letter, so that names in any script (and both
// halves of a surrogate pair) read as names without a call into the locale.
#pragma once

#include <cstdint>

namespace ide {

// The bits of a unit's entry.
enum class IdentClass : std::uint8_t { Start = 1, Part = 2, Digit = 4 };

// Fills the table; called by the IDE's attach, and harmless when repeated.
void BuildIdentCharTable();
// Clears the table again (every unit then belongs to no class); called by the IDE's detach.
void FreeIdentCharTable();

namespace detail {
extern std::uint8_t identCharTable[65536];
}

inline std::uint8_t IdentCharTable(wchar_t unit) { return detail::identCharTable[static_cast<std::uint16_t>(unit)]; }
inline bool HasIdentClass(wchar_t unit, IdentClass bit) {
    return (IdentCharTable(unit) & static_cast<std::uint8_t>(bit)) != 0;
}
inline bool IsIdentStart(wchar_t unit) { return HasIdentClass(unit, IdentClass::Start); }
inline bool IsIdentPart(wchar_t unit) { return HasIdentClass(unit, IdentClass::Part); }
inline bool IsDecimalDigit(wchar_t unit) { return HasIdentClass(unit, IdentClass::Digit); }

} // namespace ide
