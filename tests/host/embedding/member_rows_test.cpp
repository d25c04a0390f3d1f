// A second host of the plain kind: it knows the DLL only by its exports and the code unit's interface, and walks the
// members that an application uses less often: module and project commands, calls by name with each kind of value,
// the error report written by the host, a stopped program's stack, the numbered side door, the debugger queue and the
// handler's own properties.
#include "host/support/named_dispatch.h"
#include "ovb/automation.h"
#include "ovb/code_unit.h"
#include "ovb/handlers.h"
#include "ovb/interfaces.h"
#include "ovb/library.h"

#include <gtest/gtest.h>
#include <oleauto.h>

#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using plain_host::NamedDispatch;
using plain_host::Take;
using plain_host::Text;

// The callback, answering by name the members this host cares for; the others are unknown to it.
class Callback : public NamedDispatch {
public:
    Callback()
        : NamedDispatch({L"DebugPrint", L"Notify", L"ReadMacro", L"NotifyAction", L"DesignModeChanging", L"DoEvents",
                         L"GetMacroCaption"}) {}

    std::map<std::wstring, std::wstring> modules;
    std::wstring printed;
    std::vector<int> notifications;
    std::vector<std::wstring> replies;
    bool allowDesignChange = false;
    std::function<void(const std::wstring&)> onPrint;
    std::function<void(int)> onNotify;
    std::function<void(const std::wstring&)> onRead;
    std::function<void()> onPump;

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                                     UINT*) override {
        const auto argument = [&](UINT index) -> const VARIANT& { return params->rgvarg[params->cArgs - 1 - index]; };
        switch (id) {
        case 1:
            printed += Text(argument(1));
            if (onPrint) onPrint(Text(argument(1)));
            return S_OK;
        case 2:
            notifications.push_back(_wtoi(Text(argument(1)).c_str()));
            if (onNotify) onNotify(notifications.back());
            return S_OK;
        case 3: {
            if (onRead) onRead(Text(argument(1)));
            const auto found = modules.find(Text(argument(1)));
            if (result && found != modules.end()) {
                result->vt = VT_BSTR;
                result->bstrVal = SysAllocString(found->second.c_str());
            }
            return S_OK;
        }
        case 4: replies.push_back(Text(argument(1))); return S_OK;
        case 5:
            if (result) {
                result->vt = VT_BOOL;
                result->boolVal = allowDesignChange ? VARIANT_TRUE : VARIANT_FALSE;
            }
            return S_OK;
        case 6: {
            if (onPump) onPump();
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
            return S_OK;
        }
        case 7:
            if (result) {
                result->vt = VT_BSTR;
                result->bstrVal = SysAllocString((L"Untitled " + Text(argument(1))).c_str());
            }
            return S_OK;
        default: return DISP_E_MEMBERNOTFOUND;
        }
    }
};

// An object of the host's that a script is handed as an argument.
class Gadget : public NamedDispatch {
public:
    Gadget() : NamedDispatch({L"Label"}) {}
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                     UINT*) override {
        if (id != 1) return DISP_E_MEMBERNOTFOUND;
        if (result) {
            result->vt = VT_BSTR;
            result->bstrVal = SysAllocString(L"gadget");
        }
        return S_OK;
    }
};

class MemberRowsTest : public testing::Test {
protected:
    MemberRowsTest() : startedClean_(OV_FreeLibraryOkay()) {
        unit = CU_CreateCodeUnitW(L"");
        CU_SetCallBack(unit, &callback);
    }
    ~MemberRowsTest() override {
        CU_Shutdown(unit);
        CU_SetCallBack(unit, nullptr);
        unit->Release();
        if (startedClean_) EXPECT_TRUE(OV_FreeLibraryOkay()) << "An object of the engine is still alive.";
    }

    Callback callback;
    _CodeUnit* unit;

private:
    bool startedClean_;
};

TEST_F(MemberRowsTest, ModulesAndProjectsAreLoadedRenamedAndDropped) {
    callback.modules[L"a.bas"] = L"Sub Main\r\nDebug.Print \"a\"\r\nEnd Sub";
    EXPECT_FALSE(CU_IsMacroW(unit, L"a.bas"));
    ASSERT_TRUE(CU_LoadW(unit, L"a.bas"));
    EXPECT_TRUE(CU_IsMacroW(unit, L"a.bas"));
    EXPECT_FALSE(CU_IsMacroActiveW(unit, L"a.bas")) << "Loaded, but nothing of it runs.";
    EXPECT_EQ(Take(CU_LoadedMacroNameW(unit, 0)), L"a.bas");
    EXPECT_EQ(CU_MacroKeywordsW(unit, L""), nullptr);
    EXPECT_EQ(CU_MacroKeywordsW(unit, nullptr), nullptr);

    EXPECT_TRUE(CU_RenameW(unit, L"a.bas", L"b.bas"));
    EXPECT_EQ(Take(CU_LoadedMacroNameW(unit, 0)), L"b.bas");
    EXPECT_FALSE(CU_RenameW(unit, L"nowhere.bas", L"c.bas"));
    EXPECT_TRUE(CU_UnloadW(unit, L"b.bas"));
    EXPECT_EQ(Take(CU_LoadedMacroNameW(unit, 0)), L"");

    EXPECT_FALSE(CU_IsProjectW(unit, L"Tools"));
    EXPECT_TRUE(CU_ProjectCreateW(unit, L"Tools"));
    EXPECT_TRUE(CU_IsProjectW(unit, L"Tools"));
    EXPECT_FALSE(CU_ProjectCreateW(unit, L"Tools")) << "It exists already.";
    EXPECT_TRUE(CU_ProjectDestroyW(unit, L"Tools"));
    EXPECT_FALSE(CU_IsProjectW(unit, L"Tools"));
}

