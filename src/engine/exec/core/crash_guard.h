// The guard around the execution loops and the other entry points that run Basic code. It swallows nothing: a
// processor exception gets its crash dump while the stack is still intact, and then goes on to the host.
#pragma once

#include "base/seh_guard.h"

#include <initializer_list>
#include <optional>
#include <string_view>

class OV_CodeImp;

class [[nodiscard]] CrashGuard {
public:
    // Turned into text only when there is a crash to report.
    struct Argument {
        Argument(std::wstring_view value) : text(value) {}
        Argument(int value) : number(value) {}

        std::wstring_view text;
        std::optional<int> number;
    };

    template <class Action>
    static void run(OV_CodeImp& unit, std::wstring_view operation, std::initializer_list<Argument> arguments,
                    Action action) {
        CrashGuard guard(unit, operation, arguments);
        SehGuard(action, filter, &guard);
    }

private:
    CrashGuard(OV_CodeImp& unit, std::wstring_view operation, std::initializer_list<Argument> arguments);
    ~CrashGuard();

    static int filter(EXCEPTION_POINTERS* fault, void* guard) noexcept;
    void report(EXCEPTION_POINTERS& fault);

    OV_CodeImp& unit_;
    std::wstring_view operation_;
    std::initializer_list<Argument> arguments_;
    bool reported_ = false; // a fault in the dump itself comes back to the same guard
};
