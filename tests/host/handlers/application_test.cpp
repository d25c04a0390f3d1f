// An application that embeds the engine: it shows scripts its own object model, runs and calls their macros, hears
// their events and errors, and ends them.
#include "host/handlers/dispatch_client.h"
#include "host/support/probe_server.h"
#include "ovb/automation.h"
#include "ovb/handlers.h"

#include <memory>

namespace {

// The text of an argument given by position from the first, as a script wrote it.
std::wstring TextOf(const ScriptedServer::Call& call, UINT position) {
    Variant value;
    // A missing or unconvertible argument becomes a marker text, so a wrong call shows up in the
    // compared strings instead of ending the test.
    if (position >= call.parameters.cArgs) return L"(missing)";
    // COM passes arguments last first: with two of them, position 0 is rgvarg[1]. The conversion
    // works on a local copy, so the script's own variable keeps its type.
    value.copyIndirectFrom(call.parameters.rgvarg[call.parameters.cArgs - 1 - position]);
    if (FAILED(value.changeType(VT_BSTR))) return L"(not text)";
    return std::wstring(BstrView(value.bstrVal));
}

// Reports a failure the way an Automation server does: the details go into the exception record,
// and the return value tells the caller to read them there.
HRESULT Fail(const ScriptedServer::Call& call, WORD number, const wchar_t* description) {
    call.exception = {};
    // The number fills the low half of the code: 1004 gives 0x800A03EC, which a script sees as
    // Err.Number 1004. A WORD can't spill into the upper half.
    call.exception.scode = static_cast<SCODE>(0x800A0000 + number);
    // Whoever receives the exception has to free its strings, so they are detached from their
    // owners here.
    call.exception.bstrSource = Bstr(L"Ledger").detach();
    call.exception.bstrDescription = Bstr(description).detach();
    return DISP_E_EXCEPTION;
}

// A document of the application: a name and a text that scripts read and write.
struct Document {
    std::wstring name;
    std::wstring text;
    // The handlers on this object, set in Application::add, point back to the Document, so they
    // must not be called once it is destroyed.
    ComPtr<ScriptedServer> object = MakeComObject<ScriptedServer>();
};

// The application object, "App", with a collection of documents, a log and a place where scripts leave objects.
class Application {
public:
    // The handlers capture this, so an Application has to stay at one address for as long as a
    // script can reach its objects.
    Application() {
        app_->add(L"Name", [](const auto& call) {
            call.result = Variant(L"Ledger").detach();
            return S_OK;
        });
        app_->add(L"Caption", [this](const auto& call) {
            // One handler serves reading and writing; the flags tell an assignment, whose new
            // value comes as argument 0, from a read.
            if (call.flags & DISPATCH_PROPERTYPUT)
                caption = TextOf(call, 0);
            else
                call.result = Variant(caption).detach();
            return S_OK;
        });
        // Arguments after the collection go to its default member, as a type library's Invoke would take them.
        app_->add(L"Documents", [this](const auto& call) {
            // App.Documents("nowhere") arrives here with one argument and goes on to Item. The
            // exception record is passed along too, so error 9 from Item reaches the script with
            // its description.
            if (call.parameters.cArgs)
                return documents_->Invoke(DISPID_VALUE, IID_NULL, 0, call.flags, &call.parameters, &call.result,
                                          &call.exception, &call.badArgument);
            call.result = Variant(static_cast<IDispatch*>(documents_.get())).detach();
            return S_OK;
        });
        app_->add(L"Log", [this](const auto& call) {
            log.push_back(TextOf(call, 0));
            return S_OK;
        });
        app_->add(L"Register", [this](const auto& call) {
            Variant given;
            given.copyIndirectFrom(call.parameters.rgvarg[0]);
            // Following the reference first matters, since a variable that a script passes may
            // come as a ByRef variant. What is not an object after that is refused.
            if (given.vt != VT_DISPATCH) return DISP_E_TYPEMISMATCH;
            registered = ComPtr<IDispatch>(given.pdispVal);
            return S_OK;
        });
        app_->add(L"Echo", [](const auto& call) {
            // The last element is the first argument. VariantCopyInd follows a ByRef variant and
            // makes a copy, so the result does not point into the script's variable.
            return VariantCopyInd(&call.result, &call.parameters.rgvarg[call.parameters.cArgs - 1]);
        });
        app_->add(L"Registered", [this](const auto& call) {
            call.result = Variant(registered.get()).detach();
            return S_OK;
        });
        app_->add(L"Open", [](const auto& call) { return Fail(call, 1004, L"The ledger is locked."); });
        app_->add(L"Ask", [this](const auto& call) {
            // A test that expects App.Ask sets this function. It runs in the middle of the
            // script's call, which lets a test call back into a unit, halt it or close it from
            // there.
            if (!ask) return E_NOTIMPL;
            call.result = ask(TextOf(call, 0)).detach();
            return S_OK;
        });

        documents_->add(DISPID_VALUE, L"Item", [this](const auto& call) {
            Variant index;
            index.copyIndirectFrom(call.parameters.rgvarg[call.parameters.cArgs - 1]);
            Document* found = nullptr;
            // Text is looked up as a name and never as a number. The search does not stop at a
            // match, so of two documents with one name the later is found.
            if (index.vt == VT_BSTR) {
                for (const auto& document : docs)
                    if (document->name == BstrView(index.bstrVal)) found = document.get();
            } else if (SUCCEEDED(index.changeType(VT_I4)) && index.lVal >= 1 && index.lVal <= long(docs.size())) {
                // Scripts count from 1: index 2 is docs[1]. The range test comes before the
                // subtraction, so 0 and numbers past the end leave found null and become error 9.
                found = docs[index.lVal - 1].get();
            }
            if (!found) return Fail(call, 9, L"No such document.");
            call.result = Variant(static_cast<IDispatch*>(found->object.get())).detach();
            return S_OK;
        });
        documents_->add(L"Count", [this](const auto& call) {
            call.result = Variant(static_cast<long>(docs.size())).detach();
            return S_OK;
        });
        documents_->add(L"Add", [this](const auto& call) {
            call.result = Variant(static_cast<IDispatch*>(add(TextOf(call, 0)).object.get())).detach();
            return S_OK;
        });
        documents_->add(DISPID_NEWENUM, L"_NewEnum", [this](const auto& call) {
            // The enumerator is built from an array filled at this moment, so a document added
            // while a loop runs is not visited by that loop.
            SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(docs.size()));
            for (LONG i = 0; i < LONG(docs.size()); ++i) {
                Variant item(static_cast<IDispatch*>(docs[i]->object.get()));
                // SafeArrayPutElement copies the variant and adds a reference to its object, so
                // item may release its own at the end of each pass.
                SafeArrayPutElement(array, &i, &item);
            }
            call.result.vt = VT_UNKNOWN;
            call.result.punkVal = OA_CreateEnum2(VT_VARIANT, nullptr, array, 1);
            // The array is destroyed whether or not an enumerator was made; a null one is reported
            // as a lack of memory.
            SafeArrayDestroy(array);
            return call.result.punkVal ? S_OK : E_OUTOFMEMORY;
        });
    }

