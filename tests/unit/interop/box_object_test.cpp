#include "engine/links/net_link.h"
#include "ovb/interfaces.h"
#include "unit/interop/unanswered_box.h"

#include <gtest/gtest.h>

namespace {

// A box around a COM object, which it hands out either as is or by reference.
class ObjectBox final : public UnansweredBox {
public:
    ObjectBox(IDispatch* object, bool byReference) : object_(object), byReference_(byReference) {}

    STDMETHODIMP IsReference(VARIANT_BOOL* result) override {
        *result = VARIANT_TRUE;
        return S_OK;
    }
    STDMETHODIMP GetValue(VARIANT* result) override {
        if (byReference_) {
            result->vt = VT_BYREF | VT_DISPATCH;
            result->ppdispVal = &object_;
        } else {
            result->vt = VT_DISPATCH;
            result->pdispVal = object_;
            object_->AddRef();
        }
        return S_OK;
    }

private:
    IDispatch* object_;
    bool byReference_;
};

TEST(BoxedComObject, IsCountedOnceForTheCallerInBothForms) {
    for (const bool byReference : {false, true}) {
        SCOPED_TRACE(byReference ? "by reference" : "as is");
        const auto object = MakeComObject<ObjectBox>(nullptr, false);
        const auto box = MakeComObject<ObjectBox>(object.get(), byReference);
        {
            const ComPtr<IDispatch> found = OV_BoxComObject(box.get());
            EXPECT_EQ(found.get(), static_cast<IDispatch*>(object.get()));
            EXPECT_EQ(object->referenceCount(), 2u);
        }
        EXPECT_EQ(object->referenceCount(), 1u);
    }
}

} // namespace
