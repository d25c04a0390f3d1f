// How an error travels from where it is raised to the step machine. Nothing unwinds: whatever fails sets a bit of the
// unit's pending word and returns, each caller looks at the word after a step that can fail and returns too, and the
// step machine offers the error to the call frames at the step's end. What the error was is kept in the unit's error
// state; the word only says that there is one.
#pragma once

#include <cstdint>

class Errorstate;
struct ErrorDetails;

// The bits of a unit's pending word.
using PendingBits = std::uint8_t;
inline constexpr PendingBits kPendingError = 1;
inline constexpr PendingBits kPendingCommand = 2;
inline constexpr PendingBits kPendingOutOfMemory = 4; // never cleared
inline constexpr PendingBits kPendingEvalError = 8;
inline constexpr PendingBits kPendingAnyError = kPendingError | kPendingEvalError;

class ErrorChannel {
public:
    bool failed() const { return pending_ & kPendingAnyError; }
    PendingBits pending() const { return pending_; }
    void setpending(PendingBits bits) { pending_ |= bits; }
    void clearpending(PendingBits bits) { pending_ &= static_cast<PendingBits>(~bits | kPendingOutOfMemory); }

    // The current error record (see Errorstate).
    Errorstate& errorstate() const { return *errorstate_; }
    // Records an error and sets the pending bit that it calls for.
    virtual void raiseerrorinfo(const ErrorDetails& error) = 0;
    // Gives the current error the .NET exception that stands for it, once.
    virtual void ensureexception() = 0;
    // For whoever catches std::bad_alloc: records the error, allocating nothing that it cannot do without.
    virtual void noteoutofmemory() noexcept = 0;
    // Writes the dump that the host asked for on every error, if it did.
    virtual void crashonerror() = 0;

protected:
    ErrorChannel() = default;
    ErrorChannel(const ErrorChannel&) = delete;
    ErrorChannel& operator=(const ErrorChannel&) = delete;
    ~ErrorChannel() = default;

    PendingBits pending_ = 0;

private:
    friend class Errorstate;
    Errorstate* errorstate_ = nullptr;
};
