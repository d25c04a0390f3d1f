// Code insight in the code editor: the lists and tips a real editor window shows, with the real pop-ups, over a code
// model that a table stands in for.

#include "ide/attach.h"
#include "ide/editor/editor_services.h"
#include "ide/editor/prototype_shape.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area.h"
#include "ide/editor/text_area_messages.h"
#include "ide/insight/code_popups.h"

#include "ovb/interfaces.h"

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "base/handle.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace editor_insight_test {
namespace {

// The editor drives its pop-ups by DISPID; this program has no type library to dispatch them with, so this adapter
// answers Invoke through the pop-up's own interface.
template <class Popup> class DispatchAdapter : public IDispatch {
public:
    explicit DispatchAdapter(ComPtr<Popup> popup) : popup_(std::move(popup)) {}
    virtual ~DispatchAdapter() = default;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override {
        if (iid == IID_IUnknown || iid == IID_IDispatch) {
            AddRef();
            *result = static_cast<IDispatch*>(this);
            return S_OK;
        }
        *result = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO*, UINT*) override {
        const auto argument = [&](UINT fromLast, VARTYPE type) {
            VARIANT value{};
            VariantChangeType(&value, &params->rgvarg[params->cArgs - 1 - fromLast], 0, type);
            return value;
        };
        Popup& popup = *popup_;
        switch (member) {
        case 1:
            if (flags & DISPATCH_PROPERTYPUT) return popup.put_Index(argument(0, VT_I4).lVal);
            if (result) {
                result->vt = VT_I4;
                return popup.get_Index(&result->lVal);
            }
            return S_OK;
        case 3: {
            VARIANT data = argument(5, VT_BSTR);
            shown.push_back(std::wstring(BstrView(data.bstrVal)));
            LONGLONG window = 0;
            const HRESULT hr = popup.Show(argument(0, VT_I8).llVal, argument(1, VT_I8).llVal, argument(2, VT_I4).lVal,
                                          argument(3, VT_I4).lVal, argument(4, VT_I4).lVal, &data.bstrVal, &window);
            VariantClear(&data);
            if (result) {
                result->vt = VT_I8;
                result->llVal = window;
            }
            return hr;
        }
        case 4: return popup.Hide();
        case 5: return popup.Move(argument(0, VT_I4).lVal, argument(1, VT_I4).lVal);
        default: return Extra(member, flags, params, result);
        }
    }

    std::vector<std::wstring> shown;
    Popup& popup() { return *popup_; }

protected:
    virtual HRESULT Extra(DISPID, WORD, DISPPARAMS*, VARIANT*) { return DISP_E_MEMBERNOTFOUND; }
    ComPtr<Popup> popup_;

private:
    ULONG references_ = 1;
};

class ListAdapter : public DispatchAdapter<_IAutoFill> {
public:
    using DispatchAdapter::DispatchAdapter;

protected:
    HRESULT Extra(DISPID member, WORD flags, DISPPARAMS* params, VARIANT* result) override {
        if (member != 2) return DISP_E_MEMBERNOTFOUND;
        if (flags & DISPATCH_PROPERTYPUT) return popup_->put_Selected(params->rgvarg[0].bstrVal);
        result->vt = VT_BSTR;
        return popup_->get_Selected(&result->bstrVal);
    }
};

template <class Popup> ComPtr<Popup> Interface(IDispatch* object) {
    ComPtr<Popup> popup;
    if (object) object->QueryInterface(__uuidof(Popup), popup.putVoid());
    if (object) object->Release();
    return popup;
}

// A code model of a few names.
class InsightServices : public ide::StandaloneServices {
public:
    IDispatch* makeAutoFill() override {
        if (!withPopups) return nullptr;
        list = new ListAdapter(Interface<_IAutoFill>(ide::CreateAutoFill()));
        return list;
    }
    IDispatch* makeParameterTip() override {
        if (!withPopups) return nullptr;
        tip = new DispatchAdapter<_IAutoParm>(Interface<_IAutoParm>(ide::CreateAutoParm()));
        return tip;
    }
    bool isKeyword(std::wstring_view word) override { return keywords.count(std::wstring(word)) != 0; }
    bool dispatchCommand(int command, int) override {
        commands.push_back(command);
        return true;
    }
    ide::WideString comboName(bool procedure) override { return procedure ? procedureName : ide::WideString(); }
    void appendInsightList(ide::Sheet&, ide::InsightList kind, int mode, std::wstring_view,
                           std::wstring& out) override {
        lists.push_back({kind, mode});
        if (kind == ide::InsightList::ExitTargets) out += L"All G\r\nFor G\r\nSub G\r\n";
        if (kind == ide::InsightList::Names) out += L"Main B\r\nMsgBox C\r\n";
    }
    ide::MemberPath resolveMemberPath(ide::Sheet&, std::wstring_view expression) override {
        ide::MemberPath path;
        if (members.count(std::wstring(expression))) path.typed = true;
        if (const auto found = declarations.find(std::wstring(expression)); found != declarations.end())
            path.declaration = ide::WideString(found->second);
        return path;
    }
    void appendMembers(ide::Sheet&, std::wstring_view expression, bool ofValue, int mode, std::wstring& out) override {
        if (const auto found = members.find(std::wstring(expression)); found != members.end() && ofValue && mode == 0)
            out += found->second;
    }
    ide::TypeFacts resolveType(ide::Sheet&, std::wstring_view type) override {
        ide::TypeFacts facts;
        facts.resolved = type == L"Colour" || type == L"Long";
        facts.hasConstants = type == L"Colour";
        return facts;
    }
    void appendTypeMembers(ide::Sheet&, std::wstring_view type, int mode, std::wstring& out) override {
        if (type == L"Colour" && mode == 18) out += L"Red E\r\nBlue E\r\n";
    }
    ide::WideString ownPrototype(ide::Sheet&, std::wstring_view name) override {
        const auto found = prototypes.find(std::wstring(name));
        return found == prototypes.end() ? ide::WideString() : ide::WideString(found->second);
    }

