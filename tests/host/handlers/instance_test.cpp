#include "base/type_desc.h"
#include "host/handlers/dispatch_client.h"
#include "support/agreeable_object.h"

#include <thread>

namespace {

class InstanceTest : public ModuleTest {};

// Writes down the events that it receives.
class RecordingSink final : public DispatchObject<IDispatch> {
public:
    explicit RecordingSink(REFIID events) : events_(events) {}
    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        received.push_back(event);
        return S_OK;
    }

    std::vector<DISPID> received;

private:
    void* findInterface(REFIID iid) override {
        return DispatchObject::findInterface(iid == events_ ? IID_IDispatch : iid);
    }

    IID events_;
};

// A class that listens to the events of a `Source` it is handed by Listen, and prints each Tick; Sample makes a
// Source of its own.
constexpr const wchar_t* kTickListener = LR"('#Uses "source"
Dim WithEvents clock As Source
Function Sample() As Object
    Set Sample = New Source
End Function
Sub Listen(ByVal o As Object)
    Set clock = o
End Sub
Private Sub clock_Tick(ByVal n As Long)
    Debug.Print CStr(n)
End Sub)";

// Stands before a script's object as a foreign source of its events, and keeps the sink so that a test can fire.
class Interceptor final : public DispatchObject<IDispatch, IConnectionPointContainer, IConnectionPoint> {
public:
    explicit Interceptor(IDispatch* inner) : inner_(inner) {}

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    STDMETHODIMP FindConnectionPoint(REFIID, IConnectionPoint** point) override {
        return ComPtr<IConnectionPoint>(this).copyTo(point);
    }
    STDMETHODIMP GetConnectionInterface(IID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer**) override { return E_NOTIMPL; }
    STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }
    STDMETHODIMP Advise(IUnknown* newSink, DWORD* cookie) override {
        sink = QueryAs<IDispatch>(newSink);
        *cookie = 1;
        return S_OK;
    }
    STDMETHODIMP Unadvise(DWORD) override {
        sink.reset();
        return S_OK;
    }

    ComPtr<IDispatch> sink;

private:
    void* findInterface(REFIID iid) override {
        return DispatchObject::findInterface(iid == classid() ? IID_IDispatch : iid);
    }
    GUID classid() const {
        ComPtr<ITypeInfo> info;
        inner_->GetTypeInfo(0, kEnglishUS, info.put());
        const TypeAttr attributes(info.get());
        return attributes ? attributes->guid : GUID_NULL;
    }

    ComPtr<IDispatch> inner_;
};