// Each value reaches the Sub as a Variant of its own kind, and a ByRef parameter writes back into the host's value.
TEST_F(MemberRowsTest, CallsBySubNameWithEachKindOfValue) {
    callback.modules[L"k.bas"] =
        L"Sub Kinds(a, b, c, d, e)\r\n"
        L"Debug.Print TypeName(a) & \" \" & TypeName(b) & \" \" & TypeName(c) & \" \" & "
        L"TypeName(d) & \" \" & TypeName(e)\r\n"
        L"End Sub\r\n"
        L"Sub More(a, b, c)\r\n"
        L"Debug.Print TypeName(a) & \" \" & UBound(a) & \" \" & a(1) & \" \" & b.Label & \" \" "
        L"& IsNull(c)\r\n"
        L"End Sub\r\n"
        L"Sub Bump(n)\r\nn = n + 1\r\nEnd Sub\r\n"
        L"Function Twice(x)\r\nTwice = 2 * x\r\nEnd Function\r\n";
    ASSERT_TRUE(CU_LoadW(unit, L"k.bas"));
    VARIANT_BOOL called = VARIANT_FALSE;
    BSTR kinds = SysAllocString(L"Kinds");

    VARIANT a, b, c, d, e;
    a.vt = VT_I4, a.lVal = 7;
    b.vt = VT_BSTR, b.bstrVal = SysAllocString(L"seven");
    c.vt = VT_R8, c.dblVal = 7.5;
    d.vt = VT_BOOL, d.boolVal = VARIANT_TRUE;
    e.vt = VT_DATE, e.date = 45000.0;
    EXPECT_EQ(unit->Call5(kinds, &a, &b, &c, &d, &e, &called), S_OK);
    EXPECT_TRUE(called);
    EXPECT_EQ(callback.printed, L"Long String Double Boolean Date\r\n");
    VariantClear(&b);

    callback.printed.clear();
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, 2);
    VARIANT* elements = nullptr;
    SafeArrayAccessData(array, reinterpret_cast<void**>(&elements));
    elements[1].vt = VT_I4, elements[1].lVal = 99;
    SafeArrayUnaccessData(array);
    VARIANT list, object, nothing;
    list.vt = VT_ARRAY | VT_VARIANT, list.parray = array;
    Gadget gadget;
    object.vt = VT_DISPATCH, object.pdispVal = &gadget;
    nothing.vt = VT_NULL;
    BSTR more = SysAllocString(L"More");
    EXPECT_EQ(unit->Call3(more, &list, &object, &nothing, &called), S_OK);
    EXPECT_TRUE(called);
    EXPECT_EQ(callback.printed, L"Variant() 1 99 gadget True\r\n");
    EXPECT_EQ(gadget.refs(), 1UL) << "The script let go of the host's object.";
    SafeArrayDestroy(array);

    // A value by reference is the host's own variable; a plain one is the script's copy.
    LONG count = 41;
    VARIANT reference;
    reference.vt = VT_BYREF | VT_I4, reference.plVal = &count;
    BSTR bump = SysAllocString(L"Bump");
    EXPECT_EQ(unit->Call1(bump, &reference, &called), S_OK);
    EXPECT_TRUE(called);
    EXPECT_EQ(count, 42);
    EXPECT_EQ(unit->Call1(bump, &a, &called), S_OK);
    EXPECT_EQ(a.lVal, 7);

    // The null pointer ends the list: Kinds hears of one value only.
    EXPECT_EQ(unit->Call2(kinds, &a, nullptr, &called), S_OK);
    EXPECT_FALSE(called);
    EXPECT_EQ(CU_ErrorNumber(unit), 10019);
    EXPECT_EQ(Take(CU_ErrorDescW(unit)), L"(10019) Wrong number of parameters.");

    BSTR twice = SysAllocString(L"Twice");
    EXPECT_EQ(unit->Call1(twice, &a, &called), S_OK);
    EXPECT_FALSE(called) << "Only a Sub is called by name.";
    EXPECT_EQ(CU_ErrorNumber(unit), 10018);
    EXPECT_EQ(Take(CU_ErrorDescW(unit)), L"(10018) Sub/Function does not exist.");

    SysFreeString(kinds);
    SysFreeString(more);
    SysFreeString(bump);
    SysFreeString(twice);
}

TEST_F(MemberRowsTest, TheHostWritesItsOwnErrorReport) {
    CU_ErrorDescPutW(unit, L"The printer is out of paper.");
    EXPECT_EQ(Take(CU_ErrorDescW(unit)), L"The printer is out of paper.");
    EXPECT_EQ(CU_ErrorHelpContext(unit), 5);
    ASSERT_FALSE(callback.notifications.empty());
    EXPECT_EQ(callback.notifications.back(), 0) << "The host hears of it as of any error.";

    CU_ErrorDescPutW(unit, L"");
    EXPECT_EQ(Take(CU_ErrorDescW(unit)), L"");
    EXPECT_EQ(CU_ErrorNumber(unit), 0);
}

