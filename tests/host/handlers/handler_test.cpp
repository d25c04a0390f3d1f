/*
 * Checks handlers, the objects through which a host calls procedures of its scripts, from the
 * reading of their prototypes to their release. Tests that bind a handler create it first and load
 * the matching procedure afterwards, since the load is what joins the two or fails on a mismatch.
 * Calls then go through InvokeMember or the CU_ functions, and come back as a value, an exception
 * or a refusal that depends on the state of the unit. Later tests cover release on other threads,
 * collections, the Fire object, breakpoints and the notifications around a run. The fixture gives
 * each test its own host.
 */
#include "base/safe_array.h"
#include "ovb/automation.h"
#include "host/handlers/dispatch_client.h"
#include "ovb/handlers.h"
#include "ovb/library.h"

#include <atomic>
#include <thread>

namespace {

constexpr wchar_t kArea[] = L"Function Area(ByVal X As Long) As Long";
// Its heading must stay the same as kArea, or the load fails for the handlers made from that text.
constexpr wchar_t kAreaCode[] = L"Function Area(ByVal X As Long) As Long\nArea = X * X\nEnd Function";

class HandlerTest : public ModuleTest {
protected:
    // Gives null when the text is refused, so tests also use it to check for refusals. Otherwise
    // the pointer takes over the reference that the call returned.
    ComPtr<IDispatch> create(const std::wstring& text) {
        return ComPtr<_Handler>::adopt(CU_CreateHandlerW(host.unit(), text.c_str()));
    }
};

// WithParameters(3) gives "Sub Many(p0, p1, p2)". The first parameter is written outside the loop,
// so count must be at least 1.
std::wstring WithParameters(int count) {
    std::wstring text = L"Sub Many(p0";
    for (int i = 1; i < count; ++i) text += L", p" + std::to_wstring(i);
    return text + L")";
}

TEST_F(HandlerTest, IsBoundWhileItsProcedureIsLoadedAndFailsOnceTheUnitIsGone) {
    ComPtr<IDispatch> area = create(kArea);
    ASSERT_TRUE(area);
    const auto evaluate = [&] { return InvokeMember(area.get(), OVB_HANDLER_EVALUATE, {Variant(7)}); };
    EXPECT_FALSE(CU_HandlerExists(area.get()));
    // The handler exists as an object but has no procedure yet, which fails the call without
    // raising an exception.
    EXPECT_EQ(evaluate().status, DISP_E_UNKNOWNNAME);

    ASSERT_TRUE(load(kAreaCode));
    EXPECT_EQ(CU_HandlerExists(area.get()), -1);
    EXPECT_EQ(evaluate().text(), L"49");
    OaArgList arguments;
    // The number given here announces how many OA_ArgAdd calls follow.
    OA_ArgStart(1, &arguments);
    OA_ArgAddI4(&arguments, 3);
    Variant nine;
    EXPECT_EQ(CU_HandlerEvaluate(area.get(), &arguments, nullptr, nine.put()), 1) << "unlike a Boolean export";
    EXPECT_EQ(nine.lVal, 9);
    EXPECT_EQ(InvokeMember(area.get(), OVB_HANDLER_START, {Variant(7)}).status, E_INVALIDARG);
    Variant seven(7);
    // Built by hand because InvokeMember leaves out the result only for puts.
    DISPPARAMS argument{&seven, nullptr, 1, 0};
    EXPECT_EQ(
        area->Invoke(OVB_HANDLER_EVALUATE, IID_NULL, kEnglishUS, DISPATCH_METHOD, &argument, nullptr, nullptr, nullptr),
        DISP_E_TYPEMISMATCH)
        << "An evaluation needs somewhere to put its value.";
    std::wstring traced;
    host->overrides[OVB_CALLBACK_DEBUG_TRACE] = [&](DISPPARAMS& arguments, VARIANT*) {
        Variant line;
        line.copyIndirectFrom(arguments.rgvarg[0]);
        traced += std::wstring(BstrView(line.bstrVal)) + L"\n";
    };
    // Tracing is on only around the refused creation, so traced holds the lines of that one
    // attempt.
    CU_Special(host.unit(), OVB_SPECIAL_SET_TRACE, 0x7F);
    EXPECT_FALSE(create(kArea)) << "The name is taken by now.";
    CU_Special(host.unit(), OVB_SPECIAL_SET_TRACE, 0);
    EXPECT_NE(traced.find(L"<here>"), std::wstring::npos) << traced;
    EXPECT_NE(traced.find(L"Symbol is already defined\n"), std::wstring::npos) << traced;

    // Unloading takes the procedure away and leaves the handler alive, so area can still be asked
    // and answers no.
    ASSERT_TRUE(CU_UnloadW(host.unit(), L"m"));
    EXPECT_FALSE(CU_HandlerExists(area.get()));

    // area outlives its unit from here on. A call on it must still return, now with an exception
    // that carries a code.
    host.close();
    EXPECT_EQ(evaluate().code, 10202);
    // area is still held at this point, and the library must not report that it can be freed.
    EXPECT_FALSE(OV_FreeLibraryOkay());
}

TEST_F(HandlerTest, AProcedureThatDoesNotFitFailsTheLoad) {
    const ComPtr<IDispatch> area = create(kArea);
    // Each source departs from kArea in one respect: the parameter's type, its passing by
    // reference, the number of parameters, the return type, and Sub in place of Function. The
    // first two blame the first parameter with 10081, a wrong count gives 10019, and the last two
    // give 10080.
    const std::pair<const wchar_t*, long> cases[] = {
        {L"Function Area(ByVal X As String) As Long\nEnd Function", 10081},
        {L"Function Area(X As Long) As Long\nEnd Function", 10081},
        {L"Function Area() As Long\nEnd Function", 10019},
        {L"Function Area(ByVal X As Long) As Double\nEnd Function", 10080},
        {L"Sub Area(ByVal X As Long)\nEnd Sub", 10080},
    };
    for (const auto& [source, number] : cases) {
        // A failed load leaves the handler in place, so the same one meets every case.
        EXPECT_FALSE(load(source)) << source;
        EXPECT_EQ(CU_ErrorNumber(host.unit()), number) << source;
    }
}

// Ten Long parameters, of which the one at `odd` (from 0) is a String.
std::wstring TenParameters(int odd) {
    std::wstring text = L"Sub Ten(";
    for (int i = 0; i < 10; ++i)
        text += (i ? L", ByVal p" : L"ByVal p") + std::to_wstring(i) + (i == odd ? L" As String" : L" As Long");
    return text + L")";
}

TEST_F(HandlerTest, AMismatchBeyondTheNinthParameterIsAPlainTypeMismatch) {
    // No index equals -1, so all ten parameters are Long.
    const ComPtr<IDispatch> ten = create(TenParameters(-1));
    ASSERT_TRUE(ten);
    // The number is 10081 plus the index from 0: index 8, the ninth parameter, gives 10089. Index
    // 9 has no number of its own and falls back to 10080.
    for (const auto& [odd, number] : {std::pair{8, 10089L}, std::pair{9, 10080L}}) {
        EXPECT_FALSE(load(TenParameters(odd) + L"\nEnd Sub")) << odd;
        EXPECT_EQ(CU_ErrorNumber(host.unit()), number) << odd;
    }
}

TEST_F(HandlerTest, ReadsPrototypesAndWritesThemBack) {
    // Pairs a text with the prototype written back, or with null where the text must be refused. A
    // parameter without a name becomes Param1, the keyword Next becomes Next_, the suffix &
    // becomes As Long, and the m| prefix turns Public into Private.
    const std::pair<std::wstring, const wchar_t*> cases[] = {
        {L"Sub Click", L"Public Sub Click()"},
        {L"m|Function Area&(ByVal X As Long)", L"Private Function Area(ByVal X As Long) As Long"},
        {L"Sub A(As Long, Next As String, Optional ByVal v)",
         L"Public Sub A(ByRef Param1 As Long, ByRef Next_ As String, ByVal Optional v As Variant)"},
        {L"Sub A(n As Long, ParamArray rest())", L"Public Sub A(n As Long, ParamArray rest() As Variant)"},
        {L"Sub A(ByVal x As OLE_XPOS_PIXELS, ByVal y As OLE_YPOS_PIXELS) ' note",
         L"Public Sub A(ByVal x As Single, ByVal y As Single)"},
        {L"!Sub A(As Long)", nullptr},
        {L"Sub A(Optional a, b)", nullptr},
        {L"Sub A(Optional a As Long)", nullptr},
        {L"Sub A(s As String * 3)", nullptr},
        {L"Sub A(t As NoSuchType)", nullptr},
        {L"Sub A(x As OLE_XPOS_PIXELS, y As Long)", nullptr},
        {L"Sub A() more", nullptr},
        {L"Property A", nullptr},
        {WithParameters(31), nullptr},
    };
    for (const auto& [text, expected] : cases) {
        const ComPtr<IDispatch> handler = create(text);
        EXPECT_EQ(handler ? Take(CU_HandlerPrototypeW(handler.get())) : L"(none)", expected ? expected : L"(none)")
            << text;
    }
    // Thirty parameters are the most a prototype may have; the table above ends with 31, which is
    // refused.
    EXPECT_TRUE(create(WithParameters(30)));
    // The refusals above show only as a null handler and are not reported to the host as errors.
    EXPECT_TRUE(host->errors.empty());

    // The dialect in force decides how the text reads.
    const ComPtr<IDispatch> listed = create(L"Sub Listed(n As Long, ParamArray rest())");
    // The handler is not created again: the same one now writes Long as Integer and Variant as
    // Object, and spells out ByRef.
    CU_Special(host.unit(), OVB_SPECIAL_SET_LANGUAGE, OVB_LANGUAGE_NET);
    EXPECT_EQ(Take(CU_HandlerPrototypeW(listed.get())),
              L"Public Sub Listed(ByRef n As Integer, ByRef ParamArray rest() As Object)");
}

TEST_F(HandlerTest, ArrayFormsWriteBackIntoTheElements) {
    const ComPtr<IDispatch> add = create(L"Sub Add(ByVal a, ByVal b, total)");
    ASSERT_TRUE(load(L"Sub Add(ByVal a, ByVal b, total)\ntotal = a + b\nEnd Sub"));
    const auto callWith = [&](SAFEARRAY* array) {
        Variant reference;
        reference.vt = VT_BYREF | VT_ARRAY | VT_VARIANT;
        // Points at the lambda's own parameter, which lives just long enough for the call.
        reference.pparray = &array;
        return InvokeMember(add.get(), OVB_HANDLER_CALL_PA, {reference}).status;
    };

    // One element for each parameter. The third is left empty and stands for total, which the
    // procedure writes.
    const SafeArray vector(SafeArrayCreateVector(VT_VARIANT, 0, 3));
    const SafeArrayAccess<Variant> elements(vector.get());
    elements[0] = Variant(2);
    elements[1] = Variant(40);
    EXPECT_EQ(callWith(vector.get()), S_OK);
    // 2 + 40, read from the array itself: the by-reference parameter worked on the element and not
    // on a copy.
    EXPECT_EQ(elements[2].lVal, 42);

    // Three elements again, but as 3 by 1. The second dimension alone makes the call fail.
    SAFEARRAYBOUND bounds[] = {{3, 0}, {1, 0}};
    EXPECT_EQ(callWith(SafeArray(SafeArrayCreate(VT_VARIANT, 2, bounds)).get()), DISP_E_TYPEMISMATCH);
}

TEST_F(HandlerTest, AnErrorBecomesAnExceptionAndAnErrorHaltRefusesCalls) {
    const ComPtr<IDispatch> fail = create(L"Sub Fail");
    ASSERT_TRUE(load(L"Sub Fail\nErr.Raise 1234, \"s\", \"boom\"\nEnd Sub"));
    const Outcome failed = InvokeMember(fail.get(), OVB_HANDLER_CALL);
    EXPECT_EQ(failed.status, DISP_E_EXCEPTION);
    EXPECT_EQ(failed.code, 1234);
    EXPECT_NE(failed.description.find(L"boom"), std::wstring::npos);
    // An error in a handler's call goes to the caller and leaves the unit idle, unlike the
    // script's error below.
    EXPECT_TRUE(CU_IsIdle(host.unit()));

    host.run(L"Sub Main\nErr.Raise 5\nEnd Sub");
    // The low word 0x27D8 is 10200, the code for a refused call; 0x800A marks it as an automation
    // control error. Fail itself does not run, or the code would be 1234.
    EXPECT_EQ(InvokeMember(fail.get(), OVB_HANDLER_CALL).scode, static_cast<SCODE>(0x800A27D8));
}

TEST_F(HandlerTest, MayBeReleasedButNotCalledOnAnotherThread) {
    ComPtr<IDispatch> area = create(kArea);
    // The join at the end keeps the captured references valid, and the reset drops the last
    // reference on the thread that did not create the handler.
    std::thread([&] {
        EXPECT_EQ(InvokeMember(area.get(), OVB_HANDLER_EXISTS).status, E_FAIL);
        area.reset();
    }).join();
    // The release may leave work for this thread, so its messages are handled before the list is
    // checked.
    PumpMessages();
    EXPECT_EQ(Take(CU_PrototypesW(host.unit(), L"")), L"");
}

// The last reference to a handler may go on another thread while its unit is closing on its own. The closing thread
// then destroys it too, so that the two never work on the same handler at once.
TEST_F(HandlerTest, MayBeReleasedOnAnotherThreadWhileItsUnitCloses) {
    // The order in which the two threads get ahead differs from round to round, so many rounds
    // meet more of the possible overlaps.
    for (int round = 0; round < 60; ++round) {
        auto unit = ComPtr<_CodeUnit>::adopt(CU_CreateCodeUnitW(L""));
        // Plain pointers, each with one reference that the other thread gives up. A ComPtr would
        // release them a second time.
        _Handler* handlers[300];
        for (_Handler*& handler : handlers) handler = CU_CreateHandlerW(unit.get(), kArea);
        std::atomic<bool> go = false;
        std::thread other([&] {
            // Holds the thread back until it is running and the unit is about to close, so that
            // both start at nearly the same moment.
            while (!go) {
            }
            for (_Handler* handler : handlers) handler->Release();
        });
        go = true;
        unit.reset();
        other.join();
    }
    PumpMessages();
}

TEST_F(HandlerTest, ACollectionComesFromMethodLines) {
    // The first line is the prefix for all that follow, so Click() becomes m|Button1_Click. The
    // line with the unknown type Nope is left out and does not fail the collection, which gives a
    // count of 2.
    const auto handlers = ComPtr<_Handlers>::adopt(CU_CreateHandlersW(
        host.unit(), L"m|Button1_\r\nClick()\r\nBad(x As Nope)\r\nKey(ByVal code As Long)\r\n", nullptr));
    ASSERT_TRUE(handlers);
    short count = 0;
    handlers->get_Count(&count);
    EXPECT_EQ(count, 2);
    // The star lists the object parts, each followed by a space. Click and Key share Button1, so
    // it appears once.
    EXPECT_EQ(Take(CU_PrototypesW(host.unit(), L"m|*")), L"Button1 ");
    // The prefix matches without regard to case, and the text comes back as it was first written.
    EXPECT_EQ(Take(CU_PrototypesW(host.unit(), L"m|button1_k")), L"Private Sub Button1_Key(ByVal code As Long)\r\n");

    // Indexes start at 0 and skip the refused line: Click is 0 and Key is 1, which makes -1 and 2
    // the nearest values out of range.
    const auto key = ComPtr<IDispatch>::adopt(CU_HandlersIndex(handlers.get(), 1));
    ASSERT_TRUE(key);
    EXPECT_EQ(Take(CU_HandlerProcNameW(key.get())), L"m|Button1_Key");
    // Looks up the method's name without the Button1_ prefix, in either case, and gives the same
    // object as the index does.
    EXPECT_EQ(ComPtr<IDispatch>::adopt(CU_HandlersItem(handlers.get(), L"KEY")), key);
    ComPtr<_Handler> none;
    // An unknown name is no error, so a caller must test the pointer too; a bad index is one.
    EXPECT_EQ(handlers->get_Item(Bstr(L"Nothing").get(), none.put()), S_OK);
    EXPECT_FALSE(none);
    EXPECT_EQ(handlers->get_Index(-1, none.put()), DISP_E_BADINDEX);
    EXPECT_EQ(handlers->get_Index(2, none.put()), DISP_E_BADINDEX);

    std::wstring many = L"Many_\r\n";
    for (int i = 0; i < 600; ++i) many += L"E" + std::to_wstring(i) + L"()\r\n";
    ComPtr<_Handlers>::adopt(CU_CreateHandlersW(host.unit(), many.c_str(), nullptr))->get_Count(&count);
    // 600 methods were offered and the collection stops at 512 without failing.
    EXPECT_EQ(count, 512);
}

TEST_F(HandlerTest, TheObjectPartIsWhatComesBeforeTheLastUnderscore) {
    std::vector<ComPtr<IDispatch>> handlers;
    for (const wchar_t* text : {L"m|Sub A_B_Click", L"m|Sub Button1_Click", L"m|Sub Plain"})
        handlers.push_back(create(text));
    // A_B_Click splits at its last underscore into A_B and Click. Plain has no underscore and so
    // adds no name.
    EXPECT_EQ(Take(CU_PrototypesW(host.unit(), L"m|*")), L"A_B Button1 ");
}

TEST_F(HandlerTest, AnObjectIsNamedWhileAnyOfItsHandlersLives) {
    ComPtr<IDispatch> click = create(L"m|Sub Button1_Click");
    ComPtr<IDispatch> doubleClick = create(L"m|Sub Button1_DblClick");
    // This local hides the fixture's load() for the rest of the test.
    const ComPtr<IDispatch> load = create(L"m|Sub Form_Load");
    EXPECT_EQ(Take(CU_PrototypesW(host.unit(), L"m|*")), L"Button1 Form ");
    click.reset();
    // DblClick still lives and keeps the name Button1 in the list.
    EXPECT_EQ(Take(CU_PrototypesW(host.unit(), L"m|*")), L"Button1 Form ");
    doubleClick.reset();
    EXPECT_EQ(Take(CU_PrototypesW(host.unit(), L"m|*")), L"Form ");
}

TEST_F(HandlerTest, FireControlCallsByName) {
    ASSERT_TRUE(load(std::wstring(kAreaCode) + L"\nSub Show\nDebug.Print \"shown\"\nEnd Sub"));
    const auto fire = ComPtr<IDispatch>::adopt(CU_Fire(host.unit(), VARIANT_FALSE));
    OaArgList arguments;
    // The procedure's name counts as an argument: Area and 6 make two.
    OA_ArgStart(2, &arguments);
    OA_ArgAddStringW(&arguments, L"Area");
    OA_ArgAddI4(&arguments, 6);
    // The Boolean members answer -1; the result, like a handler's call, 1.
    EXPECT_EQ(CU_FireEval(fire.get(), &arguments), -1);
    EXPECT_FALSE(CU_FireBusy(fire.get()));
    EXPECT_EQ(CU_FireSucceeded(fire.get()), -1);
    Variant area;
    EXPECT_EQ(CU_FireResult(fire.get(), area.put()), 1);
    EXPECT_EQ(area.lVal, 36);
    // Starts the list again for the next call, so the two earlier arguments are not passed along.
    OA_ArgStart(1, &arguments);
    OA_ArgAddStringW(&arguments, L"Show");
    EXPECT_TRUE(CU_FireCall(fire.get(), &arguments));
    EXPECT_EQ(host->output, L"shown\n");

    DISPID id = DISPID_UNKNOWN;
    // Names are found without regard to case. Start, below, is a member of handlers but not of
    // this object.
    EXPECT_EQ(FindIds(fire.get(), {L"call"}, &id), S_OK);
    EXPECT_EQ(id, OVB_FIRE_CALL);
    EXPECT_EQ(FindIds(fire.get(), {L"Start"}, &id), DISP_E_MEMBERNOTFOUND);

    // A missing procedure gives False together with error details, and Succeeded answers for the
    // latest call.
    const Outcome unknown = InvokeMember(fire.get(), OVB_FIRE_EVAL, {Variant(L"Nope")});
    EXPECT_FALSE(unknown.result.boolVal);
    EXPECT_EQ(unknown.code, 10018);
    EXPECT_FALSE(CU_FireSucceeded(fire.get()));
    // Without even a procedure name the call fails outright, while an unknown name below still
    // returns a Boolean.
    EXPECT_EQ(InvokeMember(fire.get(), OVB_FIRE_CALL).status, DISP_E_BADPARAMCOUNT);
    const Outcome absent = InvokeMember(fire.get(), OVB_FIRE_CALL, {Variant(L"Nope")});
    EXPECT_EQ(absent.result.vt, VT_BOOL);
    EXPECT_FALSE(absent.result.boolVal);
    EXPECT_FALSE(CU_FireSucceeded(fire.get()));
}

TEST_F(HandlerTest, ADebuggingFireCallReportsItsResultOnceItHasRun) {
    ASSERT_TRUE(load(kAreaCode));
    const auto fire = ComPtr<IDispatch>::adopt(CU_Fire(host.unit(), VARIANT_TRUE));
    // True means here that the call was accepted. It has not run yet, so the object is busy and
    // its result cannot be read.
    EXPECT_TRUE(InvokeMember(fire.get(), OVB_FIRE_EVAL, {Variant(L"Area"), Variant(6)}).result.boolVal);
    EXPECT_TRUE(CU_FireBusy(fire.get()));
    EXPECT_EQ(InvokeMember(fire.get(), OVB_FIRE_RESULT).status, E_FAIL);
    // Ending the pause lets the procedure run to its end, and the result, 6 * 6, can be read
    // straight afterwards.
    CU_PausedPut(host.unit(), VARIANT_FALSE);
    EXPECT_EQ(InvokeMember(fire.get(), OVB_FIRE_RESULT).text(), L"36");
}

TEST_F(HandlerTest, ACallWaitsAtABreakpointUntilTheHostContinuesOrEndsIt) {
    const ComPtr<IDispatch> area = create(kArea);
    ASSERT_TRUE(load(kAreaCode));
    ASSERT_TRUE(CU_ToggleBreakW(host.unit(), L"m", 2));
    const auto evaluate = [&] { return InvokeMember(area.get(), OVB_HANDLER_EVALUATE, {Variant(7)}); };

    host->onDoEvents = [&] {
        // The callback may also come while nothing is stopped, and must then leave the run alone.
        if (!CU_IsStopped(host.unit())) return;
        // Changes X from 7 to 3 while the call waits, so that call returns 9 and not 49.
        CU_EvaluatePutW(host.unit(), L"X", 0, L"3");
        CU_PausedPut(host.unit(), VARIANT_FALSE);
    };
    EXPECT_EQ(evaluate().text(), L"9");

    host->onDoEvents = [&] {
        if (!CU_IsStopped(host.unit())) return;
        CU_HaltAll(host.unit());
        // Between the halt and the return of the waiting call, a new call is refused with E_ABORT;
        // the waiting one ends with an exception of code 10202.
        EXPECT_EQ(evaluate().status, E_ABORT);
    };
    EXPECT_EQ(evaluate().code, 10202);
    EXPECT_TRUE(CU_IsIdle(host.unit()));
}

// A step asked for while nothing runs is taken by the next call.
TEST_F(HandlerTest, AStepAskedForWhileIdleStopsTheNextCallAtItsFirstLine) {
    const ComPtr<IDispatch> go = create(L"Sub Go");
    ASSERT_TRUE(load(L"Sub Go\nDebug.Print \"go\"\nEnd Sub"));
    // Answers False because nothing is there to step, yet the request is kept for the call below.
    EXPECT_FALSE(CU_Step(host.unit()));
    long stoppedAt = 0;
    host->onDoEvents = [&] {
        if (!CU_IsStopped(host.unit())) return;
        stoppedAt = CU_LineNum(host.unit());
        CU_PausedPut(host.unit(), VARIANT_FALSE);
    };
    EXPECT_EQ(InvokeMember(go.get(), OVB_HANDLER_CALL).status, S_OK);
    EXPECT_EQ(stoppedAt, 1);
    EXPECT_EQ(host->output, L"go\n");
}

TEST_F(HandlerTest, CallsInQuickSuccessionAreOneRunThatEndsSoonAfterTheLast) {
    const ComPtr<IDispatch> work = create(L"Sub Work");
    ASSERT_TRUE(load(L"Sub Work\nDebug.Print\nEnd Sub"));
    host->onPrint = [&](const std::wstring&) { CU_IsActive(host.unit()); }; // which makes the engine admit the run
    const auto heard = [&](int code) { return std::ranges::count(host->notifications, code); };
    // However long the calls take, the End timer ticks only when messages are handled, and no call handles them
    // once its run has ended.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(InvokeMember(work.get(), OVB_HANDLER_CALL).status, S_OK);
    // Three calls share one Begin, and its End is still to come after the last has returned.
    EXPECT_EQ(heard(OVB_NOTIFY_BEGIN), 1);
    EXPECT_EQ(heard(OVB_NOTIFY_END), 0);

    // Handles messages until End is heard. The host's deadline bounds the wait, so a missing End
    // fails the check below and does not hang the test.
    for (; heard(OVB_NOTIFY_END) == 0 && GetTickCount64() < host->deadline; Sleep(10)) PumpMessages();
    EXPECT_EQ(heard(OVB_NOTIFY_END), 1);
}

} // namespace
