// Fast code reads a variable's datum at a fixed distance from its value object. Each value object is built here as a
// variable's storage builds it, and its datum must lie where fast code looks.

#include "engine/values/vars/macro_var.h"
#include "engine/values/kinds/str_value.h"

#include <gtest/gtest.h>

#include <array>

namespace {

enum class Datum { Data, String, Variant, Following };

struct Case {
    const char* name;
    TypeId type;
    Language language;
    Datum datum;
};

const Case kCases[] = {
    {"Boolean", TypeId::Boolean, Language::Com, Datum::Data},
    {"Int8", TypeId::Int8, Language::Net, Datum::Data},
    {"UInt8", TypeId::UInt8, Language::Classic, Datum::Data},
    {"Int16", TypeId::Int16, Language::Com, Datum::Data},
    {"UInt16", TypeId::UInt16, Language::Net, Datum::Data},
    {"Int32", TypeId::Int32, Language::Com, Datum::Data},
    {"UInt32", TypeId::UInt32, Language::Net, Datum::Data},
    {"Int64", TypeId::Int64, Language::Com, Datum::Data},
    {"UInt64", TypeId::UInt64, Language::Net, Datum::Data},
    {"Single", TypeId::Single, Language::Classic, Datum::Data},
    {"Double", TypeId::Double, Language::Com, Datum::Data},
    {"Currency", TypeId::Currency, Language::Com, Datum::Data},
    {"Date", TypeId::Date, Language::Classic, Datum::Data},
    {"Decimal", TypeId::Decimal, Language::Com, Datum::Data},
    {"Long alias", TypeId::LongAlias, Language::Com, Datum::Data},
    {"String", TypeId::String, Language::Com, Datum::String},
    {"String in .NET", TypeId::String, Language::Net, Datum::String},
    {"Variant", TypeId::Variant, Language::Com, Datum::Variant},
    {"Object", TypeId::Object, Language::Com, Datum::Data},
    {"Unknown", TypeId::Unknown, Language::Com, Datum::Data},
    {"array of Long", TypeId::make(TypeId::Int32, 1), Language::Com, Datum::Data},
    {"array of Variant", TypeId::make(TypeId::Variant, 2), Language::Classic, Datum::Data},
    {"String * 5", TypeId::fixedstring(5), Language::Com, Datum::Following},
};

TEST(DatumOffset, EveryVariableValueHasItsDatumWhereFastCodeReadsIt) {
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        alignas(16) std::array<std::byte, 256> storage{};
        const ValueConstructor constructor = VariableValueConstructor(test.type, test.language);
        ASSERT_TRUE(constructor);
        OV_Value& value = *constructor(storage.data());
        ASSERT_EQ(static_cast<void*>(&value), static_cast<void*>(storage.data()));

        const void* datum = nullptr;
        std::ptrdiff_t expected = kDatumOffset;
        switch (test.datum) {
        case Datum::Data: datum = value.getdataptr(); break;
        case Datum::String: datum = value.peekstr(); break;
        case Datum::Variant: datum = value.getvariantptr(); break;
        case Datum::Following:
            datum = value.getdataptr();
            expected = sizeof(OV_VarFixedstrValue);
            break;
        }
        EXPECT_EQ(static_cast<const std::byte*>(datum) - storage.data(), expected);
        value.clear();
    }
}

} // namespace
