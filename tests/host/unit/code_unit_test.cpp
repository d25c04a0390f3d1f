// The code unit as a COM object: identity, threads, settings, modes and the module lock.
#include "base/type_desc.h"
#include "base/variant.h"
#include "host/support/test_host.h"
#include "ovb/automation.h"
#include "ovb/callback.h"
#include "ovb/handlers.h"
#include "ovb/library.h"

#include <sstream>
#include <thread>

namespace {

using CodeUnitTest = HostTest;

// The join comes before the return, so the work may capture locals by reference and does not
// overlap with the calling thread. The caller handles no messages meanwhile, and an ASSERT that
// fails in the work ends only the work, not the test.
template <class Work> void OnAnotherThread(Work work) { std::thread(work).join(); }

// The unit belongs to whichever thread calls this, which is why a test can make one on a thread
// that then ends.
ComPtr<_CodeUnit> NewUnit() { return ComPtr<_CodeUnit>::adopt(CU_CreateCodeUnitW(L"")); }

// Dispatches what is queued at the moment and returns without waiting for more, so a test decides
// when queued work gets its turn.
void Pump() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

TEST_F(CodeUnitTest, ExportsConvertTextAndAnswerNothingForNoUnit) {
    const auto unit = NewUnit();
    EXPECT_EQ(Take(CU_CaptionW(unit.get())), L"Orvalex Basic");
    CU_CaptionPutA(unit.get(), "odd");
    // The ANSI exports return a BSTR that holds bytes. Three bytes are one and a half wide
    // characters, so the length has to be taken in bytes for the last letter to survive.
    const Bstr ansi = Bstr::adopt(CU_CaptionA(unit.get()));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(ansi.get()), ansi.byteLength()), "odd");
    EXPECT_EQ(CU_IsIdle(unit.get()), -1);

    // Without a unit a read answers null or zero and a write does nothing, so a host need not
    // check its pointer before these exports.
    EXPECT_EQ(CU_CaptionW(nullptr), nullptr);
    EXPECT_EQ(CU_IsActive(nullptr), 0);
    CU_CaptionPutW(nullptr, L"ignored");
}

TEST_F(CodeUnitTest, KeepsItsBinaryInterface) {
    const auto unit = NewUnit();
    using Special = HRESULT (*)(_CodeUnit*, long, LONGLONG, LONGLONG*);
    // An object begins with the pointer to its table of methods, so the call goes through the bare
    // slot number, as it does in a host that was compiled long ago. Slot 82 is where Special falls
    // when the member list below is counted from 7.
    const auto* slots = *reinterpret_cast<Special**>(unit.get());
    LONGLONG frozen = 0;
    EXPECT_EQ(slots[82](unit.get(), OVB_SPECIAL_FREEZE, 1, &frozen), S_OK);
    EXPECT_EQ(frozen, 1);

    ComPtr<ITypeInfo> info;
    EXPECT_EQ(unit->GetTypeInfo(1, 0, info.put()), DISP_E_BADINDEX);
    ASSERT_EQ(unit->GetTypeInfo(0, 0, info.put()), S_OK);
    // The unit describes itself by its coclass. The members are in the interface that the coclass
    // implements, so they are reached through a type reference.
    EXPECT_EQ(TypeAttr(info.get())->guid, CLSID_CodeUnit);
    EXPECT_FALSE(unit.as<IPersist>());
    // The pointer starts as a value that is not null, to show that a refused QueryInterface clears
    // it.
    auto* other = reinterpret_cast<IPersist*>(1);
    EXPECT_EQ(unit->QueryInterface(IID_IPersist, reinterpret_cast<void**>(&other)), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    HREFTYPE members = 0;
    ComPtr<ITypeInfo> memberInfo;
    ASSERT_EQ(info->GetRefTypeOfImplType(0, &members), S_OK);
    ASSERT_EQ(info->GetRefTypeInfo(members, memberInfo.put()), S_OK);
    // The count takes in the seven members inherited from IUnknown and IDispatch, so 103 are the
    // unit's own.
    EXPECT_EQ(TypeAttr(memberInfo.get())->cFuncs, 110);

    Bstr name(L"errorlimit");
    DISPID id = 0;
    // The reserved interface id must be IID_NULL, here and in Invoke. The name itself is found
    // whatever its case.
    EXPECT_EQ(unit->GetIDsOfNames(IID_IDispatch, name.address(), 1, 0, &id), DISP_E_UNKNOWNINTERFACE);
    EXPECT_EQ(unit->GetIDsOfNames(IID_NULL, name.address(), 1, 0, &id), S_OK);
    EXPECT_EQ(id, 16);
    DISPPARAMS none{};
    Variant limit;
    CU_ErrorLimitPut(unit.get(), 7);
    EXPECT_EQ(unit->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &limit, nullptr, nullptr), S_OK);
    EXPECT_EQ(limit.iVal, 7);
    EXPECT_EQ(unit->Invoke(id, IID_IDispatch, 0, DISPATCH_PROPERTYGET, &none, &limit, nullptr, nullptr),
              DISP_E_UNKNOWNINTERFACE);
}

