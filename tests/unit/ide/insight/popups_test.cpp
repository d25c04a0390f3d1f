// The auto-complete list and the parameter tip, driven through their interfaces as a real owner window sees them.

#include "ide/attach.h"
#include "ide/insight/code_popups.h"

#include "ovb/automation/about.h"
#include "ovb/interfaces.h"

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "base/handle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace popups_test {
namespace {

// Opens the two popups over a real, visible owner window and checks what they answer and whom they
// tell when they close. SetUp creates the owner first, then one list object and one tip object;
// ShowList and ShowTip pass the owner's handle to Show and give back the window it opened. A
// closing is seen in two ways: as a registered message that OwnerProc records in the running
// test's log, reached through ownerLog, and as an Invoke call on a connected EventSink. The
// prototype layout is also tested alone, without a window.
constexpr wchar_t kOwnerClass[] = L"PopupsUnitOwner";

// The owner records the registered messages it is sent.
struct OwnerLog {
    // RegisterWindowMessageW gives the same number for the same text throughout a session, so the
    // log needs no constant shared with the popups. The text must match the sender's letter for
    // letter, or the closings go unrecorded.
    UINT listMessage = RegisterWindowMessageW(L"Orvalex.AutoFillEvent.9");
    UINT tipMessage = RegisterWindowMessageW(L"Orvalex.AutoParmEvent.9");
    std::vector<WPARAM> listClosed;
    int tipClosed = 0;
};
// Points at the running test's log while its owner window exists and is null between tests, when
// OwnerProc records nothing.
OwnerLog* ownerLog = nullptr;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The wParam is kept because it tells how the list closed: the tests expect 0 after Hide and 1
    // after a double-click.
    if (ownerLog && message == ownerLog->listMessage) ownerLog->listClosed.push_back(wParam);
    if (ownerLog && message == ownerLog->tipMessage) ++ownerLog->tipClosed;
    return DefWindowProcW(window, message, wParam, lParam);
}

// A sink of either event interface that counts its calls and keeps the last argument.
class EventSink : public IDispatch {
public:
    explicit EventSink(REFIID events) : events_(events) {}
    // Answers for the event interface as well as IDispatch, since a connection point may ask its
    // sink for either. The pointer goes out without AddRef because the counts below are fixed.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override {
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == events_) {
            *result = this;
            return S_OK;
        }
        *result = nullptr;
        return E_NOINTERFACE;
    }
    // The sink lives on the test's stack, so no Release may destroy it and the counts are
    // constants. It must outlive its connection: both tests that connect a sink reset the popup
    // object in their own body, before the sink goes out of scope.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        ++calls;
        lastMember = member;
        lastArgumentCount = arguments ? arguments->cArgs : 0;
        // Copied only when there is exactly one argument, so an event without arguments leaves the
        // last value as it was. The copy is shallow, which is enough for a VT_BOOL; a string or
        // object in it would still belong to the caller.
        if (arguments && arguments->cArgs == 1) lastArgument = arguments->rgvarg[0];
        return S_OK;
    }
    int calls = 0;
    DISPID lastMember = 0;
    UINT lastArgumentCount = 0;
    VARIANT lastArgument{};

private:
    IID events_;
};

