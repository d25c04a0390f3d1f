// A host written the way an application developer writes one: plain COM objects of its own for the callback and for
// the object its scripts see, and nothing but the DLL's exports to drive the engine.
#include "host/support/named_dispatch.h"
#include "ovb/automation.h"
#include "ovb/callback.h"
#include "ovb/code_unit.h"
#include "ovb/handlers.h"
#include "ovb/interfaces.h"
#include "ovb/library.h"

#include <gtest/gtest.h>
#include <oleauto.h>

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using plain_host::NamedDispatch;
using plain_host::Number;
using plain_host::Take;
using plain_host::Text;

// The host's callback: the five members that a simple application needs. It pumps its own messages in DoEvents.
class PlainCallback : public NamedDispatch {
public:
    PlainCallback() : NamedDispatch({L"DebugPrint", L"Notify", L"ReadMacro", L"DoEvents"}) {}

    std::map<std::wstring, std::wstring> modules;
    std::wstring printed;
    std::vector<int> notifications;
    std::atomic<int> pumps{0};
    // What the host's own window does when its messages are pumped, such as a Stop button that was pressed.
    std::function<void()> onPump;

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                                     UINT*) override {
        // Arguments come last first: rgvarg[cArgs - 1] is the code unit.
        const auto argument = [&](UINT index) -> const VARIANT& { return params->rgvarg[params->cArgs - 1 - index]; };
        switch (id) {
        case 1: printed += Text(argument(1)); return S_OK;
        case 2: notifications.push_back(static_cast<int>(Number(argument(1)))); return S_OK;
        case 3: {
            const auto found = modules.find(Text(argument(1)));
            if (result && found != modules.end()) {
                result->vt = VT_BSTR;
                result->bstrVal = SysAllocString(found->second.c_str());
            }
            return S_OK;
        }
        case 4: {
            ++pumps;
            if (onPump) onPump();
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            return S_OK;
        }
        default: return DISP_E_MEMBERNOTFOUND;
        }
    }
};