TEST_F(InstanceTest, BindsArgumentsToParameters) {
    const ComPtr<IDispatch> module = instance(LR"(
Function Minus(a, b)
    Minus = a - b
End Function
Function Scaled(ByVal n As Long, Optional ByVal factor As Long = 10) As Long
    Scaled = n * factor
End Function
Function Listed(first, ParamArray rest())
    Listed = first & ":" & UBound(rest) & rest(0) & rest(UBound(rest))
End Function
Private Sub Secret
End Sub)");
    ASSERT_TRUE(module);
    EXPECT_EQ(InvokeNamed(module.get(), L"Scaled", {Variant(4)}).text(), L"40");
    EXPECT_EQ(InvokeNamed(module.get(), L"Listed", {Variant(1), Variant(L"a"), Variant(L"b"), Variant(L"c")}).text(),
              L"1:2ac");

    const Outcome tooFew = InvokeNamed(module.get(), L"Minus", {Variant(1)});
    EXPECT_EQ(tooFew.status, DISP_E_PARAMNOTOPTIONAL);
    EXPECT_EQ(tooFew.badArgument, 1u);
    EXPECT_EQ(InvokeNamed(module.get(), L"Minus", {Variant(1), Variant(2), Variant(3)}).status, DISP_E_BADPARAMCOUNT);

    DISPID ids[3];
    ASSERT_EQ(FindIds(module.get(), {L"minus", L"a", L"b"}, ids), S_OK);
    EXPECT_EQ(InvokeMember(module.get(), ids[0], {Variant(1), Variant(10)}, DISPATCH_METHOD, {ids[1], ids[2]}).text(),
              L"9");
    EXPECT_EQ(InvokeMember(module.get(), ids[0], {Variant(1), Variant(10)}, DISPATCH_METHOD, {ids[1]}).status,
              E_INVALIDARG);
    EXPECT_EQ(FindIds(module.get(), {L"Minus", L"c"}, ids), DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(FindIds(module.get(), {L"Secret"}, ids), DISP_E_MEMBERNOTFOUND);

    EXPECT_EQ(ComPtr<IDispatch>::adopt(CU_MacroW(host.unit(), L"m", VARIANT_FALSE)), module);
    EXPECT_FALSE(ComPtr<IDispatch>::adopt(CU_MacroW(host.unit(), L"m", VARIANT_TRUE)));
}

TEST_F(InstanceTest, HasPropertiesAndVariablesUntilItsUnitGoes) {
    const ComPtr<IDispatch> object = instance(Class(L"C", LR"(
Public Count As Long
Property Let Twice(ByVal value As Long)
    Count = value \ 2
End Property
Property Get Twice() As Long
    Twice = Count * 2
End Property)"),
                                              true);
    ASSERT_TRUE(object);
    EXPECT_EQ(InvokeNamed(object.get(), L"Count", {Variant(L"21")}, DISPATCH_PROPERTYPUT).status, S_OK);
    EXPECT_EQ(InvokeNamed(object.get(), L"Twice").text(), L"42");
    EXPECT_EQ(InvokeNamed(object.get(), L"Twice", {Variant(10)}, DISPATCH_PROPERTYPUT).status, S_OK);
    EXPECT_EQ(InvokeNamed(object.get(), L"Count").text(), L"5");
    EXPECT_EQ(InvokeNamed(object.get(), L"Count", {Variant(1)}).status, DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(InvokeNamed(object.get(), L"Count", {Variant(L"many")}, DISPATCH_PROPERTYPUT).code, 10080);

    host.close();
    EXPECT_EQ(InvokeMember(object.get(), 1).status, E_FAIL);
}

TEST_F(InstanceTest, RefusesCallsWhileTheUnitIsHaltedByAnError) {
    const ComPtr<IDispatch> module = instance(L"Function One\nOne = 1\nEnd Function");
    ASSERT_TRUE(module);
    host.run(L"Sub Main\nErr.Raise 5\nEnd Sub");
    ASSERT_TRUE(CU_IsStopped(host.unit()));
    const Outcome refused = InvokeNamed(module.get(), L"One");
    EXPECT_EQ(refused.status, DISP_E_EXCEPTION);
    EXPECT_EQ(refused.scode, static_cast<SCODE>(0x800A0000 + 10200));
    EXPECT_EQ(refused.description, L"Basic is halted due to an unrecoverable error condition.");
    EXPECT_TRUE(CU_HaltAll(host.unit()));
    EXPECT_EQ(InvokeNamed(module.get(), L"One").text(), L"1");
}

TEST_F(InstanceTest, AnInstanceThatFailsToStartIsNotHandedOut) {
    host->onNotify = [&](int code) {
        if (code == OVB_NOTIFY_ERRORS) CU_HaltAll(host.unit());
    };
    const std::wstring source = Class(L"C", L"Public Count As Long\nPrivate Sub C_Initialize\nErr.Raise 77\nEnd Sub");
    EXPECT_FALSE(instance(source, true));
    EXPECT_FALSE(instance(source, true)) << "The module is still usable after the first failure.";
    EXPECT_TRUE(CU_IsIdle(host.unit()));
    EXPECT_TRUE(CU_UnloadW(host.unit(), L"m"));
}

TEST_F(InstanceTest, AClassHasNoDefaultInstance) { EXPECT_FALSE(instance(Class(L"C", L"Public Count As Long"))); }

TEST_F(InstanceTest, RaisesItsEventsToAHostsSink) {
    ComPtr<IDispatch> object =
        instance(Class(L"C", L"Event One()\nEvent Two()\nSub Go\nRaiseEvent Two\nEnd Sub"), true);
    ComPtr<IConnectionPointContainer> container = object.as<IConnectionPointContainer>();
    ASSERT_TRUE(container);
    EXPECT_TRUE(IsSameObject(container.get(), object.get()));
    ComPtr<IConnectionPoint> point;
    EXPECT_EQ(container->FindConnectionPoint(IID_IUnknown, point.put()), E_FAIL);
    ComPtr<IEnumConnectionPoints> points;
    ASSERT_EQ(container->EnumConnectionPoints(points.put()), S_OK);
    IConnectionPoint* handedOut[2] = {};
    ULONG fetched = 0;
    EXPECT_EQ(points->Next(2, handedOut, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 1u);
    handedOut[0]->Release();
    points->Reset();
    EXPECT_EQ(points->Skip(1), S_FALSE) << "Skipping the last point leaves none.";
    points->Reset();
    ASSERT_EQ(points->Next(1, point.put(), nullptr), S_OK);

    IID events;
    point->GetConnectionInterface(&events);
    const auto sink = MakeComObject<RecordingSink>(events);
    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(sink.get(), &cookie), S_OK);
    EXPECT_EQ(InvokeNamed(object.get(), L"Go").status, S_OK);
    EXPECT_EQ(sink->received, std::vector<DISPID>{2});

    // A second sink gets a cookie of its own; each hears the events until it is unadvised, and only once.
    const auto second = MakeComObject<RecordingSink>(events);
    DWORD secondCookie = 0;
    ASSERT_EQ(point->Advise(second.get(), &secondCookie), S_OK);
    EXPECT_NE(secondCookie, cookie);
    EXPECT_EQ(point->Unadvise(cookie), S_OK);
    EXPECT_EQ(point->Unadvise(cookie), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(point->Unadvise(secondCookie + 1), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(InvokeNamed(object.get(), L"Go").status, S_OK);
    EXPECT_EQ(sink->received, std::vector<DISPID>{2});
    EXPECT_EQ(second->received, std::vector<DISPID>{2});
    ASSERT_EQ(point->Advise(sink.get(), &cookie), S_OK);

    container.reset();
    object.reset();
    EXPECT_EQ(point->Advise(sink.get(), &cookie), CONNECT_E_NOCONNECTION);
}

// A host's sinks, still advised when the host lets go of a new instance on another thread: the instance ends once,
// on the unit's thread, and lets go of each sink.
TEST_F(InstanceTest, LetsGoOfTheHostsSinksWhenItEndsOnAnotherThread) {
    const auto references = [](IUnknown* object) {
        object->AddRef();
        return object->Release();
    };
    for (const bool general : {false, true}) {
        const GeneralNodesOnly nodes(general);
        SCOPED_TRACE(general ? "general nodes" : "fast code");
        const size_t before = host->output.size();
        ComPtr<IDispatch> object =
            instance(Class(L"C", L"Event Two()\nSub Go\nRaiseEvent Two\nDebug.Print Dir(\"*.none\") & \"|\"\n"
                                 L"End Sub\nPrivate Sub Class_Terminate\nDebug.Print \"end of c\"\nEnd Sub"),
                     true);
        ASSERT_TRUE(object);
        ComPtr<IConnectionPoint> point;
        {
            const ComPtr<IConnectionPointContainer> container = object.as<IConnectionPointContainer>();
            ASSERT_TRUE(container);
            ComPtr<IEnumConnectionPoints> points;
            ASSERT_EQ(container->EnumConnectionPoints(points.put()), S_OK);
            ASSERT_EQ(points->Next(1, point.put(), nullptr), S_OK);
        }
        IID events;
        point->GetConnectionInterface(&events);
        const auto first = MakeComObject<RecordingSink>(events);
        const auto second = MakeComObject<RecordingSink>(events);
        DWORD cookie = 0;
        ASSERT_EQ(point->Advise(first.get(), &cookie), S_OK);
        ASSERT_EQ(point->Advise(second.get(), &cookie), S_OK);
        EXPECT_EQ(InvokeNamed(object.get(), L"Go").status, S_OK);
        EXPECT_EQ(first->received, std::vector<DISPID>{1});
        EXPECT_EQ(second->received, std::vector<DISPID>{1});
        EXPECT_GT(references(first.get()), 1u);
        point.reset();

        std::thread([&] { object.reset(); }).join();
        PumpMessages();
        EXPECT_EQ(host->output.substr(before), L"|\nend of c\n");
        EXPECT_EQ(references(first.get()), 1u);
        EXPECT_EQ(references(second.get()), 1u);
    }
}

// The engine knows its own objects by more than a yes to one of its private interface ids.
TEST_F(InstanceTest, TakesAnObjectThatAnswersEveryInterfaceForAForeignOne) {
    for (const bool general : {false, true}) {
        const GeneralNodesOnly nodes(general);
        SCOPED_TRACE(general ? "general nodes" : "fast code");
        const ComPtr<IDispatch> object =
            instance(Class(L"C", L"Event Ring(ByVal n As Long)\nSub Go(o)\nDebug.Print TypeName(o)\no.Poke 1\n"
                                 L"RaiseEvent Ring(3)\nEnd Sub"),
                     true);
        ASSERT_TRUE(object);
        ComPtr<IEnumConnectionPoints> points;
        ASSERT_EQ(object.as<IConnectionPointContainer>()->EnumConnectionPoints(points.put()), S_OK);
        ComPtr<IConnectionPoint> point;
        ASSERT_EQ(points->Next(1, point.put(), nullptr), S_OK);
        const auto sink = MakeComObject<AgreeableObject>();
        DWORD cookie = 0;
        ASSERT_EQ(point->Advise(sink.get(), &cookie), S_OK);

        EXPECT_EQ(InvokeNamed(object.get(), L"Go", {Variant(static_cast<IDispatch*>(sink.get()))}).status, S_OK);
        EXPECT_EQ(std::exchange(host->output, {}), L"Object\n");
        EXPECT_EQ(sink->received, (std::vector<DISPID>{AgreeableObject::kEveryName, 1}));
        point->Unadvise(cookie);
    }
}

TEST_F(InstanceTest, AnEventFromAnotherThreadWaitsForTheMessageLoop) {
    host->modules[L"source"] = Class(L"Source", L"Event Tick(ByVal n As Long)\nEvent Bump(n As Long)");
    const ComPtr<IDispatch> listener = instance(Class(L"Listener", std::wstring(kTickListener) + LR"(
Private Sub clock_Bump(n As Long)
    n = n + 1
End Sub)"),
                                                true);
    ASSERT_TRUE(listener);
    const auto source = MakeComObject<Interceptor>(InvokeNamed(listener.get(), L"Sample").result.pdispVal);
    ASSERT_EQ(InvokeNamed(listener.get(), L"Listen", {Variant(static_cast<IDispatch*>(source.get()))}).status, S_OK);
    ASSERT_TRUE(source->sink);
    const auto tick = [&](int n) { EXPECT_EQ(InvokeMember(source->sink.get(), 1, {Variant(n)}).status, S_OK); };

    Bstr event(L"Tick"), parameter(L"n");
    LPOLESTR names[] = {event.get(), parameter.get()};
    DISPID ids[2] = {};
    EXPECT_EQ(source->sink->GetIDsOfNames(IID_NULL, names, 2, kEnglishUS, ids), DISP_E_NONAMEDARGS);
    EXPECT_EQ(InvokeMember(source->sink.get(), 1, {Variant(9)}, DISPATCH_PROPERTYPUT).status, E_INVALIDARG);

    tick(1);
    std::thread(tick, 2).join();
    EXPECT_EQ(host->output, L"1\n");
    PumpMessages();
    CU_Special(host.unit(), OVB_SPECIAL_FREEZE, 1);
    tick(3);
    EXPECT_EQ(host->output, L"1\n2\n");
    CU_Special(host.unit(), OVB_SPECIAL_FREEZE, 0);

    // What a handler run later does to a by-reference argument does not reach the caller.
    const auto bump = [&](long* counter) {
        Variant reference;
        reference.vt = VT_BYREF | VT_I4;
        reference.plVal = counter;
        EXPECT_EQ(InvokeMember(source->sink.get(), 2, {reference}).status, S_OK);
    };
    long counter = 10;
    std::thread(bump, &counter).join();
    PumpMessages();
    EXPECT_EQ(counter, 10);
    bump(&counter);
    EXPECT_EQ(counter, 11);
}

// An event that another thread queued is dropped with its unit when the unit goes before its thread pumps.
TEST_F(InstanceTest, AnEventQueuedForAUnitThatGoesFirstIsDropped) {
    host->modules[L"source"] = Class(L"Source", L"Event Tick(ByVal n As Long)");
    const ComPtr<IDispatch> listener = instance(Class(L"Listener", kTickListener), true);
    ASSERT_TRUE(listener);
    const auto source = MakeComObject<Interceptor>(InvokeNamed(listener.get(), L"Sample").result.pdispVal);
    ASSERT_EQ(InvokeNamed(listener.get(), L"Listen", {Variant(static_cast<IDispatch*>(source.get()))}).status, S_OK);
    ComPtr<IDispatch> sink = source->sink;
    ASSERT_TRUE(sink);
    std::thread([&] { EXPECT_EQ(InvokeMember(sink.get(), 1, {Variant(7)}).status, S_OK); }).join();

    host.close();
    PumpMessages();
    EXPECT_EQ(host->output, L"");
    EXPECT_EQ(InvokeMember(sink.get(), 1, {Variant(8)}).status, E_FAIL) << "The sink's unit is gone.";
}

TEST_F(InstanceTest, ADelegateHasTheOneMemberInvoke) {
    const ComPtr<IDispatch> module = instance(LR"('#Language "OVB-COM"
Delegate Function Operation(ByVal x As Long) As Long
Private Function Doubled(ByVal x As Long) As Long
    Doubled = x * 2
End Function
Function Chosen() As Operation
    Set Chosen = AddressOf Doubled
End Function)");
    const Variant delegate = InvokeNamed(module.get(), L"Chosen").result;
    ASSERT_EQ(delegate.vt, VT_DISPATCH);
    EXPECT_EQ(InvokeNamed(delegate.pdispVal, L"Invoke", {Variant(4)}).text(), L"8");
    EXPECT_TRUE(QueryAs<_Delegate>(delegate.pdispVal));
    EXPECT_FALSE(module.as<_Delegate>());
}

} // namespace
