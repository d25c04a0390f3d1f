// Linking this in makes a program print its stack, as lines of "    at MODULE+0xOFFSET", whenever it faults or aborts.
// The report comes before any handler has run, because the engine's own guards would otherwise hide the fault.
#pragma once

#include <windows.h>

// Prints where another thread stands, and leaves it suspended.
void ReportThreadStack(HANDLE thread);
