// Saving a code unit's run state around a nested evaluation or host call.
#pragma once

#include "engine/core/run_control.h"

class OV_CodeImp;

// Sets a unit's run state aside and gives it a cleared one. Restoring tells the host the state that it ends in.
class [[nodiscard]] ExecstateSaver {
public:
    explicit ExecstateSaver(OV_CodeImp& unit);
    ExecstateSaver(const ExecstateSaver&) = delete;
    ExecstateSaver& operator=(const ExecstateSaver&) = delete;
    // Puts the state back silently when restore() was not reached.
    ~ExecstateSaver();

    void restore();

private:
    OV_CodeImp& unit_;
    Execstate saved_;
    bool restored_ = false;
};