    bool withPopups = true;
    ListAdapter* list = nullptr;
    DispatchAdapter<_IAutoParm>* tip = nullptr;
    std::set<std::wstring> keywords = {L"Exit", L"Debug"};
    std::map<std::wstring, std::wstring> members = {{L"obj", L"Name D\r\nValue D\r\nNamed D\r\n"},
                                                    {L"one", L"Name D\r\n"}};
    std::map<std::wstring, std::wstring> declarations;
    std::map<std::wstring, std::wstring> prototypes = {
        {L"Foo", L"Foo(a As String, Optional b As Variant) As Integer"},
        {L"SetColour", L"SetColour(c As Colour, n As Long)"},
    };
    ide::WideString procedureName = L"Main";
    std::vector<std::pair<ide::InsightList, int>> lists;
    std::vector<int> commands;
};

InsightServices* services = nullptr;
ide::EditorServices* Lookup(HWND) { return services; }

constexpr wchar_t kHostClass[] = L"EditorInsightHost";

class EditorInsightTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool attached = ide::IdeAttach(GetModuleHandleW(nullptr));
        ASSERT_TRUE(attached);
        static const bool registered = [] {
            WNDCLASSW windowClass{};
            windowClass.lpfnWndProc = DefWindowProcW;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.lpszClassName = kHostClass;
            return RegisterClassW(&windowClass) != 0;
        }();
        ASSERT_TRUE(registered);
        services = &model;
        ide::SetServicesLookup(Lookup);
    }
    void TearDown() override {
        host.reset();
        sheets.clear();
        ide::SetServicesLookup(nullptr);
        services = nullptr;
    }
    void Open() {
        host.reset(CreateWindowExW(0, kHostClass, L"Insight host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 500, 300,
                                   nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
        editor =
            CreateWindowExW(0, L"OrvalexTextArea.9", L"", WS_CHILD | WS_VISIBLE, 0, 0, 480, 260, host.get(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(106)), GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(editor, nullptr);
        sheets.push_back(std::make_unique<ide::Sheet>(model, head, tail, ide::SheetKind::Code));
        SendMessageW(editor, ide::tam::SetSheet, 0, reinterpret_cast<LPARAM>(sheets.back().get()));
        SetFocus(editor);
    }
    // Sets the text and puts the caret at the "|" in it.
    void SetText(std::wstring text) {
        const std::size_t caret = text.find(L'|');
        text.erase(caret, 1);
        SendMessageW(editor, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SendMessageW(editor, EM_SETSEL, caret, caret);
    }
    std::wstring Text() const {
        std::wstring text(4096, L'\0');
        text.resize(static_cast<std::size_t>(
            SendMessageW(editor, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
        return text;
    }
    void Type(std::wstring_view text) {
        for (wchar_t c : text) SendMessageW(editor, WM_CHAR, c, 0);
    }
    ide::TextArea& Area() const { return *ide::TextArea::Of(editor); }
    std::vector<std::wstring> Rows() {
        std::vector<std::wstring> rows;
        LONG count = 0;
        if (FAILED(model.list->popup().get_Count(&count))) return rows;
        for (LONG i = 0; i < count; ++i) {
            Bstr item;
            model.list->popup().get_Item(i, item.put());
            rows.push_back(item.str());
        }
        return rows;
    }
    std::wstring SelectedRow() {
        Bstr selected;
        model.list->popup().get_Selected(selected.put());
        return selected.str();
    }
    // The tip's index, or -2 while it is hidden.
    int TipIndex() {
        LONG index = -2;
        model.tip->popup().get_Index(&index);
        return index;
    }
    // Runs the commands the editor asked its parent for, as the frame does: 335 and 336 come back as insight requests.
    void RunPostedCommands() {
        const UINT toolbar = RegisterWindowMessageW(L"OrvalexToolbar.9");
        MSG message;
        while (PeekMessageW(&message, host.get(), toolbar, toolbar, PM_REMOVE)) {
            if (message.wParam == 335) SendMessageW(editor, ide::tam::Insight, 0, 0);
            if (message.wParam == 336) SendMessageW(editor, ide::tam::Insight, 1, 0);
        }
    }
    bool ListShown() const { return Area().listWindow != nullptr; }
    bool TipShown() const { return Area().tipWindow != nullptr; }

    InsightServices model;
    WindowHandle host;
    HWND editor = nullptr;
    ide::Sheet* head = nullptr;
    ide::Sheet* tail = nullptr;
    std::vector<std::unique_ptr<ide::Sheet>> sheets;
};

TEST_F(EditorInsightTest, MemberListFiltersAsTypedAndTabInserts) {
    Open();
    SetText(L"Sub Main\r\n    obj.|\r\nEnd Sub\r\n");
    SendMessageW(editor, ide::tam::Insight, 0, 0);
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Name D", L"Named D", L"Value D"}));
    Type(L"Na");
    EXPECT_EQ(SelectedRow(), L"Name");
    Type(L"med");
    EXPECT_EQ(SelectedRow(), L"Named");
    SendMessageW(editor, WM_KEYDOWN, VK_BACK, 0);
    SendMessageW(editor, WM_KEYDOWN, VK_BACK, 0);
    EXPECT_EQ(SelectedRow(), L"Name");
    SendMessageW(editor, WM_CHAR, L'\t', 0);
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(Text(), L"Sub Main\r\n    obj.Name\r\nEnd Sub\r\n");
}

TEST_F(EditorInsightTest, AcceptingWithAParenthesisOffersTheCallsTip) {
    model.members[L"."] = L"Caption D\r\nCount D\r\n";
    model.declarations[L"obj.Name"] = L"Name(i As Long) As String";
    Open();
    SetText(L"With obj\r\n    .|\r\nEnd With\r\n");
    SendMessageW(editor, ide::tam::Insight, 0, 0);
    ASSERT_TRUE(ListShown()) << "the With object's members";
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Caption D", L"Count D"}));
    SendMessageW(editor, WM_KEYUP, VK_ESCAPE, 0);

    SetText(L"x = obj.|\r\n");
    SendMessageW(editor, ide::tam::Insight, 0, 0);
    ASSERT_TRUE(ListShown());
    Type(L"Na(");
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(Text(), L"x = obj.Name(\r\n");
    RunPostedCommands();
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(model.tip->shown.back(), L"Name(i As Long) As String");
    EXPECT_EQ(TipIndex(), 0);
}

TEST_F(EditorInsightTest, OneMatchReplacesTheIdentifierAroundTheCaret) {
    Open();
    struct Case {
        const wchar_t* before;
        const wchar_t* after;
    } cases[] = {
        {L"one.Na|", L"one.Name\r\n"},
        {L"one.N|a", L"one.Name\r\n"},
        {L"one.|", L"one.Name\r\n"},
        {L"x = one.Nam| + 1", L"x = one.Name + 1\r\n"},
    };
    for (const Case& c : cases) {
        SetText(c.before);
        SendMessageW(editor, ide::tam::Insight, 0, 0);
        EXPECT_FALSE(ListShown()) << c.before;
        EXPECT_EQ(Text(), c.after) << c.before;
    }
}

TEST_F(EditorInsightTest, KeywordContextsAskForTheirLists) {
    Open();
    SetText(L"Sub Main\r\n    For i = 1 To 2\r\n        Exit |\r\n    Next\r\nEnd Sub\r\n");
    EXPECT_TRUE(Area().CompleteWord(false, false)) << "a test finds the list without showing it";
    EXPECT_FALSE(ListShown());
    SendMessageW(editor, ide::tam::Insight, 0, 0);
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"All G", L"For G", L"Sub G"}));
    ASSERT_FALSE(model.lists.empty());
    EXPECT_EQ(model.lists.back().first, ide::InsightList::ExitTargets);
    EXPECT_EQ(model.lists.back().second, 3) << "the caret line";
    SendMessageW(editor, WM_KEYUP, VK_ESCAPE, 0);
    EXPECT_FALSE(ListShown());

    SetText(L"Sub Main\r\n    Debug.|\r\nEnd Sub\r\n");
    SendMessageW(editor, ide::tam::Insight, 0, 0);
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Clear A", L"Print A"}));
    SendMessageW(editor, WM_KEYUP, VK_ESCAPE, 0);

    // Nothing to complete after an ordinary word, unless asked.
    SetText(L"Sub Main\r\n    x |\r\nEnd Sub\r\n");
    EXPECT_FALSE(Area().CompleteWord(false, false));
    SendMessageW(editor, ide::tam::Insight, 0, 0);
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Debug H", L"False E", L"Main B", L"MsgBox C", L"True E",
                                                 L"vbNullChar E", L"vbUTF16BOM E"}));
}

