// A stack of exec frames. A code unit has two: the exec stack, with everything that is in progress, and the pending
// stack, which collects the objects that did not finish during the current step.
#pragma once

#include "engine/core/object.h"

#include <cstdint>
#include <vector>

class OV_DumpWriter;

class ExecStack {
public:
    std::uint32_t count() const { return static_cast<std::uint32_t>(frames_.size()); }
    bool empty() const { return frames_.empty(); }
    // A push moves the frames: never hold a reference across anything that can run Basic code.
    ExecFrame& top() { return frames_.back(); }
    ExecFrame& at(std::uint32_t index) { return frames_[index]; }

    void push(const ExecFrame& frame) { frames_.push_back(frame); }
    ExecFrame pop() {
        const ExecFrame frame = frames_.back();
        frames_.pop_back();
        return frame;
    }
    ExecFrame remove(std::uint32_t index);

    // Gives back the storage of an empty stack that has grown large.
    void trim();
    void dump(OV_DumpWriter& section) const;

private:
    std::vector<ExecFrame> frames_;
};
