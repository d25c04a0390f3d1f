// The events of a host's objects, and the objects that stand behind each instance of an object module.
#include "host/handlers/dispatch_client.h"
#include "host/support/probe_server.h"
#include "ovb/handlers.h"

#include <thread>

namespace {

class EventTest : public ModuleTest {
protected:
    // Takes the place of a user moving the control: the tests expect this one put to raise both
    // Changed and Moved.
    static void change(IDispatch* source, int level) {
        InvokeNamed(source, L"Level", {Variant(level)}, DISPATCH_PROPERTYPUT);
    }

    ComPtr<IDispatch> probe = NewProbe();
};

// Shows another object through IReDispatch, and has no members of its own.
class Redirector final : public DispatchObject<IDispatch, IReDispatch> {
public:
    explicit Redirector(ComPtr<IDispatch> shown) : shown_(std::move(shown)) {}

    STDMETHODIMP GetTypeInfoCount2(UINT* count) override { return shown_->GetTypeInfoCount(count); }
    STDMETHODIMP GetTypeInfo2(UINT index, LCID locale, ITypeInfo** info) override {
        return shown_->GetTypeInfo(index, locale, info);
    }
    STDMETHODIMP GetIDsOfNames2(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
        return shown_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    STDMETHODIMP Invoke2(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                         EXCEPINFO* error, UINT* badArgument) override {
        // The test's script makes a put, a get and a call used as a statement, and the engine must
        // offer a place for the result in each of them.
        EXPECT_NE(result, nullptr);
        return shown_->Invoke(id, iid, locale, flags, arguments, result, error, badArgument);
    }

private:
    ComPtr<IDispatch> shown_;
};

TEST_F(EventTest, AnEventAsksForAnEditorUntilItHasCode) {
    std::wstring edited;
    host->overrides[OVB_CALLBACK_EDIT_EVENT_CODE] = [&](DISPPARAMS& arguments, VARIANT*) {
        Variant name;
        // Arguments are stored last first, so index 1 is the last but one. The copy resolves a
        // by-reference value, which lets bstrVal be read directly.
        name.copyIndirectFrom(arguments.rgvarg[1]);
        edited += BstrView(name.bstrVal);
    };
    ASSERT_TRUE(CU_AddExtensionW(host.unit(), L"{WithEvents}.Gauge_*", probe.get()));
    change(probe.get(), 1);
    // Taking the text out leaves edited empty, so the check after the load sees just the requests
    // made since.
    EXPECT_EQ(std::exchange(edited, {}), L"Gauge_ChangedGauge_Moved");
    ASSERT_TRUE(load(L"Sub Gauge_Changed(ByVal level As Long)\nDebug.Print CStr(level)\nEnd Sub"));
    change(probe.get(), 2);
    host.run(L"Sub Main\nGauge.Level = 3\nEnd Sub");
    // Only Changed has code by now. Moved still has none, so edited need not be empty.
    EXPECT_EQ(edited.find(L"Changed"), edited.npos);
    // The 2 comes from the host's own put and the 3 from the script's, so both ways of changing
    // the object reach the handler.
    EXPECT_EQ(host->output, L"2\n3\n");
}

TEST_F(EventTest, AnErrorInAnEventHaltsTheUnitUntilTheHostEndsTheRun) {
    ASSERT_TRUE(CU_AddExtensionW(host.unit(), L"{WithEvents}.Gauge", probe.get()));
    ASSERT_TRUE(load(L"Sub Gauge_Changed(ByVal level As Long)\nErr.Raise level\nEnd Sub"));
    // Ends the run from inside the error notification, which is why the unit is already idle when
    // change returns.
    host->onNotify = [&](int code) {
        if (code == OVB_NOTIFY_ERRORS) CU_HaltAll(host.unit());
    };
    change(probe.get(), 1234);
    ASSERT_EQ(host->errors.size(), 1u);
    // The handler raises its own argument, so the number shows that level arrived as well as that
    // the error was reported.
    EXPECT_EQ(host->errors[0].number, 1234);
    EXPECT_TRUE(CU_IsIdle(host.unit()));
}

TEST_F(EventTest, ANewInstanceGetsItsOwnHandlersAndSources) {
    const auto create = [&](const wchar_t* text) {
        return ComPtr<_Handler>::adopt(CU_CreateHandlerW(host.unit(), text));
    };
    const ComPtr<IDispatch> ownProbe = NewProbe();
    const ComPtr<_Handler> who = create(L"m|Function Who() As Long");
    ComPtr<_Handler> clone;
    ASSERT_TRUE(CU_AddExtensionW(host.unit(), L"{WithEvents}m|.Gauge", probe.get()));
    host->overrides[OVB_CALLBACK_PARSE_MACRO_PROPERTIES] = [](DISPPARAMS&, VARIANT* result) {
        *result = Variant(true).detach();
    };
    // Runs while instance(source, true) is making the second instance. What is created for m| in
    // here belongs to that instance, although the same texts are already in use for the standard
    // one.
    host->overrides[OVB_CALLBACK_NEW_MACRO_INSTANCE] = [&](DISPPARAMS&, VARIANT* result) {
        clone = create(L"m|Function Who");
        // Without the m| prefix the text does not name the module being instantiated, and the
        // handler is refused.
        EXPECT_FALSE(create(L"Sub Elsewhere"));
        EXPECT_TRUE(CU_AddExtensionW(host.unit(), L"{WithEvents}m|.Gauge", ownProbe.get()));
        *result = Variant(ownProbe.get()).detach();
    };
    const std::wstring source = LR"(VERSION 1.0
BEGIN
END
Attribute VB_Name = "Panel"
Public Id As Long
Private Function Who() As Long
    Who = Id
End Function
Private Sub Gauge_Changed(ByVal level As Long)
    Debug.Print Id & ":" & level
End Sub)";
    const ComPtr<IDispatch> standard = instance(source);
    ComPtr<IDispatch> second = instance(source, true);
    ASSERT_TRUE(standard && second && clone);
    // Sets Id on the second instance alone. The standard one keeps 0, so the number before the
    // colon in the output tells which instance handled an event.
    InvokeNamed(second.get(), L"Id", {Variant(2)}, DISPATCH_PROPERTYPUT);

