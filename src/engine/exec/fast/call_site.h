// A direct call: the arguments go straight into the callee's frame and the result into a register of the caller's.
#pragma once

#include "engine/exec/fast/program.h"

class OV_Macro;
class OV_Macroobject;
class OV_Value;

namespace fast {

// How one parameter gets its argument.
struct Binding {
    enum class Kind : std::uint8_t {
        Number1, // of so many bytes
        Number2,
        Number4,
        Number8,
        Variant, // a plain one, a string or an object
        Text,    // for a String or a Variant
        Object,
        Variable,  // by reference: the caller's value object
        Forwarded, // by reference: what the caller's own ByRef parameter refers to
        Part,      // by reference: an element or a field
    };

    Kind kind;
    std::uint32_t parameter; // its offset in the callee's storage
    Place from;
    // For Variable: from the value object to its datum.
    std::int32_t datumOffset = 0;
    // For a value that a ByRef parameter gets as a copy: builds the copy behind the slot.
    ValueConstructor copy;
    // For Part: builds the value object that refers to the datum, in a register of the caller's.
    OV_Value* (*refer)(void* memory, void* datum, TypeId type) = nullptr;
    Address referenceRegister = 0;
    // For Part, and for Variable and Forwarded: the argument's type.
    TypeId type = {};
    // For Variant: the argument is one that an operation has just made, which owns nothing.
    bool plain = false;
};

struct CallSite {
    enum class Receiver : std::uint8_t { Fixed, Own, InRegister };

    OV_UserBlock* callee;
    Receiver receiver;
    OV_Macroobject* instance = nullptr; // for Fixed
    // For InRegister: the register that holds the object, and the class module whose instance it must be.
    Address objectRegister = 0;
    const OV_Macro* module = nullptr;
    std::span<const Binding> bindings;
    // Whether each binding copies a number from a fixed place or the caller's frame into a parameter that needs no copy.
    bool numbersOnly = false;
    // Whether the call may get a light frame: numbers in, a number or nothing out, no arrays locked, and an instance
    // known at the call: the caller's, which the caller's frame holds for as long as the callee runs, or the object's
    // in the receiver's register, which the light frame holds.
    bool light = false;
    // Whether every Variant argument is known to own nothing, so that a light frame need not look.
    bool plainVariants = false;

    // The caller's register that points at that instance's variables.
    Address callerInstance = 0;
    // For Fixed: the variables of that instance.
    std::byte* fixedStorage = nullptr;
    // What the end of a light frame needs, which the frame keeps: where the callee's result datum lies in its
    // storage, how many bytes of it go to the caller's register, and whether the operation after the call declines
    // unless the Variant result owns nothing, which a light frame's result never does: its end goes on past that
    // operation.
    struct alignas(8) Result {
        std::uint32_t datum = 0;
        std::uint8_t bytes = 0;
        bool checked = false;
    };
    Result result;
    // The arrays that arguments refer into. They are locked during the call.
    std::span<const Address> lockedArrays;
    StmtIndex line = 0;
    MadeCall made = {};
    // How the statement goes on the general way once the call has returned; its last made call is this one.
    const Fallback* afterwards = nullptr;
};

} // namespace fast
