// The code units of the process, and the services that run for as long as there is one.
#pragma once

#include "base/com_ptr.h"

#include <cstdint>

class OV_Code;
struct _CodeUnit;

// Every unit holds one. The first starts the polling timer and COM interop, and the last stops them.
class ProcessServices {
public:
    ProcessServices();
    ProcessServices(const ProcessServices&) = delete;
    ProcessServices& operator=(const ProcessServices&) = delete;
    ~ProcessServices();
};

// A listed unit can be found, and the timer marks it.
void OV_ListCodeUnit(OV_Code& unit);
void OV_UnlistCodeUnit(OV_Code& unit);

// Null when there is no such unit, or when its last reference has just gone.
ComPtr<OV_Code> OV_FindCodeUnit(std::uint32_t id);
ComPtr<OV_Code> OV_FindCodeUnit(const _CodeUnit* object);