    Document& add(const std::wstring& name) {
        // The vector holds pointers, so its growth moves those and not the Documents. The returned
        // reference and the pointer captured by the handlers therefore stay valid when more
        // documents are added.
        auto& document = *docs.emplace_back(std::make_unique<Document>());
        document.name = name;
        Document* self = &document;
        document.object->add(L"Name", [self](const auto& call) {
            call.result = Variant(self->name).detach();
            return S_OK;
        });
        document.object->add(L"Text", [self](const auto& call) {
            if (call.flags & DISPATCH_PROPERTYPUT)
                self->text = TextOf(call, 0);
            else
                call.result = Variant(self->text).detach();
            return S_OK;
        });
        return document;
    }

    IDispatch* object() const { return app_.get(); }
    // Whether nothing but the application itself holds its objects, besides the object App, which the unit holds.
    bool released(bool andApp = true) const {
        // The application's own pointer accounts for a count of 1, and anything above it is a
        // reference held elsewhere. Passing false leaves App out, which is needed while a unit is
        // open, because SetUp gave App to it.
        bool alone = (!andApp || app_->referenceCount() == 1) && documents_->referenceCount() == 1;
        for (const auto& document : docs) alone = alone && document->object->referenceCount() == 1;
        return alone;
    }

    std::wstring caption = L"untitled";
    std::vector<std::wstring> log;
    std::vector<std::unique_ptr<Document>> docs;
    // Keeps an object of a script alive after the run that made it. TearDown clears it before it
    // closes the unit.
    ComPtr<IDispatch> registered;
    std::function<Variant(const std::wstring&)> ask;

private:
    ComPtr<ScriptedServer> app_ = MakeComObject<ScriptedServer>();
    ComPtr<ScriptedServer> documents_ = MakeComObject<ScriptedServer>();
};

// Collects the events that a script's object raises, with their first argument.
class EventLog final : public DispatchObject<IDispatch> {
public:
    explicit EventLog(REFIID events) : events_(events) {}
    // Writes each event as its number, a colon and the first argument, so Passed with a total of 9
    // becomes "1:9 ". The first argument is the last element of rgvarg, and element 0 is the last
    // argument, here Cancel.
    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*, UINT*) override {
        Variant first;
        if (arguments->cArgs) first.copyIndirectFrom(arguments->rgvarg[arguments->cArgs - 1]);
        if (FAILED(first.changeType(VT_BSTR))) return DISP_E_TYPEMISMATCH;
        received += std::to_wstring(event) + L":" + std::wstring(BstrView(first.bstrVal)) + L" ";
        // The entry is written before the callback runs, so what the callback appends to received
        // follows the event it belongs to.
        if (onEvent) onEvent();
        // The second argument is ByRef, and the host's answer goes back to the script.
        if (arguments->cArgs == 2 && arguments->rgvarg[0].vt == (VT_BYREF | VT_BOOL))
            *arguments->rgvarg[0].pboolVal = VARIANT_TRUE;
        return S_OK;
    }

    std::wstring received;
    std::function<void()> onEvent;

private:
    void* findInterface(REFIID iid) override {
        // A connection point asks its sink for the event interface. Events arrive through
        // IDispatch::Invoke, so a request for that interface is answered with the IDispatch of
        // this object.
        return DispatchObject::findInterface(iid == events_ ? IID_IDispatch : iid);
    }

    IID events_;
};

class ApplicationTest : public ModuleTest {
protected:
    void SetUp() override { ASSERT_TRUE(CU_AddExtensionW(host.unit(), L"App.", app.object())); }
    void TearDown() override {
        // The order matters: the script's object is let go while its unit still exists, and the
        // counts are read after the close, because until then the unit rightly holds App.
        app.registered.reset();
        host.close();
        EXPECT_TRUE(app.released()) << "The unit still holds an object of the application.";
    }

    ComPtr<IDispatch> handler(const wchar_t* prototype) {
        // The function returns a reference that the caller owns; adopt takes it over without
        // adding another, which would never be released.
        return ComPtr<IDispatch>::adopt(CU_CreateHandlerW(host.unit(), prototype));
    }
    static Outcome Evaluate(IDispatch* handler, std::vector<Variant> arguments = {}) {
        return InvokeMember(handler, OVB_HANDLER_EVALUATE, std::move(arguments));
    }

    Application app; // outlives the unit, which holds its objects
    TestHost host;
};

// In Summary, n is both the number of hits and the next free place in parts. ReDim parts(0) gives
// Join an array even when nothing matches, so the text is then empty. Lines counts from 1 and
// returns Empty past the end: with three lines, 4 is greater than UBound + 1 = 3.
constexpr wchar_t kReport[] = LR"B(Option Explicit
Private runs As Long

' Lists the documents whose text has Word, with the number of its lines.
Function Summary(ByVal word As String) As String
    Dim doc As Object, parts() As String, n As Long
    Static calls As Integer
    calls = calls + 1
    runs = runs + 1
    ReDim parts(0)
    For Each doc In App.Documents
        If InStr(UCase(doc.Text), UCase(word)) > 0 Then
            ReDim Preserve parts(n)
            parts(n) = doc.Name & "(" & (UBound(Split(doc.Text, vbLf)) + 1) & ")"
            n = n + 1
        End If
    Next doc
    With App.Documents.Add("summary " & calls)
        .Text = Join(parts, ", ")
        Summary = .Name & ": " & .Text
    End With
    App.Caption = App.Name & " - " & App.Documents.Count & " documents"
    App.Log "Summary " & runs
End Function

Function Lines(ByVal doc As Object, Optional ByVal first As Variant) As Variant
    Dim all() As String
    If IsMissing(first) Then first = 1
    all = Split(doc.Text, vbLf)
    If first > UBound(all) + 1 Then Lines = Empty Else Lines = all(first - 1)
End Function
)B";

