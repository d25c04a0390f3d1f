// What the translator knows of a value: what it is, and where it will lie when the code runs.
#pragma once

#include "engine/exec/fast/program.h"

#include <optional>

class OV_MacroVar;
class OV_RecElem;

namespace fast {

struct Operand {
    enum class Kind : std::uint8_t {
        Refused,
        Number,
        Variant,
        String,    // a BSTR
        Character, // one, in place
        Text,      // views, to be joined
        Array,     // a SAFEARRAY pointer
        InlineArray,
        Record,
        Object,
        Result, // the string or object that a call has returned, which must be taken at once
    };
    enum class Role : std::uint8_t {
        Temporary,
        Variable, // a whole one, with a value object
        Part,     // an element or a field
    };

    Kind kind = Kind::Refused;
    VARTYPE number = VT_EMPTY;
    // Of an array, a record or an object.
    TypeId type;
    Place place;
    Role role = Role::Temporary;
    // For Role::Variable.
    Place valueObject;
    // The variable that it lies in, if it is known. Shared data can be changed by any procedure that is called.
    const OV_MacroVar* variable = nullptr;
    bool shared = false;
    // For Role::Part: whether it stays in place during a call, once `array`, if there is one, is locked.
    bool referable = false;
    std::optional<Place> array;

    const OV_RecElem* field = nullptr;  // of an InlineArray
    std::optional<VARIANT> constant;    // of a constant number
    const Text* constantText = nullptr; // of a constant text, while it is the only piece
    // Of a Variant that an operation has just made, which owns nothing: no later operation writes it.
    bool plain = false;
    std::vector<Address> pieces; // of a Text

    bool is(Kind other) const { return kind == other; }
    bool isnumber(VARTYPE other) const { return kind == Kind::Number && number == other; }
    bool istext() const { return kind == Kind::String || kind == Kind::Character || kind == Kind::Text; }

    static Operand ofnumber(VARTYPE type, Address at) { return {Kind::Number, type, {}, {at}}; }
    static Operand ofvariant(Address at) { return {Kind::Variant, VT_EMPTY, {}, {at}}; }
    static Operand ofplainvariant(Address at) {
        Operand made = ofvariant(at);
        made.plain = true;
        return made;
    }
    static Operand oftext(Address at) { return {.kind = Kind::Text, .pieces = {at}}; }
};

} // namespace fast