// The members from slot 7 on, each as its DISPID and name; "?" marks a property read, "=" a write. Hosts that bind
// early call them by slot, so the order may never change.
constexpr char kMembersInSlotOrder[] = R"(
9 Callback?  10 CallersLine?  0 Caption?  0 Caption=  12 CurrentLine?  13 DefaultCallBack?  14 DoEvents?
14 DoEvents=  15 ErrorDesc?  15 ErrorDesc=  16 ErrorLimit?  16 ErrorLimit=  17 ErrorLine?  18 ErrorLineNum?
19 ErrorMacroName?  20 ErrorOffset?  21 Evaluate?  21 Evaluate=  22 EvaluateObject?  23 Evaluating?
24 ExtensionType?  25 ExtensionTypeName?  26 Fire?  29 HelpFile?  30 IsActive?  31 IsIdle?  32 IsPaused?
33 IsStopped?  34 Keywords?  35 LineNum?  35 LineNum=  37 MacroName?  40 StackDepth?  40 StackDepth=  46 Version?
1 AddExtension  3 Call0  4 Call1  5 Call2  6 Call3  7 Call4  8 Call5  11 Continue  27 Halt  28 HaltAll  36 Load
38 Run  39 SetCallBack  41 Start  42 Step  43 Stop  44 ToggleBreak  45 Unload  47 BlockedKeywords?
47 BlockedKeywords=  48 LoadedMacroName?  49 CreateHandler  50 IsMacro?  51 Shutdown  52 RemoveExtensions
53 Prototypes?  54 Rename  55 MacroKeywords?  56 CreateHandlers  57 IsMacroActive?  58 Macro  59 BreakLineNum?
60 AddExtensionEx  61 ExtensionTypeEx?  62 ExtensionTypeNameEx?  63 ExtensionTypes?  64 ErrorNumber?
65 ErrorSource?  66 ErrorHelpFile?  67 ErrorHelpContext?  68 Special  100 ProjectCreate  101 ProjectDestroy
102 IsProject?  29 HelpFile=  70 DesignMode?  70 DesignMode=  71 DesignModeVisible?  71 DesignModeVisible=
72 EventMode?  72 EventMode=  73 EventModeLoaded?  74 HiddenCode?  74 HiddenCode=  75 Paused?  75 Paused=
76 Running?  76 Running=  69 Action  78 LoadHiddenCode  79 RunFile  80 RunThis  81 SyntaxCheck
82 UnloadHiddenCode  83 MacroCaption  84 MacroNetNames  85 Query  89 CreateBox
)";

