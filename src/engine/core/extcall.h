// While native code runs on a script's behalf, a record on the caller's stack says what was called, so that a crash
// dump can show it. The records of a code unit form a chain, innermost first.
#pragma once

#include "engine/core/exec_context.h"

#include <cstdint>
#include <utility>

class OV_CodeImp;
class OV_DumpWriter;
class OV_UserBlockHelp;

class OV_Block;
enum class Access : int;

class OV_Extcall {
public:
    OV_Extcall(const OV_Extcall&) = delete;
    OV_Extcall& operator=(const OV_Extcall&) = delete;

    // The call frame from which the call was made.
    OV_UserBlockHelp* frame() const { return frame_; }
    const OV_Extcall* previous() const { return previous_; }
    virtual void dump(OV_DumpWriter& section) const = 0;

protected:
    explicit OV_Extcall(OV_CodeImp& unit)
        : unit_(unit), frame_(OV_Context(unit).currentframe()),
          previous_(std::exchange(OV_Context(unit).extcall, this)) {}
    ~OV_Extcall() { OV_Context(unit_).extcall = previous_; }

    OV_CodeImp& unit_;

private:
    OV_UserBlockHelp* frame_;
    const OV_Extcall* previous_;
};

// A built-in routine or a declared DLL procedure, whose arguments are the topmost values.
class OV_BlockExtcall final : public OV_Extcall {
public:
    OV_BlockExtcall(OV_CodeImp& unit, const OV_Block& block, std::uint32_t argumentCount)
        : OV_Extcall(unit), block_(block), argumentcount_(argumentCount),
          firstargument_(OV_Context(unit).valuestack().count() - argumentCount) {}

    void dump(OV_DumpWriter& section) const override;

private:
    const OV_Block& block_;
    std::uint32_t argumentcount_;
    std::uint32_t firstargument_;
};

// A late-bound member.
class OV_DispExtcall final : public OV_Extcall {
public:
    OV_DispExtcall(OV_CodeImp& unit, IDispatch* object, DISPID member, const DISPPARAMS& arguments, Access access)
        : OV_Extcall(unit), object_(object), member_(member), arguments_(arguments), access_(access) {}

    void dump(OV_DumpWriter& section) const override;

private:
    IDispatch* object_;
    DISPID member_;
    const DISPPARAMS& arguments_;
    Access access_;
};