TEST_F(EditorInsightTest, DirectiveWordsInTheDeclarations) {
    Open();
    model.procedureName = L"";
    SetText(L"'#Us|\r\nSub Main\r\nEnd Sub\r\n");
    EXPECT_TRUE(Area().CompleteWord(false, false));
    SendMessageW(editor, ide::tam::Insight, 0, 0);
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"HelpFile \" P", L"Uses \" P"}));
    EXPECT_EQ(SelectedRow(), L"Uses \"");
    SendMessageW(editor, WM_CHAR, L'\t', 0);
    EXPECT_FALSE(ListShown());
    ASSERT_FALSE(model.commands.empty());
    EXPECT_EQ(model.commands.back(), 296) << "choosing a module for the uses line";
    EXPECT_EQ(Text(), L"'#Us\r\nSub Main\r\nEnd Sub\r\n");

    model.procedureName = L"Main"; // inside a procedure there are none
    SetText(L"'#Us|\r\nSub Main\r\nEnd Sub\r\n");
    EXPECT_FALSE(Area().CompleteWord(false, false));
}

TEST_F(EditorInsightTest, ParameterTipFollowsTheArguments) {
    Open();
    SetText(L"Sub Main\r\n    x = Foo(|\r\nEnd Sub\r\n");
    EXPECT_TRUE(Area().ParameterInfo(false));
    EXPECT_FALSE(TipShown());
    SendMessageW(editor, ide::tam::Insight, 1, 0);
    ASSERT_TRUE(TipShown());
    ASSERT_FALSE(model.tip->shown.empty());
    EXPECT_EQ(model.tip->shown.back(), L"Foo(a As String, [b]) As Integer");
    EXPECT_EQ(TipIndex(), 0);
    Type(L"\"a,b\"");
    EXPECT_EQ(TipIndex(), 0) << "a comma in a string";
    Type(L", Max(1, ");
    EXPECT_EQ(TipIndex(), 1) << "an inner call's comma";
    Type(L"2)");
    EXPECT_FALSE(TipShown()) << "a typed ) closes the tip";
    RunPostedCommands();
    EXPECT_TRUE(TipShown()) << "and the enclosing call offers its own again";
    EXPECT_EQ(TipIndex(), 1);
    Type(L")");
    EXPECT_FALSE(TipShown());
    RunPostedCommands();
    EXPECT_FALSE(TipShown()) << "the call is closed";

    SetText(L"Sub Main\r\n    x = Foo(b:=|\r\nEnd Sub\r\n");
    SendMessageW(editor, ide::tam::Insight, 1, 0);
    EXPECT_EQ(TipIndex(), 1) << "a named argument";
    Type(L"1, 2");
    EXPECT_EQ(TipIndex(), -1) << "no parameter follows a named one";

    // The caret back before the call hides the tip.
    SetText(L"Sub Main\r\n    x = Foo(|\r\nEnd Sub\r\n");
    SendMessageW(editor, ide::tam::Insight, 1, 0);
    ASSERT_TRUE(TipShown());
    SendMessageW(editor, WM_KEYDOWN, VK_HOME, 0);
    EXPECT_FALSE(TipShown());
}