// Gives each test a fresh owner, list, tip and log. The log is a member, so ownerLog must be
// cleared before the fixture is destroyed.
class PopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Function statics, so attaching and registering run once per process however many tests
        // follow; a second RegisterClassW with the same name would fail. The assertions still
        // check the stored result for each test.
        static const bool attached = ide::IdeAttach(GetModuleHandleW(nullptr));
        ASSERT_TRUE(attached);
        static const bool registered = [] {
            WNDCLASSW windowClass{};
            windowClass.lpfnWndProc = OwnerProc;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.lpszClassName = kOwnerClass;
            return RegisterClassW(&windowClass) != 0;
        }();
        ASSERT_TRUE(registered);
        // Set before the window is created, so that OwnerProc has a log from the owner's first
        // message on.
        ownerLog = &log;
        owner.reset(CreateWindowExW(0, kOwnerClass, L"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 400, 300,
                                    nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
        ASSERT_TRUE(owner);
        fill = MakeFill();
        tip = MakeTip();
        ASSERT_TRUE(fill && tip);
    }
    void TearDown() override {
        // The popup objects go while their owner still exists, and ownerLog is cleared last,
        // because destroying the owner still sends messages through OwnerProc.
        fill.reset();
        tip.reset();
        owner.reset();
        ownerLog = nullptr;
    }

    static ComPtr<_IAutoFill> MakeFill() {
        ComPtr<IDispatch> object = ComPtr<IDispatch>::adopt(ide::CreateAutoFill());
        ComPtr<_IAutoFill> list;
        if (object) object->QueryInterface(__uuidof(_IAutoFill), list.putVoid());
        return list;
    }
    static ComPtr<_IAutoParm> MakeTip() {
        ComPtr<IDispatch> object = ComPtr<IDispatch>::adopt(ide::CreateAutoParm());
        ComPtr<_IAutoParm> parm;
        if (object) object->QueryInterface(__uuidof(_IAutoParm), parm.putVoid());
        return parm;
    }

    // Shows the list with its caret point at (x, y) of the owner's client area; gives the list box.
    HWND ShowList(std::wstring_view text, int x = 20, int y = 20) {
        Bstr data(text);
        // Starts at zero, so a Show that writes nothing gives a null handle, which the callers can
        // test for.
        LONGLONG list = 0;
        // The owner travels as a LONGLONG handle, and x and y are in its client area. With 16 as
        // the height, a popup that fits opens 16 pixels below y.
        EXPECT_EQ(fill->Show(reinterpret_cast<LONGLONG>(owner.get()), 0, x, y, 16, data.address(), &list), S_OK);
        return reinterpret_cast<HWND>(list);
    }
    HWND ShowTip(std::wstring_view text, int x = 20, int y = 20) {
        Bstr data(text);
        LONGLONG window = 0;
        EXPECT_EQ(tip->Show(reinterpret_cast<LONGLONG>(owner.get()), 0, x, y, 16, data.address(), &window), S_OK);
        return reinterpret_cast<HWND>(window);
    }
    std::wstring Item(LONG index) {
        Bstr text;
        EXPECT_EQ(fill->get_Item(index, text.put()), S_OK);
        return text.str();
    }
    std::wstring Selected() {
        Bstr text;
        EXPECT_EQ(fill->get_Selected(text.put()), S_OK);
        return text.str();
    }
    LONG Index() {
        // -2 is neither a row nor the -1 that stands for no selection, so an index that was never
        // written shows up.
        LONG index = -2;
        EXPECT_EQ(fill->get_Index(&index), S_OK);
        return index;
    }
    // Connects a sink to the object's one connection point.
    static DWORD Connect(IUnknown* object, REFIID events, EventSink& sink) {
        // The tests drop the returned cookie and do not call Unadvise: the connection lasts until
        // the popup object is released.
        ComPtr<IConnectionPointContainer> container;
        EXPECT_EQ(object->QueryInterface(IID_IConnectionPointContainer, container.putVoid()), S_OK);
        ComPtr<IConnectionPoint> point;
        EXPECT_EQ(container->FindConnectionPoint(events, point.put()), S_OK);
        DWORD cookie = 0;
        EXPECT_EQ(point->Advise(&sink, &cookie), S_OK);
        return cookie;
    }

    OwnerLog log;
    WindowHandle owner;
    ComPtr<_IAutoFill> fill;
    ComPtr<_IAutoParm> tip;
};