TEST_F(ApplicationTest, AMacroWalksTheObjectModelAndTheHostReadsItsResult) {
    app.add(L"invoice").text = L"Total due\nPaid in full";
    app.add(L"letter").text = L"Dear sir";
    app.add(L"memo").text = L"paid\nfiled\ndone";
    // The handlers are made from their prototypes before any module is loaded. They find their
    // procedures later, which CU_HandlerExists confirms after the load.
    const ComPtr<IDispatch> summary = handler(L"Function Summary(ByVal word As String) As String");
    const ComPtr<IDispatch> lines = handler(L"Function Lines(ByVal doc As Object, Optional ByVal first)");
    ASSERT_TRUE(summary && lines);
    host->modules[L"report"] = kReport;
    ASSERT_TRUE(CU_LoadW(host.unit(), L"report"))
        << (host->loggedErrors.empty() ? L""
                                       : host->loggedErrors[0].description + L" " + host->loggedErrors[0].line + L" " +
                                             std::to_wstring(host->loggedErrors[0].lineNumber));
    ASSERT_TRUE(CU_HandlerExists(summary.get()));

    EXPECT_EQ(Evaluate(summary.get(), {Variant(L"PAID")}).text(), L"summary 1: invoice(2), memo(3)");
    // The macro adds its summary as a document before it writes the caption, so three documents
    // have become four.
    EXPECT_EQ(app.caption, L"Ledger - 4 documents");
    ASSERT_EQ(app.docs.size(), 4u);
    EXPECT_EQ(app.docs[3]->text, L"invoice(2), memo(3)");
    // The module's variables and the Static one keep their values between calls.
    EXPECT_EQ(Evaluate(summary.get(), {Variant(L"sir")}).text(), L"summary 2: letter(1)");
    EXPECT_EQ(app.log, (std::vector<std::wstring>{L"Summary 1", L"Summary 2"}));

    // A host object goes in as an argument, and an optional argument may be left out.
    const Variant memo(static_cast<IDispatch*>(app.docs[2]->object.get()));
    EXPECT_EQ(Evaluate(lines.get(), {memo, Variant(2)}).text(), L"filed");
    EXPECT_EQ(Evaluate(lines.get(), {memo}).text(), L"paid");
    EXPECT_EQ(Evaluate(lines.get(), {memo, Variant(4)}).result.vt, VT_EMPTY);

    // Through the module's own dispatch interface the same functions are called by name.
    const ComPtr<IDispatch> module = ComPtr<IDispatch>::adopt(CU_MacroW(host.unit(), L"report", VARIANT_FALSE));
    ASSERT_TRUE(module);
    EXPECT_EQ(InvokeNamed(module.get(), L"Lines", {memo, Variant(3)}).text(), L"done");
    // The Static counter goes on to 3, so a call by name reaches the same state as the calls
    // through the handler.
    EXPECT_EQ(InvokeNamed(module.get(), L"Summary", {Variant(L"nothing")}).text(), L"summary 3: ");
    EXPECT_TRUE(CU_IsIdle(host.unit()));
    for (const ReportedError& error : host->errors) ADD_FAILURE() << error.description << L" " << error.line;
}

// Add raises Passed after it has changed the total, so a listener sees the new value; a cancel
// subtracts the amount again and makes the result False. The limit starts at 10, so scripts that
// add less raise nothing. The events are numbered in the order of their declaration, Passed 1 and
// Closing 2, as the sink's log shows.
constexpr wchar_t kCounter[] = LR"B(VERSION 1.0 CLASS
BEGIN
END
Attribute VB_Name = "Counter"
Option Explicit
Event Passed(ByVal total As Long, Cancel As Boolean)
Event Closing(ByVal why As String)
Private total_ As Long
Private limit_ As Long

Private Sub Class_Initialize()
    limit_ = 10
    App.Log "Counter made"
End Sub

Private Sub Class_Terminate()
    App.Log "Counter gone at " & total_
End Sub

Public Property Get Total() As Long
    Total = total_
End Property

Public Property Let Limit(ByVal value As Long)
    If value <= 0 Then Err.Raise 380, "Counter", "A limit must be above zero."
    limit_ = value
End Property

' Adds to the total, and tells the listeners when it passes the limit. One of them may undo the step.
Public Function Add(ByVal amount As Long) As Boolean
    Dim cancel As Boolean
    total_ = total_ + amount
    If total_ > limit_ Then
        RaiseEvent Passed(total_, cancel)
        If cancel Then total_ = total_ - amount
    End If
    Add = Not cancel
End Function

Public Sub Finish()
    RaiseEvent Closing("finished with " & total_)
End Sub
)B";

TEST_F(ApplicationTest, AScriptsObjectReachesTheHostAndRaisesEventsThatItHandles) {
    host->modules[L"counter.cls"] = kCounter;
    // The host keeps the class loaded: the objects of a module that a run loaded for itself end with the run.
    ASSERT_TRUE(CU_LoadW(host.unit(), L"counter.cls"));
    // The script leaves a total of 3 and a limit of 5. App.Register is what keeps the counter
    // alive when c goes out of scope at the end of Main.
    host.run(LR"B('#Uses "counter.cls"
Sub Main
    Dim c As New Counter
    c.Limit = 5
    c.Add 3
    App.Register c
    On Error Resume Next
    c.Limit = 0
    App.Log "Limit refused: " & Err.Number & " " & Err.Description
End Sub
)B");
    // Fatal, as the rest of the test uses the object that this run had to register.
    ASSERT_TRUE(host->errors.empty()) << host->errors.front().description;
    ASSERT_TRUE(app.registered);
    EXPECT_EQ(app.log, (std::vector<std::wstring>{L"Counter made", L"Limit refused: 380 A limit must be above zero."}));

    ComPtr<IConnectionPointContainer> container = app.registered.as<IConnectionPointContainer>();
    ASSERT_TRUE(container);
    ComPtr<IEnumConnectionPoints> points;
    // The identifier of the event interface is read from the connection point, because the sink
    // has to know it before Advise asks for it.
    ASSERT_EQ(container->EnumConnectionPoints(points.put()), S_OK);
    ComPtr<IConnectionPoint> point;
    ASSERT_EQ(points->Next(1, point.put(), nullptr), S_OK);
    IID events;
    ASSERT_EQ(point->GetConnectionInterface(&events), S_OK);
    const auto sink = MakeComObject<EventLog>(events);
    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(sink.get(), &cookie), S_OK);
    // While it handles an event, the host may call the object that raised it.
    sink->onEvent = [&] { sink->received += L"(" + InvokeNamed(app.registered.get(), L"Total").text() + L") "; };

    // The host calls the script's object after its run has ended. The sink cancels each step past the limit.
    EXPECT_EQ(InvokeNamed(app.registered.get(), L"Add", {Variant(2)}).result.boolVal, VARIANT_TRUE);
    // 3 + 2 = 5 is not above the limit of 5, so the first step raises nothing. 5 + 4 = 9 is, so
    // the sink logs 9, reads the same 9 back through Total and cancels, which returns the total to
    // 5.
    EXPECT_EQ(InvokeNamed(app.registered.get(), L"Add", {Variant(4)}).result.boolVal, VARIANT_FALSE);
    EXPECT_EQ(InvokeNamed(app.registered.get(), L"Total").text(), L"5");
    EXPECT_EQ(InvokeNamed(app.registered.get(), L"Finish").status, S_OK);
    EXPECT_EQ(sink->received, L"1:9 (9) 2:finished with 5 (5) ");

    const Outcome refused = InvokeNamed(app.registered.get(), L"Limit", {Variant(-1)}, DISPATCH_PROPERTYPUT);
    EXPECT_EQ(refused.status, DISP_E_EXCEPTION);
    EXPECT_EQ(refused.code, 380);
    // rfind with position 0 tests just the beginning, so the description may carry more text after
    // the message.
    EXPECT_EQ(refused.description.rfind(L"A limit must be above zero.", 0), 0u) << refused.description;

    // The connection and the enumerator may keep the counter alive, so they are released before
    // the log is checked for the line that Class_Terminate writes.
    EXPECT_EQ(point->Unadvise(cookie), S_OK);
    point.reset();
    points.reset();
    // Its last reference goes with the host's, and its Terminate still reaches the application.
    container.reset();
    app.registered.reset();
    ASSERT_EQ(app.log.size(), 3u);
    EXPECT_EQ(app.log[2], L"Counter gone at 5");
}

