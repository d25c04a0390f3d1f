// The parts of a dump that describe the processor and not the engine: the exception, the registers, the native call
// stack and a mini-dump.
#pragma once

#include "engine/core/strings.h"

// Eight digits in lower case.
OV_WStr HexDigits(DWORD number);

// The exception's code, address and parameters, and the registers.
void AppendExceptionFacts(OV_WStrBuf& out, const EXCEPTION_POINTERS& fault);

// Appends to the dump file. `fault` may be null.
void OV_DumpProcessorState(EXCEPTION_POINTERS* fault);