// The application object that scripts reach as App.
class Application : public NamedDispatch {
public:
    Application() : NamedDispatch({L"Twice", L"Name", L"Log"}) {}
    std::wstring logged;

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                                     UINT*) override {
        switch (id) {
        case 1:
            if (params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
            if (result) {
                result->vt = VT_I4;
                result->lVal = 2 * Number(params->rgvarg[0]);
            }
            return S_OK;
        case 2:
            if (result) {
                result->vt = VT_BSTR;
                result->bstrVal = SysAllocString(L"Shop");
            }
            return S_OK;
        case 3:
            if (params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
            logged += Text(params->rgvarg[0]) + L";";
            return S_OK;
        default: return DISP_E_MEMBERNOTFOUND;
        }
    }
};

DISPID IdOf(IDispatch* object, const wchar_t* name) {
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    object->GetIDsOfNames(IID_NULL, names, 1, 1033, &id);
    return id;
}

constexpr wchar_t kShop[] = L"Function Total(ByVal price As Double, ByVal count As Long) As Double\r\n"
                            L"    Total = price * count\r\n"
                            L"End Function\r\n"
                            L"Sub Main\r\n"
                            L"    App.Log \"main \" & Command\r\n"
                            L"    Debug.Print App.Name & \" \" & App.Twice(21) & \" \" & Total(2.5, 4)\r\n"
                            L"End Sub\r\n";

class OutsideHostTest : public testing::Test {
protected:
    OutsideHostTest() : startedClean_(OV_FreeLibraryOkay()) {}

    // Opens a unit as a host does: callback first, then the application object.
    _CodeUnit* open() {
        _CodeUnit* unit = CU_CreateCodeUnitW(L"");
        if (!unit) return nullptr;
        CU_SetCallBack(unit, &callback);
        EXPECT_EQ(CU_AddExtensionW(unit, L"-App.", &app), -1);
        return unit;
    }
    static void close(_CodeUnit* unit) {
        CU_Shutdown(unit);
        CU_SetCallBack(unit, nullptr);
        CU_RemoveExtensionsW(unit, L"{Disconnect}");
        unit->Release();
    }

    // Only when no earlier test left an engine object alive can this one see the library free.
    void expectAllGone() const {
        if (startedClean_) EXPECT_TRUE(OV_FreeLibraryOkay()) << "An object of the engine is still alive.";
    }

    PlainCallback callback;
    Application app;
    bool startedClean_;
};

TEST_F(OutsideHostTest, RunsCallsReportsAndLetsGoOfEverything) {
    callback.modules[L"shop.bas"] = kShop;
    callback.modules[L"broken.bas"] = L"Sub Main\r\n    Dim x As Long\r\n    x = 1 +\r\nEnd Sub\r\n";
    callback.modules[L"fails.bas"] = L"Sub Main\r\n    Dim d As Double\r\n    Dim z As Double\r\n    d = 1 / z\r\n    "
                                     L"Debug.Print \"not here\"\r\nEnd Sub\r\n";
    _CodeUnit* unit = open();
    ASSERT_TRUE(unit);

    // A handler declared before its module is loaded, then a run with an argument text.
    IDispatch* total = CU_CreateHandlerW(unit, L"Function Total(ByVal price As Double, ByVal count As Long) As Double");
    ASSERT_TRUE(total);
    EXPECT_EQ(CU_RunFileW(unit, L"shop.bas first"), -1);
    EXPECT_EQ(callback.printed, L"Shop 42 10\r\n");
    EXPECT_EQ(app.logged, L"main first;");
    EXPECT_TRUE(CU_IsIdle(unit));
    EXPECT_FALSE(CU_HandlerExists(total)) << "A started module goes when its run ends.";

    // Loaded, it stays, and the handler calls into it.
    ASSERT_TRUE(CU_LoadW(unit, L"shop.bas"));
    EXPECT_TRUE(CU_HandlerExists(total));
    OaArgList arguments;
    OA_ArgStart(2, &arguments);
    OA_ArgAddR8(&arguments, 1.5);
    OA_ArgAddI4(&arguments, 3);
    VARIANT value;
    VariantInit(&value);
    EXPECT_TRUE(CU_HandlerEvaluate(total, &arguments, nullptr, &value));
    EXPECT_EQ(value.vt, VT_R8);
    EXPECT_EQ(value.dblVal, 4.5);
    VariantClear(&value);

    // The module's default instance answers its procedures by name.
    IDispatch* shop = CU_MacroW(unit, L"shop.bas", 0);
    ASSERT_TRUE(shop);
    const DISPID totalId = IdOf(shop, L"Total");
    ASSERT_NE(totalId, DISPID_UNKNOWN);
    VARIANT args[2];
    args[1].vt = VT_R8;
    args[1].dblVal = 0.25;
    args[0].vt = VT_I4;
    args[0].lVal = 8;
    DISPPARAMS params{args, nullptr, 2, 0};
    VariantInit(&value);
    EXPECT_EQ(shop->Invoke(totalId, IID_NULL, 1033, DISPATCH_METHOD, &params, &value, nullptr, nullptr), S_OK);
    VARIANT asDouble;
    VariantInit(&asDouble);
    EXPECT_EQ(VariantChangeType(&asDouble, &value, 0, VT_R8), S_OK);
    EXPECT_EQ(asDouble.dblVal, 2.0);
    VariantClear(&value);
    EXPECT_EQ(IdOf(shop, L"NoSuchProcedure"), DISPID_UNKNOWN);
    shop->Release();

    // A compile error: the load fails and the error properties tell where.
    callback.notifications.clear();
    EXPECT_EQ(CU_LoadW(unit, L"broken.bas"), 0);
    EXPECT_EQ(CU_ErrorNumber(unit), 10537);
    EXPECT_NE(Take(CU_ErrorDescW(unit)).find(L"Expecting a factor."), std::wstring::npos);
    EXPECT_EQ(CU_ErrorLineNum(unit), 3);
    EXPECT_NE(Take(CU_ErrorLineW(unit)).find(L"x = 1 +"), std::wstring::npos);
    EXPECT_NE(Take(CU_ErrorMacroNameW(unit)).find(L"broken.bas"), std::wstring::npos);
    EXPECT_NE(std::find(callback.notifications.begin(), callback.notifications.end(), 5), callback.notifications.end())
        << "ErrorLog";
    EXPECT_TRUE(CU_IsIdle(unit));

    // A run-time error halts the run; the host reads the report and ends it.
    callback.printed.clear();
    callback.notifications.clear();
    CU_RunFileW(unit, L"fails.bas");
    EXPECT_TRUE(CU_IsStopped(unit));
    EXPECT_EQ(CU_ErrorNumber(unit), 10061);
    EXPECT_EQ(Take(CU_ErrorDescW(unit)), L"(10061) Divide by zero.");
    // A host in C reads the same text as ANSI bytes.
    BSTR ansi = CU_ErrorDescA(unit);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(ansi), SysStringByteLen(ansi)), "(10061) Divide by zero.");
    SysFreeString(ansi);
    EXPECT_EQ(CU_ErrorLineNum(unit), 4);
    EXPECT_NE(Take(CU_ErrorLineW(unit)).find(L"/ z"), std::wstring::npos);
    EXPECT_NE(std::find(callback.notifications.begin(), callback.notifications.end(), 0), callback.notifications.end())
        << "Errors";
    EXPECT_TRUE(CU_HaltAll(unit));
    EXPECT_TRUE(CU_IsIdle(unit));
    EXPECT_EQ(callback.printed, L"");

    total->Release();
    close(unit);
    expectAllGone();
    EXPECT_EQ(CU_FreeLibraryOkay(), OV_FreeLibraryOkay());
    EXPECT_EQ(callback.refs(), 1u);
    EXPECT_EQ(app.refs(), 1u);

    // And again, in a new unit, as a host does for its next document.
    callback.printed.clear();
    unit = open();
    ASSERT_TRUE(unit);
    EXPECT_EQ(CU_RunFileW(unit, L"shop.bas"), -1);
    EXPECT_EQ(callback.printed, L"Shop 42 10\r\n");
    close(unit);
    expectAllGone();
}

