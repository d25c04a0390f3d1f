// A built-in routine is one row of constant data and one function. Parsing, folding, evaluating and converting its
// arguments, and waiting on its behalf are the same for all of them and follow from the row alone.
#pragma once

#include "engine/core/signature_letters.h"
#include "engine/core/type_id.h"
#include "engine/parser/tokens.h"
#include "engine/values/value.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct BuiltinEntry;

// What a routine waits for. It lives until the call is over, also when that is by an error or the end of the run.
class PendingOperation {
public:
    virtual ~PendingOperation() = default;
};

// Why a routine is called. Only one that has asked to wait sees any but the first, and then without arguments.
enum class CallPhase { Start, Poll, TimedOut, Cancel };

// One call of a general routine. The call is finished when the routine returns, unless it has called repeat() or wait().
class BuiltinCall {
public:
    enum class Answer { Finished, Repeat, Wait };

    BuiltinCall(OV_CodeImp& caller, const BuiltinEntry& row, Access access, OV_Value* result,
                std::span<OV_Value* const> arguments)
        : unit(caller), entry(row), access_(access), result_(result), arguments_(arguments) {}

    // One for each parameter up to the last that was given, converted to its type; null for an omitted one.
    std::span<OV_Value* const> arguments() const { return arguments_; }
    int count() const { return static_cast<int>(arguments_.size()); }
    // A required argument.
    OV_Value& operator[](int index) const { return *arguments_[index]; }
    // An optional one, or null.
    OV_Value* given(int index) const { return index < count() ? arguments_[index] : nullptr; }
    std::int16_t int16or(int index, std::int16_t omitted) const {
        return given(index) ? arguments_[index]->getint16() : omitted;
    }
    std::int32_t int32or(int index, std::int32_t omitted) const {
        return given(index) ? arguments_[index]->getint32() : omitted;
    }

    Access access() const { return access_; }
    // Whether the call is part of an expression rather than a statement.
    bool isread() const { return access_ == Access::Read; }
    // Every routine with a result type has one in every phase, also when it is called as a statement.
    OV_Value& result() const { return *result_; }

    // Not finished: the same call is made again at the next step. In a poll: still waiting.
    void repeat() { answer_ = Answer::Repeat; }
    // Asks to be polled, for as many seconds as the given argument says or else for five.
    void wait(int timeoutArgument) {
        answer_ = Answer::Wait;
        timeoutArgument_ = timeoutArgument;
    }
    Answer answer() const { return answer_; }
    int timeoutargument() const { return timeoutArgument_; }

    OV_CodeImp& unit;
    const BuiltinEntry& entry;
    CallPhase phase = CallPhase::Start;
    // Set by a routine that waits, and handed back to it in the later phases.
    std::unique_ptr<PendingOperation> pending;

private:
    Access access_;
    Answer answer_ = Answer::Finished;
    int timeoutArgument_ = 0;
    OV_Value* result_;
    std::span<OV_Value* const> arguments_;
};

using GeneralRoutine = void(BuiltinCall& call);
// Never waits, has no effect besides its result, and converts its argument, if it has one, itself.
using SimpleRoutine = void(OV_CodeImp& unit, OV_Value* argument, OV_Value& result);

enum class Dialects : std::uint8_t { Com = 1, Net = 2, Both = 3 };

// Whether a call with constant arguments is made by the compiler.
enum class Folding : bool { Never, Allowed };

struct BuiltinEntry {
    static constexpr int kVariableList = RoutineSignature::kVariableList;
    static constexpr int kMaxArguments = RoutineSignature::kMaxArguments;

    struct Routine {
        constexpr Routine(GeneralRoutine* routine) : general(routine) {}
        constexpr Routine(SimpleRoutine* routine) : simple(routine) {}
        GeneralRoutine* general = nullptr;
        SimpleRoutine* simple = nullptr;
    };

    Token token;
    TypeId result;              // no type for a Sub
    RoutineSignature signature; // the letters of engine/core/signature_letters.h
    Folding folding;
    Dialects dialects;
    Routine routine;
};

// The rows of all routines, for both dialects.
std::span<const BuiltinEntry> BuiltinEntries();