TEST_F(EditorInsightTest, AnEnumerationArgumentOffersItsConstants) {
    Open();
    SetText(L"Sub Main\r\n    SetColour(|\r\nEnd Sub\r\n");
    SendMessageW(editor, ide::tam::Insight, 1, 0);
    ASSERT_TRUE(TipShown());
    ASSERT_TRUE(ListShown()) << "the constants come with the tip";
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Blue E", L"Red E"}));
    SendMessageW(editor, WM_KEYUP, VK_ESCAPE, 0);
    EXPECT_FALSE(ListShown()) << "Escape closes the list first";
    EXPECT_TRUE(TipShown());
    SendMessageW(editor, WM_KEYUP, VK_ESCAPE, 0);
    EXPECT_FALSE(TipShown()) << "and the tip with the next one";
    SendMessageW(editor, ide::tam::Insight, 1, 0);
    ASSERT_TRUE(ListShown());
    Type(L"Re");
    EXPECT_EQ(SelectedRow(), L"Red");
    SendMessageW(editor, WM_CHAR, L'\t', 0);
    EXPECT_EQ(Text(), L"Sub Main\r\n    SetColour(Red\r\nEnd Sub\r\n");
    EXPECT_TRUE(Area().CompleteWord(false, false) == false) << "after a constant, no list";
    Type(L" Or ");
    EXPECT_TRUE(Area().CompleteWord(false, false)) << "after Or, the constants again";
    Type(L"Red, ");
    EXPECT_EQ(TipIndex(), 1);
    EXPECT_FALSE(Area().CompleteWord(false, false)) << "a Long offers nothing";
}