TEST_F(ApplicationTest, ErrorsOfTheHostAndOfTheScriptReachTheOtherSideWithTheirText) {
    // Ratio has no error handling, so its division by zero goes to its caller. Checked traps it
    // and returns it as text; Main, after On Error GoTo 0, does not, and the run stops there.
    host->modules[L"util"] = LR"B(Option Explicit
Public Function Ratio(ByVal a As Double, ByVal b As Double) As Double
    Ratio = a / b
End Function
Public Function Checked(ByVal a As Long, ByVal b As Long) As Variant
    On Error GoTo Failed
    Checked = Ratio(a, b)
    Exit Function
Failed:
    Checked = "error " & Err.Number & ": " & Err.Description
    Resume Done
Done:
End Function
)B";
    const ComPtr<IDispatch> ratio = handler(L"Function Ratio(ByVal a As Double, ByVal b As Double) As Double");
    ASSERT_TRUE(CU_LoadW(host.unit(), L"util"));
    host->modules[L"m"] = LR"B('#Uses "util"
Sub Main
    On Error Resume Next
    App.Open "books"
    Debug.Print Err.Number & " " & Err.Source & " " & Err.Description
    Err.Clear
    Debug.Print App.Documents("nowhere").Name
    Debug.Print Err.Number & " " & Err.Description
    On Error GoTo 0
    Debug.Print Checked(1, 0)
    Debug.Print Ratio(1, 0)
    Debug.Print "not reached"
End Sub
)B";
    CU_RunFileW(host.unit(), L"m");
    // Resume Next covers the first two failures, both raised by the application. In the second the
    // whole Print statement is abandoned, so no line appears for the missing name.
    EXPECT_EQ(host->output, L"1004 Ledger The ledger is locked.\n9 No such document.\nerror 10061: Divide by zero.\n");
    ASSERT_EQ(host->errors.size(), 1u);
    const ReportedError& error = host->errors.front();
    EXPECT_EQ(error.number, 10061);
    EXPECT_EQ(error.description, L"(10061) Divide by zero.");
    EXPECT_EQ(error.module, L"util");
    // The error is placed where it arose, in util and not in the calling module: the division is
    // the third line, after Option Explicit and the Function line.
    EXPECT_EQ(error.lineNumber, 3);
    // The line is reported with type characters that the source does not have, so it can't be
    // compared with the module's own text.
    EXPECT_EQ(error.line, L"Ratio# = a# / b#");
    EXPECT_TRUE(CU_IsStopped(host.unit()));

    // While the unit is halted it refuses calls; once the host ends the run they go through again.
    EXPECT_EQ(Evaluate(ratio.get(), {Variant(1.0), Variant(4.0)}).code, 10200);
    ASSERT_TRUE(CU_HaltAll(host.unit()));
    EXPECT_TRUE(CU_IsIdle(host.unit()));
    EXPECT_EQ(Evaluate(ratio.get(), {Variant(1.0), Variant(4.0)}).text(), L"0.25");

    // An error in a procedure that the host called comes back to it as an exception, and the unit stays usable.
    host->errors.clear();
    const Outcome failed = Evaluate(ratio.get(), {Variant(1.0), Variant(0.0)});
    EXPECT_EQ(failed.status, DISP_E_EXCEPTION);
    EXPECT_EQ(failed.code, 10061);
    EXPECT_EQ(failed.description.rfind(L"Divide by zero.", 0), 0u) << failed.description;
    EXPECT_TRUE(host->errors.empty());
    EXPECT_TRUE(CU_IsIdle(host.unit()));
    EXPECT_EQ(Evaluate(ratio.get(), {Variant(6.0), Variant(3.0)}).text(), L"2");
}

TEST_F(ApplicationTest, TheHostStopsALongMacroAndCallsItAgain) {
    // With rounds at 0 the exit test can't succeed, so Spin runs until it is halted. A positive
    // number makes it return exactly that number.
    host->modules[L"m"] = LR"B(Option Explicit
Public Passes As Long
Function Spin(ByVal rounds As Long) As Long
    Dim i As Long, n As Long
    Passes = Passes + 1
    Do
        i = i + 1
        If rounds > 0 And i >= rounds Then Exit Do
        n = (n + i) Mod 1000
    Loop
    Spin = i
End Function
)B";
    const ComPtr<IDispatch> spin = handler(L"Function Spin(ByVal rounds As Long) As Long");
    ASSERT_TRUE(CU_LoadW(host.unit(), L"m"));
    int yields = 0;
    host->onDoEvents = [&] {
        // The halt comes from inside a yield, while the macro is still on the stack. The equality
        // makes it happen once, even if more yields follow as the macro ends.
        if (++yields == 3) CU_HaltAll(host.unit());
    };
    const Outcome stopped = Evaluate(spin.get(), {Variant(0)});
    EXPECT_EQ(stopped.status, DISP_E_EXCEPTION);
    EXPECT_EQ(stopped.code, 10202);
    EXPECT_GE(yields, 3);
    EXPECT_TRUE(CU_IsIdle(host.unit()));
    EXPECT_TRUE(host->errors.empty());

    host->onDoEvents = nullptr;
    EXPECT_EQ(Evaluate(spin.get(), {Variant(50000)}).text(), L"50000");
    const ComPtr<IDispatch> module = ComPtr<IDispatch>::adopt(CU_MacroW(host.unit(), L"m", VARIANT_FALSE));
    ASSERT_TRUE(module);
    // Passes counts entries and not completions: one for the halted call and one for the call with
    // 50000.
    EXPECT_EQ(InvokeNamed(module.get(), L"Passes").text(), L"2") << "The module kept its state through the halt.";

    // A macro started by name is stopped the same way, and the next one runs.
    yields = 0;
    host->onDoEvents = [&] {
        if (++yields == 2) CU_HaltAll(host.unit());
    };
    host.run(L"Sub Main\nDo\nApp.Caption = \"busy\"\nLoop\nEnd Sub");
    EXPECT_EQ(app.caption, L"busy");
    EXPECT_TRUE(CU_IsIdle(host.unit()));
    host->onDoEvents = nullptr;
    // The caption belongs to the application, so the value written by the halted macro is there
    // for the next one.
    EXPECT_EQ(host.run(L"Sub Main\nDebug.Print App.Caption\nEnd Sub"), L"busy\n");
}