TEST_F(PopupsTest, ListSortsOnceEachAndSelectsByPrefix) {
    LONG count = 0;
    EXPECT_EQ(fill->get_Count(&count), E_INVALIDARG); // nothing before it is shown
    const HWND list = ShowList(L"Beta F\r\nalpha J\r\nALPHA J\r\ngamma A");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(IsWindowVisible(GetParent(list)));
    EXPECT_EQ(fill->get_Count(&count), S_OK);
    EXPECT_EQ(count, 2); // duplicates go, and a line without CR LF is no item
    // The order ignores case: by character code "Beta F" would come before "alpha J". Of the two
    // spellings of the duplicate the first one stays.
    EXPECT_EQ(Item(0), L"alpha J");
    EXPECT_EQ(Item(1), L"Beta F");
    Bstr outside;
    // With two items the valid rows are 0 and 1, so 2 is the first index out of range.
    EXPECT_EQ(fill->get_Item(2, outside.put()), DISP_E_BADINDEX);
    EXPECT_EQ(Selected(), L"");

    struct Case {
        const wchar_t* typed;
        LONG row;
        const wchar_t* selected;
    } cases[] = {{L"AL", 0, L"alpha"}, {L"b", 1, L"Beta"}, {L"beta f", 1, L"Beta"},
                 {L"", -1, L""},       {L"x", -1, L""},    {L"alphas", -1, L""}};
    // Typed text selects the row it is a prefix of, whatever its case, and Selected gives the name
    // without the letter after it: "AL" selects row 0 and reads back as "alpha". "beta f" still
    // matches because the row's text is "Beta F". Empty text, or text longer than the name such as
    // "alphas", takes the selection away.
    for (const Case& c : cases) {
        const Bstr typed(c.typed);
        EXPECT_EQ(fill->put_Selected(typed.get()), S_OK);
        EXPECT_EQ(Index(), c.row) << c.typed;
        EXPECT_EQ(Selected(), c.selected) << c.typed;
    }
    EXPECT_EQ(fill->put_Index(1), S_OK);
    EXPECT_EQ(Selected(), L"Beta");
}

TEST_F(PopupsTest, ObjectsAnswerForTheirInterfacesOnly) {
    for (IUnknown* object : {static_cast<IUnknown*>(fill.get()), static_cast<IUnknown*>(tip.get())}) {
        // The loop sees both objects as IUnknown, so the pointer tells which interface is the
        // object's own. Error information is promised for that one and not for IDispatch, which
        // the object has too.
        const IID& own = object == fill.get() ? __uuidof(_IAutoFill) : __uuidof(_IAutoParm);
        ComPtr<ISupportErrorInfo> errors;
        ASSERT_EQ(object->QueryInterface(IID_ISupportErrorInfo, errors.putVoid()), S_OK);
        EXPECT_EQ(errors->InterfaceSupportsErrorInfo(own), S_OK);
        EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
        ComPtr<IConnectionPointContainer> container;
        ASSERT_EQ(object->QueryInterface(IID_IConnectionPointContainer, container.putVoid()), S_OK);
        ComPtr<IConnectionPoint> point;
        EXPECT_EQ(container->FindConnectionPoint(IID_IDispatch, point.put()), CONNECT_E_NOCONNECTION);
        ComPtr<IUnknown> other;
        EXPECT_EQ(object->QueryInterface(IID_IPersist, other.putVoid()), E_NOINTERFACE);
    }
}

TEST_F(PopupsTest, ListRefusesABadOwnerOrNoText) {
    // Starts at 7 to prove that a failing Show writes zero and does not leave the caller's old
    // value in place.
    LONGLONG list = 7;
    Bstr data(L"a A\r\n");
    EXPECT_EQ(fill->Show(0, 0, 0, 0, 16, data.address(), &list), E_INVALIDARG);
    EXPECT_EQ(list, 0);
    BSTR none = nullptr;
    EXPECT_EQ(fill->Show(reinterpret_cast<LONGLONG>(owner.get()), 0, 0, 0, 16, &none, &list), E_INVALIDARG);
    // A refused Show opened nothing, so there is no closing to report.
    EXPECT_TRUE(log.listClosed.empty());
}

