// Script calls use no native stack, but parsing, source text, direct evaluation and nested host calls do,
// to a depth that the script chooses. Each such recursion asks here before it goes deeper.
#pragma once

// Whether the thread is close to the end of its stack.
bool OV_StackIsLow();

// The same, raising "Overflow." when it is.
bool OV_StackExhausted();
