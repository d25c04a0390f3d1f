// An object with a table of plain functions, as a C host would give it to OA_CreateDispatch.
#pragma once

#include "base/com_ptr.h"
#include "base/variant.h"
#include "ovb/automation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class PlainObject {
public:
    // Takes over the reference to `type`. The functions are lambdas whose first parameter is this object.
    template <class... Functions>
    explicit PlainObject(ITypeInfo* type, Functions... functions)
        : functions_{reinterpret_cast<void*>(+functions)...}, type_(ComPtr<ITypeInfo>::adopt(type)) {
        table_ = functions_.data();
        const auto destroy = [](void*, void* count) { ++*static_cast<int*>(count); };
        dispatch_ = ComPtr<IDispatch>::adopt(OA_CreateDispatch(type, destroy, this, &destroyed_));
    }
    ~PlainObject() {
        EXPECT_EQ(destroyed_, 0);
        dispatch_.reset();
        EXPECT_EQ(destroyed_, 1);
    }

    IDispatch* dispatch() const { return dispatch_.get(); }
    ITypeInfo* type() const { return type_.get(); }
    DISPID id(const wchar_t* name) const { return OA_GetDispatchIDW(dispatch(), name); }

    // The last argument comes first.
    HRESULT invoke(const wchar_t* name, std::vector<Variant>& arguments, VARIANT* result, UINT* bad = nullptr) const {
        DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
        return dispatch_->Invoke(id(name), IID_NULL, 0, DISPATCH_METHOD, &parameters, result, nullptr, bad);
    }

private:
    void** table_;
    std::vector<void*> functions_;
    ComPtr<ITypeInfo> type_;
    ComPtr<IDispatch> dispatch_;
    int destroyed_ = 0;

public:
    // For the functions to use.
    std::wstring text;
    std::function<void()> action;
};

// A test during which no message box may stop the program.
class QuietTest : public testing::Test {
    void SetUp() override { OA_IgnoreDialogsSet(true); }
    void TearDown() override { OA_IgnoreDialogsSet(false); }
};
