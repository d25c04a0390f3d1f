#include "engine/values/pure/number_operators.h"

#include "engine/values/pure/arithmetic.h"
#include "engine/values/pure/result_types.h"
#include "number_samples.h"

namespace {

using enum BinaryOp;

struct BinaryCase {
    const char* left;
    BinaryOp op;
    const char* right;
    const char* expected;
};

void Check(std::initializer_list<BinaryCase> cases, OnOverflow overflow = OnOverflow::Widen,
           Language language = Language::Com) {
    for (const BinaryCase& row : cases) {
        EXPECT_EQ(Describe(ComputeBinary(language, row.op, Sample(row.left), Sample(row.right), overflow)),
                  row.expected)
            << row.left << " op " << static_cast<int>(row.op) << " " << row.right;
    }
}

// Generated code relies on the rule being a constant expression.
static_assert(OperatorResultType(Language::Com, Add, VT_BSTR, VT_BSTR) == VT_BSTR);
static_assert(OperatorResultType(Language::Net, Add, VT_BSTR, VT_BSTR) == VT_VARIANT);
static_assert(OperatorResultType(Language::Com, Add, VT_EMPTY, VT_I4) == VT_VARIANT);

TEST(NumberOperators, ResultTypes) {
    Check({{"UI1 1", Add, "I2 1", "I2 2"},
           {"Bool -1", Add, "UI1 3", "I2 2"},
           {"Bool -1", Add, "Bool -1", "I2 -2"},
           {"Bool -1", Xor, "Bool 0", "Bool -1"},
           {"UI2 40000", Add, "UI2 1", "UI2 40001"},
           {"UI2 40000", Add, "I2 1", "10062"},
           {"UI2 1", Add, "UI4 1", "UI4 2"},
           {"R4 1.5", Mul, "I4 2", "R8 3"},
           {"CY 1.5", Mul, "R8 2", "R8 3"},
           {"CY 1.5", Add, "R8 2", "CY 3.5"},
           {"CY 1", Div, "CY 4", "R8 0.25"},
           {"Date 10", Sub, "Date 3", "R8 7"},
           {"Date 10", Add, "I2 1", "Date 11"},
           {"Date 2958465", Add, "I2 1", "10062"},
           {"R8 5.5", IntDiv, "I2 2", "I4 3"},
           {"R8 5.5", And, "I2 3", "I4 2"},
           {"Bool -1", Shl, "I4 1", "I2 -2"},
           {"I2 2", Pow, "I2 3", "R8 8"}});
    Check({{"R4 1.5", Mul, "I4 2", "R4 3"},
           {"R8 5.5", IntDiv, "I2 2", "I8 3"},
           {"R8 7.5", Mod, "I4 2", "R8 1"},
           {"R8 -7.5", Mod, "I4 2", "R8 1"},
           {"CY -7", Mod, "CY 2", "CY 1"},
           {"Dec -7.5", Mod, "Dec 2", "Dec 1"}},
          OnOverflow::Widen, Language::Net);
}

TEST(NumberOperators, VariantsWidenWhereTypedOperandsOverflow) {
    const std::initializer_list<BinaryCase> cases = {
        {"UI1 200", Add, "UI1 100", "I2 300"},
        {"UI1 1", Sub, "UI1 2", "I2 -1"},
        {"UI1 255", Mul, "UI1 255", "I4 65025"},
        {"I2 32767", Add, "I2 1", "I4 32768"},
        {"I4 2147483647", Add, "I4 1", "I8 2147483648"},
        {"I4 -2147483648", Mul, "I4 -1", "I8 2147483648"},
        {"I4 -2147483648", IntDiv, "I4 -1", "I8 2147483648"},
        {"I8 -9223372036854775808", Mul, "I8 -1", "R8 9.22337203685478E+18"},
        {"R4 1.7014118346046923E38", Mul, "R4 2", "R8 3.40282366920938E+38"}};
    Check(cases);
    for (const BinaryCase& row : cases) Check({{row.left, row.op, row.right, "10062"}}, OnOverflow::Fail);
}

TEST(NumberOperators, IntegersAndRelations) {
    Check({{"I4 -7", Mod, "I4 2", "I4 -1"},
           {"I4 7", Mod, "I4 -2", "I4 1"},
           {"I4 -7", IntDiv, "I4 2", "I4 -3"},
           {"I4 -2147483648", Mod, "I4 -1", "I4 0"},
           {"UI1 255", Mod, "UI1 255", "UI1 0"},
           {"I4 1", Mod, "I4 0", "10061"},
           {"I4 1", Shl, "I4 33", "I4 2"},
           {"UI4 2147483648", Shr, "UI4 31", "UI4 1"},
           {"I4 -2147483648", Shr, "I4 31", "I4 -1"},
           {"UI1 12", Imp, "UI1 10", "UI1 251"},
           {"I2 12", Eqv, "I2 10", "I2 -7"},
           {"Bool -1", Lt, "Bool 0", "Bool -1"},
           {"UI4 4000000000", Gt, "UI4 1", "Bool -1"},
           {"Dec 1.50", Eq, "Dec 1.5", "Bool -1"},
           {"Dec -79228162514264337593543950335", Lt, "Dec 79228162514264337593543950335", "Bool -1"}});
}

TEST(NumberOperators, FloatingPointFaults) {
    Check({{"R8 1", Div, "R8 0", "10061"},
           {"R8 0", Div, "R8 0", "10060"},
           {"R8 1E308", Mul, "R8 10", "10062"},
           {"R8 4.9E-324", Mul, "R8 2", "R8 9.88131291682493E-324"},
           {"R8 10", Pow, "R8 400", "R8 1.#INF"}});
    EXPECT_EQ(OV_MathFunction(UnaryOp::Sqr, -1).error, Error::InvalidFloatOperation);
    EXPECT_EQ(OV_MathFunction(UnaryOp::Log, 0).error, Error::InvalidFloatOperation);
    EXPECT_TRUE(OV_MathFunction(UnaryOp::Exp, -1000).ok());
}

TEST(NumberOperators, Currency) {
    Check({{"CY 0.0001", Mul, "CY 0.5", "CY 0"},
           {"CY 0.0003", Mul, "CY 0.5", "CY 0.0002"},
           {"CY -0.0003", Mul, "CY 0.5", "CY -0.0002"},
           {"CY 900000000000000", Mul, "CY 0.5", "CY 450000000000000"},
           {"CY 900000000000000", Mul, "CY 2", "10062"},
           {"CY 922337203685477.5807", Add, "CY 0.0001", "10062"}});
    const auto apply = [](BinaryOp op, std::int64_t left, std::int64_t right) {
        return OV_CurrencyArith(op, MakeCurrency(left), MakeCurrency(right));
    };
    EXPECT_EQ(apply(Div, 20000, 30000).value.int64, 6666);
    EXPECT_EQ(apply(IntDiv, 70000, 20000).value.int64, 30000);
    EXPECT_EQ(apply(Div, 1, 0).error, Error::DivideByZero);
}

TEST(NumberOperators, Decimal) {
    constexpr const char* kMaximum = "Dec 79228162514264337593543950335";
    Check({{"Dec 1", Div, "Dec 3", "Dec 0.3333333333333333333333333333"},
           {"Dec 2", Div, "Dec 3", "Dec 0.6666666666666666666666666667"},
           {"Dec 10", Div, "Dec 4", "Dec 2.5"},
           {"Dec 1", Div, "Dec 0.6666666666666666666666666667", "Dec 1.4999999999999999999999999999"},
           {"Dec 1", Div, "Dec 0.0000000000000000000000000001", "Dec 10000000000000000000000000000"},
           {"Dec 1", Div, "Dec 0", "10061"},
           {kMaximum, Div, "Dec 0.7", "10062"},
           {kMaximum, Add, "Dec 0.4", kMaximum},
           {kMaximum, Add, "Dec 0.5", "10062"},
           {"Dec 7922816251426433759354395033.5", Add, "Dec 0.05", "Dec 7922816251426433759354395034"},
           {"Dec 0.1", Sub, "Dec 0.35", "Dec -0.25"},
           {"Dec 4294967296.5", Mul, "Dec -4294967296", "Dec -18446744075857035264"},
           {"Dec 0.0000000000000000000000000001", Mul, "Dec 0.5", "Dec 0"}});
}

// Values whose correctly rounded results are known: the platform's math library gives them.
TEST(NumberOperators, PowersAndMathFunctionsAreCorrectlyRounded) {
    const struct {
        double base, exponent, expected;
    } powers[] = {
        {10.0, 307.0, 0x1.c7b1f3cac7433p+1019}, {10.0, 22.0, 0x1.0f0cf064dd592p+73},
        {10.0, 21.0, 0x1.b1ae4d6e2ef50p+69},    {10.0, -5.0, 0x1.4f8b588e368f1p-17},
        {2.0, 0.5, 0x1.6a09e667f3bcdp+0},       {1.5, 100.0, 0x1.69194f299cddap+58},
        {10.0, 308.0, 0x1.1ccf385ebc8a0p+1023}, {10.0, -300.0, 0x1.56e1fc2f8f359p-997},
        {7.0, 0.25, 0x1.a0675250ee9f2p+0},      {10.0, 200.0, 0x1.4e718d7d7625ap+664},
    };
    for (const auto& row : powers) {
        EXPECT_EQ(OV_Arith(Pow, row.base, row.exponent).value, row.expected)
            << std::hexfloat << row.base << " ^ " << row.exponent << ": "
            << OV_Arith(Pow, row.base, row.exponent).value;
    }
    using enum UnaryOp;
    const struct {
        UnaryOp op;
        double operand, expected;
    } functions[] = {
        {Exp, 1.0, 0x1.5bf0a8b145769p+1},        {Exp, 0.5, 0x1.a61298e1e069cp+0},
        {Exp, -1.0, 0x1.78b56362cef38p-2},       {Exp, 10.0, 0x1.5829dcf950560p+14},
        {Exp, 100.0, 0x1.3494a9b171bf5p+144},    {Exp, 700.0, 0x1.d945df4f8ec8ep+1009},
        {Exp, 2.5, 0x1.85d6fd931e0bbp+3},        {Log, 10.0, 0x1.26bb1bbb55516p+1},
        {Log, 2.0, 0x1.62e42fefa39efp-1},        {Log, 1e+300, 0x1.5963447f87fb5p+9},
        {Log, 3.0, 0x1.193ea7aad030bp+0},        {Log, 1e-05, -0x1.7069e2aa2aa5bp+3},
        {Sin, 1.0, 0x1.aed548f090ceep-1},        {Sin, 0.5, 0x1.eaee8744b05f0p-2},
        {Sin, 100.0, -0x1.03425b78c4db8p-1},     {Sin, 3.0, 0x1.210386db6d55bp-3},
        {Sin, 1000000.0, -0x1.6664b2568d867p-2}, {Cos, 1.0, 0x1.14a280fb5068cp-1},
        {Cos, 0.5, 0x1.c1528065b7d50p-1},        {Cos, 100.0, 0x1.b981dbf665fdfp-1},
        {Cos, 3.0, -0x1.fae04be85e5d2p-1},       {Cos, 1000000.0, 0x1.df9df9906d32cp-1},
        {Tan, 1.0, 0x1.8eb245cbee3a6p+0},        {Tan, 0.5, 0x1.17b4f5bf3474ap-1},
        {Tan, 100.0, -0x1.2ca74d62b5d38p-1},     {Tan, 1.5, 0x1.c33ed50b88777p+3},
        {Atn, 1.0, 0x1.921fb54442d18p-1},        {Atn, 0.5, 0x1.dac670561bb4fp-2},
        {Atn, 10.0, 0x1.789bd2c160054p+0},       {Atn, 0.001, 0x1.0624d77516e16p-10},
        {Sqr, 2.0, 0x1.6a09e667f3bcdp+0},        {Sqr, 10.0, 0x1.94c583ada5b53p+1},
    };
    for (const auto& row : functions) {
        const Checked<double> result = OV_MathFunction(row.op, row.operand);
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(result.value, row.expected)
            << std::hexfloat << static_cast<int>(row.op) << " of " << row.operand << ": " << result.value;
    }
}

TEST(NumberOperators, Unary) {
    using enum UnaryOp;
    const struct {
        UnaryOp op;
        const char* operand;
        const char* variant;
        const char* typed = variant;
    } cases[] = {{Neg, "I2 -32768", "I4 32768", "10062"},
                 {Abs, "I2 -32768", "I4 32768", "10062"},
                 {Neg, "I4 -2147483648", "R8 2147483648", "10062"},
                 {Neg, "I8 -9223372036854775808", "Dec 9223372036854775808", "10062"},
                 {Neg, "UI4 3000000000", "R8 -3000000000"},
                 {Neg, "UI1 5", "I2 -5"},
                 {Neg, "CY -922337203685477.5808", "10062"},
                 {Abs, "Bool -1", "I2 1"},
                 {Pos, "Bool -1", "I2 -1"},
                 {Not, "R8 5.7", "I4 -7"},
                 {Not, "Bool -1", "Bool 0"},
                 {Not, "UI1 1", "UI1 254"},
                 {Fix, "Date -1.5", "Date -1"},
                 {Int, "Date -1.5", "Date -2"},
                 {Int, "CY -2.5", "CY -3"},
                 {Fix, "Dec -2.5", "Dec -2"},
                 {Int, "Dec -2.5", "Dec -3"},
                 {Int, "Dec -2.00", "Dec -2"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.operand);
        EXPECT_EQ(Describe(ComputeUnary(Language::Com, row.op, Sample(row.operand), OnOverflow::Widen)), row.variant);
        EXPECT_EQ(Describe(ComputeUnary(Language::Com, row.op, Sample(row.operand), OnOverflow::Fail)), row.typed);
    }
}

TEST(NumberOperators, RoundsHalfToEven) {
    const struct {
        const char* number;
        int places;
        const char* expected;
    } cases[] = {{"R8 2.5", 0, "R8 2"},        {"R8 3.5", 0, "R8 4"},        {"R8 -2.5", 0, "R8 -2"},
                 {"R8 2.675", 2, "R8 2.68"},   {"CY 1.2345", 3, "CY 1.234"}, {"CY 1.2355", 3, "CY 1.236"},
                 {"CY 15.5", -1, "CY 15.5"},   {"Dec 2.5", 0, "Dec 2"},      {"Dec 2.51", 0, "Dec 3"},
                 {"Dec 1250", -2, "Dec 1200"}, {"Dec 1350", -2, "Dec 1400"}, {"Dec 1.25", 5, "Dec 1.25"},
                 {"Dec 5", -1000, "Dec 0"},    {"I4 15", -1, "I4 15"}};
    for (const auto& row : cases) EXPECT_EQ(Describe(RoundNumber(Sample(row.number), row.places)), row.expected);
}

} // namespace
