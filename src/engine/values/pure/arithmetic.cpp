#include "engine/values/pure/arithmetic.h"

Error FloatFault(double left, double right, double result, bool division) {
    if (std::isnan(left) || std::isnan(right)) return Error::None;
    if (std::isnan(result)) return Error::InvalidFloatOperation;
    if (std::isinf(left) || std::isinf(right)) return Error::None;
    return division && right == 0 ? Error::DivideByZero : Error::Overflow;
}

namespace {

double PowerOfTen(unsigned exponent) {
    double power = 1;
    for (double square = 10; exponent != 0; exponent >>= 1, square *= square) {
        if (exponent & 1) power *= square;
    }
    return power;
}

double RoundHalfEven(double value) {
    double phase = std::fmod(value, 2.0);
    if (phase < 0) phase += 2;
    const bool up = (phase > 0.5 && phase < 1.0) || phase >= 1.5;
    return std::floor(value) + (up ? 1 : 0);
}

} // namespace

Checked<double> OV_RoundDouble(double value, int places) {
    if (places == 0) return RoundHalfEven(value);
    const double scale = places > 0 ? PowerOfTen(places) : 1 / PowerOfTen(0u - places);
    const Checked<double> scaled = OV_Arith(BinaryOp::Mul, value, scale);
    if (!scaled.ok()) return scaled;
    return OV_Arith(BinaryOp::Div, RoundHalfEven(scaled.value), scale);
}
