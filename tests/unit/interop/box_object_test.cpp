#include "base/com_object.h"
#include "engine/links/net_link.h"
#include "ovb/interfaces.h"

#include <gtest/gtest.h>

namespace {

// A box around a COM object, which it hands out either as is or by reference.
class ObjectBox final : public DispatchObject<_Box> {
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

#define UNANSWERED(name, ...)                                                                                          \
    STDMETHODIMP name(__VA_ARGS__) override { return E_NOTIMPL; }
    UNANSWERED(SetValue, VARIANT)
    UNANSWERED(IsArray, VARIANT_BOOL*)
    UNANSWERED(IsComObject, VARIANT_BOOL*)
    UNANSWERED(IsError, VARIANT_BOOL*)
    UNANSWERED(IsMissing, VARIANT_BOOL*)
    UNANSWERED(IsNothing, VARIANT_BOOL*)
    UNANSWERED(GetLBound, short, LONG*)
    UNANSWERED(GetUBound, short, LONG*)
    UNANSWERED(ExecMonadicOp, short, _Box**)
    UNANSWERED(ExecDyadicOp, short, _Box*, _Box**)
    UNANSWERED(ExecBooleanOp, short, _Box*, VARIANT_BOOL*)
    UNANSWERED(ExecAssignOp, short, _Box*)
    UNANSWERED(ToString2, BSTR*)
    UNANSWERED(Dispose, _Box**)
    UNANSWERED(GetTypeName, VARIANT_BOOL, BSTR*)
    UNANSWERED(GetIndexed, SAFEARRAY*, _Box**, VARIANT*)
    UNANSWERED(SetIndexed, SAFEARRAY*, _Box**, VARIANT)
    UNANSWERED(GetRank, LONG*)
    UNANSWERED(GetEnumerator, _Box**)
    UNANSWERED(EnumeratorReset)
    UNANSWERED(EnumeratorMoveNext, VARIANT_BOOL*)
    UNANSWERED(EnumeratorCurrent, _Box**)
    UNANSWERED(Copy, _Box**)
    UNANSWERED(ThrowException)
#undef UNANSWERED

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
