// Objects that a script makes with New and hands to a host's object, which keeps them, calls them and lets go of them.
#include "host/handlers/dispatch_client.h"
#include "host/support/probe_server.h"
#include "support/scratch_folder.h"

#include <thread>

namespace {

using Call = ScriptedServer::Call;

class NewObjectTest : public ModuleTest {
protected:
    NewObjectTest() {
        // Keep(object) holds it; Same(object) answers whether it is the one held; Label asks the held one for its
        // label through IDispatch; Drop lets go of it.
        keeper->add(L"Keep", [this](const Call& call) { return held.copyIndirectFrom(call.parameters.rgvarg[0]); });
        keeper->add(L"Same", [this](const Call& call) {
            Variant given;
            given.copyIndirectFrom(call.parameters.rgvarg[0]);
            const bool same =
                held.vt == VT_DISPATCH && given.vt == VT_DISPATCH && IsSameObject(held.pdispVal, given.pdispVal);
            call.result = Variant(same).detach();
            return S_OK;
        });
        keeper->add(L"Label", [this](const Call& call) {
            if (held.vt != VT_DISPATCH) return HRESULT{E_FAIL};
            Outcome label = InvokeNamed(held.pdispVal, L"Label", {}, DISPATCH_PROPERTYGET);
            call.result = label.result.detach();
            return label.status;
        });
        keeper->add(L"Drop", [this](const Call&) { return held.clear(); });
        host->modules[L"item.cls"] = Class(L"Item", L"Public Label As String\n"
                                                    L"Private Sub Class_Terminate()\nDebug.Print \"end of \" & Label\n"
                                                    L"End Sub\n");
    }

    // A Main that has `keeper` (the served object), `a` (an Item) and `i`, and runs `body`.
    static std::wstring WithKeeper(const ServedClass& served, const std::wstring& body) {
        return L"'#Uses \"item.cls\"\nSub Main\nDim keeper As Object, a As Item, i As Long\nSet keeper = " +
               served.creation() + L"\n" + body + L"End Sub\n";
    }
    // A Main that makes `count` Items, each showing its label in brackets before it gets one.
    static std::wstring FreshItems(int count) {
        return L"'#Uses \"item.cls\"\nSub Main\nDim a As Item, i As Long\nFor i = 1 To " + std::to_wstring(count) +
               L"\nSet a = New Item\nDebug.Print \"[\" & a.Label & \"]\"\na.Label = \"z\" & i\nNext\nEnd Sub\n";
    }
    void expectNoErrors() {
        for (const ReportedError& error : host->errors) ADD_FAILURE() << testing::PrintToString(error.description);
    }