TEST_F(PopupsTest, ListClosingTellsTheOwnerAndTheSinks) {
    EventSink sink(DIID__IAutoFillEvents);
    Connect(fill.get(), DIID__IAutoFillEvents, sink);
    ShowList(L"one A\r\ntwo B\r\n");
    EXPECT_EQ(fill->Hide(), S_OK);
    ASSERT_EQ(log.listClosed.size(), 1u);
    // Hide closes without a choice: the owner gets 0 and the sink gets VARIANT_FALSE. The
    // double-click further down gives 1 and VARIANT_TRUE.
    EXPECT_EQ(log.listClosed[0], 0u);
    EXPECT_EQ(sink.calls, 1);
    EXPECT_EQ(sink.lastMember, 1);
    EXPECT_EQ(sink.lastArgument.vt, VT_BOOL);
    EXPECT_EQ(sink.lastArgument.boolVal, VARIANT_FALSE);
    LONG count = 0;
    // Closing also drops the items, so the object answers as it did before its first Show.
    EXPECT_EQ(fill->get_Count(&count), E_INVALIDARG);
    EXPECT_EQ(fill->Hide(), S_OK); // a hidden list is told nothing more
    EXPECT_EQ(log.listClosed.size(), 1u);

    // A double-click chooses the row under the pointer.
    const HWND list = ShowList(L"one A\r\ntwo B\r\n");
    ASSERT_NE(list, nullptr);
    RECT second{};
    // Asking the list box for the rectangle of row 1 keeps the click on that row whatever the font
    // height. The rectangle is in client coordinates, as the mouse messages need.
    SendMessageW(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    const LPARAM point = MAKELPARAM(second.left + 30, (second.top + second.bottom) / 2);
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(list, WM_LBUTTONUP, 0, point);
    EXPECT_EQ(Index(), 1);
    EXPECT_TRUE(log.listClosed.size() == 1u) << "a click only selects";
    // Sent after a full press and release, the order in which Windows delivers a double-click.
    // This message makes the choice and destroys the list window.
    SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    ASSERT_EQ(log.listClosed.size(), 2u);
    EXPECT_EQ(log.listClosed[1], 1u);
    EXPECT_EQ(sink.lastArgument.boolVal, VARIANT_TRUE);
    EXPECT_FALSE(IsWindow(list));

    // Going away while shown tells no one.
    ShowList(L"one A\r\ntwo B\r\n");
    // The list is still open when its reference is dropped. Both counts stay at 2: one closing by
    // Hide and one by double-click.
    fill.reset();
    EXPECT_EQ(log.listClosed.size(), 2u);
    EXPECT_EQ(sink.calls, 2);
}

TEST_F(PopupsTest, ListShowsElevenRowsAndStaysOnTheMonitor) {
    std::wstring text;
    // Numbers from 100 to 119 all have three digits, so sorting by text keeps them in numeric
    // order. Twenty rows are more than the list shows at once, which makes it scroll.
    for (int i = 0; i < 20; ++i) text += L"Member" + std::to_wstring(100 + i) + L" A\r\n";
    const HWND list = ShowList(text);
    ASSERT_NE(list, nullptr);
    RECT work{};
    OA_GetDesktopRect(&work, owner.get());
    RECT client{};
    GetClientRect(list, &client);
    const auto rowHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    // Eleven rows must fit into a quarter of the work area, so the monitor needs a work area at
    // least 44 rows high: with rows of 16 pixels that is 704 pixels, and the client height lies
    // from 176 to 191.
    EXPECT_LE(client.bottom, (work.bottom - work.top) / 4);
    EXPECT_GE(client.bottom, 11 * rowHeight);
    EXPECT_LT(client.bottom, 12 * rowHeight);
    EXPECT_TRUE(GetWindowLongPtrW(list, GWL_STYLE) & WS_VSCROLL);
    EXPECT_TRUE(GetWindowLongPtrW(GetParent(list), GWL_EXSTYLE) & WS_EX_TOPMOST);

    // Dragging above the list selects the row above the top one; releasing keeps it and the list.
    SendMessageW(list, LB_SETTOPINDEX, 5, 0);
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, rowHeight / 2));
    EXPECT_EQ(Index(), 5);
    // MAKELPARAM packs two 16-bit halves. The cast turns -3 into 0xFFFD, which reads back as -3
    // when taken as signed: a point three pixels above the list.
    SendMessageW(list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, static_cast<WORD>(-3)));
    EXPECT_EQ(Index(), 4);
    SendMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(30, static_cast<WORD>(-3)));
    // The list must give the mouse back on release, or later clicks elsewhere would still go to
    // it.
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Index(), 4);
    EXPECT_TRUE(IsWindowVisible(GetParent(list)));
    EXPECT_TRUE(log.listClosed.empty());

    // Below the line, under the caret; above it near the bottom of the work area, and shifted left at its right.
    POINT caret{20, 20};
    ClientToScreen(owner.get(), &caret);
    RECT popup{};
    GetWindowRect(GetParent(list), &popup);
    EXPECT_EQ(popup.top, caret.y + 16);
    fill->Hide();
    // Five pixels from the right edge and ten from the bottom there is no room below or to the
    // right. The popup's bottom edge then sits at the caret's own y, work.bottom - 10, and its
    // right edge is moved back to work.right.
    POINT bottomRight{work.right - 5, work.bottom - 10};
    ScreenToClient(owner.get(), &bottomRight);
    const HWND moved = ShowList(text, bottomRight.x, bottomRight.y);
    ASSERT_NE(moved, nullptr);
    GetWindowRect(GetParent(moved), &popup);
    EXPECT_EQ(popup.bottom, work.bottom - 10);
    EXPECT_EQ(popup.right, work.right);
}

