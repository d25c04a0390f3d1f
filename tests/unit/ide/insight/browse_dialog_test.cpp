// The members browser dialog, opened by its command on a frame that knows the OLE library's types, and driven from
// a second thread as a person would: choosing members, following and going back, pasting.
#include "ide/editor/text_area_client.h"
#include "ide/frame/frame_parts.h"
#include "ide/insight/members_browser.h"
#include "unit/ide/insight/sheet_model_fixture.h"

#include "base/bstr.h"
#include "base/com_ptr.h"

#include "ovb/code_unit.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace std::literals;

namespace insight_test {
namespace {

namespace b = ide::browser;
constexpr WPARAM kBrowseObject = 373;

// Gives an empty string for a missing control and cuts longer texts to 511 characters.
std::wstring ItemText(HWND dialog, int id) {
    wchar_t text[512] = {};
    GetDlgItemTextW(dialog, id, text, 512);
    return text;
}

// Returns the lines in the order the list shows them. If the count fails it is negative, the loop
// does not run and the result is empty.
std::vector<std::wstring> Lines(HWND list) {
    std::vector<std::wstring> lines;
    const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // LB_GETTEXTLEN leaves out the terminating null. LB_GETTEXT writes one all the same, and
        // it lands on the terminator that std::wstring keeps behind its last character.
        std::wstring line(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)), L'\0');
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()));
        lines.push_back(line);
    }
    return lines;
}

// Selects the member line that begins with the name and a tab or ':' as a click would.
bool ChooseMember(HWND dialog, const std::wstring& name) {
    const HWND list = GetDlgItem(dialog, b::kMembers);
    const std::vector<std::wstring> lines = Lines(list);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with(name + L"\t") || lines[i].starts_with(name + L":")) {
            SendMessageW(list, LB_SETCURSEL, i, 0);
            // LB_SETCURSEL tells the dialog nothing, so the notification of a click is sent by
            // hand. Because it is sent and not posted, the dialog has dealt with the choice before
            // this returns, and its labels can be read at once.
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(b::kMembers, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
            return true;
        }
    }
    // Callers skip their reads when the member is missing, so their variables keep values that
    // make the expectations fail.
    return false;
}

// Tries 200 times with 50 ms between, about ten seconds in all, then gives null.
HWND WaitForDialog() {
    for (int i = 0; i < 200; ++i) {
        // A dialog is shown once its initialisation is over.
        const HWND dialog = FindWindowW(nullptr, L"ActiveX Automation Members");
        if (dialog && IsWindowVisible(dialog)) return dialog;
        std::this_thread::sleep_for(50ms);
    }
    return nullptr;
}

// Goes through the library by index and returns the first type of that name, or null. MEMBERID_NIL
// asks for the documentation of the type itself rather than of a member. The conditions depend on
// their order: the type has to be fetched before it is asked for its name.
ComPtr<ITypeInfo> OleType(ITypeLib& library, const wchar_t* name) {
    for (UINT i = 0; i < library.GetTypeInfoCount(); ++i) {
        ComPtr<ITypeInfo> type;
        Bstr typeName;
        if (SUCCEEDED(library.GetTypeInfo(i, type.put())) &&
            SUCCEEDED(type->GetDocumentation(MEMBERID_NIL, typeName.put(), nullptr, nullptr, nullptr)) &&
            typeName.view() == name)
            return type;
    }
    return nullptr;
}

