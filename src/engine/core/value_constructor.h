// How storage makes a variable's value object: by the constructor of its class, in place.
#pragma once

#include "engine/core/type_id.h"

#include <cstddef>
#include <cstdint>
#include <new>

class OV_Value;

// Builds the empty value of one class in memory that is zero, by the class's constructor. This, and no copy of another
// object's bytes, is how a variable's value object comes to be. The constructors of these classes give every member a
// value.
struct ValueConstructor {
    using Function = OV_Value* (*)(std::byte* where, TypeId type);

    // For a class whose constructor takes nothing, or only the variable's type.
    template <class Value> static ValueConstructor of() { return {&construct<Value>, {}, sizeof(Value)}; }
    template <class Value> static ValueConstructor of(TypeId type) {
        return {&constructtyped<Value>, type, sizeof(Value)};
    }

    OV_Value* operator()(std::byte* where) const { return function(where, type); }
    explicit operator bool() const { return function != nullptr; }

    Function function = nullptr;
    TypeId type = {};
    std::uint32_t size = 0; // of the object

private:
    template <class Value> static OV_Value* construct(std::byte* where, TypeId) { return ::new (where) Value(); }
    template <class Value> static OV_Value* constructtyped(std::byte* where, TypeId type) {
        return ::new (where) Value(type);
    }
};