// The runs that the tip draws in bold, joined.
std::wstring BoldText(std::wstring_view prototype, int index, bool* marked = nullptr) {
    const ide::TipLayout layout = ide::LayoutPrototype(prototype, index);
    std::wstring bold;
    std::size_t covered = 0;
    for (const ide::TipSegment& segment : layout.segments) {
        // A gap or an overlap between two runs makes a start differ from the end of the run before
        // it. With the check after the loop, this proves that each character is drawn exactly
        // once.
        EXPECT_EQ(segment.start, covered) << "runs follow one another";
        covered = segment.start + segment.length;
        if (segment.bold) bold += prototype.substr(segment.start, segment.length);
    }
    EXPECT_EQ(covered, prototype.size()) << "runs cover the text";
    while (!bold.empty() && bold.back() == L' ') bold.pop_back();
    if (marked) *marked = layout.marked;
    return bold;
}

TEST(TipLayout, MarksTheCurrentParameter) {
    struct Case {
        const wchar_t* prototype;
        int index;
        const wchar_t* bold;
        bool marked;
    } cases[] = {
        {L"Foo(a As String, [b]) As Integer", -1, L"Foo", true},
        {L"Foo(a As String, [b]) As Integer", 0, L"a As String", true},
        {L"Foo(a As String, [b]) As Integer", 1, L"[b]", true},
        {L"Foo(a As String, [b]) As Integer", 2, L"As Integer", true}, // the value of an assignment
        {L"Foo(a As String, [b]) As Integer", 3, L"", false},
        {L"Foo(a)", 0, L"a", true}, // a compacted prototype has no blank after "("
        {L"Sum(a As Long, b As Long, ParamArray values())", 5, L"ParamArray", true},
        {L"Fmt([s As String = \"a,b\"], n)", 0, L"[s As String = \"a,b\"]", true},
        {L"Fmt([s As String = \"a,b\"], n)", 1, L"n", true},
        {L"Box([w = Max(1, 2)], h)", 1, L"h", true},
        {L"Paint x As Long, y", 0, L"x As Long", true}, // a Sub without parentheses
        {L"Paint x As Long, y", 1, L"", false},         // only the first argument of a call without parentheses
        {L"Paint", 0, L"", false},
    };
    // Index -1 marks the name, and for a function the index after the last parameter marks the
    // result type: 2 for Foo with its two parameters, while 3 marks nothing. A ParamArray takes
    // any higher index, so 5 still marks it in Sum. Commas inside a string or inside nested
    // parentheses separate no parameters.
    for (const Case& c : cases) {
        bool marked = false;
        EXPECT_EQ(BoldText(c.prototype, c.index, &marked), c.bold) << c.prototype << " @" << c.index;
        EXPECT_EQ(marked, c.marked) << c.prototype << " @" << c.index;
    }
}