// Puts a small reference list of its own, with the OLE library's Font and Picture, into the frame
// for the length of a test.
class BrowseDialogTest : public SheetModelTest {
protected:
    void SetUp() override {
        SheetModelTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before the frame is used.
        ASSERT_FALSE(HasFatalFailure());
        // REGKIND_NONE loads the library without writing to the registry.
        LoadTypeLibEx(L"stdole2.tlb", REGKIND_NONE, library.put());
        ASSERT_TRUE(library);
        // Kept so that TearDown can put the frame's own list back.
        saved = frame->insight.libraries[0];
        references = new ide::LibraryList(frame, nullptr, L"");
        references->AddDefaultEntry();
        // Built in memory taken from the list, so the entry is not deleted on its own; TearDown
        // deletes just the list.
        auto* entry = new (references->Allocate(sizeof(ide::LibraryEntry)))
            ide::LibraryEntry(*references, L"stdole", library.get());
        for (const wchar_t* name : {L"Font", L"Picture"})
            entry->AddRecord(name, nullptr, OleType(*library, name).get(), 1, 0, nullptr);
        // Called once the records are in. A test that adds an entry of its own calls it again.
        references->LinkAliases();
        frame->insight.libraries[0] = references;
        // Set to 0 while a test of this fixture runs; TearDown leaves it at 1.
        OA_IgnoreDialogsSet(0);
    }
    void TearDown() override {
        OA_IgnoreDialogsSet(1);
        // The old list goes back before the other is deleted, so the frame never points to freed
        // memory. Both steps use the frame and therefore come before the base TearDown.
        frame->insight.libraries[0] = saved;
        delete references;
        SheetModelTest::TearDown();
    }
    // Runs the command while the driver works the dialog on a second thread; the driver ends it.
    template <class Drive> void Browse(Drive drive) {
        std::atomic<bool> done = false;
        std::thread driver([&] {
            const HWND dialog = WaitForDialog();
            if (dialog) {
                drive(dialog);
                // For watching a test run: OVB_BROWSER_PAUSE=3000 keeps the dialog open for three
                // more seconds after the driver's work.
                if (const char* pause = std::getenv("OVB_BROWSER_PAUSE")) Sleep(static_cast<DWORD>(atoi(pause)));
                // A driver that has not closed the dialog gets it cancelled here. Without this the
                // command sent below would not return.
                if (IsWindow(dialog)) PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            }
            done = true;
        });
        // Blocks until the dialog ends, so the driver has to be started first. Drivers capture the
        // test's variables by reference, and those are read only after the join.
        SendMessageW(window, WM_COMMAND, kBrowseObject, 0); // the Browse Object command, as a menu sends it
        driver.join();
        EXPECT_TRUE(done);
    }

    ComPtr<ITypeLib> library;
    ide::LibraryList* saved = nullptr;
    // Owned by the fixture and deleted in TearDown, unlike saved, which is merely put back.
    ide::LibraryList* references = nullptr;
};

TEST_F(BrowseDialogTest, ListsTheMembersOfTheTypeAtTheCaret) {
    Load(L"Font\r\n");
    std::vector<std::wstring> members;
    std::wstring library, type, kind, name, dispatchLabel, dispatchId, path;
    Browse([&](HWND dialog) {
        wchar_t text[256] = {};
        GetDlgItemTextW(dialog, b::kLibrary, text, 256);
        library = text;
        GetDlgItemTextW(dialog, b::kDataType, text, 256);
        type = text;
        // The whole list is read before a member is chosen, as it stands when the dialog opens.
        members = Lines(GetDlgItem(dialog, b::kMembers));
        if (ChooseMember(dialog, L"Bold")) {
            kind = ItemText(dialog, b::kKindLabel);
            name = ItemText(dialog, b::kMemberName);
            dispatchLabel = ItemText(dialog, b::kDispatchLabel);
            dispatchId = ItemText(dialog, b::kDispatchId);
            path = ItemText(dialog, b::kPath);
        }
    });
    EXPECT_EQ(library, L"stdole");
    EXPECT_EQ(type, L"Font");
    // Each property of the Font interface (its Get and Let parts) is listed once.
    std::vector<std::wstring> names;
    // Cuts each line at its first tab or colon, leaving the bare name. A line with neither is kept
    // whole, as npos then serves as the length.
    for (const std::wstring& line : members) names.push_back(line.substr(0, line.find_first_of(L"\t:")));
    // The exact comparison also fixes the alphabetical order and would fail on a property listed
    // twice.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Bold", L"Charset", L"Italic", L"Name", L"Size", L"Strikethrough",
                                                L"Underline", L"Weight"}));
    EXPECT_EQ(kind, L"Property:");
    EXPECT_EQ(name, L"Bold");
    EXPECT_EQ(dispatchLabel, L"Dispatch ID:");
    EXPECT_EQ(dispatchId, L"0x00000003"); // Bold's id in the OLE library's Font
    // A path starts with an underscore and a dot, followed by the member chosen.
    EXPECT_EQ(path, L"_.Bold");
}

} // namespace
} // namespace insight_test

