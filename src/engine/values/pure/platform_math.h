#pragma once

// The math library of the platform, msvcrt.dll, which every Windows has. The toolchain brings functions of the same
// names that are less exact: with them 10 ^ 307 is not 1E+307. These are the import table's entries, called through
// as the import would be, so that the compiler cannot take them for the functions it knows and replace them.

extern "C" {
extern double (*const OV_PlatformPow)(double, double) __asm__("__imp_pow");
extern double (*const OV_PlatformExp)(double) __asm__("__imp_exp");
extern double (*const OV_PlatformLog)(double) __asm__("__imp_log");
extern double (*const OV_PlatformSqrt)(double) __asm__("__imp_sqrt");
extern double (*const OV_PlatformSin)(double) __asm__("__imp_sin");
extern double (*const OV_PlatformCos)(double) __asm__("__imp_cos");
extern double (*const OV_PlatformTan)(double) __asm__("__imp_tan");
extern double (*const OV_PlatformAtan)(double) __asm__("__imp_atan");
}
