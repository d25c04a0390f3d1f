// A stack of exec frames. A code unit has two: the exec stack, with everything that is in progress, and the pending
// stack, which collects the objects that did not finish during the current step.
#pragma once

#include "engine/core/object.h"
#include "base/pod_stack.h"

#include <cstdint>

class OV_DumpWriter;

class ExecStack {
public:
    std::uint32_t count() const { return static_cast<std::uint32_t>(frames_.size()); }
    bool empty() const { return frames_.empty(); }
    // A push moves the frames: never hold a reference across anything that can run Basic code.
    ExecFrame& top() { return frames_.top(); }
    ExecFrame& at(std::uint32_t index) { return frames_.items()[index]; }

    [[gnu::always_inline]] void push(ExecFrame frame) { frames_.push(frame); }
    ExecFrame pop() { return frames_.pop(); }
    ExecFrame remove(std::uint32_t index);

    // Gives back the storage of an empty stack that has grown large.
    void trim();
    void dump(OV_DumpWriter& section) const;

private:
    PodStack<ExecFrame> frames_;
};
