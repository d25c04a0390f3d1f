/*
 * Builds a procedure's operations in one growing list and keeps each one's jump target and
 * fallback beside it as indices, since pointers into the list would break whenever it grows. For a
 * statement, begin() sets the point to roll back to, the emitting methods append, and commit()
 * keeps the result or cuts back to that point; addmade() can move the point past a finished call.
 * finish() comes last, because it turns the indices into pointers and then replaces some
 * operations in place.
 */
#include "engine/exec/fast/translate/assembler.h"

namespace fast {
namespace {

// Every call of the procedure pays for its hungriest statement.
constexpr std::uint32_t kMostRegisterBytes = 2048;

} // namespace

Assembler::Assembler(Program& program, std::uint32_t firstRegister)
    : program_(program), ops_(program.ops), firstRegister_(firstRegister) {
    program.instanceRegister = newregister();
}

Label Assembler::newlabel() {
    labels_.push_back(0);
    return static_cast<Label>(labels_.size() - 1);
}

void Assembler::bind(Label label) {
    // A jump may arrive here with something else in the register, so producerof() finds nothing
    // until another operation follows.
    lastBound_ = ops_.size();
    labels_[static_cast<std::size_t>(label)] = static_cast<std::uint32_t>(ops_.size());
}

void Assembler::begin(const Fallback& rest) {
    // Registers are handed out afresh, so an address could match the previous statement's last
    // operation by chance; moving lastBound_ hides that operation from producerof().
    keptOps_ = lastBound_ = ops_.size();
    keptFallback_ = fallbacks_.size();
    fallbacks_.push_back(keep(rest));
    made_.clear();
    nextRegister_ = sizeof(void*); // behind the instance's register
    refused_ = jumped_ = false;
}

bool Assembler::commit() {
    if (!refused_) return true;
    ops_.resize(keptOps_);
    links_.resize(keptOps_);
    fallbacks_.resize(keptFallback_ + 1);
    emit(Machine::general).data = fallbacks_.back();
    return false;
}

const Fallback& Assembler::addmade(std::size_t first, const MadeCall& call, Handler check) {
    // Calls made inside the arguments are folded into this one: with a, b and c made and `first`
    // 1, the list becomes a and this call.
    made_.resize(first);
    made_.push_back(call);
    Fallback rest = *fallbacks_.back();
    rest.made = keep(made_);
    const Fallback& afterwards = *fallbacks_.emplace_back(keep(rest));
    // The check declines to the statement that has the call's result.
    if (check) emit(check, 0, call.resultRegister);
    // After a jump the point stays put, since a kept jump could lead into code that a refusal
    // removes.
    if (!refused_ && !jumped_) {
        keptOps_ = ops_.size();
        keptFallback_ = fallbacks_.size() - 1;
    }
    return afterwards;
}

Address Assembler::newregister(std::uint32_t size) {
    const std::uint32_t offset = nextRegister_;
    nextRegister_ += std::max<std::uint32_t>(size, sizeof(std::int64_t));
    if (nextRegister_ > kMostRegisterBytes) {
        refuse();
    } else {
        program_.registerBytes = std::max(program_.registerBytes, nextRegister_);
    }
    return InFrame(firstRegister_ + offset);
}

Op& Assembler::emit(Handler run, Address to, Address left, Address right) {
    if (!run) refuse();
    intoVariable_ = nullptr;
    // links_ must grow in step with ops_, even for a null handler, as finish() pairs them by
    // index.
    links_.push_back({std::nullopt, static_cast<std::uint32_t>(fallbacks_.size() - 1)});
    return ops_.emplace_back(Op{run, to, left, right});
}

void Assembler::emitjump(Handler run, Label target, Address to, Address left, Address right) {
    emit(run, to, left, right);
    links_.back().target = target;
    jumped_ = true;
}

void Assembler::jumpfromlast(Handler run, Label target) {
    if (!run) refuse();
    ops_.back().run = run;
    links_.back().target = target;
    intoVariable_ = nullptr;
    jumped_ = true;
}

Address Assembler::produce(Producer producer, std::uint32_t size, Address left, Address right, Address third) {
    const Address result = newregister(size);
    emit(producer.intoRegister, result, left, right).third = third;
    intoVariable_ = producer.intoVariable;
    return result;
}

Op* Assembler::producerof(Address value) {
    return ops_.size() > lastBound_ && ops_.back().to == value ? &ops_.back() : nullptr;
}

bool Assembler::redirect(Address value, Address variable) {
    Op* producer = intoVariable_ ? producerof(value) : nullptr;
    if (!producer) return false;
    producer->run = std::exchange(intoVariable_, nullptr);
    producer->to = variable;
    return true;
}

// A jump to a jump forward goes all the way.
const Op* Assembler::destination(Label label) const {
    std::uint32_t position = labels_[static_cast<std::size_t>(label)];
    while (ops_[position].run == JumpOp()) position = labels_[static_cast<std::size_t>(*links_[position].target)];
    return &ops_[position];
}

void Assembler::finish(std::span<const Label> entries) {
    const std::size_t count = ops_.size();
    ops_.reserve(count + fallbacks_.size());
    // Fallback operations go behind the code, so with 10 operations fallback 2 is found at index
    // 12. No address is taken before the list has its final size and storage.
    for (const Fallback* rest : fallbacks_) ops_.emplace_back(Op{Machine::general}).data = rest;
    ops_.shrink_to_fit();
    for (std::size_t i = 0; i < count; ++i) {
        ops_[i].fallback = &ops_[count + links_[i].fallback];
        if (links_[i].target) ops_[i].target = destination(*links_[i].target);
    }
    std::ranges::sort(numbers_);
    for (Op& op : ops_) ShapeOperands(op, numbers_);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (ops_[i + 1].run != Machine::calllightlong) continue;
        // Only the handler changes; the call stays in its place, so a jump straight to it still
        // finds it.
        if (const Handler fused = ThenCallingLightly(ops_[i].run)) ops_[i].run = fused;
    }
    for (const Label entry : entries) program_.entries.push_back(destination(entry));
    for (Op& op : ops_) {
        if (op.run == JumpOp() && op.target->run == Machine::end) op = *op.target;
    }
}

} // namespace fast
