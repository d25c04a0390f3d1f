// A heap that gives out at any moment of a compile-and-run. The host must hear of it as error 10001 or E_OUTOFMEMORY,
// and nothing may crash.
#include "base/bstr.h"
#include "base/com_ptr.h"
#include "engine/core/memory.h"
#include "ovb/automation.h"
#include "ovb/callback.h"
#include "ovb/code_unit.h"
#include "ovb/interfaces.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr long kOutOfMemory = 10001;

constexpr char kProgram[] = R"('#Uses "thing.cls"
Sub Main
    Dim t As New Thing, u As Thing, a() As String, i As Long, s As String
    ReDim a(1 To 20)
    For i = 1 To 20
        a(i) = String(i, "x") & CStr(i)
        s = s & a(i)
    Next
    t.Name = s
    Set u = New Thing
    u.Name = CStr(i)
    On Error GoTo Trouble
    Err.Raise 5
    Exit Sub
Trouble:
    Debug.Print CStr(Len(t.Name)) & " " & CStr(UBound(a)) & " " & CStr(Err.Number) & " " & u.Name
End Sub
)";

// The lengths of x1, xx2, ... xxxxxxxxxxxxxxxxxxxx20, the bound, the error and the counter after the loop.
constexpr char kExpected[] = "241 20 5 21\r\n";

constexpr char kClass[] = "VERSION 1.0 CLASS\nBEGIN\nEND\nAttribute VB_Name = \"Thing\"\nPublic Name As String\n";

// What a host sees of one run.
struct Seen {
    _CodeUnit* unit = nullptr;
    std::string printed;
    long error = 0;
};

BSTR ReadModule(IDispatch*, const char* name, void*) {
    if (_stricmp(name, "thing.cls") == 0) return OA_SysAllocStringA(kClass);
    if (_stricmp(name, "main.bas") == 0) return OA_SysAllocStringA(kProgram);
    return nullptr;
}

void Print(IDispatch*, const char* text, void* context) { static_cast<Seen*>(context)->printed += text; }

void Notify(IDispatch*, int code, void* context) {
    Seen& seen = *static_cast<Seen*>(context);
    if (code == OVB_NOTIFY_ERRORS && seen.error == 0) seen.error = CU_ErrorNumber(seen.unit);
}

class FailedAllocations : public testing::Test {
protected:
    void SetUp() override {
        ignoredDialogs_ = OA_IgnoreDialogsGet();
        OA_IgnoreDialogsSet(TRUE);
    }
    void TearDown() override {
        OV_FailAllocations(0, 0);
        OV_InitReserve();
        OA_IgnoreDialogsSet(ignoredDialogs_);
    }

    // Runs the program with the heap refusing every allocation after the first `successes`. Answers whether it got
    // that far: false when the program ran to its end before the heap gave out.
    static bool runFailingAfter(std::size_t successes, std::string& outcome) {
        OV_InitReserve();
        Seen seen;
        OvbCallBackProcs procs{};
        procs.debugPrint = Print;
        procs.notify = Notify;
        procs.readMacro = ReadModule;
        OV_FailAllocations(successes);
        const ComPtr<_CodeUnit> unit = ComPtr<_CodeUnit>::adopt(CU_CreateCodeUnitW(L""));
        HRESULT status = S_OK;
        VARIANT_BOOL ran = VARIANT_FALSE;
        if (unit) {
            seen.unit = unit.get();
            const ComPtr<IDispatch> callback = ComPtr<IDispatch>::adopt(CB_CreateCallBack(nullptr, &procs, &seen));
            if (callback) CU_SetCallBack(unit.get(), callback.get());
            const Bstr name(L"main.bas");
            status = callback ? unit->RunFile(name.get(), &ran) : E_OUTOFMEMORY;
        }
        const bool failed = IsOutOfMemoryPlanned();
        OV_FailAllocations(0, 0);
        if (unit) {
            CU_RunningPut(unit.get(), VARIANT_FALSE);
            CU_Shutdown(unit.get());
            CU_SetCallBack(unit.get(), nullptr);
        }
        outcome = "created " + std::to_string(unit != nullptr) + ", status " + std::to_string(status) + ", ran " +
                  std::to_string(ran != 0) + ", error " + std::to_string(seen.error) + ", printed " + seen.printed;
        if (!failed) {
            EXPECT_EQ(seen.printed, kExpected) << outcome;
            return false;
        }
        const bool toldOfIt = !unit || status == E_OUTOFMEMORY || seen.error == kOutOfMemory ||
                              (seen.error == 0 && seen.printed == kExpected);
        EXPECT_TRUE(toldOfIt) << "failing after " << successes << " allocations: " << outcome;
        return true;
    }

    // Whether the heap has refused anything yet.
    static bool IsOutOfMemoryPlanned() { return OV_AllocationPlanLeft().failures != static_cast<std::size_t>(-1); }

private:
    int ignoredDialogs_ = 0;
};

// Each test takes a stretch of the allocations, to stay well inside a test's time.
class FailedAllocationStretch : public FailedAllocations, public testing::WithParamInterface<std::size_t> {};

constexpr std::size_t kStretch = 150;

TEST_P(FailedAllocationStretch, AreReportedAsOutOfMemoryWhereverTheyHappen) {
    std::string outcome;
    const std::size_t first = GetParam() * kStretch;
    for (std::size_t successes = first; successes < first + kStretch && !HasFailure(); ++successes) {
        if (!runFailingAfter(successes, outcome)) break;
    }
}

// The program needs some 600 allocations, and the first unit of a thread some 500 more. With the reserve they get
// further than that; the last stretches find that the program ends before the heap gives out.
INSTANTIATE_TEST_SUITE_P(FromTheFirstOn, FailedAllocationStretch, testing::Range<std::size_t>(0, 10));

} // namespace