TEST_F(CodeUnitTest, EveryMemberKeepsItsSlotAndDispatchId) {
    const auto unit = NewUnit();
    ComPtr<ITypeInfo> coclass, members;
    HREFTYPE reference = 0;
    ASSERT_EQ(unit->GetTypeInfo(0, 0, coclass.put()), S_OK);
    ASSERT_EQ(coclass->GetRefTypeOfImplType(0, &reference), S_OK);
    ASSERT_EQ(coclass->GetRefTypeInfo(reference, members.put()), S_OK);

    // The list is read as pairs of a number and a word, so its line breaks and spacing carry no
    // meaning.
    std::istringstream list(kMembersInSlotOrder);
    UINT slot = 7;
    DISPID id = 0;
    // Worked through for the first entry, "9 Callback?": the mark makes it a property read and is
    // cut off, slot 7 must then hold a member named Callback with DISPID 9, and its offset in the
    // table is 7 times 8, or 56 bytes. A read and a write of one property share a DISPID, and the
    // kind tells them apart.
    for (std::string name; list >> id >> name; ++slot) {
        const INVOKEKIND kind = name.ends_with('?')   ? INVOKE_PROPERTYGET
                                : name.ends_with('=') ? INVOKE_PROPERTYPUT
                                                      : INVOKE_FUNC;
        if (kind != INVOKE_FUNC) name.pop_back();
        FUNCDESC* member = nullptr;
        ASSERT_EQ(members->GetFuncDesc(slot, &member), S_OK) << name;
        Bstr found;
        UINT count = 0;
        members->GetNames(member->memid, found.put(), 1, &count);
        EXPECT_EQ(found.str(), std::wstring(name.begin(), name.end())) << slot;
        EXPECT_EQ(member->memid, id) << name;
        EXPECT_EQ(member->invkind, kind) << name;
        EXPECT_EQ(member->oVft, static_cast<SHORT>(slot * sizeof(void*))) << name;
        members->ReleaseFuncDesc(member);
    }
    // An entry that cannot be parsed ends the loop early without a failure, so this check is what
    // shows that the whole list was compared.
    EXPECT_EQ(slot, 110u);
}

TEST_F(CodeUnitTest, RefusesOtherThreadsExceptForTheDebugger) {
    TestHost host;
    _CodeUnit* unit = host.unit();
    OnAnotherThread([unit] {
        Bstr caption;
        LONGLONG value = 0;
        EXPECT_EQ(unit->get_Caption(caption.put()), RPC_E_WRONG_THREAD);
        EXPECT_EQ(unit->Special(OVB_SPECIAL_FREEZE, 1, &value), RPC_E_WRONG_THREAD);
        // No debugger is attached yet, so a real action is refused, while an action without text
        // is accepted from here.
        EXPECT_EQ(unit->Action(Bstr(L"?state").get(), 1), RPC_E_WRONG_THREAD);
        EXPECT_EQ(unit->Action(nullptr, 1), S_OK);
        // Reference counting is open to every thread. The counts also show that the host holds a
        // single reference.
        EXPECT_EQ(unit->AddRef(), 2u);
        EXPECT_EQ(unit->Release(), 1u);
        // Attaching a debugger must work from a foreign thread, although the same export's other
        // request, to freeze, was refused above.
        CU_Special(unit, OVB_SPECIAL_SET_DEBUGGER_ATTACHED, 1);
        EXPECT_EQ(CU_Special(unit, OVB_SPECIAL_GET_DEBUGGER_ATTACHED, 0), 1);
    });
}

