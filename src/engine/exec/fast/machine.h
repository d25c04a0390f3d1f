// Runs fast code. One machine serves a step of the step machine, and follows direct calls and their returns without
// going back to it. The frames that it makes are put on the exec stack only when something else may look at it: before
// a general statement runs, before an operation that may raise an error or run a terminator, and when the machine
// hands over to the step machine. So it can stop at any statement and leave the rest, errors and the debugger
// included, to the step machine, while a call that needs nothing unusual never touches the exec stack.
//
// Most calls go further and make no call frame at all until then. A procedure whose variables are numbers and plain
// Variants passed by value, and arrays, numbers and Strings passed by reference, called in the instance that its
// caller runs in or in that of a typed variable's object, gets a light frame: the block that its call frame will take, holding only the way back,
// the variables' data and, for an object's method, an execution reference to the object's instance. The innermost
// frames may be light; whatever may look at the frames first makes each of them the call frame that the general way
// would have made (`materialize`), outermost first, and so does the end of a light frame whose Variants have come to
// own something.
#pragma once

#include "engine/exec/core/code_imp.h"
#include "engine/exec/fast/program.h"
#include "engine/types/proc/call_frame.h"

#include <utility>

namespace fast {

class Machine {
public:
    // Whether the frame's next statements may run as fast code.
    static bool admits(OV_CodeImp& unit, OV_UserBlockHelp& call);
    // Runs the frame from its next statement. True when the procedure has ended.
    static bool run(OV_CodeImp& unit, OV_UserBlockHelp& call);
    // Goes on with a statement whose direct call has returned through the step machine. False when it waits.
    static bool resume(OV_CodeImp& unit, OV_UserBlockHelp& call);
    // Hands the result of a direct call to the frame that awaits it.
    static void deliver(OV_UserBlockHelp& callee);
    // The frame is not going to use the result that it awaited.
    static void abandon(OV_UserBlockHelp& call);

    // The handlers that move between statements and frames.
    [[clang::preserve_none]] static bool general(const Op* op, Frame frame, Machine& machine);
    [[clang::preserve_none]] static bool call(const Op* op, Frame frame, Machine& machine);
    // A call that may get a light frame, with numbers only for its arguments or with plain Variants and arrays too;
    // with one Long, or one Variant that an operation has just made, for its argument; and the same for a method of
    // the object in a register.
    [[clang::preserve_none]] static bool calllight(const Op* op, Frame frame, Machine& machine);
    [[clang::preserve_none]] static bool calllightvariants(const Op* op, Frame frame, Machine& machine);
    [[clang::preserve_none]] static bool calllightlong(const Op* op, Frame frame, Machine& machine);
    [[clang::preserve_none]] static bool calllightvariant(const Op* op, Frame frame, Machine& machine);
    [[clang::preserve_none]] static bool callmethod(const Op* op, Frame frame, Machine& machine);
    [[clang::preserve_none]] static bool callmethodlong(const Op* op, Frame frame, Machine& machine);
    [[clang::preserve_none]] static bool callmethodvariants(const Op* op, Frame frame, Machine& machine);
    [[clang::preserve_none]] static bool end(const Op* op, Frame frame, Machine& machine);
    // The end that suits the procedure, which may name its Variants in the operation. A method most likely ends a
    // frame that holds its object's instance.
    static Handler endof(const Program& program, bool method);

    OV_CodeImp& unit() const { return unit_; }
    // The running frame, made whole.
    OV_UserBlockHelp& current() {
        if (light_) [[unlikely]]
            materialize();
        return *unit_.currentframe();
    }
    bool pollmarked() const { return unit_.pollmark() != PollMark::None; }
    // Before an operation that may raise an error or run a terminator: makes its line the frame's current one, and
    // puts the frames on the exec stack.
    void locate(const Op& op) {
        if (light_ || unstacked_ != 0) [[unlikely]]
            stackframes();
        locate(*unit_.currentframe(), op.fallback->as<Fallback>().line);
    }

private:
    struct LightFrame;

    Machine(OV_CodeImp& unit, OV_UserBlockHelp& entry) : unit_(unit), entry_(entry) {}

    static void locate(OV_UserBlockHelp& call, StmtIndex line) {
        call.current_ = line;
        call.next_ = line + 1;
    }
    static bool fallback(OV_CodeImp& unit, OV_UserBlockHelp& call, const Fallback& rest);
    OV_UserBlockHelp* enter(const Op& op, Frame frame);
    enum class Arguments { Numbers, OneLong, OneVariant, Variants };
    // `kAcross`: the pool's block has no room left, and the light frame takes a whole piece of the next one.
    // Answers the light frame's storage.
    template <Arguments kArguments, bool kMethod, bool kAcross> std::byte* enterlight(const Op& op, Frame frame);
    template <Arguments kArguments, bool kMethod, bool kAcross = false>
    [[clang::preserve_none]] static bool calllightly(const Op* op, Frame frame, Machine& machine);
    // Gives the light frames' pieces their headers, outermost first.
    void sealframes();
    // The end of a frame that is not light, or of a light one that holds an instance or whose Variants own something.
    [[clang::preserve_none]] static bool endwhole(const Op* op, Frame frame, Machine& machine);
    static constexpr std::size_t kListedVariants = 4;
    template <std::size_t kVariants, bool kUsual>
    [[clang::preserve_none]] static bool endlightly(const Op* op, Frame frame, Machine& machine);
    // Ends the innermost light frame. Answers the operation to go on with, and the caller's frame.
    template <std::uint8_t kResult, bool kUnusual> std::pair<const Op*, Frame> endlight(LightFrame* light);
    const Op* leave();
    // Makes the light frames whole call frames, outermost first.
    [[gnu::noinline]] void materialize();
    // Puts the frames that direct calls have made, and that the exec stack does not show yet, on it.
    void stackframes();

