// The code model over a type library made in memory: member resolution through a dispatch interface whose default
// property yields the interface itself, and the help topics of the library and its members.
#include "ide/frame/editor_frame.h"
#include "ide/insight/code_model.h"
#include "ide/text/ident_chars.h"
#include "unit/ide/controls/ide_attached.h"

#include "base/bstr.h"
#include "base/com_ptr.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Builds a small type library in memory and tests how the code model resolves members and asks for
// help on it. LoopLibrary makes one dispatch interface with two properties that both return the
// interface itself, which would let a careless lookup follow the default property without end.
// SetUp wraps the library in a LibraryList and puts that list into a slot of the frame, where
// types are looked up by name. TearDown gives the slot its former list back before the made one is
// freed.
constexpr GUID kLoopLibrary = {0x6C1B2F10, 0x4D5E, 0x4A21, {0x9E, 0x33, 0x51, 0x0A, 0x7C, 0x22, 0x90, 0x01}};
constexpr GUID kLoopInterface = {0x6C1B2F11, 0x4D5E, 0x4A21, {0x9E, 0x33, 0x51, 0x0A, 0x7C, 0x22, 0x90, 0x01}};

// dispinterface Loop { [id(0), propget] Loop* Self; [id(1), propget] Loop* Next; }
ComPtr<ITypeLib> LoopLibrary() {
    ComPtr<ICreateTypeLib2> maker;
    // The library is never saved with SaveAllChanges, so loop.tlb is only a name and no file is
    // needed or left behind.
    if (FAILED(CreateTypeLib2(SYS_WIN64, L"loop.tlb", maker.put()))) return nullptr;
    maker->SetName(const_cast<wchar_t*>(L"LoopLib"));
    maker->SetGuid(kLoopLibrary);
    maker->SetHelpFileName(const_cast<wchar_t*>(L"loop.chm"));
    maker->SetHelpContext(42);
    ComPtr<ICreateTypeInfo> loop;
    if (FAILED(maker->CreateTypeInfo(const_cast<wchar_t*>(L"Loop"), TKIND_DISPATCH, loop.put()))) return nullptr;
    loop->SetGuid(kLoopInterface);
    ComPtr<ITypeLib> ole;
    ComPtr<ITypeInfo> dispatch, self;
    HREFTYPE dispatchRef = 0, selfRef = 0;
    // A type can refer to another only through a reference handle of its own. One handle is for
    // IDispatch, which becomes the base as implemented type 0, and one is for Loop itself,
    // obtained by asking the type being made for its ITypeInfo.
    if (FAILED(LoadTypeLibEx(L"stdole2.tlb", REGKIND_NONE, ole.put())) ||
        FAILED(ole->GetTypeInfoOfGuid(IID_IDispatch, dispatch.put())) ||
        FAILED(loop->AddRefTypeInfo(dispatch.get(), &dispatchRef)) || FAILED(loop->AddImplType(0, dispatchRef)) ||
        FAILED(loop->QueryInterface(IID_ITypeInfo, reinterpret_cast<void**>(self.put()))) ||
        FAILED(loop->AddRefTypeInfo(self.get(), &selfRef)))
        return nullptr;
    // Describes the Loop in Loop*: a VT_PTR return type points to this descriptor, which names
    // Loop through selfRef. It is declared outside the loop because both functions point to it.
    TYPEDESC pointed{};
    pointed.vt = VT_USERDEFINED;
    pointed.hreftype = selfRef;
    const wchar_t* names[] = {L"Self", L"Next"};
    // The index also serves as the member id. Self gets id 0, which is DISPID_VALUE and makes it
    // the default property; Next gets id 1.
    for (UINT i = 0; i < 2; ++i) {
        FUNCDESC function{};
        function.memid = static_cast<MEMBERID>(i);
        function.funckind = FUNC_DISPATCH;
        function.invkind = INVOKE_PROPERTYGET;
        function.callconv = CC_STDCALL;
        function.elemdescFunc.tdesc.vt = VT_PTR;
        function.elemdescFunc.tdesc.lptdesc = &pointed;
        LPOLESTR name = const_cast<wchar_t*>(names[i]);
        if (FAILED(loop->AddFuncDesc(i, &function)) || FAILED(loop->SetFuncAndParamNames(i, &name, 1))) return nullptr;
    }
    // Index 1 is Next. Its context 77 differs from the library's 42, so the help test can tell the
    // two requests apart.
    loop->SetFuncHelpContext(1, 77);
    if (FAILED(loop->LayOut())) return nullptr;
    ComPtr<ITypeLib> library;
    // The object that creates the library also implements ITypeLib. If the query fails the result
    // is null, which SetUp asserts against.
    maker->QueryInterface(IID_ITypeLib, reinterpret_cast<void**>(library.put()));
    return library;
}