// Through IDispatch the refusal is an exception whose code says why.
TEST_F(CodeUnitTest, RefusesOtherThreadsThroughItsDispatchInterfaceWithAnException) {
    TestHost host;
    _CodeUnit* unit = host.unit();
    OnAnotherThread([unit] {
        Bstr name(L"Caption");
        DISPID id = 0;
        // Looking up a name is not refused on this thread; the refusal comes with the call itself.
        ASSERT_EQ(unit->GetIDsOfNames(IID_NULL, name.address(), 1, 0, &id), S_OK);
        DISPPARAMS none{};
        Variant caption;
        EXCEPINFO exception{};
        EXPECT_EQ(unit->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &caption, &exception, nullptr),
                  DISP_E_EXCEPTION);
        EXPECT_EQ(exception.scode, RPC_E_WRONG_THREAD);
        // The strings in the exception record belong to the caller. SysFreeString accepts null, so
        // a field that was left empty needs no check.
        SysFreeString(exception.bstrSource);
        SysFreeString(exception.bstrDescription);
        SysFreeString(exception.bstrHelpFile);
    });
}

// A thread that has not initialised COM may have a unit and run scripts on it.
TEST_F(CodeUnitTest, NeedsNoComOnItsThread) {
    OnAnotherThread([] {
        // CoInitializeEx answers S_OK only for the first initialisation on a thread and S_FALSE
        // for a later one. The call is undone at once, so that the unit really is made without
        // COM.
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK) << "COM was not initialised here before";
        CoUninitialize();
        std::string printed;
        OvbCallBackProcs procs{};
        procs.debugPrint = [](IDispatch*, const char* text, void* context) {
            *static_cast<std::string*>(context) += text;
        };
        _CodeUnit* unit = CU_CreateCodeUnitW(L"");
        const auto pump = ComPtr<IDispatch>::adopt(CU_DefaultCallBack(unit));
        // The default callback is wrapped so that whatever the plain functions lack, such as the
        // message pump, is still answered.
        const auto callback = ComPtr<IDispatch>::adopt(CB_CreateCallBack(pump.get(), &procs, &printed));
        CU_SetCallBack(unit, callback.get());
        EXPECT_TRUE(CU_RunThisW(unit, L"Debug.Print 6 * 7"));
        // The space in front of the number stands where a minus sign would.
        EXPECT_EQ(printed, " 42\r\n");
        // The unit is stopped and shut down before it loses its callback and its extensions, and
        // its last reference goes at the end.
        CU_RunningPut(unit, VARIANT_FALSE);
        CU_Shutdown(unit);
        CU_SetCallBack(unit, nullptr);
        CU_RemoveExtensionsW(unit, L"{Disconnect}");
        unit->Release();
    });
}

TEST_F(CodeUnitTest, RunsQueuedActionsInOrderOnItsOwnThread) {
    TestHost host;
    OnAnotherThread([&] {
        // With a debugger attached, an action from a foreign thread is queued instead of refused.
        CU_Special(host.unit(), OVB_SPECIAL_SET_DEBUGGER_ATTACHED, 1);
        for (long id = 0; id < 10; ++id) CU_ActionW(host.unit(), L"?state", id);
    });
    // The other thread has ended by now, yet nothing has run, because the actions wait for this
    // thread to dispatch its messages.
    EXPECT_TRUE(host->actions.empty());
    Pump();
    ASSERT_EQ(host->actions.size(), 10u);
    for (long id = 0; id < 10; ++id) EXPECT_EQ(host->actions[id].id, id);
}

// The breakpoints belong to the unit's own thread, so a debugger that lets go from elsewhere leaves them.
TEST_F(CodeUnitTest, ADebuggerLetsGoOfTheBreakpointsOnlyOnTheUnitsThread) {
    TestHost host;
    _CodeUnit* unit = host.unit();
    host->modules[L"m"] = L"Sub Main\nDebug.Print 1\nEnd Sub";
    ASSERT_TRUE(CU_LoadW(unit, L"m"));
    ASSERT_TRUE(CU_ToggleBreakW(unit, L"m", 2));
    CU_Special(unit, OVB_SPECIAL_SET_DEBUGGER_ATTACHED, 1);
    OnAnotherThread([unit] { CU_Special(unit, OVB_SPECIAL_SET_DEBUGGER_ATTACHED, 0); });
    EXPECT_EQ(CU_Special(unit, OVB_SPECIAL_GET_DEBUGGER_ATTACHED, 0), 0);
    EXPECT_EQ(CU_BreakLineNumW(unit, L"m", 0), 2);

    CU_Special(unit, OVB_SPECIAL_SET_DEBUGGER_ATTACHED, 1);
    EXPECT_EQ(CU_Special(unit, OVB_SPECIAL_SET_DEBUGGER_ATTACHED, 0), 0);
    // Zero means that there is no breakpoint at this index.
    EXPECT_EQ(CU_BreakLineNumW(unit, L"m", 0), 0);
}

