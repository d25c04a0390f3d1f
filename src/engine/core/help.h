// An execution help carries the state of one activation (a call, a breakpoint hit, an event being raised) while that
// waits on the exec stack. It lives in its code unit's pool and deletes itself when its frame is popped:
//
//     return OV_StartOwned(*new (unit) CallHelp(...), unit);
#pragma once

#include "engine/core/help_pool.h"
#include "engine/core/object.h"

#include <cstddef>

class OV_CodeImp;

// Where a unit's helps live, and the stack of the frames that wait: parts of the step machine, defined with it.
HelpPool& OV_HelpPool(OV_CodeImp& unit);
void OV_PushPending(OV_CodeImp& unit, const ExecFrame& frame);

class OV_Help : public OV_ {
public:
    static void* operator new(std::size_t size, OV_CodeImp& unit) { return OV_HelpPool(unit).allocate(size); }
    static void operator delete(void* memory) { HelpPool::release(memory); }
    static void operator delete(void* memory, OV_CodeImp&) { HelpPool::release(memory); }

    void leave(OV_CodeImp&, const ExecFrame&) override { delete this; }

    // As a call frame's error receiver: takes the error and ends everything down to and including this help.
    virtual void unwind(OV_CodeImp& unit);
    // As a call frame's error receiver: whether it takes errors without the host being asked.
    virtual bool ishandlerdone() const { return false; }
};

// Starts an object and deletes it when it finishes at once. Otherwise its `leave` deletes it.
template <class Help> [[nodiscard]] bool OV_StartOwned(Help& help, OV_CodeImp& unit) {
    ExecFrame frame{&help};
    if (!help.execute(unit, frame)) {
        OV_PushPending(unit, frame);
        return false;
    }
    delete &help;
    return true;
}