namespace insight_test {
namespace {

// The browser sees what code insight sees: the class of a running module is one of the frame's types.
TEST_F(BrowseDialogTest, ListsTheMembersOfARunningModulesClass) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"browsed_gadget.cls";
    {
        const std::string text = "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\nEND\r\n"
                                 "Attribute VB_Name = \"Gadget\"\r\nPublic Sub Spin()\r\nEnd Sub\r\n";
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        // The file was opened without sharing, so it has to be closed before the engine can load
        // it.
        CloseHandle(file);
    }
    // The module is loaded before the sheet's text names its class. On failure the engine's own
    // description is printed; adopt takes over the returned string, so it is freed.
    ASSERT_TRUE(CU_LoadW(frame->link.unit, path.c_str())) << Bstr::adopt(CU_ErrorDescW(frame->link.unit)).str();
    Load(L"Gadget\r\n");
    std::vector<std::wstring> members;
    Browse([&](HWND dialog) { members = Lines(GetDlgItem(dialog, b::kMembers)); });
    bool spin = false;
    // Looks for Spin alone, so other members in the class's list do not matter. The count printed
    // on failure tells an empty list from one that lacks Spin.
    for (const std::wstring& line : members) spin = spin || line.starts_with(L"Spin");
    EXPECT_TRUE(spin) << members.size();
    // Takes the running module's traces out of the frame's insight data again.
    frame->insight.runningModules = ide::WideString();
    ide::DropMacroKeywords(*frame);
}

// Before the dialog fills its library list the frame brings its code model up to date: the libraries the host's
// hidden code references are among those listed.
TEST_F(BrowseDialogTest, ListsTheLibrariesTheHiddenCodeReferences) {
    // Set before the sheet is loaded and the dialog opened. The library is expected under its own
    // name, Scripting, not under the description at the end of the reference.
    CU_HiddenCodePutW(frame->link.unit, L"'#Reference {420B2830-E718-11CF-893D-00A0C9054228}#1.0#0#scrrun.dll#"
                                        L"Microsoft Scripting Runtime\r\n");
    Load(L"Font\r\n");
    std::vector<std::wstring> libraries;
    Browse([&](HWND dialog) {
        const HWND combo = GetDlgItem(dialog, b::kLibrary);
        const auto count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            wchar_t text[256] = {};
            SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            libraries.emplace_back(text);
        }
    });
    // Emptied before the expectation, so the reference is gone whether or not the check passes.
    CU_HiddenCodePutW(frame->link.unit, L"");
    bool scripting = false;
    for (const std::wstring& name : libraries) scripting = scripting || name == L"Scripting";
    EXPECT_TRUE(scripting) << libraries.size();
}

