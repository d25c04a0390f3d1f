#include "engine/core/value_arena.h"

#include <algorithm>
#include <utility>

ValueArena::~ValueArena() {
    while (current_ != &first_) delete std::exchange(current_, current_->previous);
}

void ValueArena::enternextblock() {
    Block* block = spare_ ? spare_.release() : new Block;
    block->previous = std::exchange(current_, block);
    block->previousTop = std::exchange(next_, block->data);
    limit_ = block->data + kBlockBytes;
}

void ValueArena::leaveemptyblocks() {
    while (next_ == current_->data && current_->previous) {
        next_ = current_->previousTop;
        spare_.reset(std::exchange(current_, current_->previous));
        limit_ = current_->data + kBlockBytes;
    }
}

void ValueArena::freeslowly(Record record) {
    leaveemptyblocks();
    if (record.end != next_) return buried_.push_back(record);
    next_ = record.start;
    while (!buried_.empty()) {
        leaveemptyblocks();
        const auto uncovered = std::find_if(buried_.begin(), buried_.end(), [&](Record r) { return r.end == next_; });
        if (uncovered == buried_.end()) return;
        next_ = uncovered->start;
        buried_.erase(uncovered);
    }
}