TEST_F(CodeUnitTest, OutlivesTheThreadThatMadeIt) {
    ComPtr<_CodeUnit> unit;
    // The thread that owns the unit ends here, so from now on every caller is a foreign one.
    OnAnotherThread([&] { unit = NewUnit(); });
    const auto refused = [&] {
        Bstr caption;
        EXPECT_EQ(unit->get_Caption(caption.put()), RPC_E_WRONG_THREAD);
    };
    refused();
    // Windows may give a new thread the id of one that has ended, and the unit must not take such
    // a thread for its owner.
    OnAnotherThread(refused);
    CU_Special(unit.get(), OVB_SPECIAL_SET_DEBUGGER_ATTACHED, 1);
    // S_OK says only that the action was accepted, as the thread that would run it is gone.
    EXPECT_EQ(unit->Action(Bstr(L"?state").get(), 1), S_OK);
}

TEST_F(CodeUnitTest, MayBeReleasedElsewhereWhileItsThreadLooksForIt) {
    // Where the release falls between two notifications differs from round to round, so one round
    // would prove little.
    for (int round = 0; round < 50; ++round) {
        _CodeUnit* unit = CU_CreateCodeUnitW(L"");
        const auto callback = ComPtr<IDispatch>::adopt(CU_DefaultCallBack(unit)).as<_CallBack>();
        std::atomic<bool> released = false;
        std::thread other([&] {
            // From here on the loop below passes a pointer whose object may be gone, and Notify
            // still has to answer S_OK.
            unit->Release();
            released = true;
        });
        while (!released) ASSERT_EQ(callback->Notify(unit, OVB_NOTIFY_BEGIN), S_OK);
        other.join();
    }
}

// A unit locks the language of the thread that makes it, and gives that lock back on whichever thread it goes.
TEST_F(CodeUnitTest, GivesBackItsThreadsLanguageWhereverItIsReleased) {
    constexpr LANGID kGerman = 1031;
    _CodeUnit* unit = CU_CreateCodeUnitW(L"");
    // The call fails because the unit just made holds a lock on this thread's language.
    EXPECT_FALSE(OA_NlsSetLangID(kGerman));
    // Both start as the opposite of what is expected, so a thread that did not get as far as
    // setting them fails the test.
    bool lockedWhileItsOwn = false, lockedAfterwards = true;
    OnAnotherThread([&] {
        // This thread takes a lock of its own. If the release gave back a lock here instead of on
        // the unit's first thread, the language could be changed too early, and the next check
        // would show it.
        OA_NlsLock(true);
        unit->Release();
        lockedWhileItsOwn = !OA_NlsSetLangID(kGerman);
        OA_NlsLock(false);
        lockedAfterwards = !OA_NlsSetLangID(kGerman);
        // Each thread that changed its language sets it back.
        OA_NlsSetLangID(OA_LANGUAGE_UNSET);
    });
    EXPECT_TRUE(lockedWhileItsOwn);
    EXPECT_FALSE(lockedAfterwards);
    EXPECT_TRUE(OA_NlsSetLangID(kGerman));
    EXPECT_TRUE(OA_NlsSetLangID(OA_LANGUAGE_UNSET));
}

