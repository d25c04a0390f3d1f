// The default callback, and callbacks made of plain functions.
#include "host/support/test_host.h"
#include "ovb/automation.h"
#include "support/files.h"
#include "support/scratch_folder.h"

using namespace std::literals;

namespace {

// Members are built in the order they are declared, so the unit must stay above the default
// callback that is made from it.
class CallbackTest : public HostTest {
protected:
    ComPtr<_CodeUnit> unit = ComPtr<_CodeUnit>::adopt(CU_CreateCodeUnitW(L""));
    ComPtr<_CallBack> standard = ComPtr<IDispatch>::adopt(CU_DefaultCallBack(unit.get())).as<_CallBack>();
};

TEST_F(CallbackTest, DecodesAModuleFileByItsMark) {
    const ScratchFolder folder;
    // The mark picks the encoding and does not reach the text. Each text that is not empty ends in
    // \x1A, and an empty file stays empty. In the UTF-16 rows the final "!" is half a character
    // and is dropped. Those rows need the sv suffix, as a plain literal would end at its first
    // zero byte.
    const std::pair<std::string_view, std::wstring_view> files[] = {
        {"\xFF\xFEx\0\xAC\x20!"sv, L"x\x20AC\x1A"},
        {"\xFE\xFF\0x\x20\xAC!"sv, L"x\x20AC\x1A"},
        {"\xEF\xBB\xBFx\xE2\x82\xAC", L"x\x20AC\x1A"},
        {"x", L"x\x1A"},
        {"", L""},
    };
    Bstr name(L"m.bas"), text;
    for (const auto& [bytes, expected] : files) {
        WriteBytes(name.str(), bytes);
        EXPECT_EQ(standard->ReadMacro(unit.get(), name.address(), text.put()), S_OK);
        EXPECT_EQ(text.view(), expected);
    }
    // A file that is not there gives a null string, whereas the empty file above was read with
    // S_OK.
    EXPECT_EQ(CB_ReadMacroW(standard.get(), unit.get(), L"absent.bas"), nullptr);
}

TEST_F(CallbackTest, AMemberThatPlainFunctionsLackAnswersItsOwnDefault) {
    OvbCallBackProcs procs{};
    procs.debugPrint = [](IDispatch*, const char*, void*) {};
    // With no wrapped callback and no readMacro, a read answers null, while a name that nobody
    // maps comes back as it was given.
    const auto callback = ComPtr<IDispatch>::adopt(CB_CreateCallBack(nullptr, &procs, nullptr));
    EXPECT_EQ(CB_ReadMacroW(callback.get(), unit.get(), L"m.bas"), nullptr);
    EXPECT_EQ(Take(CB_MapMacroNameW(callback.get(), unit.get(), L"m.bas", L"base")), L"m.bas");
}

TEST_F(CallbackTest, TheDefaultTargetFollowsEventMode) {
    Bstr target;
    standard->GetTarget(unit.get(), target.put());
    EXPECT_EQ(target.str(), L"?A1");
    // The default callback is asked directly and gets the unit as an argument, so the unit needs
    // no callback of its own for the second answer.
    CU_SetCallBack(unit.get(), nullptr);
    CU_EventModePut(unit.get(), VARIANT_TRUE);
    standard->GetTarget(unit.get(), target.put());
    EXPECT_EQ(target.str(), L"?B1");
}

TEST_F(CallbackTest, TheDefaultPumpHaltsOnQuitAndLeavesItToTheHost) {
    PostQuitMessage(7);
    // The script has no way out of its loop, so this call returns only because DoEvents meets the
    // quit message and halts the run.
    CU_RunThisW(unit.get(), L"Do: DoEvents: Loop");
    EXPECT_TRUE(CU_IsIdle(unit.get()));
    MSG message{};
    // Other messages are thrown away until the quit message comes up. Taking it out here also
    // keeps it from ending a message loop in a later test.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) {
    }
    EXPECT_EQ(message.message, UINT{WM_QUIT});
    EXPECT_EQ(message.wParam, 7u);
}