// Two units, as an application with two documents that each have their own macros, run one inside the other.
TEST_F(ApplicationTest, TwoUnitsRunTheirOwnMacrosOneInsideTheOther) {
    // A second unit with its own host. Both modules have a variable named total, so a mix-up of
    // their state would show in the output.
    TestHost other;
    other->modules[L"calc"] = LR"B(Option Explicit
Private total As Long
Function Tally(ByVal text As String) As Long
    Dim item As Variant
    For Each item In Split(text, ",")
        total = total + CLng(Trim(item))
    Next
    Tally = total
End Function
)B";
    const ComPtr<IDispatch> tally =
        ComPtr<IDispatch>::adopt(CU_CreateHandlerW(other.unit(), L"Function Tally(ByVal text As String) As Long"));
    ASSERT_TRUE(CU_LoadW(other.unit(), L"calc"));
    // The outer script is suspended in App.Ask while this runs Tally in the other unit and passes
    // its result back.
    app.ask = [&](const std::wstring& text) { return Evaluate(tally.get(), {Variant(text)}).result; };
    host->modules[L"m"] = LR"B(Option Explicit
Private total As Long
Sub Main
    total = 1000
    Debug.Print App.Ask("1, 2, 3") & " " & App.Ask("10") & " " & total
End Sub
)B";
    CU_RunFileW(host.unit(), L"m");
    // Tally keeps its total between calls: 1 + 2 + 3 = 6, and then 6 + 10 = 16. The outer total
    // stays at 1000.
    EXPECT_EQ(host->output, L"6 16 1000\n");
    EXPECT_TRUE(host->errors.empty());
    EXPECT_TRUE(other->errors.empty());

    // An error in the inner unit comes back to the host, which hands the outer script its own answer.
    app.ask = [&](const std::wstring& text) {
        const Outcome outcome = Evaluate(tally.get(), {Variant(text)});
        return outcome.status == S_OK ? outcome.result : Variant(L"refused " + std::to_wstring(outcome.code));
    };
    host->modules[L"n"] = L"Sub Main\nDebug.Print App.Ask(\"1, x\")\nEnd Sub\n";
    CU_RunFileW(host.unit(), L"n");
    // The first run left "6 16 1000" and a line feed, ten characters, so the output of the second
    // begins at 10.
    EXPECT_EQ(host->output.substr(10), L"refused 10080\n");
    EXPECT_TRUE(other->errors.empty());
    EXPECT_TRUE(CU_IsIdle(other.unit()));
    EXPECT_TRUE(CU_IsIdle(host.unit()));
    // Its module's state is as the last step left it: 16, and 1 more before the failure.
    EXPECT_EQ(Evaluate(tally.get(), {Variant(L"0")}).text(), L"17");
}

TEST_F(ApplicationTest, TheHostCallsBackIntoTheScriptDuringOneOfItsCalls) {
    // Calls is changed from both sides: Square adds 1, the host then sets it to 10, and Main reads
    // it after App.Ask returns.
    host->modules[L"m"] = LR"B(Option Explicit
Public Calls As Long
Function Square(ByVal x As Long) As Long
    Calls = Calls + 1
    Square = x * x
End Function
Sub Main
    Debug.Print "asked " & App.Ask("7")
    Debug.Print "calls " & Calls
End Sub
)B";
    const ComPtr<IDispatch> square = handler(L"Function Square(ByVal x As Long) As Long");
    const ComPtr<IDispatch> main = handler(L"Sub Main");
    ASSERT_TRUE(CU_LoadW(host.unit(), L"m"));
    const ComPtr<IDispatch> module = ComPtr<IDispatch>::adopt(CU_MacroW(host.unit(), L"m", VARIANT_FALSE));
    ASSERT_TRUE(module);
    EXPECT_EQ(InvokeNamed(module.get(), L"Calls").text(), L"0");
    app.ask = [&](const std::wstring& text) {
        const Outcome outcome = Evaluate(square.get(), {Variant(std::stol(text))});
        // A fatal assertion returns without a value, so it can't stand in a lambda that returns a
        // Variant. A plain expectation is used instead.
        EXPECT_EQ(outcome.status, S_OK) << outcome.description;
        EXPECT_EQ(InvokeNamed(module.get(), L"Calls", {Variant(10)}, DISPATCH_PROPERTYPUT).status, S_OK);
        return outcome.result;
    };
    // The module stays as it is loaded when the host calls its Main; a run of it by name would load it afresh.
    EXPECT_EQ(InvokeMember(main.get(), OVB_HANDLER_CALL).status, S_OK);
    // Square(7) gives 49 while Main is still waiting. The 10 shows that Main reads the variable
    // anew and sees what the host wrote during its call.
    EXPECT_EQ(host->output, L"asked 49\ncalls 10\n");
    EXPECT_EQ(InvokeNamed(module.get(), L"Calls").text(), L"10");
    for (const ReportedError& error : host->errors) ADD_FAILURE() << error.description << L" " << error.line;
}