TEST_F(OutsideHostTest, AnotherThreadEndsARunningMacroThroughTheDebuggerQueue) {
    callback.modules[L"spin.bas"] =
        L"Sub Main\r\n    Dim n As Long\r\n    Do\r\n        n = n + 1\r\n    Loop\r\nEnd Sub\r\n";
    _CodeUnit* unit = open();
    ASSERT_TRUE(unit);
    CU_Special(unit, OVB_SPECIAL_SET_DEBUGGER_ATTACHED, 1);

    std::atomic<int> refusedStop{1};
    std::atomic<long long> attached{0};
    std::thread other([&] {
        OleInitialize(nullptr);
        while (callback.pumps.load() == 0) Sleep(10);
        refusedStop = CU_Stop(unit);
        attached = CU_Special(unit, OVB_SPECIAL_GET_DEBUGGER_ATTACHED, 0);
        CU_ActionW(unit, L"end", 7);
        OleUninitialize();
    });
    const DWORD started = GetTickCount();
    CU_RunFileW(unit, L"spin.bas");
    other.join();
    EXPECT_LT(GetTickCount() - started, 10000u);
    EXPECT_EQ(refusedStop.load(), 0) << "A foreign thread cannot stop the unit directly.";
    EXPECT_EQ(attached.load(), 1);
    EXPECT_TRUE(CU_IsIdle(unit));
    EXPECT_EQ(CU_ErrorNumber(unit), 0);
    CU_Special(unit, OVB_SPECIAL_SET_DEBUGGER_ATTACHED, 0);
    close(unit);
    expectAllGone();
}

// The host's Stop button, pressed while the macro runs: handled in the host's own message loop, on the unit's thread.
TEST_F(OutsideHostTest, TheHostsStopButtonPausesAndEndsARunningMacro) {
    callback.modules[L"spin.bas"] =
        L"Sub Main\r\n    Dim n As Long\r\n    Do\r\n        n = n + 1\r\n    Loop\r\nEnd Sub\r\n";
    _CodeUnit* unit = open();
    ASSERT_TRUE(unit);
    int stops = 0;
    callback.onPump = [&] {
        // The first yield may come before the loop is reached: the button is pressed once the macro spins in it.
        if (stops > 0 || CU_LineNum(unit) < 3) return;
        // A step is executing: the command waits for its end, so the unit is not stopped yet.
        ++stops;
        EXPECT_FALSE(CU_Stop(unit));
    };
    const DWORD started = GetTickCount();
    CU_RunFileW(unit, L"spin.bas");
    EXPECT_LT(GetTickCount() - started, 10000u);
    EXPECT_TRUE(CU_IsStopped(unit)) << "Paused where it was.";
    EXPECT_EQ(CU_ErrorNumber(unit), 0);
    EXPECT_GE(CU_LineNum(unit), 3);
    EXPECT_LE(CU_LineNum(unit), 5);

    callback.onPump = [&] { CU_HaltAll(unit); };
    EXPECT_TRUE(CU_Continue(unit));
    CU_Run(unit, 0);
    EXPECT_TRUE(CU_IsIdle(unit));
    EXPECT_EQ(CU_ErrorNumber(unit), 0);
    callback.onPump = nullptr;
    close(unit);
    expectAllGone();
}