// At a Stop two calls deep, the host reads and writes the frames and then unwinds one of them.
TEST_F(MemberRowsTest, AStoppedProgramShowsItsFramesAndUnwindsOnRequest) {
    callback.modules[L"s.bas"] = L"Dim shared As Long\r\n"
                                 L"Sub Inner(ByVal k As Long)\r\n"
                                 L"Stop\r\n"
                                 L"Debug.Print \"inner \" & k\r\n"
                                 L"End Sub\r\n"
                                 L"Sub Main\r\n"
                                 L"Dim outer As Long\r\n"
                                 L"outer = 5\r\n"
                                 L"Inner outer + 1\r\n"
                                 L"Debug.Print \"main \" & outer\r\n"
                                 L"End Sub\r\n";
    EXPECT_TRUE(CU_RunFileW(unit, L"s.bas"));
    ASSERT_TRUE(CU_IsStopped(unit));
    EXPECT_TRUE(CU_Paused(unit));
    EXPECT_TRUE(CU_IsMacroActiveW(unit, L"s.bas"));
    EXPECT_FALSE(CU_Evaluating(unit));
    EXPECT_EQ(CU_StackDepth(unit), 2);
    EXPECT_EQ(CU_LineNum(unit), 3);
    EXPECT_EQ(Take(CU_MacroNameW(unit)), L"s.bas");
    EXPECT_EQ(Take(CU_CurrentLineW(unit)), Take(CU_CallersLineW(unit, 0)));
    EXPECT_NE(Take(CU_CallersLineW(unit, 0)).find(L"Inner"), std::wstring::npos);
    EXPECT_NE(Take(CU_CallersLineW(unit, 1)).find(L"Main"), std::wstring::npos);
    EXPECT_EQ(Take(CU_EvaluateW(unit, L"k", 0)), L"6&");
    EXPECT_EQ(Take(CU_EvaluateW(unit, L"outer", 1)), L"5&");

    CU_EvaluatePutW(unit, L"k", 0, L"40 + 2");
    EXPECT_EQ(Take(CU_EvaluateW(unit, L"k", 0)), L"42&");
    CU_EvaluatePutW(unit, L"outer", 1, L"9");
    EXPECT_EQ(callback.printed, L"");

    CU_StackDepthPut(unit, 1);
    EXPECT_EQ(CU_StackDepth(unit), 1) << "Inner's frame is gone.";
    CU_PausedPut(unit, VARIANT_FALSE);
    EXPECT_TRUE(CU_IsIdle(unit));
    EXPECT_EQ(callback.printed, L"main 9\r\n") << "Inner never printed; Main goes on after its call.";
}

TEST_F(MemberRowsTest, SpecialKindsReadBackAndOthersDoNothing) {
    const struct {
        long kind;
        LONGLONG arg;
        LONGLONG answer;
    } rows[] = {
        {11, 0, 0}, // the freeze count does not go below 0
        {11, 1, 1}, {11, 5, 2}, {11, 0, 1}, {11, 0, 0}, {13, 7, 0}, {14, 0, 1}, {13, 0, 0}, {14, 0, 0}, {15, 1, 0},
        {16, 0, 1}, {15, 0, 0}, {16, 0, 0}, {27, 5, 0}, {28, 5, 0}, {30, 5, 0}, {32, 5, 0}, {-1, 5, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CU_Special(unit, row.kind, row.arg), row.answer) << "kind " << row.kind << " with " << row.arg;

    // The item-enable bits change without showing or hiding the icon.
    const LONGLONG flags = CU_Special(unit, 5, 0);
    CU_Special(unit, 6, static_cast<LONGLONG>(0x80000000u) | 0x3);
    EXPECT_EQ(CU_Special(unit, 5, 0), (flags & 0x0F) | 0x30);
}

TEST_F(MemberRowsTest, AnAttachedDebuggerOnAnotherThreadIsAnsweredOnTheUnitsThread) {
    HRESULT empty = E_FAIL, refused = S_OK, queued = E_FAIL;
    BSTR attach = SysAllocString(L"?attach from afar");
    BSTR nothing = SysAllocString(L"");
    std::thread([&] {
        empty = unit->Action(nothing, 1);
        refused = unit->Action(attach, 2);
    }).join();
    EXPECT_EQ(empty, S_OK);
    EXPECT_EQ(refused, RPC_E_WRONG_THREAD) << "No debugger is attached.";

    LONGLONG attached = 0;
    std::thread([&] {
        unit->Special(17, 1, &attached);
        unit->Special(18, 0, &attached);
        queued = unit->Action(attach, 3);
    }).join();
    EXPECT_EQ(attached, 1);
    EXPECT_EQ(queued, S_OK);
    EXPECT_TRUE(callback.replies.empty()) << "The action waits for the unit's thread.";
    MSG message;
    for (int round = 0; round < 50 && callback.replies.empty(); ++round) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        if (callback.replies.empty()) Sleep(10);
    }
    ASSERT_EQ(callback.replies.size(), 1u);
    EXPECT_TRUE(callback.replies[0].starts_with(L"!attach from afar\r\nVersion=")) << callback.replies[0];
    EXPECT_NE(callback.replies[0].find(L"\r\nDesignModeVisible=0\r\nEventMode=0\r\nHoverEvaluation=1\r\nFileName="),
              std::wstring::npos)
        << callback.replies[0];
    CU_Special(unit, 17, 0);
    SysFreeString(attach);
    SysFreeString(nothing);
}

