// A direct call: the arguments go straight into the callee's frame and the result into a register of the caller's.
#pragma once

#include "engine/exec/fast/program.h"

class OV_Macroobject;

namespace fast {

// How one parameter gets its argument.
struct Binding {
    enum class Kind : std::uint8_t {
        Number1, // of so many bytes
        Number2,
        Number4,
        Number8,
        Variant, // one that owns nothing
        Text, // for a String or a Variant
        Object,
        Variable,  // by reference: the caller's value object
        Forwarded, // by reference: what the caller's own ByRef parameter refers to
    };

    Kind kind;
    std::uint32_t parameter; // its offset in the callee's storage
    Place from;
    // For Variable: from the value object to its datum.
    std::int32_t datumOffset = 0;
    // For a value that a ByRef parameter gets as a copy: the function table of the copy's class.
    const void* copyClass = nullptr;
};

struct CallSite {
    enum class Receiver : std::uint8_t { Fixed, Own, InRegister };

    OV_UserBlock* callee;
    Receiver receiver;
    OV_Macroobject* instance = nullptr; // for Fixed
    Address instanceRegister = 0;
    std::span<const Binding> bindings;
    // How the statement goes on the general way once the call has returned; its last made call is this one.
    const Fallback* afterwards = nullptr;
};

} // namespace fast
