#pragma once

// Everything in this folder is pure computation: plain values in, a value and an error out. Nothing here raises an
// error or knows of a code unit, so the code can be tested by tables and linked into other binaries.

#include "engine/core/error_codes.h"

// A result, or the reason why there is none. A failed result holds zero unless its producer says otherwise.
template <class T> struct [[nodiscard]] Checked {
    T value{};
    Error error = Error::None;

    constexpr Checked() = default;
    constexpr Checked(T result) : value(result) {}
    constexpr Checked(Error failure) : error(failure) {}
    constexpr Checked(T result, Error failure) : value(result), error(failure) {}

    constexpr bool ok() const { return error == Error::None; }
};