TEST_F(CodeUnitTest, NormalisesItsSettings) {
    const auto unit = NewUnit();
    CU_BlockedKeywordsPutW(unit.get(), L"Kill Beep|abc");
    // The words before the bar come back sorted, with a space in front of the bar.
    EXPECT_EQ(Take(CU_BlockedKeywordsW(unit.get())), L"Beep Kill |abc");
    CU_BlockedKeywordsPutW(unit.get(), L"Kill");
    // Text without a bar replaces only the words in front of it; what stood behind the bar stays.
    EXPECT_EQ(Take(CU_BlockedKeywordsW(unit.get())), L"Kill |abc");
    // The limit is first moved away from 1, so that the 1 read next shows that zero was raised and
    // not ignored.
    CU_ErrorLimitPut(unit.get(), 3);
    CU_ErrorLimitPut(unit.get(), 0);
    EXPECT_EQ(CU_ErrorLimit(unit.get()), 1);
    CU_ErrorLimitPut(unit.get(), -5);
    EXPECT_EQ(CU_ErrorLimit(unit.get()), 1);
    CU_HelpFilePutW(unit.get(), L"mine.CHM");
    EXPECT_EQ(Take(CU_HelpFileW(unit.get())), L"mine.CHM");
}

TEST_F(CodeUnitTest, SpecialReadsBackWhatItSets) {
    const auto unit = NewUnit();
    // The steps share one unit and depend on their order. A freeze answers the state that it
    // leaves, as 0 or 1, so an argument of 5 answers 1. For the tray flags, the 3 in 0x80000003
    // moves up four bits to 0x30 and joins the standing 4, which gives 0x34.
    const struct {
        long kind;
        LONGLONG argument, answer;
    } steps[] = {
        {OVB_SPECIAL_FREEZE, 0, 0},
        {OVB_SPECIAL_FREEZE, 0, 0},
        {OVB_SPECIAL_FREEZE, 5, 1},
        {OVB_SPECIAL_FREEZE, 0, 0},
        {OVB_SPECIAL_GET_TRAY_FLAGS, 0, 4},
        {OVB_SPECIAL_SET_TRAY_FLAGS, 0x80000003, 0},
        {OVB_SPECIAL_GET_TRAY_FLAGS, 0, 0x34},
        {OVB_SPECIAL_SET_TRAY_FLAGS, 0x80000000, 0},
        {OVB_SPECIAL_GET_TRAY_FLAGS, 0, 4},
        // The item bits may also stand where they stand in the flags.
        {OVB_SPECIAL_SET_TRAY_FLAGS, 0x80000030, 0},
        {OVB_SPECIAL_GET_TRAY_FLAGS, 0, 0x34},
        {OVB_SPECIAL_SET_SYNTAX_CHECK, 9, 0},
        {OVB_SPECIAL_GET_SYNTAX_CHECK, 0, 1},
        {28, 1, 0},
        {32, 1, 0},
    };
    for (const auto& step : steps)
        EXPECT_EQ(CU_Special(unit.get(), step.kind, step.argument), step.answer) << step.kind;

    CU_Special(unit.get(), OVB_SPECIAL_SET_LANGUAGE, OVB_LANGUAGE_COM);
    // Setting a language answers the former one. The value 99 is not stored, since the next call
    // still finds the COM language there.
    EXPECT_EQ(CU_Special(unit.get(), OVB_SPECIAL_SET_LANGUAGE, 99), OVB_LANGUAGE_COM);
    EXPECT_EQ(CU_Special(unit.get(), OVB_SPECIAL_SET_LANGUAGE, OVB_LANGUAGE_CLASSIC), OVB_LANGUAGE_COM);
}