    OV_CodeImp& unit_;
    OV_UserBlockHelp& entry_;
    // How many of the innermost call frames are not on the exec stack. They were all made by this machine.
    std::uint32_t unstacked_ = 0;
    // The innermost light frame, above all of those; null when there is none.
    LightFrame* light_ = nullptr;
};

// An operation that either does its work, or declines and changes nothing.
using Step = bool (*)(const Op& op, Frame frame, Machine& machine);

[[clang::preserve_none]] inline bool FallBack(const Op* op, Frame frame, Machine& machine) {
    [[clang::musttail]] return op->fallback->run(op->fallback, frame, machine);
}

// The handler of a step. What the step declines goes to a handler of its own, so that the ordinary case calls nothing
// and saves no register.
template <Step kStep, Handler kOtherwise = FallBack>
[[gnu::noinline, clang::preserve_none]] bool Run(const Op* op, Frame frame, Machine& machine) {
    if (!kStep(*op, frame, machine)) [[unlikely]] {
        [[clang::musttail]] return kOtherwise(op, frame, machine);
    }
    [[clang::musttail]] return op[1].run(op + 1, frame, machine);
}

// A step and then, straight away, the handler of the operation after it.
template <Step kStep, Handler kNext>
[[gnu::noinline, clang::preserve_none]] bool RunThen(const Op* op, Frame frame, Machine& machine) {
    if (!kStep(*op, frame, machine)) [[unlikely]] {
        [[clang::musttail]] return FallBack(op, frame, machine);
    }
    [[clang::musttail]] return kNext(op + 1, frame, machine);
}

// The same for a step that may leave an error or a command pending.
template <Step kStep> [[clang::preserve_none]] bool RunAndCheck(const Op* op, Frame frame, Machine& machine) {
    if (!kStep(*op, frame, machine)) [[unlikely]] {
        [[clang::musttail]] return FallBack(op, frame, machine);
    }
    if (machine.unit().pending()) [[unlikely]]
        return false;
    [[clang::musttail]] return op[1].run(op + 1, frame, machine);
}

enum class Verdict { No, Yes, Declined };
constexpr Verdict VerdictOf(bool yes) { return yes ? Verdict::Yes : Verdict::No; }
using Test = Verdict (*)(const Op& op, Frame frame, Machine& machine);

// Jumps to the operation's target when the test answers `kWhen`.
template <Test kTest, bool kWhen, Handler kOtherwise = FallBack>
[[gnu::noinline, clang::preserve_none]] bool Branch(const Op* op, Frame frame, Machine& machine) {
    const Verdict verdict = kTest(*op, frame, machine);
    if (verdict == Verdict::Declined) [[unlikely]] {
        [[clang::musttail]] return kOtherwise(op, frame, machine);
    }
    if (verdict == VerdictOf(kWhen)) {
        // Keeps this a real branch: as a conditional move, the next operation could not start before the test is done.
        asm volatile("");
        [[clang::musttail]] return op->target->run(op->target, frame, machine);
    }
    [[clang::musttail]] return op[1].run(op + 1, frame, machine);
}

// The answer of a test as a Boolean.
template <Test kTest> bool StoreVerdict(const Op& op, Frame frame, Machine& machine) {
    const Verdict verdict = kTest(op, frame, machine);
    if (verdict == Verdict::Declined) return false;
    frame.at<VARIANT_BOOL>(op.to) = verdict == Verdict::Yes ? VARIANT_TRUE : VARIANT_FALSE;
    return true;
}

// The three uses of a test.
struct TestHandlers {
    Handler jumpIfFalse = nullptr;
    Handler jumpIfTrue = nullptr;
    Handler store = nullptr;

    explicit operator bool() const { return store != nullptr; }
};

template <Test kTest> constexpr TestHandlers HandlersOf() {
    return {Branch<kTest, false>, Branch<kTest, true>, Run<StoreVerdict<kTest>>};
}

// With a slower test for what the first declines.
template <Test kTest, Test kSlow> constexpr TestHandlers HandlersOf() {
    constexpr TestHandlers slow = HandlersOf<kSlow>();
    return {Branch<kTest, false, slow.jumpIfFalse>, Branch<kTest, true, slow.jumpIfTrue>,
            Run<StoreVerdict<kTest>, slow.store>};
}

} // namespace fast