// A buffer that a system call filled keeps its zeros when printed, and the next line starts on a line of its own.
TEST_F(HostTest, DebugPrintPassesTextWithZerosWhole) {
    TestHost host;
    // The s suffix keeps the zeros in the expected text, which would otherwise end after "a".
    EXPECT_EQ(host.run(L"Sub Main\nDebug.Print \"a\" & Chr(0) & \"b\"; String(2, 0)\nDebug.Print \"c\"\nEnd Sub"),
              L"a\0b\0\0\nc\n"s);
}

TEST_F(CallbackTest, PlainFunctionsServeAModuleInAnsi) {
    OvbCallBackProcs procs{};
    // A lambda that becomes a plain function pointer cannot capture, so the string to fill arrives
    // as the context given to CB_CreateCallBack.
    procs.debugPrint = [](IDispatch*, const char* text, void* output) { *static_cast<std::string*>(output) += text; };
    procs.readMacro = [](IDispatch*, const char* name, void*) {
        return OA_SysAllocStringA(("Sub Main\r\nDebug.Print \""s + name + "\"\r\nEnd Sub").c_str());
    };
    procs.window = [](void*) { return GetDesktopWindow(); };
    std::string output;
    const auto callback = ComPtr<IDispatch>::adopt(CB_CreateCallBack(nullptr, &procs, &output));
    ASSERT_TRUE(callback);
    EXPECT_EQ(CB_Window(callback.get()), GetDesktopWindow());
    EXPECT_EQ(Take(CB_MapMacroNameW(callback.get(), unit.get(), L"same", L"base")), L"same");

    CU_SetCallBack(unit.get(), callback.get());
    EXPECT_TRUE(CU_RunFileA(unit.get(), "hello"));
    EXPECT_EQ(output, "hello\r\n");
}

TEST_F(CallbackTest, AMissingFunctionFallsToTheWrappedCallbackOrToNobody) {
    const ScratchFolder folder;
    WriteBytes(L"real.bas", "Sub Main\r\nDebug.Print \"read\"\r\nEnd Sub");
    OvbCallBackProcs2 procs{};
    procs.debugPrint = [](IDispatch*, const char* text, void* output) { *static_cast<std::string*>(output) += text; };
    procs.mapMacroName = [](IDispatch*, const char*, const char*, void*) { return OA_SysAllocStringA("real.bas"); };
    std::string output;
    const auto runWith = [&](IDispatch* wrapped) {
        // The temporary pointer lets go at the end of this statement, so the callback lives on
        // through the unit's own reference while the file runs.
        CU_SetCallBack(unit.get(), ComPtr<IDispatch>::adopt(CB_CreateCallBack2(wrapped, &procs, &output)).get());
        return CU_RunFileW(unit.get(), L"alias");
    };
    // The alias maps to real.bas in both runs, but without a wrapped callback nobody can read that
    // file.
    EXPECT_FALSE(runWith(nullptr));
    EXPECT_TRUE(runWith(standard.get()));
    EXPECT_EQ(output, "read\r\n");
}

TEST_F(CallbackTest, AnObjectModuleIsKeptByAHostThatCannotReadItsHeader) {
    OvbCallBackProcs procs{};
    procs.debugPrint = [](IDispatch*, const char* text, void* output) { *static_cast<std::string*>(output) += text; };
    procs.readMacro = [](IDispatch*, const char* name, void*) {
        // The s suffix makes this a comparison of text; two plain pointers would be compared by
        // address.
        return OA_SysAllocStringA(name == "panel.obm"s
                                      ? "VERSION 1.0 FORM\r\nAttribute VB_Name = \"Panel\"\r\nPublic Title As String"
                                      : "'#Uses \"panel.obm\"\r\nSub Main\r\nPanel.Title = \"kept\"\r\n"
                                        "Debug.Print Panel.Title\r\nEnd Sub");
    };
    std::string output;
    CU_SetCallBack(unit.get(), ComPtr<IDispatch>::adopt(CB_CreateCallBack(nullptr, &procs, &output)).get());
    EXPECT_TRUE(CU_RunFileA(unit.get(), "main"));
    EXPECT_EQ(output, "kept\r\n");
}

} // namespace