TEST_F(PopupsTest, TipFollowsTheIndexAndClosesPastTheLastParameter) {
    EventSink sink(DIID__IAutoParmEvents);
    Connect(tip.get(), DIID__IAutoParmEvents, sink);
    LONG index = 0;
    EXPECT_EQ(tip->get_Index(&index), E_INVALIDARG);
    const HWND window = ShowTip(L"Foo(a As String, [b]) As Integer");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(tip->get_Index(&index), S_OK);
    // A new tip starts at -1, which marks the procedure's name.
    EXPECT_EQ(index, -1);
    Bstr data;
    EXPECT_EQ(tip->get_Data(data.put()), S_OK);
    EXPECT_EQ(data.view(), L"Foo(a As String, [b]) As Integer");

    POINT caret{20, 20};
    ClientToScreen(owner.get(), &caret);
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, caret.x);
    EXPECT_EQ(rect.top, caret.y + 16);

    EXPECT_EQ(tip->put_Index(1), S_OK);
    EXPECT_EQ(tip->get_Index(&index), S_OK);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(log.tipClosed, 0);
    // This prototype has two parameters, and index 2 would still mark its result type. Index 3
    // marks nothing, and that closes the tip: owner and sink are told once each, and the window is
    // gone.
    EXPECT_EQ(tip->put_Index(3), S_OK);
    EXPECT_EQ(log.tipClosed, 1);
    EXPECT_EQ(sink.calls, 1);
    EXPECT_EQ(sink.lastArgumentCount, 0u);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(tip->get_Index(&index), E_INVALIDARG);

    ShowTip(L"Foo(a)");
    EXPECT_EQ(tip->Hide(), S_OK);
    EXPECT_EQ(log.tipClosed, 2);
    ShowTip(L"Foo(a)");
    tip.reset(); // going away tells no one
    EXPECT_EQ(log.tipClosed, 2);
}

TEST_F(PopupsTest, TipWrapsALongPrototypeAndOpensAboveNearTheBottom) {
    RECT work{};
    OA_GetDesktopRect(&work, owner.get());
    // A tip of one line is measured first, to give the height that the long one is compared with.
    const HWND shortTip = ShowTip(L"Foo(a)");
    ASSERT_NE(shortTip, nullptr);
    RECT one{};
    GetWindowRect(shortTip, &one);
    tip->Hide();

    std::wstring longer = L"Foo(";
    for (int i = 0; i < 60; ++i) longer += L"parameter" + std::to_wstring(i) + L" As String, ";
    longer += L"last)";
    POINT low{20, work.bottom - 10};
    ScreenToClient(owner.get(), &low);
    // Only y was converted to client coordinates for this call; x stays 20 from the owner's left
    // edge.
    const HWND window = ShowTip(longer, 20, low.y);
    ASSERT_NE(window, nullptr);
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_LE(rect.right - rect.left, (work.right - work.left) / 2 + 8);
    // One and a half times the height of a single line leaves room for borders: if one line takes
    // 20 pixels, the long tip must be higher than 30.
    EXPECT_GT(rect.bottom - rect.top, 3 * (one.bottom - one.top) / 2) << "more than one line";
    // There are ten pixels left under the caret, so the tip opens upwards and ends at the caret's
    // y.
    EXPECT_EQ(rect.bottom, work.bottom - 10);
}

} // namespace
} // namespace popups_test
