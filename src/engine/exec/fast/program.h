// The fast form of a procedure: its statements translated into a flat list of small operations, each specialised on
// its operator and types, which read and write variables where they lie. There is no value stack, no temporary object
// and no exec frame, and each operation jumps straight to the next.
//
// An operation handles only the ordinary case. At an overflow, an index out of range, a Variant that holds something
// unexpected or a poll that is due, it changes nothing and falls back: the general statement runs from its start, and
// raises the error or does the unusual thing. So the meaning of the language is written down once, in the general
// nodes, and what cannot be translated simply falls back every time.
//
// Starting a statement again is sound because nothing is stored before its last operation, with one exception: it may
// have called script procedures. Those calls are not made twice. Their nodes are handed the results instead.
#pragma once

#include "engine/core/code_arena.h"
#include "engine/core/type_id.h"
#include "engine/types/proc/stmt.h"
#include "engine/types/vars/var_layout.h"
#include "engine/values/value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class OV_UserBlock;
class OV_UserBlockHelp;

namespace fast {

// Where an operand lies: at a fixed place, as constants and the variables of standard modules do, or in the running
// frame's storage. The latter are kept as negative numbers, so that finding either takes no branch.
using Address = std::int64_t;
inline constexpr Address kFrameBias = Address{1} << 32;

constexpr Address InFrame(std::uint32_t offset) { return offset - kFrameBias; }
inline Address Fixed(const void* place) { return reinterpret_cast<Address>(place); }

class Frame {
public:
    explicit Frame(std::byte* storage) : biased_(reinterpret_cast<Address>(storage) + kFrameBias) {}

    template <class T> T& at(Address address) const {
        return *reinterpret_cast<T*>(address + (biased_ & (address >> 63)));
    }
    // The same for an address that is known to lie in the frame.
    template <class T> T& inframe(Address address) const { return *reinterpret_cast<T*>(address + biased_); }
    std::byte* storage() const { return reinterpret_cast<std::byte*>(biased_ - kFrameBias); }

private:
    Address biased_;
};

// A datum: at an address, or at an offset from the pointer that lies there.
struct Place {
    Address at = 0;
    bool indirect = false;
    std::int32_t offset = 0;

    Place plus(std::int32_t bytes) const { return indirect ? Place{at, true, offset + bytes} : Place{at + bytes}; }
    std::byte* in(Frame frame) const { return indirect ? frame.at<std::byte*>(at) + offset : &frame.at<std::byte>(at); }
};

// Characters that belong to someone else.
struct Text {
    const wchar_t* data;
    std::uint32_t length;

    std::wstring_view view() const { return {data, length}; }
};

class Machine;
struct Op;

// Runs until the procedure at which the machine was entered ends (true) or the step machine must take over (false).
// The handlers jump to one another and return only at the end, so none of them keeps the caller's registers: whoever
// starts the chain saves them once.
using Handler = bool (*)(const Op* op, Frame frame, Machine& machine) [[clang::preserve_none]];

struct Op {
    Handler run = nullptr;
    Address to = 0;
    Address left = 0;
    Address right = 0;
    union {
        Address third = 0;
        std::int64_t number;
        const void* data;
        const Op* target;
    };
    const Op* fallback = nullptr;

    template <class T> const T& as() const { return *static_cast<const T*>(data); }
};

// A call that a statement has made before it falls back.
struct MadeCall {
    const OV_* node;
    // VT_EMPTY when the statement does not use one. A VT_VARIANT, VT_BSTR or VT_DISPATCH lies in the register as a
    // VARIANT, which owns its content until the next operation or the general statement takes it.
    VARTYPE result;
    Address resultRegister;
    TypeId objectType = {};

    bool mayown() const { return result == VT_VARIANT || result == VT_BSTR || result == VT_DISPATCH; }
};

// How the rest of a line is run with the general nodes.
struct Fallback {
    StmtIndex line;
    OV_* object;
    std::int32_t stage = ExecFrame::kFresh;
    std::span<const MadeCall> made;
};

struct Program {
    std::vector<Op> ops;
    // By statement index, with one more for the end of the procedure.
    std::vector<const Op*> entries;
    // The ByRef parameters' pointers that the operations follow. A frame in which one is null runs the general way.
    std::vector<Address> references;
    // The frame's Variants. While they are plain, and no other variable can own anything, its end has nothing to release.
    std::vector<Address> variants;
    // The slots of ByRef String parameters. One owns a copy only when its argument was not a variable.
    std::vector<Address> copies;
    bool hasOtherOwners = false;
    // The value objects of a new frame, when its variables are a few words that need nothing but clearing and these,
    // or when the frame may be light.
    std::optional<std::span<const VarLayout::Construction>> constructions;
    // Whether the frame's variables must be cleared before they are constructed.
    bool clearsVariables = true;
    // Whether a call may run in a light frame: its variables are numbers and Variants passed and kept by value, and
    // arrays, numbers and Strings passed by reference, so that the frame needs nothing at its end while its Variants
    // are plain and its Strings refer to the caller's. A light frame holds only their data; the value objects are made
    // when the frame is made whole. The words that start at zero, which are all but those of the parameters:
    bool light = false;
    // The first of them, or a word of the frame's place that a light frame leaves unused; then the others.
    std::int32_t firstLightZero = -static_cast<std::int32_t>(sizeof(std::int64_t));
    std::vector<std::uint32_t> lightZeros;
    // Whether `variants` or `copies` has any.
    bool mayOwn = false;
    std::uint32_t resultOffset = 0; // of the result variable's value object
    // The registers follow the frame's variables and trap records. The first points at the instance's variables.
    Address instanceRegister = 0;
    // Whether any operation reads that register. A light frame fills it only then.
    bool readsInstance = false;
    std::uint32_t registerBytes = 0;
    // What a call takes from the pool of call frames.
    std::uint32_t callBytes = 0;
    CodeArena constants;
};

// Null when the procedure is to run with the general nodes alone.
std::unique_ptr<Program> Translate(OV_UserBlock& procedure);

} // namespace fast
