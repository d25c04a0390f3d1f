#include "engine/core/dump_writer.h"
#include "engine/core/thread_info.h"
#include "engine/exec/core/code_imp.h"

#include <algorithm>

namespace {

// Hosts fire many short handlers, so a stack of up to this many entries survives the end of a run.
constexpr std::size_t kKeptCapacity = 128;
constexpr std::size_t kFirstValueCapacity = 16;

} // namespace

void ValueStack::grow() {
    const std::size_t capacity = std::max(2 * static_cast<std::size_t>(limit_ - base_), kFirstValueCapacity);
    OV_Value** slots = new OV_Value*[capacity];
    floor_ = slots + floor();
    end_ = std::copy(base_, end_, slots);
    limit_ = slots + capacity;
    delete[] std::exchange(base_, slots);
}

void ValueStack::trim() {
    if (!empty() || floor_ != base_ || static_cast<std::size_t>(limit_ - base_) <= kKeptCapacity) return;
    delete[] base_;
    base_ = floor_ = end_ = limit_ = nullptr;
}

// The engine no longer knows what is on the stack, so the run cannot go on.
void ValueStack::underflow() {
    OV_CodeImp* unit = OV_CurrentCodeImp();
    if (!unit || unit->posted.pendingcommand == Command::End) return;
    if (unit->options.crashdump) unit->userdump(L"ValueStack::pop", L"underflow");
    floor_ = base_;
    if (unit->state.isactive()) unit->command(Command::End);
}

ExecFrame ExecStack::remove(std::uint32_t index) {
    const std::span<ExecFrame> moved = frames_.items().subspan(index);
    std::ranges::rotate(moved, moved.begin() + 1);
    return pop();
}

void ExecStack::trim() { frames_.trim(kKeptCapacity); }

void ExecStack::dump(OV_DumpWriter& section) const {
    if (empty()) section.field(L"name").append(L"(none)");
    int depth = 0;
    const std::span<ExecFrame> frames = frames_.items();
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
        OV_DumpWriter entry(section, L"Depth");
        entry.field(L"name").appendnumber(depth++);
        frame->object->text(entry.field(L"obj"));
        entry.field(L"stage").appendnumber(frame->stage);
    }
}
