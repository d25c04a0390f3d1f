// For Each over a .NET collection, whose enumerator can only move forward.
#include "base/variant.h"
#include "engine/links/enumerator_link.h"
#include "ovb/interfaces.h"
#include "unit/interop/unanswered_box.h"

#include <gtest/gtest.h>

namespace {

// A collection of the numbers 1 to `count`, an enumerator over them, or one of them, as the helper would box it.
class NumberBox final : public UnansweredBox {
public:
    enum class Role { Collection, Enumerator, Element };

    NumberBox(Role role, LONG number) : role_(role), number_(number) {}

    STDMETHODIMP GetValue(VARIANT* result) override {
        if (role_ != Role::Element) return E_NOTIMPL;
        *result = Variant(number_).detach();
        return S_OK;
    }
    STDMETHODIMP GetEnumerator(_Box** result) override {
        if (role_ != Role::Collection) return E_NOTIMPL;
        ++enumerators;
        *result = MakeComObject<NumberBox>(Role::Enumerator, number_).detach();
        return S_OK;
    }
    STDMETHODIMP EnumeratorReset() override {
        position_ = 0;
        return S_OK;
    }
    STDMETHODIMP EnumeratorMoveNext(VARIANT_BOOL* result) override {
        *result = position_ < number_ ? VARIANT_TRUE : VARIANT_FALSE;
        if (position_ < number_) ++position_;
        return S_OK;
    }
    STDMETHODIMP EnumeratorCurrent(_Box** result) override {
        if (position_ == 0) return E_FAIL;
        *result = MakeComObject<NumberBox>(Role::Element, position_).detach();
        return S_OK;
    }

    int enumerators = 0;

private:
    Role role_;
    LONG number_;
    LONG position_ = 0;
};

// The numbers that Next gives, asking for `count` at once, and then what it answered.
std::wstring Take(IEnumVARIANT& enumerator, ULONG count) {
    std::vector<VARIANT> elements(count);
    ULONG fetched = 99;
    const HRESULT status = enumerator.Next(count, elements.data(), &fetched);
    std::wstring taken;
    for (VARIANT& element : elements) {
        if (const auto box =
                element.vt == VT_DISPATCH && element.pdispVal ? QueryAs<_Box>(element.pdispVal) : nullptr) {
            Variant value;
            box->GetValue(value.put());
            taken += std::to_wstring(value.lVal) + L" ";
        }
        VariantClear(&element);
    }
    return taken + std::to_wstring(fetched) + (status == S_OK ? L" ok" : status == S_FALSE ? L" end" : L" failed");
}

TEST(BoxEnumerator, ACloneGoesOnFromWhereTheOriginalIs) {
    const auto collection = MakeComObject<NumberBox>(NumberBox::Role::Collection, 5);
    const ComPtr<IEnumVARIANT> enumerator = OV_BoxNewEnum(collection.get());
    ASSERT_TRUE(enumerator);
    EXPECT_EQ(Take(*enumerator, 3), L"1 2 3 3 ok");
    ComPtr<IEnumVARIANT> clone;
    ASSERT_EQ(enumerator->Clone(clone.put()), S_OK);
    EXPECT_EQ(collection->enumerators, 2);
    EXPECT_EQ(Take(*clone, 1), L"4 1 ok");
    EXPECT_EQ(Take(*enumerator, 3), L"4 5 2 end");
    EXPECT_EQ(Take(*clone, 1), L"5 1 ok");
}

TEST(BoxEnumerator, SkippingPastTheEndEndsItUntilItIsReset) {
    const auto collection = MakeComObject<NumberBox>(NumberBox::Role::Collection, 3);
    const ComPtr<IEnumVARIANT> enumerator = OV_BoxNewEnum(collection.get());
    ASSERT_TRUE(enumerator);
    EXPECT_EQ(enumerator->Skip(1), S_OK);
    EXPECT_EQ(Take(*enumerator, 1), L"2 1 ok");
    EXPECT_EQ(enumerator->Skip(5), S_FALSE);
    EXPECT_EQ(Take(*enumerator, 1), L"0 end");
    EXPECT_EQ(Take(*enumerator, 2), L"0 end");
    EXPECT_EQ(enumerator->Skip(0), S_FALSE);
    EXPECT_EQ(enumerator->Reset(), S_OK);
    EXPECT_EQ(Take(*enumerator, 4), L"1 2 3 3 end");
}

} // namespace
