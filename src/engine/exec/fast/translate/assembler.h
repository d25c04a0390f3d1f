// Collects the operations of one procedure, with their registers, constants and jumps.
//
// Translation is optimistic. Whatever meets something that it cannot translate only calls refuse() and carries on;
// the statement is then taken back as a whole and replaced by its fallback.
#pragma once

#include "engine/exec/fast/ops/ops.h"

#include <optional>

namespace fast {

enum class Label : std::uint32_t {};

class Assembler {
public:
    // The registers begin at that offset in the frame's storage.
    Assembler(Program& program, std::uint32_t firstRegister);

    Label newlabel();
    void bind(Label label);

    // Begins code whose operations decline to `rest`. The registers of the code before it are free again.
    void begin(const Fallback& rest);
    void refuse() { refused_ = true; }
    // When anything since begin() was refused, replaces it by the fallback, and answers false. Calls that came before
    // the refusal stay.
    bool commit();

    StmtIndex line() const { return fallbacks_.back()->line; }
    // The calls made so far, which a fallback must not repeat.
    const std::vector<MadeCall>& made() const { return made_; }
    // A call has been made, in whose arguments were all calls from position `first` on. Answers the new fallback.
    // `check`, unless null, follows the call and tests its result: it stays with the call when the rest is refused,
    // so that what comes after the call is always the check.
    const Fallback& addmade(std::size_t first, const MadeCall& call, Handler check = nullptr);

    Address newregister(std::uint32_t size = sizeof(std::int64_t));
    // The register that points at the instance's variables, for an operation that reads it.
    Address instanceregister() {
        program_.readsInstance = true;
        return program_.instanceRegister;
    }
    template <class T> T* keep(const T& value) { return program_.constants.make<T>(value); }
    // The number at that address never changes.
    void noteconstant(Address number) { numbers_.push_back(number); }
    template <class T> std::span<const T> keep(const std::vector<T>& items) {
        return program_.constants.copy<T>(items);
    }
    const wchar_t* keep(std::wstring_view text) { return program_.constants.copy<wchar_t>(text).data(); }

    // A null handler refuses. The reference holds until the next operation is added.
    Op& emit(Handler run, Address to = 0, Address left = 0, Address right = 0);
    void emitjump(Handler run, Label target, Address to = 0, Address left = 0, Address right = 0);
    // Turns the last operation, which producerof() answered, into a jump with the handler `run`.
    void jumpfromlast(Handler run, Label target);
    // Adds an operation that makes a value in a new register, and answers the register.
    Address produce(Producer producer, std::uint32_t size, Address left, Address right = 0, Address third = 0);
    // Has the last operation write its value to a variable instead; false when it is not the producer of `value`.
    bool redirect(Address value, Address variable);
    // The last operation, when it wrote that register and nothing jumps to the place behind it; otherwise null.
    Op* producerof(Address value);
    // Lets such an operation be redirected.
    void noteproducer(Handler intoVariable) { intoVariable_ = intoVariable; }

    // Resolves the jumps. `entries` has a label for each statement.
    void finish(std::span<const Label> entries);

private:
    struct Links {
        std::optional<Label> target;
        std::uint32_t fallback = 0;
    };

    const Op* destination(Label label) const;

    Program& program_;
    std::vector<Op>& ops_;
    std::vector<Links> links_; // of each operation
    std::vector<std::uint32_t> labels_;
    std::vector<const Fallback*> fallbacks_;
    std::vector<MadeCall> made_;
    std::vector<Address> numbers_;
    std::uint32_t firstRegister_;
    std::uint32_t nextRegister_ = 0;
    // What a refusal leaves in place.
    std::size_t keptOps_ = 0;
    std::size_t keptFallback_ = 0;
    std::size_t lastBound_ = 0;
    Handler intoVariable_ = nullptr;
    bool refused_ = false;
    bool jumped_ = false;
};

} // namespace fast
