// The stack on which expressions, arguments and built-in routines leave values for one another. It owns them: popping
// releases. Pushing and popping run for nearly every node, so both are inline and cost one comparison. The stack holds
// only pointers; the pops, which release what they pop, are defined with the values (engine/values/value.h).
#pragma once

#include <cstddef>
#include <cstdint>

class OV_Value;

class ValueStack {
public:
    ValueStack() = default;
    ValueStack(const ValueStack&) = delete;
    ValueStack& operator=(const ValueStack&) = delete;
    ~ValueStack() { delete[] base_; }

    std::uint32_t count() const { return static_cast<std::uint32_t>(end_ - base_); }
    bool empty() const { return end_ == base_; }
    // The value `depth` places below the top.
    OV_Value* top(std::uint32_t depth = 0) const { return *(end_ - 1 - depth); }
    // The slot `index` places above the bottom. A push may move the slots, never the values.
    OV_Value*& at(std::uint32_t index) const { return base_[index]; }
    // The topmost `n` slots, deepest first: the arguments of a call.
    OV_Value** last(std::uint32_t n) const { return end_ - n; }

    // Makes sure that the next push allocates nothing.
    void reserveone() {
        if (end_ == limit_) [[unlikely]]
            grow();
    }
    void push(OV_Value* value) {
        reserveone();
        *end_++ = value;
    }
    inline void pop();
    inline void popn(std::uint32_t n);
    // Pops whatever lies above the first `remaining` values.
    inline void popto(std::uint32_t remaining);
    // Removes the top value without releasing it.
    OV_Value* detach() { return *--end_; }

    // Popping below the floor is a fault of the engine. Raising the floor finds such a pop early.
    std::uint32_t floor() const { return static_cast<std::uint32_t>(floor_ - base_); }
    void setfloor(std::uint32_t floor) { floor_ = base_ + floor; }

    void grow();
    // Gives back the storage of an empty stack that has grown large.
    void trim();

private:
    void underflow();

    OV_Value** end_ = nullptr;
    OV_Value** limit_ = nullptr;
    OV_Value** floor_ = nullptr;
    OV_Value** base_ = nullptr;
};