TEST_F(ApplicationTest, TheApplicationsEventsReachARunningMacroAtEachYield) {
    const ComPtr<IDispatch> gauge = NewProbe();
    ASSERT_TRUE(CU_AddExtensionW(host.unit(), L"{WithEvents}.Gauge", gauge.get()));
    // The loop has no end of its own: it leaves when the event procedure has set the caption at
    // level 3. Counting rounds tells events that arrive during the loop from events that arrive
    // before it.
    host->modules[L"m"] = LR"B(Option Explicit
Private seen As String
Private Sub Gauge_Changed(ByVal level As Long)
    seen = seen & level & " "
    If level = 3 Then App.Caption = "done"
End Sub
Sub Main
    Dim rounds As Long
    Do While App.Caption <> "done"
        rounds = rounds + 1
        DoEvents
    Loop
    Debug.Print Trim(seen) & IIf(rounds > 0, " in the loop", " before it")
End Sub
)B";
    long level = 0;
    host->onDoEvents = [&] {
        // Each yield sets the level one higher, and setting it makes the probe raise Changed.
        // After 3 the yields change nothing more.
        if (level < 3) InvokeNamed(gauge.get(), L"Level", {Variant(++level)}, DISPATCH_PROPERTYPUT);
    };
    CU_RunFileW(host.unit(), L"m");
    EXPECT_EQ(host->output, L"1 2 3 in the loop\n");
    EXPECT_TRUE(host->errors.empty());
}

// The host hands over an array and a variable, and reads back the array the function made and what it wrote.
TEST_F(ApplicationTest, ArraysAndByRefArgumentsGoBothWays) {
    // count is set to 0 before the loop, so the host's variable is overwritten even when the
    // function later fails. Values that are not numeric are skipped, and numeric text counts as a
    // number.
    host->modules[L"m"] = LR"B(Option Explicit
Function Stats(ByVal values As Variant, ByRef count As Long) As Variant
    Dim v As Variant, low As Double, high As Double, sum As Double
    count = 0
    For Each v In values
        If IsNumeric(v) Then
            If count = 0 Then
                low = v
                high = v
            End If
            If v < low Then low = v
            If v > high Then high = v
            sum = sum + v
            count = count + 1
        End If
    Next
    If count = 0 Then Err.Raise 1001, , "No numbers in " & (UBound(values) - LBound(values) + 1) & " values."
    Stats = Array(low, high, Round(sum / count, 2))
End Function
)B";
    const ComPtr<IDispatch> stats = handler(L"Function Stats(ByVal values As Variant, ByRef count As Long)");
    ASSERT_TRUE(CU_LoadW(host.unit(), L"m"));
    const auto call = [&](std::vector<Variant> items, long& count) {
        SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(items.size()));
        // The array receives copies, so items may go away after the call.
        for (LONG i = 0; i < LONG(items.size()); ++i) SafeArrayPutElement(array, &i, &items[i]);
        Variant values;
        values.vt = VT_ARRAY | VT_VARIANT;
        values.parray = array;
        Variant reference;
        reference.vt = VT_BYREF | VT_I4;
        // The variant points straight at the caller's variable, so what the script assigns to
        // count is there when Evaluate returns, without being copied back.
        reference.plVal = &count;
        return Evaluate(stats.get(), {values, reference});
    };
    // Starts at a value that neither call can produce, so an unchanged variable would be noticed.
    long count = -1;
    const Outcome outcome = call({Variant(4), Variant(L"n/a"), Variant(2.5), Variant(L"7")}, count);
    ASSERT_EQ(outcome.status, S_OK) << outcome.description;
    // "n/a" is skipped, which leaves 4, 2.5 and 7: the lowest is 2.5, the highest 7, and the mean
    // 13.5 / 3 = 4.5.
    EXPECT_EQ(count, 3);
    ASSERT_EQ(outcome.result.vt, VT_ARRAY | VT_VARIANT);
    std::wstring shown;
    for (LONG i = 0; i < 3; ++i) {
        Variant item;
        SafeArrayGetElement(outcome.result.parray, &i, item.put());
        // A fixed locale keeps the decimal point the same whatever the settings of the machine.
        item.changeType(VT_BSTR, kEnglishUS);
        shown += std::wstring(BstrView(item.bstrVal)) + L" ";
    }
    EXPECT_EQ(shown, L"2.5 7 4.5 ");

    const Outcome failed = call({Variant(L"a"), Variant(L"b")}, count);
    EXPECT_EQ(failed.code, 1001);
    EXPECT_EQ(failed.description.rfind(L"No numbers in 2 values.", 0), 0u) << failed.description;
    EXPECT_EQ(count, 0) << "What the procedure wrote before the error reaches the host.";
}

// Each document has macros of its own, which see it as ThisDocument, and all of them share the application's helpers.
TEST_F(ApplicationTest, EachDocumentsMacrosSeeTheirOwnDocumentAndTheSharedHelpers) {
    // Both references stay valid because add keeps each Document in its own allocation.
    Document& invoice = app.add(L"invoice");
    Document& letter = app.add(L"letter");
    ASSERT_TRUE(CU_AddExtensionW(host.unit(), L"invoice.bas|ThisDocument.", invoice.object.get()));
    ASSERT_TRUE(CU_AddExtensionW(host.unit(), L"letter.bas|ThisDocument.", letter.object.get()));
    CU_HiddenCodePutW(host.unit(), L"Public Const Rate = 0.2\r\n"
                                   L"Function Taxed(ByVal amount As Currency) As Currency\r\n"
                                   L"Taxed = amount * (1 + Rate)\r\n"
                                   L"End Function\r\n");
    const std::wstring macro =
        L"Sub Main\r\n"
        L"ThisDocument.Text = ThisDocument.Name & \" \" & Format(Taxed(CCur(Command)), \"0.00\")\r\n"
        L"End Sub\r\n";
    host->modules[L"invoice.bas"] = macro;
    host->modules[L"letter.bas"] = macro;
    // What follows the module's name reaches the macro as Command: here "100", which Taxed turns
    // into 100 * 1.2 = 120. For the letter it is 12.5 * 1.2 = 15.
    EXPECT_TRUE(CU_RunFileW(host.unit(), L"invoice.bas 100"));
    EXPECT_TRUE(CU_RunFileW(host.unit(), L"letter.bas 12.5"));
    EXPECT_EQ(invoice.text, L"invoice 120.00");
    EXPECT_EQ(letter.text, L"letter 15.00");
    EXPECT_EQ(host.run(L"Sub Main\r\nDebug.Print TypeName(ThisDocument) & \" \" & Taxed(10)\r\nEnd Sub\r\n"),
              L"Empty 12\n")
        << "Another module does not see a document's object.";

    // The host evaluates formulas with the same helpers and objects; a failing formula gives nothing.
    EXPECT_EQ(Take(CU_EvaluateW(host.unit(), L"App.Documents.Count * 10", 0)), L"20&");
    EXPECT_EQ(Take(CU_EvaluateW(host.unit(), L"Taxed(App.Documents.Count)", 0)), L"2.4@");
    // There is no document 7, so Item raises error 9 and the evaluation returns null.
    EXPECT_EQ(CU_EvaluateW(host.unit(), L"App.Documents(7).Name", 0), nullptr);
    EXPECT_TRUE(CU_IsIdle(host.unit()));

    // A change of the helpers reaches the next run.
    CU_HiddenCodePutW(host.unit(),
                      L"Public Const Rate = 0.5\r\nFunction Taxed(ByVal amount As Currency) As Currency\r\n"
                      L"Taxed = amount * (1 + Rate)\r\nEnd Function\r\n");
    // The same macro text now uses the new rate: 100 * 1.5 = 150.
    EXPECT_TRUE(CU_RunFileW(host.unit(), L"invoice.bas 100"));
    EXPECT_EQ(invoice.text, L"invoice 150.00");

    // A quoted name may have blanks; the arguments begin after the blanks that follow it.
    host->modules[L"year end.bas"] = L"Sub Main\r\nDebug.Print \"[\" & Command & \"]\"\r\nEnd Sub\r\n";
    EXPECT_TRUE(CU_RunFileW(host.unit(), L"\"year end.bas\"   2026 \"final\""));
    // The quotes around the name are removed, but those within the arguments stay. The output also
    // has lines of earlier runs, so just its end is compared.
    EXPECT_TRUE(host->output.ends_with(L"[2026 \"final\"]\n")) << host->output;
    for (const ReportedError& error : host->errors) ADD_FAILURE() << error.description << L" " << error.line;
}