TEST_F(EditorInsightTest, WithoutPopupsNothingIsOffered) {
    model.withPopups = false;
    Open();
    EXPECT_EQ(SendMessageW(editor, ide::tam::HasInsight, 0, 0), 0);
    EXPECT_EQ(SendMessageW(editor, ide::tam::HasInsight, 1, 0), 0);
    SetText(L"obj.|");
    EXPECT_FALSE(Area().CompleteWord(true, true));
    SetText(L"x = Foo(|");
    EXPECT_FALSE(Area().ParameterInfo(true));
    EXPECT_EQ(Text(), L"x = Foo(\r\n");
}

TEST(PrototypeShape, ShowsWhatTheTipShows) {
    struct Case {
        const wchar_t* declaration;
        bool dotNet;
        const wchar_t* shown;
        const wchar_t* types;
        int count;
        const wchar_t* result;
    } cases[] = {
        {L"Foo(a As String, Optional b As Variant) As Integer", false, L"Foo(a As String, [b]) As Integer",
         L"String\r\nVariant\r\n", 2, L"Integer"},
        {L"Foo(a As String, Optional b As Object) As Integer", true, L"Foo(a As String, [b]) As Integer",
         L"String\r\nObject\r\n", 2, L"Integer"},
        {L"Bar(r As Excel.Range) As Excel.Range", false, L"Bar(r As Range) As Range", L"Excel.Range\r\n", 1,
         L"Excel.Range"},
        {L"Bar(r As System.Text) As System.Text", true, L"Bar(r As System.Text) As System.Text", L"System.Text\r\n", 1,
         L"System.Text"},
        {L"Max As Integer = 5", false, L"Max = 5", L"", 0, L""},
        {L"Now() As Date", false, L"Now() As Date", L"", 0, L"Date"},
        {L"Sum(ParamArray values() As Variant)", false, L"Sum(ParamArray values() As Variant)", L"Variant\r\n", 1, L""},
        {L"Fmt(Optional s As String = \"a, b\", n As Long)", false, L"Fmt([s As String = \"a, b\"], n As Long)",
         L"String\r\nLong\r\n", 2, L""},
        {L"Clear(  a   As Long)", false, L"Clear(a As Long)", L"Long\r\n", 1, L""},
    };
    for (const Case& c : cases) {
        const ide::ShapedPrototype shape = ide::ShapePrototype(c.declaration, c.dotNet);
        EXPECT_EQ(shape.shown.View(), c.shown) << c.declaration;
        EXPECT_EQ(shape.parameterTypes.View(), c.types) << c.declaration;
        EXPECT_EQ(shape.parameterCount, c.count) << c.declaration;
        EXPECT_EQ(shape.resultType.View(), c.result) << c.declaration;
    }
    EXPECT_EQ(ide::NamedParameterIndex(L"Foo(a As String, [b]) As Integer", L"B"), 1);
    EXPECT_EQ(ide::NamedParameterIndex(L"Foo(ByVal a As String, [b]) As Integer", L"a"), 0);
    EXPECT_EQ(ide::NamedParameterIndex(L"Foo(a As String, [b]) As Integer", L"c"), -1);
    EXPECT_EQ(ide::NamedParameterIndex(L"Sum(x, ParamArray v())", L"v"), -1);
}

} // namespace
} // namespace editor_insight_test