    ComPtr<ScriptedServer> keeper = MakeComObject<ScriptedServer>();
    Variant held;
};

TEST_F(NewObjectTest, AHostKeepsCallsAndReleasesWhatNewMade) {
    const ServedClass served(keeper);
    for (const bool general : {false, true}) {
        const GeneralNodesOnly nodes(general);
        SCOPED_TRACE(general ? "general nodes" : "fast code");
        const std::wstring output = host.run(WithKeeper(served, L"For i = 1 To 3\n"
                                                                L"Set a = New Item\n"
                                                                L"a.Label = \"x\" & i\n"
                                                                L"Next\n"
                                                                L"keeper.Keep a\n"
                                                                L"Debug.Print keeper.Same(a) & \" \" & keeper.Label\n"
                                                                L"Set a = New Item\n"
                                                                L"a.Label = \"y\"\n"
                                                                L"Debug.Print keeper.Same(a) & \" \" & keeper.Label\n"
                                                                L"keeper.Drop\n"
                                                                L"Debug.Print \"dropped\"\n"));
        expectNoErrors();
        EXPECT_EQ(output, L"end of x1\nend of x2\nTrue x3\nFalse x3\nend of x3\ndropped\nend of y\n");
        EXPECT_EQ(held.vt, VT_EMPTY);
    }
}

// The host lets go of an object after the run that made it, outside any call into the unit; the next run's objects
// begin empty and end in order.
TEST_F(NewObjectTest, ObjectsOfALaterRunAreWholeAfterTheHostLetsGoOutsideTheUnit) {
    const ServedClass served(keeper);
    for (const bool general : {false, true}) {
        const GeneralNodesOnly nodes(general);
        SCOPED_TRACE(general ? "general nodes" : "fast code");
        host.run(WithKeeper(served, L"Set a = New Item\n"
                                    L"a.Label = \"kept\"\n"
                                    L"keeper.Keep a\n"));
        ASSERT_EQ(held.vt, VT_DISPATCH);
        held.clear();
        const std::wstring output = host.run(FreshItems(2));
        expectNoErrors();
        EXPECT_EQ(output, L"[]\nend of z1\n[]\nend of z2\n");
    }
}

// The host lets go of an object on another thread after the run that made it: it ends once, and the next run's
// objects, made in the blocks that ended ones leave, begin empty and end in order.
TEST_F(NewObjectTest, AnObjectLetGoOnAnotherThreadEndsOnceAndLaterObjectsAreWhole) {
    const ServedClass served(keeper);
    for (const bool general : {false, true}) {
        const GeneralNodesOnly nodes(general);
        SCOPED_TRACE(general ? "general nodes" : "fast code");
        const size_t before = host->output.size();
        host.run(WithKeeper(served, L"For i = 1 To 3\n"
                                    L"Set a = New Item\n"
                                    L"a.Label = \"x\" & i\n"
                                    L"Next\n"
                                    L"keeper.Keep a\n"));
        ASSERT_EQ(held.vt, VT_DISPATCH);
        std::thread([&] { held.clear(); }).join();
        PumpMessages();
        host.run(FreshItems(3));
        expectNoErrors();
        std::wstring output = host->output.substr(before);
        const size_t ended = output.find(L"end of x3\n");
        ASSERT_NE(ended, std::wstring::npos) << testing::PrintToString(output);
        output.erase(ended, 10);
        EXPECT_EQ(output.find(L"end of x3"), std::wstring::npos);
        EXPECT_EQ(output, L"end of x1\nend of x2\n[]\nend of z1\n[]\nend of z2\n[]\nend of z3\n");
    }
}

// An object with a file and a Dir search of its own, which the host lets go of on another thread after the run: it
// ends once, its file is closed whole, and the next run reads it and may delete it.
TEST_F(NewObjectTest, AnObjectWithItsOwnFileLetGoOnAnotherThreadClosesIt) {
    const ScratchFolder folder;
    const ServedClass served(keeper);
    host->modules[L"journal.cls"] = Class(L"Journal", L"Public Sub Start(ByVal path As String)\n"
                                                      L"Open path For Output As #1\nPrint #1, \"kept\"\n"
                                                      L"Debug.Print Dir(\"*.txt\")\nEnd Sub\n"
                                                      L"Private Sub Class_Terminate()\nDebug.Print \"end of journal\"\n"
                                                      L"End Sub\n");
    const size_t before = host->output.size();
    host.run(L"'#Uses \"journal.cls\"\nSub Main\nDim keeper As Object, j As Journal\nSet keeper = " +
             served.creation() + L"\nSet j = New Journal\nj.Start \"journal.txt\"\nkeeper.Keep j\nEnd Sub\n");
    ASSERT_EQ(held.vt, VT_DISPATCH);
    std::thread([&] { held.clear(); }).join();
    PumpMessages();
    const std::wstring read =
        host.run(L"Sub Main\nDim s As String\nDebug.Print FileLen(\"journal.txt\")\n"
                 L"Open \"journal.txt\" For Input As #1\nLine Input #1, s\nClose #1\n"
                 L"Debug.Print s\nKill \"journal.txt\"\nDebug.Print \"[\" & Dir(\"*.txt\") & \"]\"\n"
                 L"End Sub\n");
    expectNoErrors();
    EXPECT_EQ(read, L" 6\nkept\n[]\n");
    EXPECT_EQ(host->output.substr(before), L"journal.txt\nend of journal\n 6\nkept\n[]\n");
}

// The unit closes while the host still holds an object that New made: calls through it fail, and letting go of it
// afterwards is harmless.
TEST_F(NewObjectTest, AnObjectHeldPastItsUnitFailsItsCallsAndMayBeLetGo) {
    const ServedClass served(keeper);
    const std::wstring output = host.run(WithKeeper(served, L"For i = 1 To 3\n"
                                                            L"Set a = New Item\n"
                                                            L"a.Label = \"w\" & i\n"
                                                            L"keeper.Keep a\n"
                                                            L"Next\n"
                                                            L"Debug.Print keeper.Label\n"));
    expectNoErrors();
    EXPECT_NE(output.find(L"w3\n"), std::wstring::npos) << testing::PrintToString(output);
    ASSERT_EQ(held.vt, VT_DISPATCH);
    host.close();
    LPOLESTR name = const_cast<LPOLESTR>(L"Label");
    DISPID member = 0;
    EXPECT_TRUE(FAILED(held.pdispVal->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &member)));
    Variant result;
    DISPPARAMS none{};
    EXPECT_TRUE(FAILED(held.pdispVal->Invoke(0, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &result,
                                             nullptr, nullptr)));
    held.clear();
    PumpMessages();
}

} // namespace