// What a script hands to the host and gets back is what it gave: the same object, the same kind of value.
TEST_F(ApplicationTest, ValuesOfEveryKindComeBackFromTheHostAsTheyWent) {
    host->modules[L"counter.cls"] = kCounter;
    ASSERT_TRUE(CU_LoadW(host.unit(), L"counter.cls"));
    // Is compares identity, so the objects must come back without a wrapper that the script could
    // notice. The typed variable also shows that a returned counter still passes as Counter. For
    // arrays the element type is kept: Array gives Variant() and arr gives Long().
    EXPECT_EQ(
        host.run(LR"B('#Uses "counter.cls"
Sub Main
    Dim c As New Counter, back As Object, typed As Counter, d As Object, v As Variant, arr() As Long
    c.Add 4
    Set back = App.Echo(c)
    Debug.Print (back Is c) & " " & TypeName(back) & " " & back.Total
    Set typed = App.Echo(c)
    Debug.Print (typed Is c) & " " & typed.Total
    Set d = App.Echo(App.Documents)
    Debug.Print (d Is App.Documents) & " " & TypeName(d)
    v = App.Echo(Array(1, "two", 3.5))
    Debug.Print TypeName(v) & " " & UBound(v) & " " & v(1)
    ReDim arr(2)
    arr(2) = 9
    v = App.Echo(arr)
    Debug.Print TypeName(v) & " " & v(2)
    v = App.Echo(CDec("1.5")) * 2
    Debug.Print TypeName(v) & " " & v
    v = App.Echo(#2026-12-28#)
    Debug.Print TypeName(v) & " " & Format(v, "yyyy-mm-dd")
    v = App.Echo(Null)
    Debug.Print TypeName(v)
    Set v = App.Echo(Nothing)
    Debug.Print TypeName(v)
End Sub
)B"),
        L"True Counter 4\nTrue 4\nTrue Object\nVariant() 2 two\nLong() 9\nDecimal 3\nDate 2026-12-28\nNull\nNothing\n");
    for (const ReportedError& error : host->errors) ADD_FAILURE() << error.description << L" " << error.line;
}

// One document's macro hands an object to the application, and another document's macro, in its own unit, uses it.
TEST_F(ApplicationTest, AnObjectOfOneUnitServesTheScriptsOfAnother) {
    host->modules[L"counter.cls"] = kCounter;
    ASSERT_TRUE(CU_LoadW(host.unit(), L"counter.cls"));
    // The counter is left with a total of 2 and stays alive through App.Register after its run has
    // ended.
    host.run(L"'#Uses \"counter.cls\"\nSub Main\nDim c As New Counter\nc.Add 2\nApp.Register c\nEnd Sub\n");
    ASSERT_TRUE(app.registered);

    TestHost other;
    ASSERT_TRUE(CU_AddExtensionW(other.unit(), L"App.", app.object()));
    const std::wstring user = LR"B(Sub Main
    Dim c As Object
    Set c = App.Registered
    On Error Resume Next
    c.Limit = 100
    c.Add 5
    Debug.Print TypeName(c) & " " & c.Total & " " & Err.Number
    c.Limit = -1
    Debug.Print Err.Number & " " & Err.Description
End Sub
)B";
    // 2 + 5 = 7, and the new limit of 100 is accepted, so Err.Number is 0. The refusal of -1 is
    // raised in the first unit and trapped in the second.
    EXPECT_EQ(other.run(user), L"Counter 7 0\n380 A limit must be above zero.\n");
    EXPECT_EQ(InvokeNamed(app.registered.get(), L"Total").text(), L"7");

    // Once the unit that made it is gone, the object fails every call, and the other script traps that.
    host.close();
    // The failing Print gives no output at all, since the error abandons the whole statement; the
    // next line reports it.
    EXPECT_EQ(other.run(LR"B(Sub Main
    On Error Resume Next
    Debug.Print App.Registered.Total
    Debug.Print "failed " & (Err.Number <> 0)
End Sub
)B"),
              L"failed True\n");
    for (const ReportedError& error : other->errors) ADD_FAILURE() << error.description << L" " << error.line;
    app.registered.reset();
    // This unit was given App as well, so it is closed before TearDown counts the references.
    other.close();
}

