// A call into machine code under the 64-bit Windows convention. Every argument is one 8-byte word: the value itself, or
// its address. The first four travel in both the integer and the floating-point register of their position, so the
// callee finds each where its own signature expects it and the caller needs no knowledge of that signature.
#pragma once

#include "base/platform.h"
#include "engine/core/type_id.h"

#include <array>
#include <cstdint>
#include <vector>

class OV_Value;

// Both registers in which a callee may answer.
struct NativeResult {
    std::uint64_t integer = 0;
    std::uint64_t floating = 0;
    DWORD lasterror = 0;

    // The result of that type, which must fit one word; the VARIANT takes over what it points at.
    VARIANT as(VARTYPE type) const;
};

class NativeCallFrame {
public:
    // Room for that many arguments.
    explicit NativeCallFrame(std::size_t capacity);
    NativeCallFrame(const NativeCallFrame&) = delete;

    // The value of that type at `data`, widened to a word.
    void addarg(VARTYPE type, const void* data);
    void addaddress(const void* address) { area_[count_++] = reinterpret_cast<std::uint64_t>(address); }

    NativeResult callentry(const void* entry) const;
    // A member of an interface, which must be the first argument, by the byte offset of its function table entry.
    HRESULT call(IUnknown& object, std::uint32_t offset) const;

    static const void* entryof(IUnknown& object, std::uint32_t offset) {
        return (*reinterpret_cast<const void* const* const*>(&object))[offset / sizeof(void*)];
    }

private:
    static constexpr std::size_t kInlineWords = 10;

    std::array<std::uint64_t, kInlineWords> inline_{};
    std::vector<std::uint64_t> block_;
    std::uint64_t* area_ = inline_.data();
    std::size_t count_ = 0;
};

// Whether a scalar of the type is 1, 2, 4 or 8 bytes wide.
bool OV_FitsOneWord(TypeId type);

// Where the callee finds an argument: the innermost VARIANT for a Variant parameter, and for Any when the value has one;
// else the value's data. Null, with a type mismatch raised, for a Variant parameter and a value that is none.
void* OV_NativeArgAddress(OV_Value& value, TypeId parameter);

// The argument in the form in which its address may be handed out: the value itself, or a temporary on top of the stack
// when it is a constant of the compiled code, a fixed-length string, or passed by value and not of the parameter's type.
OV_Value& OV_NativeArgValue(OV_CodeImp& unit, OV_Value& value, TypeId parameter, bool byValue);
