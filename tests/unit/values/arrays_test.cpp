#include "engine/values/runtime/arrays.h"

#include "engine/values/runtime/variants.h"

#include <gtest/gtest.h>

namespace {

bool Shape(const ArrayDesc& array, std::initializer_list<ArrayBound> bounds) {
    return RedimArray(array, {.bounds = bounds, .copied = true});
}

// Hosts and servers handle these arrays with the system's functions, so the two must agree.
TEST(Arrays, TheSystemFindsTheElementsOfAGrownArray) {
    SafeArray owner;
    const ArrayDesc array(owner.put(), TypeId::String);
    for (std::int32_t last = -2; last < 300; ++last) {
        ASSERT_TRUE(Shape(array, {{1, 2}, {-2, last}}));
        auto* element = static_cast<BSTR*>(OV_ArrayElement(*owner.get(), std::array{2, last}));
        ASSERT_EQ(*element, nullptr);
        *element = Bstr(std::to_wstring(last)).detach();
    }
    EXPECT_EQ(OV_ArrayElement(*owner.get(), std::array{3, 0}), nullptr);
    ASSERT_TRUE(Shape(array, {{1, 2}, {-2, 100}}));

    VARTYPE type = VT_EMPTY;
    ASSERT_EQ(SafeArrayGetVartype(owner.get(), &type), S_OK);
    EXPECT_EQ(type, VT_BSTR);
    Bstr text;
    LONG indexes[] = {2, 77};
    ASSERT_EQ(SafeArrayGetElement(owner.get(), indexes, text.put()), S_OK);
    EXPECT_EQ(text.view(), L"77");
    EXPECT_TRUE(OV_ArrayDestroy(array));
}

TEST(Arrays, ACopyHoldsValuesWhereTheOriginalHoldsReferences) {
    Variant original;
    original.vt = VT_ARRAY | VT_VARIANT;
    ASSERT_TRUE(Shape(OV_VariantGetArray(original), {{0, 0}}));
    LONG variable = 5;
    auto& element = *static_cast<VARIANT*>(original.parray->pvData);
    element.vt = VT_BYREF | VT_I4;
    element.plVal = &variable;

    const Variant copy = OV_VariantCopy(original);
    variable = 6;
    const SafeArrayAccess<VARIANT> elements(copy.parray);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].vt, VT_I4);
    EXPECT_EQ(elements[0].lVal, 5);
}

TEST(Arrays, EmbeddedElementsOutliveTheirDescriptor) {
    std::int32_t storage[] = {1, 2};
    const ArrayBound bound{0, 1};
    SAFEARRAY* slot = nullptr;
    const ArrayDesc array(&slot, TypeId::Int32);
    ASSERT_TRUE(RedimArray(array, {.bounds = {&bound, 1}, .dynamic = false, .storage = storage, .copied = true}));
    const Variant copy = OV_ArrayMoveToVariant(array);
    EXPECT_TRUE(OV_ArrayDestroy(array));
    EXPECT_EQ(storage[1], 2);
    EXPECT_NE(copy.parray->pvData, storage);
    EXPECT_EQ(SafeArrayAccess<std::int32_t>(copy.parray)[1], 2);
}

} // namespace