TEST_F(OutsideHostTest, WrongArgumentsFailQuietly) {
    EXPECT_EQ(CU_CaptionW(nullptr), nullptr);
    EXPECT_EQ(CU_IsActive(nullptr), 0);
    EXPECT_EQ(CU_RunFileW(nullptr, L"shop.bas"), 0);
    EXPECT_EQ(CU_LoadW(nullptr, L"shop.bas"), 0);
    EXPECT_EQ(CU_CreateHandlerW(nullptr, L"Sub Main"), nullptr);
    EXPECT_EQ(CU_MacroW(nullptr, L"shop.bas", 0), nullptr);
    CU_ActionW(nullptr, L"run", 1);
    CU_SetCallBack(nullptr, &callback);
    EXPECT_EQ(CU_HandlerExists(nullptr), 0);
    EXPECT_EQ(CU_HandlerEvaluate(nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(CU_Call(nullptr, nullptr), 0);

    callback.modules[L"shop.bas"] = kShop;
    _CodeUnit* unit = open();
    ASSERT_TRUE(unit);
    EXPECT_EQ(CU_RunFileW(unit, nullptr), 0);
    EXPECT_EQ(CU_RunFileW(unit, L""), 0);
    EXPECT_EQ(CU_RunFileW(unit, L"nosuch.bas"), 0);
    EXPECT_EQ(CU_LoadW(unit, nullptr), 0);
    EXPECT_EQ(CU_StartW(unit, L"nosuch.bas"), 0);
    EXPECT_EQ(CU_IsMacroW(unit, nullptr), 0);
    EXPECT_EQ(CU_UnloadW(unit, L"nosuch.bas"), -1) << "It was not loaded.";
    EXPECT_EQ(CU_MacroW(unit, L"nosuch.bas", 0), nullptr);
    EXPECT_EQ(CU_MacroW(unit, nullptr, -1), nullptr);
    EXPECT_EQ(CU_CreateHandlerW(unit, nullptr), nullptr);
    EXPECT_EQ(CU_CreateHandlerW(unit, L"not a prototype ("), nullptr);
    CU_ActionW(unit, nullptr, 1);
    CU_ActionW(unit, L"", 1);
    CU_ActionW(unit, L"nosuchverb", 1);
    EXPECT_EQ(Take(CU_EvaluateW(unit, nullptr, 0)), L"");
    EXPECT_EQ(CU_AddExtensionW(unit, nullptr, nullptr), 0);
    EXPECT_EQ(CU_SyntaxCheckW(unit, nullptr), 0);
    EXPECT_EQ(CU_ProjectDestroyW(unit, L"nosuch"), 0);
    EXPECT_EQ(CU_IsProjectW(unit, nullptr), 0);
    EXPECT_EQ(Take(CU_LoadedMacroNameW(unit, -1)), L"");
    EXPECT_EQ(CU_HandlersIndex(nullptr, 0), nullptr);
    EXPECT_EQ(CU_HandlersItem(nullptr, nullptr), nullptr);
    OaArgList noName;
    OA_ArgStart(0, &noName);
    EXPECT_EQ(CU_Call(unit, &noName), 0);
    OaArgList unknown;
    OA_ArgStart(1, &unknown);
    OA_ArgAddStringW(&unknown, L"NoSuchProcedure");
    EXPECT_EQ(CU_Call(unit, &unknown), 0);
    EXPECT_EQ(CU_ErrorNumber(unit), 10018);

    // The unit still works after all that.
    EXPECT_EQ(CU_RunFileW(unit, L"shop.bas"), -1);
    EXPECT_EQ(callback.printed, L"Shop 42 10\r\n");
    close(unit);
    expectAllGone();
}

} // namespace
