// The COM objects of drag and drop, called as OLE would call them: the data object and its format enumerator, the
// drop source's answers, and drops onto an editor through its drop target.
#include "ide/editor/drag_drop.h"
#include "ide/editor/text_document.h"
#include "unit/ide/editor/paint/editor_fixture.h"

#include "base/com_object.h"
#include "base/com_ptr.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ide;
using paint_test::EditorWindow;
using paint_test::FixtureServices;

// The defaults describe the request that the data object grants for text: no target device, all of
// the content (lindex -1), in global memory. Tests change one argument at a time to see which
// deviation is refused.
FORMATETC Format(CLIPFORMAT format, DWORD media = TYMED_HGLOBAL, DWORD aspect = DVASPECT_CONTENT) {
    return FORMATETC{format, nullptr, aspect, -1, media};
}

// The returned pointer owns a reference, so a temporary such as DataOf(dragged).get() stays valid
// until the call it is passed to returns.
ComPtr<IDataObject> DataOf(const ComPtr<DataObject>& object) { return QueryAs<IDataObject>(object.get()); }

// What another program might drag: a picture and no text.
class PictureOnly : public BareComObject<IDataObject> {
public:
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC*, STGMEDIUM*) override { return DV_E_FORMATETC; }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
        // Only cfFormat counts here, so a bitmap is affirmed for any medium or aspect, and a null
        // request is answered as not offered.
        return format && format->cfFormat == CF_BITMAP ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
};

// Someone who asks to hear of changes to the data.
class Listener : public BareComObject<IAdviseSink> {
public:
    void STDMETHODCALLTYPE OnDataChange(FORMATETC*, STGMEDIUM*) override {}
    void STDMETHODCALLTYPE OnViewChange(DWORD, LONG) override {}
    void STDMETHODCALLTYPE OnRename(IMoniker*) override {}
    void STDMETHODCALLTYPE OnSave() override {}
    void STDMETHODCALLTYPE OnClose() override {}
};

TEST(DragDropObjects, AdvisesGoToAHolderMadeOnFirstUse) {
    const ComPtr<DataObject> object = MakeComObject<DataObject>(nullptr);
    const ComPtr<IDataObject> data = DataOf(object);
    ComPtr<IEnumSTATDATA> advises;
    // Nothing has been advised yet, so there is no holder to list connections or to drop one, and
    // both calls fail.
    EXPECT_EQ(data->EnumDAdvise(advises.put()), E_FAIL);
    EXPECT_EQ(data->DUnadvise(1), E_FAIL);

    const ComPtr<Listener> listener = MakeComObject<Listener>();
    FORMATETC format = Format(CF_UNICODETEXT);
    DWORD connection = 0;
    ASSERT_EQ(data->DAdvise(&format, 0, listener.get(), &connection), S_OK);
    EXPECT_NE(connection, 0u);
    // The call that failed above succeeds now, because DAdvise has made the holder. It comes
    // before DUnadvise so that the connection still exists.
    EXPECT_EQ(data->EnumDAdvise(advises.put()), S_OK);
    EXPECT_EQ(data->DUnadvise(connection), S_OK);
}

