/*
 * Checks how argument lists and the typed OA_Invoke functions turn into IDispatch::Invoke calls,
 * and how results and exceptions come back. Each test sets what Recorder answers, calls through
 * its plain IDispatch pointer, then looks at what Recorder kept or at the converted result. Each
 * Invoke overwrites the record, so expectations have to stand directly after the call they belong
 * to. An argument list that has been used is started again with OA_ArgStart before the next one is
 * built.
 */
#include "base/com_object.h"
#include "base/excep_info.h"
#include "base/variant.h"
#include "ovb/automation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Answers every call with `answer`, or with an exception when it is Empty, and keeps what it was sent.
class Recorder final : public ComObject<IDispatch> {
public:
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD sent, DISPPARAMS* parameters, VARIANT* result,
                                     EXCEPINFO* exception, UINT*) override {
        flags = sent;
        // Copied because the DISPPARAMS belongs to the caller and is good only for the length of
        // the call.
        named.assign(parameters->rgdispidNamedArgs, parameters->rgdispidNamedArgs + parameters->cNamedArgs);
        arguments.clear();
        // Keeps the order of rgvarg, which COM fills from the back: index 0 is the last argument.
        for (UINT i = 0; i < parameters->cArgs; ++i) arguments.emplace_back(parameters->rgvarg[i]);
        if (answer.vt == VT_EMPTY) {
            *exception = {};
            // The strings now belong to whoever supplied the EXCEPINFO, who has to free them.
            exception->bstrSource = SysAllocString(L"Recorder");
            exception->bstrDescription = SysAllocString(L"refused");
            exception->scode = E_FAIL;
            return DISP_E_EXCEPTION;
        }
        // The result pointer is null when the caller wants no value. VariantCopy clears its target
        // first, so a target that is given must be initialised.
        if (result) VariantCopy(result, &answer);
        return S_OK;
    }

    // Starts as a number and not as Empty, so a new Recorder succeeds until a test asks for the
    // exception.
    Variant answer{0};
    WORD flags = 0;
    std::vector<DISPID> named;
    std::vector<Variant> arguments;
};

TEST(AutomationInvoke, ArgumentsGoLastFirstAndAPutNamesItsValue) {
    const auto object = MakeComObject<Recorder>();
    OaArgList list;
    OA_ArgStart(2, &list);
    OA_ArgAddI4(&list, 5);
    OA_ArgAddStringW(&list, L"x");
    ASSERT_TRUE(OA_Invoke(object.get(), 1, &list, nullptr));
    ASSERT_EQ(object->arguments.size(), 2u);
    // The 5 was added first and so arrives at the highest index.
    EXPECT_EQ(std::pair(object->arguments[1].vt, object->arguments[1].lVal), (std::pair<VARTYPE, LONG>(VT_I4, 5)));
    EXPECT_EQ(object->arguments[0].vt, VT_BSTR);
    EXPECT_STREQ(object->arguments[0].bstrVal, L"x");
    EXPECT_EQ(object->flags, DISPATCH_METHOD);

    OA_ArgStart(1, &list);
    OA_ArgAddI4(&list, 9);
    ASSERT_TRUE(OA_InvokePut(object.get(), 1, &list, nullptr));
    EXPECT_EQ(object->flags, DISPATCH_PROPERTYPUT);
    EXPECT_EQ(object->named, std::vector<DISPID>{DISPID_PROPERTYPUT});
    // Without a list there is no value to name, so the named id must be left out as well.
    ASSERT_TRUE(OA_InvokePut(object.get(), 1, nullptr, nullptr));
    EXPECT_TRUE(object->named.empty() && object->arguments.empty());

    Variant inner(7);
    VARIANT outer{};
    // A variant that is itself a reference is passed on as it is: the callee gets the address of
    // inner, not a further reference to outer.
    outer.vt = VT_BYREF | VT_VARIANT;
    outer.pvarVal = &inner;
    OA_ArgStart(1, &list);
    OA_ArgAddVariantRef(&list, &outer);
    ASSERT_TRUE(OA_Invoke(object.get(), 1, &list, nullptr));
    ASSERT_EQ(object->arguments.size(), 1u);
    EXPECT_EQ(object->arguments[0].vt, VT_BYREF | VT_VARIANT);
    EXPECT_EQ(object->arguments[0].pvarVal, &inner);
}

TEST(AutomationInvoke, ResultsAreConvertedToTheTypeAskedFor) {
    const auto object = MakeComObject<Recorder>();
    object->answer = Variant(true);
    // VARIANT_TRUE has all its bits set, so true comes out as -1 and not as 1.
    EXPECT_EQ(OA_InvokeBOOL(object.get(), 1, nullptr, nullptr), -1);
    object->answer = Variant(L"12");
    EXPECT_EQ(OA_InvokeI4(object.get(), 1, nullptr, nullptr), 12);
    object->answer = Variant(7);
    EXPECT_EQ(Bstr::adopt(OA_InvokeBSTRW(object.get(), 1, nullptr, nullptr)).str(), L"7");

    object->answer = Variant(static_cast<IDispatch*>(object.get()));
    Variant result;
    ASSERT_TRUE(OA_InvokeVariant(object.get(), 1, nullptr, nullptr, result.put()));
    EXPECT_EQ(result.vt, VT_DISPATCH);
    result = Variant();
    // Emptied first, because the lines below set vt and parray by hand and would not release an
    // old value.
    object->answer = Variant();
    SAFEARRAYBOUND bound{3, 0};
    object->answer.vt = VT_ARRAY | VT_I4;
    object->answer.parray = SafeArrayCreate(VT_I4, 1, &bound);
    ASSERT_TRUE(OA_InvokeVariant(object.get(), 1, nullptr, nullptr, result.put()));
    EXPECT_EQ(result.vt, VT_ARRAY | VT_I4);
}

TEST(AutomationInvoke, AnExceptionOfTheCalleeReachesTheCallerAndReleasesTheList) {
    const auto object = MakeComObject<Recorder>();
    // An Empty answer is what makes Recorder raise its exception.
    object->answer = Variant();
    OaArgList list;
    OA_ArgStart(1, &list);
    OA_ArgAddStringW(&list, L"gone");
    ExcepInfo error;
    EXPECT_EQ(OA_InvokeI4(object.get(), 1, &list, error.put()), 0);
    EXPECT_STREQ(error.bstrSource, L"Recorder");
    EXPECT_STREQ(error.bstrDescription, L"refused");
    // The list is used up by a failed call too, so the caller has nothing to release.
    EXPECT_FALSE(list.count || list.args);
}

} // namespace
