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