    // One function, two instances: who reads the standard instance's Id, clone the new one's.
    EXPECT_EQ(InvokeMember(who.get(), OVB_HANDLER_EVALUATE).text(), L"0");
    EXPECT_EQ(InvokeMember(clone.get(), OVB_HANDLER_EVALUATE).text(), L"2");
    change(probe.get(), 5);
    change(ownProbe.get(), 6);
    // With the instance gone its source has no listener, so the 7 that follows prints nothing.
    second.reset();
    change(ownProbe.get(), 7);
    EXPECT_EQ(host->output, L"0:5\n2:6\n");
    // clone is still a live object here, but the procedure it was bound to went with the instance.
    EXPECT_FALSE(CU_HandlerExists(clone.get()));
}

// Each new instance of an object module holds the companion the host made for it, and, when it ends, tells the
// companion and lets go of it: also when the host lets go of the instance on another thread.
TEST_F(EventTest, AnInstanceTellsItsCompanionWhenItEnds) {
    // Release returns the count that remains, so a matched AddRef and Release reads it without
    // changing it.
    const auto references = [](IUnknown* object) {
        object->AddRef();
        return object->Release();
    };
    ASSERT_TRUE(CU_AddExtensionW(host.unit(), L"{WithEvents}m|.Gauge", probe.get()));
    host->overrides[OVB_CALLBACK_PARSE_MACRO_PROPERTIES] = [](DISPPARAMS&, VARIANT* result) {
        *result = Variant(true).detach();
    };
    std::vector<int> told;
    std::vector<ComPtr<ScriptedServer>> companions;
    host->overrides[OVB_CALLBACK_NEW_MACRO_INSTANCE] = [&](DISPPARAMS&, VARIANT* result) {
        const int index = static_cast<int>(companions.size());
        companions.push_back(MakeComObject<ScriptedServer>());
        told.push_back(0);
        // Captures the index and not a reference to the element, because told grows with the
        // second instance and may move its elements.
        companions.back()->add(L"ModuleInstanceDestroyed", [&told, index](const ScriptedServer::Call&) {
            ++told[index];
            return S_OK;
        });
        *result = Variant(companions.back().get()).detach();
    };
    const std::wstring source = L"VERSION 1.0\nBEGIN\nEND\nAttribute VB_Name = \"Panel\"\nPublic Id As Long\n"
                                L"Private Sub Gauge_Changed(ByVal level As Long)\nDebug.Print Id & \":\" & level\n"
                                L"End Sub\n";
    ComPtr<IDispatch> first = instance(source, true);
    ComPtr<IDispatch> second = instance(source, true);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(companions.size(), 2u);
    EXPECT_EQ(told, (std::vector<int>{0, 0}));
    // The companions vector accounts for one reference; more than one means that the instance
    // holds the companion too.
    EXPECT_GT(references(companions[0].get()), 1u);

    first.reset();
    EXPECT_EQ(told, (std::vector<int>{1, 0}));
    // Back to the vector's own reference, so the instance has let go as well as told.
    EXPECT_EQ(references(companions[0].get()), 1u);
    std::thread([&] { second.reset(); }).join();
    // Lets this thread handle what a release on the other thread left for it, before the counts
    // are read.
    PumpMessages();
    EXPECT_EQ(told, (std::vector<int>{1, 1}));
    EXPECT_EQ(references(companions[1].get()), 1u);
}

TEST_F(EventTest, AScriptCallsAnObjectThroughItsSecondDispatchInterface) {
    const auto redirector = MakeComObject<Redirector>(probe);
    ASSERT_TRUE(CU_AddExtensionW(host.unit(), L"%Gauge.", redirector.get()));
    // The put stores 4, the get reads it into the Long n, and Twice doubles n through its
    // reference, giving 8.
    EXPECT_EQ(host.run(L"Sub Main\nGauge.Level = 4\nn& = Gauge.Level\nGauge.Twice n\nDebug.Print CStr(n)\nEnd Sub"),
              L"8\n");
}

TEST_F(EventTest, AControlsCoordinatesArriveAsSingles) {
    ASSERT_TRUE(CU_AddExtensionW(host.unit(), L"{WithEvents}.Gauge", probe.get()));
    // The text selects by prefix: Gauge_M matches Gauge_Moved and leaves out Gauge_Changed.
    EXPECT_EQ(Take(CU_PrototypesW(host.unit(), L"Gauge_M")),
              L"Public Sub Gauge_Moved(ByVal x As Single, ByVal y As Single)\r\n");
    ASSERT_TRUE(load(L"Sub Gauge_Moved(ByVal x As Single, ByVal y As Single)\nDebug.Print x & \",\" & y\nEnd Sub"));
    change(probe.get(), 4);
    // The probe sends its level as both coordinates, so 4 arrives as x and as y.
    EXPECT_EQ(host->output, L"4,4\n");
}

} // namespace
