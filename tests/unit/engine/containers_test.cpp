#include "engine/core/containers.h"

#include <gtest/gtest.h>

namespace {

class Named : public OV_ {
public:
    explicit Named(std::wstring name) : name_(std::move(name)) {}
    std::wstring_view getname() const override { return name_; }
    void rename(std::wstring name) { name_ = std::move(name); }

private:
    std::wstring name_;
};

TEST(PtrArray, FindsByNameWhateverItsCaseAndKeepsUpWithChanges) {
    Named alpha(L"Alpha"), beta(L"Beta"), again(L"ALPHA"), stranger(L"Gamma");
    PtrArray<Named> list{&alpha, &beta};
    EXPECT_EQ(list.find(L"beta"), &beta);
    list.append(&again);
    EXPECT_EQ(list.find(L"alpha"), &alpha) << "Of two with one name, the first.";
    EXPECT_EQ(list.find(L"Gamma"), nullptr);

    list.remove(&stranger);
    EXPECT_EQ(list.size(), 3u) << "An absent element is no reason to remove one.";
    list.remove(&alpha);
    EXPECT_EQ(list.find(L"Alpha"), &again);
    list.insertat(&stranger, 0);
    EXPECT_EQ(list.indexofname(L"beta"), 1);
    beta.rename(L"Delta");
    list.nameschanged();
    EXPECT_EQ(list.find(L"delta"), &beta);
    EXPECT_EQ(list.find(L"beta"), nullptr);
}

} // namespace
