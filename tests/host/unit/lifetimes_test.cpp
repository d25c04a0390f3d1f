// What a host may do from inside a callback, and what the objects it holds answer once their unit is gone.
#include "host/handlers/dispatch_client.h"
#include "ovb/library.h"

namespace {

using Lifetimes = HostTest;

// Two prints let a test see whether the script went on after the callback for the first one.
constexpr wchar_t kPrinter[] = L"Sub Main\nDebug.Print \"one\"\nDebug.Print \"two\"\nEnd Sub\n";

TEST_F(Lifetimes, TheHostMayEndTheRunFromInsideACallback) {
    TestHost host;
    // The halt comes while the script waits for its first print to return. That line is still
    // recorded, but the second is not reached.
    host->onPrint = [&](const std::wstring&) { CU_HaltAll(host.unit()); };
    host->modules[L"m"] = kPrinter;
    CU_RunFileW(host.unit(), L"m");
    EXPECT_EQ(host->output, L"one\n");
    EXPECT_EQ(CU_IsActive(host.unit()), 0);
}

TEST_F(Lifetimes, TheRunningModuleIsNotUnloadedFromInsideACallback) {
    TestHost host;
    // The value -1 means that no unload was tried yet, so only the first print tries one. Zero is
    // then the refusal, and the script runs to its end.
    int unloaded = -1;
    host->onPrint = [&](const std::wstring&) {
        if (unloaded == -1) unloaded = CU_UnloadW(host.unit(), L"m");
    };
    host->modules[L"m"] = kPrinter;
    CU_RunFileW(host.unit(), L"m");
    EXPECT_EQ(unloaded, 0);
    EXPECT_EQ(host->output, L"one\ntwo\n");
}

TEST_F(Lifetimes, TheHostMayLetGoOfTheUnitFromInsideACallback) {
    _CodeUnit* unit = CU_CreateCodeUnitW(L"");
    ASSERT_TRUE(unit);
    const auto callback = MakeComObject<RecordingCallback>(unit);
    CU_SetCallBack(unit, callback.get());
    callback->modules[L"m"] = kPrinter;
    callback->onPrint = [&](const std::wstring&) {
        if (!unit) return;
        // The pointer is cleared as it is handed over, so a second print does not shut the unit
        // down again.
        CU_Shutdown(std::exchange(unit, nullptr));
    };
    // The callback clears the other pointer, so the test needs a copy to work with. The added
    // reference keeps the unit alive during the call, and the two releases at the end match this
    // one and the one from its creation.
    _CodeUnit* running = unit;
    running->AddRef();
    CU_RunFileW(running, L"m");
    // The unit lives until the call returns; what the script does after the request is the unit's business.
    EXPECT_TRUE(callback->output.starts_with(L"one\n")) << callback->output;
    CU_SetCallBack(running, nullptr);
    running->Release();
    running->Release();
}

TEST_F(Lifetimes, ObjectsThatOutliveTheirUnitAnswerWithoutIt) {
    // These are declared outside the block, so they are still held when the host goes at its end.
    ComPtr<IDispatch> instance, error;
    ComPtr<_Result> result;
    {
        TestHost host;
        host->modules[L"m"] = L"Public Total As Long\nSub Add(n)\nTotal = Total + n\nEnd Sub\n";
        instance = ComPtr<IDispatch>::adopt(CU_MacroW(host.unit(), L"m", VARIANT_FALSE));
        ASSERT_TRUE(instance);
        EXPECT_EQ(InvokeNamed(instance.get(), L"Add", {Variant(5)}).status, S_OK);
        // The script pauses with error 7 raised, so that Err can be fetched as an object while it
        // holds something.
        host.run(L"Sub Main\nOn Error Resume Next\nErr.Raise 7\nStop\nEnd Sub\n");
        error = ComPtr<IDispatch>::adopt(CU_EvaluateObjectW(host.unit(), L"Err", 0));
        result = ComPtr<_Result>::adopt(CU_QueryW(host.unit(), L"GetSystemInfo", nullptr));
        ASSERT_TRUE(error && result);
    }
    DISPID add = DISPID_UNKNOWN;
    const bool found = SUCCEEDED(FindIds(instance.get(), {L"Add"}, &add));
    // The name may be unknown by now or the call may fail; both are accepted, but a call that
    // succeeds is not.
    EXPECT_TRUE(!found || FAILED(InvokeMember(instance.get(), add, {Variant(5)}).status));
    const Outcome number = InvokeNamed(error.get(), L"Number");
    EXPECT_TRUE(number.text() == L"7" || number.text() == L"0" || number.text() == L"") << number.text();
    short count = -1;
    EXPECT_EQ(result->get_Count(&count), S_OK);
    // The result answers with as many keys as it had while the unit lived.
    EXPECT_EQ(count, 7);
    ComPtr<ITypeInfo> type;
    // The type information may be refused, but if it is given, it must still be usable.
    if (SUCCEEDED(instance->GetTypeInfo(0, kEnglishUS, type.put())) && type) {
        TYPEATTR* attributes = nullptr;
        if (SUCCEEDED(type->GetTypeAttr(&attributes))) type->ReleaseTypeAttr(attributes);
    }
}

} // namespace