class MadeTypeLibrary : public testing::Test {
protected:
    void SetUp() override {
        EnsureIdeAttached();
        ide::BuildIdentCharTable();
        window_ = QE_CreateOverlappedWindow(0, 0, 600, 400);
        frame_ = ide::EditorFrame::Of(window_);
        ASSERT_NE(frame_, nullptr);
        library_ = LoopLibrary();
        ASSERT_TRUE(library_);
        list_ = std::make_unique<ide::LibraryList>(frame_, nullptr, L"loop");
        list_->AddDefaultEntry();
        // The entry is constructed in memory taken from the list, so the fixture keeps a plain
        // pointer and never deletes it.
        auto* entry =
            new (list_->Allocate(sizeof(ide::LibraryEntry))) ide::LibraryEntry(*list_, L"LoopLib", library_.get());
        ComPtr<ITypeInfo> type;
        ASSERT_HRESULT_SUCCEEDED(library_->GetTypeInfoOfGuid(kLoopInterface, type.put()));
        entry_ = entry;
        record_ = entry->AddRecord(L"Loop", nullptr, type.get(), 1, 0, nullptr);
        ASSERT_NE(record_, nullptr);
        // The frame finds the type by name in the list of its referenced libraries.
        saved_ = frame_->insight.libraries[2];
        frame_->insight.libraries[2] = list_.get();
    }
    // This runs even when an ASSERT has ended SetUp early, hence the null checks. The slot is
    // restored before list_ is reset, so the frame never points to a freed list.
    void TearDown() override {
        if (frame_) frame_->insight.libraries[2] = saved_;
        list_.reset();
        if (window_) DestroyWindow(window_);
    }

    HWND window_ = nullptr;
    ide::EditorFrame* frame_ = nullptr;
    ComPtr<ITypeLib> library_;
    std::unique_ptr<ide::LibraryList> list_;
    ide::LibraryList* saved_ = nullptr;
    ide::LibraryEntry* entry_ = nullptr;
    ide::SymbolRecord* record_ = nullptr;
};

// What the host's type-library help callback was asked.
std::vector<std::pair<std::wstring, long>> helpRequests;
// A plain callback has no place for a test object, so requests are gathered in a global. A null
// text is stored as an empty one, since a wstring cannot be made from null.
BOOL CALLBACK RecordHelpRequest(HWND, const wchar_t* text, long number) {
    helpRequests.emplace_back(text ? text : L"", number);
    return TRUE;
}

TEST_F(MadeTypeLibrary, ADefaultPropertyYieldingItsOwnTypeIsNotIndexedForever) {
    ide::CodeItem item(frame_);
    item.SetRecord(record_);
    ide::CodeItem yielded(frame_);
    ide::WideString prototype;

    // A named property yields its type.
    ASSERT_TRUE(ide::ResolveCodeItem(item, L"Next", yielded, &prototype, false, 0)) << prototype.Text();
    // Next returns Loop*, and looking up Loop by name leads back to the very record the search
    // started from.
    EXPECT_EQ(yielded.record, record_);
    EXPECT_TRUE(prototype.View().starts_with(L"Next")) << prototype.Text();

    // Applying an argument list to it goes through the default member once; the default member reached that way
    // is a property without parameters, which takes no argument list of its own.
    EXPECT_FALSE(ide::ResolveCodeItem(item, L"Next*", yielded, &prototype, true, 0));
    // A failed resolution empties the result: the record that Next yielded above must not remain
    // in it.
    EXPECT_TRUE(yielded.IsEmpty());
    // A bare "*" applies the argument list to the item itself, with no named member before it, and
    // fails in the same way.
    EXPECT_FALSE(ide::ResolveCodeItem(item, L"*", yielded, &prototype, true, 0));
    EXPECT_TRUE(yielded.IsEmpty());
}

TEST_F(MadeTypeLibrary, HelpOnTheLibraryAndOnAMemberGoesToTheFrame) {
    // The list is global and would otherwise keep requests from an earlier test.
    helpRequests.clear();
    constexpr WPARAM kTypeLibraryHelpCallback = 5;
    SendMessageW(window_, FRM_SETWINDOWCALLBACK, kTypeLibraryHelpCallback,
                 reinterpret_cast<LPARAM>(&RecordHelpRequest));
    EXPECT_TRUE(entry_->ShowHelp());
    EXPECT_TRUE(record_->ShowHelp(L"Next"));
    // An unknown member reports failure and must not reach the callback, so exactly two requests
    // are expected below.
    EXPECT_FALSE(record_->ShowHelp(L"NoSuchMember"));
    // The callback is taken out before the first ASSERT, which could end the test while it is
    // still installed.
    SendMessageW(window_, FRM_SETWINDOWCALLBACK, kTypeLibraryHelpCallback, 0);
    // The library is identified by its GUID in braces, the text form of kLoopLibrary. The member's
    // request names the same library, and only the context number differs.
    const std::wstring library = L"{6C1B2F10-4D5E-4A21-9E33-510A7C229001}";
    ASSERT_EQ(helpRequests.size(), 2u);
    EXPECT_EQ(helpRequests[0], std::make_pair(library, 42L));
    EXPECT_EQ(helpRequests[1], std::make_pair(library, 77L));
}

} // namespace