// The user pauses a long macro, looks at it and changes it, and lets it go on.
TEST_F(ApplicationTest, TheHostPausesALongMacroInspectsItAndLetsItGoOn) {
    host->modules[L"m"] = LR"B(Option Explicit
Public StopNow As Boolean
Sub Main
    Dim rounds As Long, label As String
    label = "working"
    Do Until StopNow
        rounds = rounds + 1
        App.Caption = label
    Loop
    Debug.Print label & " " & (rounds > 0)
End Sub
)B";
    int yields = 0;
    host->onDoEvents = [&] {
        // The second yield pauses the run instead of ending it, so the procedure and its variables
        // stay in place and CU_RunFileW returns with the unit stopped.
        if (++yields == 2) CU_Stop(host.unit());
    };
    ASSERT_TRUE(CU_RunFileW(host.unit(), L"m"));
    ASSERT_TRUE(CU_IsStopped(host.unit()));
    host->onDoEvents = nullptr;
    // The expression is evaluated where the macro stands, so it can name the local variables of
    // Main. Text comes back in quotes, as it would be written in code.
    EXPECT_EQ(Take(CU_EvaluateW(host.unit(), L"label", 0)), L"\"working\"");
    EXPECT_EQ(Take(CU_EvaluateW(host.unit(), L"rounds > 0", 0)), L"True");
    EXPECT_EQ(app.caption, L"working");
    CU_EvaluatePutW(host.unit(), L"label", 0, L"\"changed\"");
    // The loop ends when StopNow is True, so without this the macro would go on for ever once it
    // is continued.
    CU_EvaluatePutW(host.unit(), L"StopNow", 0, L"True");
    EXPECT_TRUE(CU_Continue(host.unit()));
    // The output is compared after this call, by which time the macro has run to its end.
    CU_Run(host.unit(), 0);
    EXPECT_EQ(host->output, L"changed True\n");
    EXPECT_TRUE(CU_IsIdle(host.unit()));
    EXPECT_TRUE(host->errors.empty());
}

// Leaving a loop over the application's collection early, by Exit, by an error or by the end of the run, lets go of it.
TEST_F(ApplicationTest, ALoopLeftEarlyLetsGoOfTheCollection) {
    // Three documents, with text equal to the name, give the nested loops below a fixed count of
    // steps.
    for (const wchar_t* name : {L"a", L"b", L"c"}) app.add(name).text = name;
    host->modules[L"m"] = LR"B(Option Explicit
Function FirstWith(ByVal text As String) As String
    Dim doc As Object
    For Each doc In App.Documents
        If doc.Text = text Then
            FirstWith = doc.Name
            Exit For
        End If
    Next
End Function
Function Broken() As String
    Dim doc As Object, inner As Object, n As Long
    On Error GoTo Failed
    For Each doc In App.Documents
        For Each inner In App.Documents
            n = n + 1
            If n = 5 Then App.Open inner.Name
        Next
    Next
    Exit Function
Failed:
    Broken = "failed at " & n & " in " & doc.Name & "/" & inner.Name
End Function
Sub Main
    Dim doc As Object
    Debug.Print FirstWith("b") & " " & Broken()
    For Each doc In App.Documents
        If doc.Name = "b" Then End
    Next
End Sub
)B";
    CU_RunFileW(host.unit(), L"m");
    // The first pass of the outer loop takes n to 3; in the second, at b, the inner loop reaches 5
    // on its second document, also b. Both loops are then left by the error. The last loop is left
    // by End, which prints nothing.
    EXPECT_EQ(host->output, L"b failed at 5 in b/b\n");
    EXPECT_TRUE(host->errors.empty());
    EXPECT_TRUE(CU_IsIdle(host.unit()));
    // Checked here, while the unit is still open, because closing it in TearDown could release
    // what a loop had left behind. App itself is not counted, as the unit holds it by right.
    EXPECT_TRUE(app.released(false)) << "The run is over, yet the unit holds an object of the application.";
}

// The user closes the application while a macro waits for one of its methods.
TEST_F(ApplicationTest, TheApplicationClosesItsUnitFromInsideAMethodThatAMacroCalled) {
    app.add(L"a");
    host->modules[L"worker.cls"] = LR"B(VERSION 1.0 CLASS
BEGIN
END
Attribute VB_Name = "Worker"
Private Sub Class_Terminate()
    App.Log "worker gone"
End Sub
)B";
    // App.Ask stands between two log entries, so the log shows whether the macro went on after the
    // call in which its unit was closed.
    host->modules[L"m"] = LR"B('#Uses "worker.cls"
Function Work() As String
    Dim w As New Worker, doc As Object
    For Each doc In App.Documents
        App.Log "before"
        App.Ask "close"
        App.Log "after"
    Next
    Work = "finished"
End Function
)B";
    const ComPtr<IDispatch> work = handler(L"Function Work() As String");
    ASSERT_TRUE(CU_LoadW(host.unit(), L"m"));
    app.ask = [&](const std::wstring&) {
        // The unit is closed while its own macro is on the stack, waiting for this function to
        // return. TearDown later closes the same host a second time.
        host.close();
        return Variant();
    };
    const Outcome outcome = Evaluate(work.get());
    EXPECT_EQ(outcome.status, DISP_E_EXCEPTION);
    // The caller gets the same code as for a macro that was halted.
    EXPECT_EQ(outcome.code, 10202);
    ASSERT_FALSE(app.log.empty());
    EXPECT_EQ(app.log.front(), L"before");
    EXPECT_EQ(std::ranges::count(app.log, L"after"), 0) << "The macro went on after its unit was closed.";
    // The handler outlives its unit; calling it again is refused with that code instead of
    // reaching the closed module.
    EXPECT_EQ(Evaluate(work.get()).code, 10202);
}

// A script gives the application a procedure to call, as it would for a timer or a menu command.
TEST_F(ApplicationTest, TheHostCallsADelegateThatAScriptGaveIt) {
    // Heard is Private, yet the application can call it through the delegate. Its counter shows
    // whether the calls share one state of the module.
    host->modules[L"m"] = LR"B('#Language "OVB-COM"
Delegate Sub Handler(ByVal text As String)
Private count As Long
Private Sub Heard(ByVal text As String)
    count = count + 1
    App.Log "heard " & text & " " & count
End Sub
Sub Main
    Dim h As Handler
    Set h = AddressOf Heard
    App.Register h
    App.Ask "now"
End Sub
)B";
    const ComPtr<IDispatch> main = handler(L"Sub Main");
    // The host loads the module itself and calls Main through a handler, so the module is still
    // loaded when the delegate is used after Main has returned.
    ASSERT_TRUE(CU_LoadW(host.unit(), L"m"));
    app.ask = [&](const std::wstring& text) {
        // The first call comes while Main waits in App.Ask, so the script is entered again from
        // within its own call.
        EXPECT_EQ(InvokeNamed(app.registered.get(), L"Invoke", {Variant(text)}).status, S_OK);
        return Variant();
    };
    EXPECT_EQ(InvokeMember(main.get(), OVB_HANDLER_CALL).status, S_OK);
    ASSERT_TRUE(app.registered);
    EXPECT_EQ(InvokeNamed(app.registered.get(), L"Invoke", {Variant(L"later")}).status, S_OK);
    // The count goes on from 1 to 2, so the call made after Main ended reached the same module
    // variable as the one made during it.
    EXPECT_EQ(app.log, (std::vector<std::wstring>{L"heard now 1", L"heard later 2"}));
    EXPECT_TRUE(host->errors.empty());
}

} // namespace
