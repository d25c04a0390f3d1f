#pragma once

#include <cstddef>

// How a value becomes a String.
enum class StrMode : int {
    Invariant = -1, // US English whatever the locale; Null is the empty text
    Plain = 0,      // in the thread's locale; Null is an error, and so is a typed number
    Lenient = 1,    // in the thread's locale; Null is the empty text
};

// How a value is written out.
struct PrintMode {
    enum class Style { Print, Write, Display };

    Style style;
    std::size_t limit = 0; // Display cuts a text after about this many characters

    // Plain, in the thread's locale.
    static constexpr PrintMode print() { return {Style::Print}; }
    // Literals that Input # reads back.
    static constexpr PrintMode write() { return {Style::Write}; }
    // Literals with their control characters made visible.
    static constexpr PrintMode display(std::size_t limit = 60) { return {Style::Display, limit}; }

    constexpr bool isprint() const { return style == Style::Print; }
    constexpr bool isdisplay() const { return style == Style::Display; }
};