TEST_F(CodeUnitTest, ModesNeedConsentAndExcludeEachOther) {
    TestHost host;
    _CodeUnit* unit = host.unit();
    // The host has not consented, so design mode stays on.
    CU_DesignModePut(unit, VARIANT_FALSE);
    EXPECT_TRUE(CU_DesignMode(unit));
    // A change asked for while the host decides on one is ignored.
    host->overrides[OVB_CALLBACK_DESIGN_MODE_CHANGING] = [unit](DISPPARAMS&, VARIANT* result) {
        // Both requests come while the outer one waits for its answer. If they counted, there
        // would be more than the single notification checked below.
        CU_DesignModePut(unit, VARIANT_TRUE);
        CU_DesignModePut(unit, VARIANT_FALSE);
        *result = Variant(true).detach();
    };
    CU_DesignModePut(unit, VARIANT_FALSE);
    EXPECT_FALSE(CU_DesignMode(unit));
    EXPECT_EQ(std::ranges::count(host->notifications, OVB_NOTIFY_DESIGN_MODE_CHANGED), 1);

    CU_EventModePut(unit, VARIANT_TRUE);
    CU_DesignModeVisiblePut(unit, VARIANT_TRUE);
    EXPECT_TRUE(CU_DesignModeVisible(unit));
    EXPECT_FALSE(CU_EventMode(unit));
    CU_EventModePut(unit, VARIANT_TRUE);
    // Switching on event mode or visible design mode switches the other off. Design mode itself,
    // switched off earlier, is on again by now.
    EXPECT_TRUE(CU_EventMode(unit));
    EXPECT_FALSE(CU_DesignModeVisible(unit));
    EXPECT_TRUE(CU_DesignMode(unit));
}

TEST_F(CodeUnitTest, OwnersHearOnceWhenTheLastObjectGoes) {
    // An owner is a plain function without a context, so it can count only in a static variable,
    // which is reset here in case the test runs again in one process.
    static int calls;
    calls = 0;
    // The temporary unit pointer goes at the end of this statement, so only the callback is held
    // from here on.
    ComPtr<IDispatch> survivor = ComPtr<IDispatch>::adopt(CU_DefaultCallBack(NewUnit().get()));
    OV_RegisterOwner([] { ++calls; });
    EXPECT_FALSE(OV_FreeLibraryOkay());
    // The lock stands in for another object: once the callback has gone, it alone keeps the owner
    // from being told.
    EXPECT_TRUE(OV_CodeClassLock(1));
    survivor.reset();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(OV_CodeClassLock(-1));
    EXPECT_EQ(calls, 1);
    // The registration was used up by the first call, so another unit that comes and goes does not
    // reach the owner.
    NewUnit();
    EXPECT_EQ(calls, 1);
}

TEST_F(CodeUnitTest, EveryRegistrationOfAnOwnerIsCalledWhenTheLastLockGoes) {
    static int calls;
    calls = 0;
    // The counts below hold only if no earlier test left an object or a lock behind.
    ASSERT_TRUE(OV_FreeLibraryOkay());
    const OvbOwnerProc owner = [] { ++calls; };
    OV_RegisterOwner(owner);
    OV_RegisterOwner(owner);
    EXPECT_EQ(calls, 0) << "Nothing was given back yet.";
    // A change by zero only asks whether anything is locked. It gives nothing back, so the owners
    // are not called.
    EXPECT_FALSE(OV_CodeClassLock(0));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(OV_CodeClassLock(1));
    EXPECT_FALSE(OV_CodeClassLock(-1));
    EXPECT_EQ(calls, 2);
}

TEST_F(CodeUnitTest, FindsAHandlerOfACollectionByPosition) {
    // Answers only member 3 with position 2, and answers with itself, so getting the same pointer
    // back proves that both numbers arrived.
    struct Collection : DispatchObject<IDispatch> {
        STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT* result, EXCEPINFO*,
                            UINT*) override {
            if (member != 3 || arguments->rgvarg->iVal != 2) return DISP_E_MEMBERNOTFOUND;
            *result = Variant(static_cast<IDispatch*>(this)).detach();
            return S_OK;
        }
    };
    const auto collection = MakeComObject<Collection>();
    EXPECT_EQ(ComPtr<IDispatch>::adopt(CU_HandlersIndex(collection.get(), 2)).get(), collection.get());
}

} // namespace