TEST_F(BrowseDialogTest, PasteReplacesTheSelectionWithThePath) {
    Load(L"Font\r\nEnd\r\n");
    // Selects characters 0 to 4, the word Font. The paste replaces just these, and the line break
    // and End stay as they were.
    ide::TextAreaSetSel(frame->windows.editor, 0, 4, ide::ScrollMode::None);
    frame->state.focusChild = 106;
    bool pasteEnabled = false;
    Browse([&](HWND dialog) {
        if (!ChooseMember(dialog, L"Size")) return;
        // Read before OK is sent, because OK ends the dialog and the button goes with it.
        pasteEnabled = IsWindowEnabled(GetDlgItem(dialog, IDOK));
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(pasteEnabled);
    EXPECT_EQ(ide::TextAreaGetText(frame->windows.editor).View(), L"_.Size\r\nEnd\r\n");
}

TEST_F(BrowseDialogTest, PasteIsRefusedWhenTheEditorIsReadOnly) {
    Load(L"Font\r\n");
    // The same value as in the paste test before, so the read-only state is what makes the
    // difference here.
    frame->state.focusChild = 106;
    ide::SetEditorReadOnly(*frame, true); // as the host asks for it, so that the command states keep it
    // Starts as true, so the expectation of false is met only if the button was really read.
    bool pasteEnabled = true;
    Browse([&](HWND dialog) {
        if (ChooseMember(dialog, L"Size")) pasteEnabled = IsWindowEnabled(GetDlgItem(dialog, IDOK));
        // Sent straight to the dialog, which works even with the button disabled. The unchanged
        // text therefore shows that the command itself refuses to paste, not just that the button
        // is grey.
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_FALSE(pasteEnabled);
    EXPECT_EQ(ide::TextAreaGetText(frame->windows.editor).View(), L"Font\r\n");
}

} // namespace
} // namespace insight_test

namespace insight_test {
namespace {

// A library made here: a dispatch interface Node whose Parent property gives a Node, and whose Child method takes
// a name and gives a Node.
ComPtr<ITypeLib> NodeLibrary() {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"browser_nodes.tlb";
    ComPtr<ICreateTypeLib2> creator;
    // The path is needed to create the library, but SaveAllChanges is never called: the types are
    // used from memory. A failed step that is checked here returns null, which the test asserts
    // against.
    if (FAILED(CreateTypeLib2(SYS_WIN64, path.c_str(), creator.put()))) return nullptr;
    creator->SetName(const_cast<LPOLESTR>(L"Nodes"));
    creator->SetGuid({0x5C1D0E70, 0x1B2A, 0x4C3D, {0x9E, 0x01, 0x22, 0x33, 0x44, 0x55, 0x66, 0x01}});
    ComPtr<ICreateTypeInfo> node;
    if (FAILED(creator->CreateTypeInfo(const_cast<LPOLESTR>(L"Node"), TKIND_DISPATCH, node.put()))) return nullptr;
    node->SetGuid({0x5C1D0E70, 0x1B2A, 0x4C3D, {0x9E, 0x01, 0x22, 0x33, 0x44, 0x55, 0x66, 0x02}});
    ComPtr<ITypeLib> ole;
    LoadTypeLibEx(L"stdole2.tlb", REGKIND_NONE, ole.put());
    ComPtr<ITypeInfo> dispatch;
    // A dispatch interface has to be based on IDispatch, whose description comes from the OLE
    // library.
    if (!ole || FAILED(ole->GetTypeInfoOfGuid(IID_IDispatch, dispatch.put()))) return nullptr;
    HREFTYPE base = 0, self = 0;
    // A type refers to others through handles that are valid only inside itself, so IDispatch is
    // first turned into one.
    node->AddRefTypeInfo(dispatch.get(), &base);
    node->AddImplType(0, base);
    ComPtr<ITypeInfo> own;
    // The interface being built is asked for its own ITypeInfo, so that it can hold a handle to
    // itself. That is what lets both members return a Node.
    node->QueryInterface(IID_ITypeInfo, reinterpret_cast<void**>(own.put()));
    if (!own || FAILED(node->AddRefTypeInfo(own.get(), &self))) return nullptr;

    TYPEDESC user{};
    user.vt = VT_USERDEFINED;
    user.hreftype = self;
    // The result type is a chain: a pointer to a user-defined type whose handle is Node itself. It
    // holds the address of user, which must stay alive until the functions have been added.
    TYPEDESC pointer{};
    pointer.vt = VT_PTR;
    pointer.lptdesc = &user;
    ELEMDESC text{};
    text.tdesc.vt = VT_BSTR;
    // Each row holds the function's name and then its parameters' names, so SetFuncAndParamNames
    // is told 1 for Parent and 2 for Child.
    const wchar_t* names[][2] = {{L"Parent", nullptr}, {L"Child", L"Name"}};
    for (UINT i = 0; i < 2; ++i) {
        FUNCDESC function{};
        // Member ids start at 1: Parent, the property at index 0, gets 1, and Child, the method at
        // index 1, gets 2.
        function.memid = static_cast<MEMBERID>(i + 1);
        function.funckind = FUNC_DISPATCH;
        function.invkind = i == 0 ? INVOKE_PROPERTYGET : INVOKE_FUNC;
        function.callconv = CC_STDCALL;
        function.cParams = i == 0 ? 0 : 1;
        function.lprgelemdescParam = i == 0 ? nullptr : &text;
        function.elemdescFunc.tdesc = pointer;
        if (FAILED(node->AddFuncDesc(i, &function))) return nullptr;
        node->SetFuncAndParamNames(i, const_cast<LPOLESTR*>(names[i]), i == 0 ? 1 : 2);
    }
    // Has to come after the last function is added and before anybody reads the type.
    if (FAILED(node->LayOut())) return nullptr;
    ComPtr<ITypeLib> library;
    // The same object seen as a finished library. The returned pointer holds its own reference, so
    // it outlives creator.
    creator->QueryInterface(IID_ITypeLib, reinterpret_cast<void**>(library.put()));
    return library;
}

TEST_F(BrowseDialogTest, FollowShowsTheResultTypeAndBackReturnsToTheSameMember) {
    const ComPtr<ITypeLib> nodes = NodeLibrary();
    ASSERT_TRUE(nodes);
    ComPtr<ITypeInfo> node;
    ASSERT_EQ(nodes->GetTypeInfo(0, node.put()), S_OK);
    // Joins the fixture's list beside stdole and lives in that list's memory, so it goes when
    // TearDown deletes the list.
    auto* entry =
        new (references->Allocate(sizeof(ide::LibraryEntry))) ide::LibraryEntry(*references, L"Nodes", nodes.get());
    entry->AddRecord(L"Node", nullptr, node.get(), 1, 0, nullptr);
    references->LinkAliases();

    Load(L"Node\r\n");
    std::wstring kind, result, pathAfterFollow, pathAfterBack, selectedAfterBack;
    // The starting values are the opposite of what is expected, so a driver that stops early
    // cannot pass.
    bool followShown = false, backEnabled = false, backEnabledAfter = true;
    Browse([&](HWND dialog) {
        if (!ChooseMember(dialog, L"Child")) return;
        kind = ItemText(dialog, b::kKindLabel);
        result = ItemText(dialog, b::kValueText);
        followShown =
            IsWindowVisible(GetDlgItem(dialog, b::kFollow)) && IsWindowEnabled(GetDlgItem(dialog, b::kFollow));
        // Replaces the member list with that of the chosen member's result. Child gives a Node, so
        // the same two members appear again, but one step further along the path.
        SendMessageW(dialog, WM_COMMAND, b::kFollow, 0);
        backEnabled = IsWindowEnabled(GetDlgItem(dialog, b::kBack));
        if (ChooseMember(dialog, L"Parent")) pathAfterFollow = ItemText(dialog, b::kPath);
        SendMessageW(dialog, WM_COMMAND, b::kBack, 0);
        const HWND list = GetDlgItem(dialog, b::kMembers);
        const auto selection = SendMessageW(list, LB_GETCURSEL, 0, 0);
        // LB_GETCURSEL gives a negative value when nothing is selected, and that must not be used
        // as an index.
        if (selection >= 0) selectedAfterBack = Lines(list)[static_cast<std::size_t>(selection)];
        pathAfterBack = ItemText(dialog, b::kPath);
        backEnabledAfter = IsWindowEnabled(GetDlgItem(dialog, b::kBack));
    });
    EXPECT_EQ(kind, L"Function:");
    EXPECT_EQ(result, L"Nodes.Node"); // declarations name a referenced type with its library
    EXPECT_TRUE(followShown);
    EXPECT_TRUE(backEnabled);
    // Choosing Child gives _.Child(_Name), where the parameter Name shows up as _Name. After
    // Follow, choosing Parent adds .Parent to it, and Back takes that step off again.
    EXPECT_EQ(pathAfterFollow, L"_.Child(_Name).Parent");
    EXPECT_TRUE(selectedAfterBack.starts_with(L"Child\t")) << selectedAfterBack;
    EXPECT_EQ(pathAfterBack, L"_.Child(_Name)");
    // One Follow was undone by one Back, so there is nothing left to go back to.
    EXPECT_FALSE(backEnabledAfter);
}

} // namespace
} // namespace insight_test