TEST(DragDropObjects, TheFormatEnumeratorListsAnsiTextFirst) {
    const ComPtr<DataObject> object = MakeComObject<DataObject>(nullptr);
    ComPtr<IEnumFORMATETC> formats;
    ASSERT_EQ(DataOf(object)->EnumFormatEtc(DATADIR_GET, formats.put()), S_OK);

    FORMATETC records[5] = {};
    // A count the enumerator cannot produce, so the 2 expected below must have been written by
    // Next.
    ULONG fetched = 99;
    // Five records are asked for and two exist, so Next delivers what it has and reports the
    // shortfall with S_FALSE.
    EXPECT_EQ(formats->Next(5, records, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 2u);
    EXPECT_EQ(records[0].cfFormat, CF_TEXT);
    EXPECT_EQ(records[1].cfFormat, CF_UNICODETEXT);
    for (const FORMATETC& record : {records[0], records[1]}) {
        EXPECT_EQ(record.ptd, nullptr);
        EXPECT_EQ(record.dwAspect, static_cast<DWORD>(DVASPECT_CONTENT));
        EXPECT_EQ(record.lindex, -1);
        EXPECT_EQ(record.tymed, static_cast<DWORD>(TYMED_HGLOBAL));
    }
    EXPECT_EQ(formats->Next(5, records, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);

    // Without a counter only one record may be asked for.
    EXPECT_EQ(formats->Reset(), S_OK);
    // The refused call must leave the position at 0: the next line then takes record 0, and the
    // Skip(1) that follows lands exactly on the end, at 2.
    EXPECT_EQ(formats->Next(2, records, nullptr), E_POINTER);
    EXPECT_EQ(formats->Next(1, records, nullptr), S_OK);

    // Skipping to the end exactly is allowed, past it not, and a clone starts where its original stands.
    EXPECT_EQ(formats->Skip(1), S_OK);
    EXPECT_EQ(formats->Skip(1), S_FALSE);
    EXPECT_EQ(formats->Reset(), S_OK);
    // A skip that fails must not move. From 0, Skip(3) would pass the two records, so the position
    // stays 0; Skip(1) then reaches 1, and the clone's first record is the Unicode one.
    EXPECT_EQ(formats->Skip(3), S_FALSE);
    EXPECT_EQ(formats->Skip(1), S_OK);
    ComPtr<IEnumFORMATETC> clone;
    ASSERT_EQ(formats->Clone(clone.put()), S_OK);
    EXPECT_EQ(clone->Next(1, records, &fetched), S_OK);
    EXPECT_EQ(records[0].cfFormat, CF_UNICODETEXT);

    ComPtr<IEnumFORMATETC> none;
    // The object lists formats only for reading. For the other direction it fails and leaves the
    // out pointer empty.
    EXPECT_EQ(DataOf(object)->EnumFormatEtc(DATADIR_SET, none.put()), E_FAIL);
    EXPECT_FALSE(none);
}

TEST(DragDropObjects, TheDataObjectOffersTextInGlobalMemoryOnly) {
    const ComPtr<DataObject> object = MakeComObject<DataObject>(nullptr);
    const ComPtr<IDataObject> data = DataOf(object);
    struct Case {
        FORMATETC format;
        // The two answers are kept apart because they differ: a wrong format or medium is S_FALSE
        // to the query but DV_E_FORMATETC to GetData, while a wrong aspect is an error to both.
        HRESULT query, get;
    };
    // The first three rows each spoil one thing: medium, format, aspect. In the last row tymed is
    // a set of flags, and the request matches because global memory is among the media it accepts.
    const Case cases[] = {
        {Format(CF_UNICODETEXT, TYMED_ISTREAM), S_FALSE, DV_E_FORMATETC},
        {Format(CF_BITMAP), S_FALSE, DV_E_FORMATETC},
        {Format(CF_TEXT, TYMED_HGLOBAL, DVASPECT_ICON), DV_E_FORMATETC, DV_E_FORMATETC},
        {Format(CF_TEXT), S_OK, E_UNEXPECTED}, // offered, but this one serves no editor
        {Format(CF_UNICODETEXT, TYMED_HGLOBAL | TYMED_ISTREAM), S_OK, E_UNEXPECTED},
    };
    for (const Case& c : cases) {
        // A copy, because the COM methods take a non-const pointer and the table is const.
        FORMATETC format = c.format;
        STGMEDIUM medium{};
        EXPECT_EQ(data->QueryGetData(&format), c.query) << format.cfFormat << " " << format.tymed;
        EXPECT_EQ(data->GetData(&format, &medium), c.get) << format.cfFormat << " " << format.tymed;
    }

    FORMATETC in = Format(CF_TEXT), out{};
    EXPECT_EQ(data->GetCanonicalFormatEtc(&in, nullptr), E_INVALIDARG);
    // DATA_S_SAMEFORMATETC is a success code meaning that the request is already in its canonical
    // form; the target device of the output has to be null with it.
    EXPECT_EQ(data->GetCanonicalFormatEtc(&in, &out), DATA_S_SAMEFORMATETC);
    EXPECT_EQ(out.ptd, nullptr);
    STGMEDIUM medium{};
    EXPECT_EQ(data->SetData(&in, &medium, FALSE), DV_E_FORMATETC);
    EXPECT_EQ(data->GetDataHere(&in, &medium), E_NOTIMPL);
}

TEST(DragDropObjects, TheDataObjectIsOneObjectWithTwoFaces) {
    const ComPtr<DataObject> object = MakeComObject<DataObject>(nullptr);
    const ComPtr<IDataObject> data = DataOf(object);
    ASSERT_TRUE(data);
    // COM identity: asking any interface of an object for IUnknown must give the same pointer, or
    // callers could not tell that two interfaces belong to one object.
    EXPECT_EQ(QueryAs<IUnknown>(data.get()).get(), static_cast<IUnknown*>(object.get()));
    EXPECT_FALSE(QueryAs<IDropTarget>(object.get()));
    // The inner face counts on the outer object.
    const ULONG before = object->referenceCount();
    data->AddRef();
    EXPECT_EQ(object->referenceCount(), before + 1);
    // Balances the AddRef made by hand, which no smart pointer knows of; without it the object
    // would never be destroyed.
    data->Release();
}

class DragDropEditor : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, where state() would dereference the
    // TextArea of a window that was never made.
    void SetUp() override {
        ASSERT_NE(source.area(), nullptr);
        ASSERT_NE(target.area(), nullptr);
    }
    void load(EditorWindow& editor, const wchar_t* text) {
        SendMessageW(editor.area(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
        paint_test::PumpMessages();
    }
    std::wstring text(EditorWindow& editor) { return std::wstring(editor.document().GetText().View()); }
    // A screen point in the text of the target, on a line, after `columns` characters of the fixed font.
    POINTL pointIn(EditorWindow& editor, int line, int columns) {
        TextArea& state = editor.state();
        POINT point{state.TextLeft() + 3 + columns * state.characterWidth + 1,
                    (line - 1) * state.lineHeight + state.lineHeight / 2};
        // Drop targets receive their points in screen coordinates.
        ClientToScreen(editor.area(), &point);
        return POINTL{point.x, point.y};
    }

    // Declared before the editors, which refer to it: members are destroyed in reverse order, so
    // the services outlive both windows.
    FixtureServices services;
    EditorWindow source{services};
    EditorWindow target{services};
};

TEST_F(DragDropEditor, TheDataIsTheSelectionInBothForms) {
    load(source, L"abc d\u00e9f\r\n");
    // Positions 4 to 7 cover the three characters after "abc ", the end being exclusive.
    SendMessageW(source.area(), EM_SETSEL, 4, 7);
    const ComPtr<DataObject> object = MakeComObject<DataObject>(&source.state());
    for (const CLIPFORMAT format : {CLIPFORMAT(CF_UNICODETEXT), CLIPFORMAT(CF_TEXT)}) {
        FORMATETC request = Format(format);
        STGMEDIUM medium{};
        ASSERT_EQ(DataOf(object)->GetData(&request, &medium), S_OK);
        EXPECT_EQ(medium.tymed, static_cast<DWORD>(TYMED_HGLOBAL));
        // With no release object, the block belongs to the receiver, and ReleaseStgMedium frees
        // it.
        EXPECT_EQ(medium.pUnkForRelease, nullptr);
        const void* block = GlobalLock(medium.hGlobal);
        if (format == CF_UNICODETEXT) {
            EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(block)), L"d\u00e9f");
            // Three characters and the terminator, 8 bytes with a two-byte wchar_t.
            EXPECT_EQ(GlobalSize(medium.hGlobal), 4 * sizeof(wchar_t));
        } else {
            std::string expected(4, '\0');
            // The byte for the accented letter depends on the machine's ANSI code page, so the
            // expected text is converted with that page too. The length -1 includes the
            // terminator.
            WideCharToMultiByte(CP_ACP, 0, L"d\u00e9f", -1, expected.data(), 4, nullptr, nullptr);
            EXPECT_STREQ(static_cast<const char*>(block), expected.c_str());
        }
        GlobalUnlock(medium.hGlobal);
        ReleaseStgMedium(&medium);
    }
    // The object can outlive its editor. After this the request that succeeded in the loop is
    // answered with E_UNEXPECTED.
    object->disconnect();
    FORMATETC request = Format(CF_TEXT);
    STGMEDIUM medium{};
    EXPECT_EQ(DataOf(object)->GetData(&request, &medium), E_UNEXPECTED);
}

TEST_F(DragDropEditor, TheDropSourceCancelsOnEscapeAndDropsOnRelease) {
    const ComPtr<DropSource> drop = MakeComObject<DropSource>(&source.state());
    // Escape wins even while the button is still held; without it, the button alone decides
    // between going on and dropping.
    EXPECT_EQ(drop->QueryContinueDrag(TRUE, MK_LBUTTON), DRAGDROP_S_CANCEL);
    EXPECT_EQ(drop->QueryContinueDrag(FALSE, MK_LBUTTON), S_OK);
    EXPECT_EQ(drop->QueryContinueDrag(FALSE, 0), DRAGDROP_S_DROP);
    EXPECT_EQ(drop->GiveFeedback(DROPEFFECT_MOVE), DRAGDROP_S_USEDEFAULTCURSORS);
}

TEST_F(DragDropEditor, TextDroppedFromElsewhereLandsAtThePoint) {
    load(source, L"word\r\n");
    SendMessageW(source.area(), EM_SETSEL, 0, 4);
    load(target, L"a\r\nbc\r\n");
    const ComPtr<DataObject> dragged = MakeComObject<DataObject>(&source.state());
    const ComPtr<DropTarget> drop = MakeComObject<DropTarget>(&target.state());

    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(drop->DragEnter(DataOf(dragged).get(), 0, pointIn(target, 2, 1), &effect), S_OK);
    // effect goes in as the set of allowed effects and comes out as the choice. No key is held, so
    // a move is chosen; the mask leaves out other bits, such as DROPEFFECT_SCROLL.
    EXPECT_EQ(effect & (DROPEFFECT_COPY | DROPEFFECT_MOVE), static_cast<DWORD>(DROPEFFECT_MOVE));
    // Lines count from 1 and columns from 0, so the mark stands between "b" and "c".
    EXPECT_EQ(target.document().dropMarkLine, 2);
    EXPECT_EQ(target.document().dropMarkColumn, 1);
    // DragEnter has overwritten the allowed set with its choice, so it is filled in again;
    // otherwise a copy would not be on offer to Drop.
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(drop->Drop(DataOf(dragged).get(), MK_CONTROL, pointIn(target, 2, 1), &effect), S_OK);
    EXPECT_EQ(effect & (DROPEFFECT_COPY | DROPEFFECT_MOVE), static_cast<DWORD>(DROPEFFECT_COPY));
    EXPECT_EQ(text(target), L"a\r\nbwordc\r\n");
    // No line has the number 0, so this means that the drop has removed the mark.
    EXPECT_EQ(target.document().dropMarkLine, 0);
    drop->disconnect();
}

TEST_F(DragDropEditor, DropsThatCannotBeTakenChangeNothing) {
    load(target, L"a\r\n");
    const ComPtr<DropTarget> drop = MakeComObject<DropTarget>(&target.state());

    // Data without text is refused at once, and stays refused for the rest of the drag.
    const ComPtr<PictureOnly> picture = MakeComObject<PictureOnly>();
    DWORD effect = DROPEFFECT_COPY;
    EXPECT_NE(drop->DragEnter(picture.get(), 0, pointIn(target, 1, 0), &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
    effect = DROPEFFECT_COPY;
    // DragOver is given no data object, so the target has to remember the refusal from DragEnter.
    // effect is set to copy before each call so that the NONE must come from the target.
    EXPECT_EQ(drop->DragOver(0, pointIn(target, 1, 0), &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
    effect = DROPEFFECT_COPY;
    EXPECT_EQ(drop->Drop(picture.get(), 0, pointIn(target, 1, 0), &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));

    // A read-only code sheet takes nothing.
    load(source, L"word\r\n");
    SendMessageW(source.area(), EM_SETSEL, 0, 4);
    const ComPtr<DataObject> dragged = MakeComObject<DataObject>(&source.state());
    SendMessageW(target.area(), EM_SETREADONLY, 1, 0);
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    // This data does hold text, so only the read-only state can be the reason for the refusal.
    EXPECT_EQ(drop->DragEnter(DataOf(dragged).get(), 0, pointIn(target, 1, 0), &effect), S_OK);
    EXPECT_EQ(effect & (DROPEFFECT_COPY | DROPEFFECT_MOVE), static_cast<DWORD>(DROPEFFECT_NONE));
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    drop->Drop(DataOf(dragged).get(), 0, pointIn(target, 1, 0), &effect);
    EXPECT_EQ(text(target), L"a\r\n");

    // Once its editor has gone, the target takes nothing either.
    SendMessageW(target.area(), EM_SETREADONLY, 0, 0);
    // The editor is writable again by now, which leaves the disconnection as the only reason to
    // refuse.
    drop->disconnect();
    effect = DROPEFFECT_COPY;
    EXPECT_EQ(drop->DragEnter(DataOf(dragged).get(), 0, pointIn(target, 1, 0), &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_EQ(text(target), L"a\r\n");
}

} // namespace