TEST_F(MemberRowsTest, DesignModeChangesOnlyWithTheHostsConsent) {
    EXPECT_TRUE(CU_DesignMode(unit));
    CU_DesignModePut(unit, VARIANT_FALSE);
    EXPECT_TRUE(CU_DesignMode(unit)) << "The host said no.";
    callback.allowDesignChange = true;
    CU_DesignModePut(unit, VARIANT_FALSE);
    EXPECT_FALSE(CU_DesignMode(unit));
    ASSERT_FALSE(callback.notifications.empty());
    EXPECT_EQ(callback.notifications.back(), 26);
}

TEST_F(MemberRowsTest, ANewInstanceKeyThatNamesNoInstanceGivesNothing) {
    EXPECT_EQ(CU_MacroW(unit, L"*NewInstance1a2B", VARIANT_FALSE), nullptr);
    callback.modules[L"c.bas"] = L"Public Count As Long\r\nSub Add\r\nCount = Count + 1\r\nEnd Sub";
    IDispatch* instance = CU_MacroW(unit, L"c.bas", VARIANT_FALSE);
    ASSERT_NE(instance, nullptr);
    instance->Release();
}

// A handler's properties, its StepInto switch and the calls it refuses, row by row of its dispatch table.
TEST_F(MemberRowsTest, AHandlersPropertiesAndRefusals) {
    IDispatch* area = CU_CreateHandlerW(unit, L"Function Area(ByVal X As Long) As Long");
    IDispatch* note = CU_CreateHandlerW(unit, L"Sub Note(ByVal Text As String)");
    ASSERT_NE(area, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(Take(CU_HandlerProcNameW(note)), L"Note");
    EXPECT_FALSE(CU_HandlerIsModuleLoaded(note)) << "A global handler tells whether the unit is busy.";
    EXPECT_FALSE(CU_HandlerStepInto(note));
    CU_HandlerStepIntoPut(note, VARIANT_TRUE);
    EXPECT_TRUE(CU_HandlerStepInto(note));
    CU_HandlerStepIntoPut(note, VARIANT_FALSE);
    EXPECT_FALSE(CU_HandlerStepInto(note));

    // Calls before the code is there.
    VARIANT text;
    text.vt = VT_BSTR, text.bstrVal = SysAllocString(L"hi");
    DISPPARAMS one{&text, nullptr, 1, 0};
    EXPECT_EQ(note->Invoke(1, IID_NULL, 1033, DISPATCH_METHOD, &one, nullptr, nullptr, nullptr), DISP_E_UNKNOWNNAME);

    callback.modules[L"h.bas"] = L"Function Area(ByVal X As Long) As Long\r\nArea = X * X\r\nEnd Function\r\n"
                                 L"Sub Note(ByVal Text As String)\r\nDebug.Print \"note \" & Text\r\nEnd Sub\r\n";
    ASSERT_TRUE(CU_LoadW(unit, L"h.bas"));
    EXPECT_TRUE(CU_HandlerExists(note));
    VARIANT result;
    VariantInit(&result);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    const struct {
        DISPID member;
        WORD flags;
        DISPPARAMS* params;
        bool wantsResult;
        HRESULT answer;
    } rows[] = {
        {0, DISPATCH_PROPERTYGET, &none, false, DISP_E_TYPEMISMATCH}, // a read needs somewhere to put it
        {9, DISPATCH_PROPERTYGET, &one, true, DISP_E_BADPARAMCOUNT},  // a read takes no arguments
        {8, DISPATCH_PROPERTYPUT, &none, true, DISP_E_TYPEMISMATCH},  // nor is it written
        {4, DISPATCH_METHOD, &one, false, DISP_E_TYPEMISMATCH},       // StepInto is written by a put only
        {1, DISPATCH_PROPERTYGET, &one, false, DISP_E_TYPEMISMATCH},  // Call is a method
        {11, DISPATCH_METHOD, &one, false, DISP_E_MEMBERNOTFOUND},    // there is no 11
        {2, DISPATCH_METHOD, &one, false, DISP_E_TYPEMISMATCH},       // Evaluate wants a result
        {5, DISPATCH_METHOD, &none, false, DISP_E_BADPARAMCOUNT},     // the array forms take one argument
        {5, DISPATCH_METHOD, &one, false, DISP_E_TYPEMISMATCH},       // and it is an array of Variants
        {1, DISPATCH_METHOD, &one, false, S_OK},
    };
    for (const auto& row : rows) {
        VariantClear(&result);
        EXPECT_EQ(note->Invoke(row.member, IID_NULL, 1033, row.flags, row.params, row.wantsResult ? &result : nullptr,
                               nullptr, nullptr),
                  row.answer)
            << "member " << row.member << " flags " << row.flags;
    }
    EXPECT_EQ(callback.printed, L"note hi\r\n");

    // Start runs the Sub as a run of its own; a function is not started.
    OaArgList arguments;
    OA_ArgStart(1, &arguments);
    OA_ArgAddStringW(&arguments, L"later");
    EXPECT_TRUE(CU_HandlerStart(note, &arguments, nullptr));
    EXPECT_EQ(callback.printed, L"note hi\r\nnote later\r\n");
    VARIANT seven;
    seven.vt = VT_I4, seven.lVal = 7;
    DISPPARAMS number{&seven, nullptr, 1, 0};
    EXPECT_EQ(area->Invoke(3, IID_NULL, 1033, DISPATCH_METHOD, &number, nullptr, nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(area->Invoke(2, IID_NULL, 1033, DISPATCH_METHOD, &number, &result, nullptr, nullptr), S_OK);
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 49);

    // Names: one at a time, and only the handler's own.
    LPOLESTR names[] = {const_cast<LPOLESTR>(L"stepinto"), const_cast<LPOLESTR>(L"Other")};
    DISPID ids[2] = {0, 0};
    EXPECT_EQ(note->GetIDsOfNames(IID_NULL, names, 1, 1033, ids), S_OK);
    EXPECT_EQ(ids[0], 4);
    EXPECT_EQ(note->GetIDsOfNames(IID_NULL, names, 2, 1033, ids), DISP_E_NONAMEDARGS);
    EXPECT_EQ(ids[0], 4);
    EXPECT_EQ(note->GetIDsOfNames(IID_NULL, names + 1, 1, 1033, ids), DISP_E_UNKNOWNNAME);

    VariantClear(&text);
    VariantClear(&result);
    note->Release();
    area->Release();
}

} // namespace
namespace {

// What an A export must give for a text: the W text in the system's ANSI code page, as a byte string.
std::string Ansi(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::string OwnedBytes(BSTR text) {
    std::string bytes = text ? std::string(reinterpret_cast<const char*>(text), SysStringByteLen(text)) : std::string();
    SysFreeString(text);
    return bytes;
}

// A host written in C hands ANSI texts in and gets ANSI byte strings back; each is the wide answer in the system's
// code page, also for letters beyond ASCII.
TEST_F(MemberRowsTest, AnAnsiHostGetsTheWideAnswersInItsCodePage) {
    callback.modules[L"\u00e9t\u00e9.bas"] = L"Dim caf\u00e9 As String\r\n"
                                             L"Sub Main\r\n"
                                             L"Dim n As Long\r\n"
                                             L"caf\u00e9 = \"cr\u00e8me\"\r\n"
                                             L"n = 3\r\n"
                                             L"Stop\r\n"
                                             L"Debug.Print caf\u00e9 & n\r\n"
                                             L"End Sub\r\n";
    const std::string module = Ansi(L"\u00e9t\u00e9.bas");
    ASSERT_EQ(module.size(), 7u) << "The test needs a code page with these letters.";
    EXPECT_TRUE(CU_IsMacroA(unit, module.c_str()) == 0);
    ASSERT_TRUE(CU_RunFileA(unit, module.c_str()));
    ASSERT_TRUE(CU_IsStopped(unit));

    EXPECT_EQ(OwnedBytes(CU_EvaluateA(unit, Ansi(L"caf\u00e9").c_str(), 0)), Ansi(L"\"cr\u00e8me\""));
    CU_EvaluatePutA(unit, "n", 0, "40 + 2");
    EXPECT_EQ(OwnedBytes(CU_EvaluateA(unit, "n", 0)), "42&");
    EXPECT_EQ(OwnedBytes(CU_MacroNameA(unit)), module);
    EXPECT_EQ(OwnedBytes(CU_CurrentLineA(unit)), Ansi(Take(CU_CurrentLineW(unit))));
    EXPECT_EQ(OwnedBytes(CU_CallersLineA(unit, 0)), Ansi(Take(CU_CallersLineW(unit, 0))));
    EXPECT_NE(OwnedBytes(CU_CallersLineA(unit, 0)).find(module), std::string::npos);
    EXPECT_EQ(OwnedBytes(CU_LoadedMacroNameA(unit, 0)), module);
    EXPECT_TRUE(CU_IsMacroActiveA(unit, module.c_str()));
    EXPECT_TRUE(CU_ToggleBreakA(unit, module.c_str(), 4));
    EXPECT_EQ(CU_BreakLineNumA(unit, module.c_str(), 0), 4);
    CU_PausedPut(unit, VARIANT_FALSE);
    EXPECT_EQ(callback.printed, L"cr\u00e8me42\r\n");
    EXPECT_TRUE(CU_IsIdle(unit));

    // The error texts of a failed compile.
    callback.modules[L"m\u00fc.bas"] = L"Sub Main\r\nDim x As\r\nEnd Sub\r\n";
    const std::string broken = Ansi(L"m\u00fc.bas");
    EXPECT_FALSE(CU_SyntaxCheckA(unit, broken.c_str()));
    EXPECT_NE(CU_ErrorNumber(unit), 0);
    EXPECT_EQ(OwnedBytes(CU_ErrorMacroNameA(unit)), Ansi(Take(CU_ErrorMacroNameW(unit))));
    EXPECT_NE(OwnedBytes(CU_ErrorMacroNameA(unit)).find(broken), std::string::npos);
    EXPECT_EQ(OwnedBytes(CU_ErrorLineA(unit)), Ansi(Take(CU_ErrorLineW(unit))));
    EXPECT_EQ(OwnedBytes(CU_ErrorDescA(unit)), Ansi(Take(CU_ErrorDescW(unit))));
    EXPECT_EQ(OwnedBytes(CU_ErrorSourceA(unit)), Ansi(Take(CU_ErrorSourceW(unit))));

    // Settings written and read in ANSI.
    CU_HiddenCodePutA(unit, Ansi(L"Function D\u00e9j\u00e0\r\nD\u00e9j\u00e0 = \"vu\"\r\nEnd Function").c_str());
    EXPECT_EQ(OwnedBytes(CU_HiddenCodeA(unit)),
              Ansi(L"Function D\u00e9j\u00e0\r\nD\u00e9j\u00e0 = \"vu\"\r\nEnd Function"));
    EXPECT_EQ(OwnedBytes(CU_EvaluateA(unit, Ansi(L"D\u00e9j\u00e0").c_str(), 0)), "\"vu\"");
    CU_BlockedKeywordsPutA(unit, "Kill|r\xe9ste");
    EXPECT_EQ(OwnedBytes(CU_BlockedKeywordsA(unit)), "Kill |r\xe9ste");
    CU_CaptionPutA(unit, "Caf\xe9");
    EXPECT_EQ(OwnedBytes(CU_CaptionA(unit)), "Caf\xe9");
    EXPECT_EQ(OwnedBytes(CU_VersionA(unit)), Ansi(Take(CU_VersionW(unit))));
    EXPECT_EQ(OwnedBytes(CU_KeywordsA(unit)), Ansi(Take(CU_KeywordsW(unit))));

    // A handler made from an ANSI prototype.
    IDispatch* handler = CU_CreateHandlerA(unit, Ansi(L"Sub R\u00e9sum\u00e9(ByVal Text As String)").c_str());
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(OwnedBytes(CU_HandlerProcNameA(handler)), Ansi(L"R\u00e9sum\u00e9"));
    EXPECT_EQ(OwnedBytes(CU_HandlerPrototypeA(handler)), Ansi(Take(CU_HandlerPrototypeW(handler))));
    handler->Release();

    // A query whose value holds such a letter.
    _Result* result = CU_QueryA(unit, "Feature BrowseModules", nullptr);
    ASSERT_NE(result, nullptr);
    result->Release();
    EXPECT_TRUE(CU_ProjectCreateA(unit, "Proj\xe9"));
    EXPECT_TRUE(CU_IsProjectW(unit, L"Proj\u00e9"));
    EXPECT_TRUE(CU_ProjectDestroyA(unit, "Proj\xe9"));
}

// Work that another thread queued for a unit that is gone by the time its thread pumps is dropped with the unit.
TEST(MemberRowsLifetime, QueuedWorkGoesWithItsUnit) {
    const bool startedClean = OV_FreeLibraryOkay();
    Callback callback;
    _CodeUnit* unit = CU_CreateCodeUnitW(L"");
    CU_SetCallBack(unit, &callback);
    CU_Special(unit, 17, 1);
    BSTR attach = SysAllocString(L"?attach");
    HRESULT queued = E_FAIL;
    std::thread([&] { queued = unit->Action(attach, 4); }).join();
    SysFreeString(attach);
    EXPECT_EQ(queued, S_OK);
    CU_SetCallBack(unit, nullptr);
    EXPECT_EQ(unit->Release(), 0UL);
    MSG message;
    for (int round = 0; round < 5; ++round) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(10);
    }
    EXPECT_TRUE(callback.replies.empty());
    if (startedClean) EXPECT_TRUE(OV_FreeLibraryOkay());
}

// The stack as a query: the depth, then one caller per frame, innermost first, with an untitled module shown under
// the caption the host gives it. The count may come in the text or in the argument array.
TEST_F(MemberRowsTest, TheStackQueryListsTheCallersUpToTheCountAskedFor) {
    callback.modules[L"?A1"] = L"Sub Inner\r\nStop\r\nEnd Sub\r\nSub Main\r\nInner\r\nEnd Sub\r\n";
    ASSERT_TRUE(CU_RunFileW(unit, L"?A1"));
    ASSERT_TRUE(CU_IsStopped(unit));
    const auto read = [](_Result* result, const wchar_t* key) {
        VARIANT name, value;
        name.vt = VT_BSTR, name.bstrVal = SysAllocString(key);
        VariantInit(&value);
        result->get_Item(name, &value);
        std::wstring text = value.vt == VT_EMPTY ? L"(none)" : Text(value);
        VariantClear(&name);
        VariantClear(&value);
        return text;
    };
    const auto keys = [](_Result* result) {
        short count = 0;
        result->get_Count(&count);
        return count - 1;
    };

    _Result* all = CU_QueryW(unit, L"GetStack", nullptr);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(keys(all), 3);
    EXPECT_EQ(read(all, L"Depth"), L"2");
    const std::wstring inner = read(all, L"Caller[0]"), outer = read(all, L"Caller[1]");
    EXPECT_TRUE(inner.starts_with(L"[Untitled ?A1|")) << inner;
    EXPECT_NE(inner.find(L"Inner"), std::wstring::npos) << inner;
    EXPECT_TRUE(outer.starts_with(L"[Untitled ?A1|")) << outer;
    EXPECT_NE(outer.find(L"Main"), std::wstring::npos) << outer;
    all->Release();

    _Result* one = CU_QueryW(unit, L"GetStack 1", nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(keys(one), 2);
    EXPECT_EQ(read(one, L"Caller[0]"), inner);
    EXPECT_EQ(read(one, L"Caller[1]"), L"(none)");
    one->Release();

    _Result* none = CU_QueryW(unit, L"GetStack -3", nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(keys(none), 1);
    none->Release();

    // The count as an element of the argument array, and as the element of an array inside it.
    SAFEARRAY* counts = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    VARIANT* element = nullptr;
    SafeArrayAccessData(counts, reinterpret_cast<void**>(&element));
    element->vt = VT_I2, element->iVal = 1;
    SafeArrayUnaccessData(counts);
    _Result* byArray = CU_QueryW(unit, L"GetStack", &counts);
    ASSERT_NE(byArray, nullptr);
    EXPECT_EQ(keys(byArray), 2);
    byArray->Release();
    SAFEARRAY* outside = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    SafeArrayAccessData(outside, reinterpret_cast<void**>(&element));
    element->vt = VT_ARRAY | VT_VARIANT, element->parray = counts;
    SafeArrayUnaccessData(outside);
    _Result* nested = CU_QueryW(unit, L"GetStack", &outside);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(keys(nested), 2);
    nested->Release();
    SafeArrayDestroy(outside);

    CU_HaltAll(unit);
}
// Plain reads and writes of the unit: which callback is in use, the polling setting, whether an evaluation is under
// way, and the hidden module, which goes when asked and comes back only with new text.
TEST_F(MemberRowsTest, TheUnitsOwnSettingsReadBack) {
    IDispatch* inUse = CU_CallBack(unit);
    EXPECT_EQ(inUse, static_cast<IDispatch*>(&callback));
    IDispatch* own = CU_DefaultCallBack(unit);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, inUse);
    CU_SetCallBack(unit, nullptr);
    IDispatch* fallback = CU_CallBack(unit);
    EXPECT_EQ(fallback, own) << "Without the host's, the unit's own answers.";
    fallback->Release();
    own->Release();
    inUse->Release();
    CU_SetCallBack(unit, &callback);

    EXPECT_TRUE(CU_DoEvents(unit));
    CU_DoEventsPut(unit, VARIANT_FALSE);
    EXPECT_FALSE(CU_DoEvents(unit));
    CU_DoEventsPut(unit, VARIANT_TRUE);
    EXPECT_TRUE(CU_DoEvents(unit));

    callback.modules[L"v.bas"] = L"Function Say()\r\nDebug.Print \"saying\"\r\nSay = 1\r\nEnd Function\r\n";
    ASSERT_TRUE(CU_LoadW(unit, L"v.bas"));
    int evaluating = 0;
    callback.onPrint = [&](const std::wstring&) { evaluating = CU_Evaluating(unit); };
    EXPECT_EQ(Take(CU_EvaluateW(unit, L"Say()", 0)), L"1&");
    EXPECT_EQ(evaluating, -1);
    EXPECT_FALSE(CU_Evaluating(unit));
    callback.onPrint = nullptr;

    CU_HiddenCodePutW(unit, L"Function Hidden()\r\nHidden = 7\r\nEnd Function");
    EXPECT_EQ(Take(CU_EvaluateW(unit, L"Hidden()", 0)), L"7&");
    EXPECT_TRUE(CU_UnloadHiddenCode(unit));
    EXPECT_TRUE(CU_LoadHiddenCode(unit)) << "Nothing new to load.";
    EXPECT_EQ(Take(CU_EvaluateW(unit, L"Hidden()", 0)), L"");
    CU_HiddenCodePutW(unit, L"Function Hidden()\r\nHidden = 8\r\nEnd Function");
    EXPECT_EQ(Take(CU_EvaluateW(unit, L"Hidden()", 0)), L"8&");
}
// A host that calls procedures one after another learns of each failure's own error, whatever failed before it.
TEST_F(MemberRowsTest, EachFailedCallReportsItsOwnError) {
    callback.modules[L"f.bas"] = L"Sub Divide()\r\nDebug.Print 1 / 0\r\nEnd Sub\r\n"
                                 L"Sub Refuse()\r\nErr.Raise 1234, , \"No paper.\"\r\nEnd Sub\r\n";
    ASSERT_TRUE(CU_LoadW(unit, L"f.bas"));
    const auto callByName = [&](const wchar_t* name) {
        BSTR text = SysAllocString(name);
        VARIANT_BOOL called = VARIANT_TRUE;
        EXPECT_EQ(unit->Call0(text, &called), S_OK);
        SysFreeString(text);
        return called != VARIANT_FALSE;
    };
    IDispatch* fire = CU_Fire(unit, VARIANT_FALSE);
    const auto fireCall = [&](const wchar_t* name) {
        OaArgList arguments;
        OA_ArgStart(1, &arguments);
        OA_ArgAddStringW(&arguments, name);
        return CU_FireCall(fire, &arguments) != 0;
    };
    const struct {
        const char* how;
        std::function<bool()> call;
        long error;
    } calls[] = {
        {"by name", [&] { return callByName(L"Divide"); }, 10061},
        {"by name again", [&] { return callByName(L"Divide"); }, 10061},
        {"by name, another error", [&] { return callByName(L"Refuse"); }, 1234},
        {"fired", [&] { return fireCall(L"Divide"); }, 10061},
        {"fired again", [&] { return fireCall(L"Refuse"); }, 1234},
        {"evaluated", [&] { return !Take(CU_EvaluateW(unit, L"1 / 0", 0)).empty(); }, 10061},
        {"by name after an evaluation", [&] { return callByName(L"Refuse"); }, 1234},
    };
    for (const auto& call : calls) {
        EXPECT_FALSE(call.call()) << call.how;
        EXPECT_EQ(CU_ErrorNumber(unit), call.error) << call.how;
    }
    EXPECT_EQ(Take(CU_ErrorDescW(unit)), L"(1234) No paper.");
    fire->Release();
}
// With StepInto, a handler's call pauses in its procedure before its first output: a Call waits, pumping the host's
// messages, until the host lets the run go on; a Start comes back at once with the run paused.
TEST_F(MemberRowsTest, AHandlerThatStepsIntoPausesInItsProcedure) {
    IDispatch* note = CU_CreateHandlerW(unit, L"Sub Note(ByVal Text As String)");
    ASSERT_NE(note, nullptr);
    callback.modules[L"h.bas"] = L"Sub Note(ByVal Text As String)\r\nDebug.Print \"note \" & Text\r\nEnd Sub\r\n";
    ASSERT_TRUE(CU_LoadW(unit, L"h.bas"));
    CU_HandlerStepIntoPut(note, VARIANT_TRUE);

    int pausedPumps = 0;
    std::wstring printedWhilePaused = L"(never paused)";
    callback.onPump = [&] {
        if (!CU_IsStopped(unit) || ++pausedPumps > 1) return;
        printedWhilePaused = callback.printed;
        EXPECT_EQ(CU_StackDepth(unit), 1);
        EXPECT_NE(Take(CU_CurrentLineW(unit)).find(L"Note"), std::wstring::npos);
        CU_PausedPut(unit, VARIANT_FALSE);
    };
    OaArgList arguments;
    OA_ArgStart(1, &arguments);
    OA_ArgAddStringW(&arguments, L"x");
    EXPECT_TRUE(CU_HandlerCall(note, &arguments, nullptr));
    EXPECT_EQ(printedWhilePaused, L"");
    EXPECT_EQ(callback.printed, L"note x\r\n");
    EXPECT_TRUE(CU_IsIdle(unit));

    callback.onPump = nullptr;
    callback.printed.clear();
    OA_ArgStart(1, &arguments);
    OA_ArgAddStringW(&arguments, L"y");
    EXPECT_TRUE(CU_HandlerStart(note, &arguments, nullptr));
    EXPECT_TRUE(CU_IsStopped(unit));
    EXPECT_EQ(callback.printed, L"");
    CU_PausedPut(unit, VARIANT_FALSE);
    EXPECT_EQ(callback.printed, L"note y\r\n");
    EXPECT_TRUE(CU_IsIdle(unit));

    // Without it, a Start is a run of its own that goes to its end.
    CU_HandlerStepIntoPut(note, VARIANT_FALSE);
    callback.printed.clear();
    OA_ArgStart(1, &arguments);
    OA_ArgAddStringW(&arguments, L"z");
    EXPECT_TRUE(CU_HandlerStart(note, &arguments, nullptr));
    EXPECT_EQ(callback.printed, L"note z\r\n");
    EXPECT_TRUE(CU_IsIdle(unit));
    note->Release();
}
// The host assigns through Evaluate at a stop, and each refused assignment leaves its own error; a watch list shows
// each line's value, or its own error in parentheses, whatever the line before it gave.
TEST_F(MemberRowsTest, AssignmentsAndWatchesAtAStop) {
    callback.modules[L"v.bas"] = L"Const K = 3\r\nPublic arr(3) As Long\r\nPublic s As String\r\n"
                                 L"Function Half(x)\r\nHalf = x / 0\r\nEnd Function\r\n"
                                 L"Sub Main\r\nStop\r\nEnd Sub\r\n";
    ASSERT_TRUE(CU_RunFileW(unit, L"v.bas"));
    ASSERT_TRUE(CU_IsStopped(unit));
    const struct {
        const wchar_t *target, *value, *check, *afterwards;
        long error;
    } assignments[] = {
        {L"arr(2)", L"9", L"arr(2)", L"9&", 0},     {L"s", L"\"a\" & \"b\"", L"s", L"\"ab\"", 0},
        {L"arr(7)", L"9", L"arr(3)", L"0&", 10023}, {L"K", L"4", L"K", L"3&", 10613},
        {L"s", L"1 / 0", L"s", L"\"ab\"", 10061},   {L"nothere", L"1", L"s", L"\"ab\"", 10551},
        {L"arr(1)", L"", L"arr(1)", L"0&", 10537},
    };
    for (const auto& row : assignments) {
        CU_EvaluatePutW(unit, row.target, 0, row.value);
        EXPECT_EQ(CU_ErrorNumber(unit), row.error) << row.target << " = " << row.value;
        EXPECT_EQ(Take(CU_EvaluateW(unit, row.check, 0)), row.afterwards) << row.target << " = " << row.value;
    }

    callback.replies.clear();
    CU_ActionW(unit, L"?watch\r\n1: Half(2)\r\n1: arr(2)\r\n1: Half(3)\r\n1: nothere\r\n1: s\r\n", 8);
    ASSERT_EQ(callback.replies.size(), 1u);
    EXPECT_EQ(callback.replies[0], L"!watch\r\n"
                                   L"1: Half(2) -> ((10061) Divide by zero.)\r\n"
                                   L"1: arr(2) -> 9&\r\n"
                                   L"1: Half(3) -> ((10061) Divide by zero.)\r\n"
                                   L"1: nothere -> ((10551) Expecting a constant, var name or function name.)\r\n"
                                   L"1: s -> \"ab\"\r\n");
    CU_HaltAll(unit);
}

} // namespace
