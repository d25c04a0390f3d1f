// The four small COM objects through which the code editor takes part in OLE drag and drop: a data object that offers
// the dragged selection as text, its format enumerator, a drop source and a drop target. They are plain counted
// objects without a class factory; each knows the editor window it serves and hands the real work to it, so what a
// drag does to the text is written once, in the editor.
//
// OLE may keep a reference to one of them after the editor window is gone (a target is released by OLE some time
// after the window revokes it). The editor therefore disconnects its objects when it goes; a disconnected object
// answers as if it had nothing to offer.
#pragma once

#include "base/com_object.h"
#include "base/com_ptr.h"
#include "base/platform.h"

#include <oleidl.h>

#include <span>
#include <vector>

namespace ide {

class TextArea;

// IEnumFORMATETC over a private copy of an array of records. The records carry no target device.
class EnumFormatEtc : public ComObject<IEnumFORMATETC> {
public:
    EnumFormatEtc(std::span<const FORMATETC> records, ULONG position);

    HRESULT STDMETHODCALLTYPE Next(ULONG count, FORMATETC* records, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumFORMATETC** result) override;

private:
    std::vector<FORMATETC> records_;
    ULONG position_;
};

// The dragged selection's text, as CF_TEXT and CF_UNICODETEXT in global memory. The outer object is the identity and
// answers only IUnknown; its IDataObject is an inner object whose IUnknown is the outer one's.
class DataObject : public ComObject<IUnknown> {
public:
    explicit DataObject(TextArea* editor);

    IDataObject* dataObject() { return &inner_; }
    void disconnect() { editor_ = nullptr; }

    // The two formats offered, in the order the enumerator lists them.
    static std::span<const FORMATETC> Formats();

private:
    class ImplDataObject : public IDataObject {
    public:
        explicit ImplDataObject(DataObject& outer) : outer_(outer) {}

        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override {
            return outer_.QueryInterface(iid, result);
        }
        ULONG STDMETHODCALLTYPE AddRef() override { return outer_.AddRef(); }
        ULONG STDMETHODCALLTYPE Release() override { return outer_.Release(); }

        HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
        HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
        HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
        HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) override;
        HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
        HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** result) override;
        HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink,
                                          DWORD* connection) override;
        HRESULT STDMETHODCALLTYPE DUnadvise(DWORD connection) override;
        HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** result) override;

    private:
        DataObject& outer_;
    };

    void* findInterface(REFIID iid) override;

    TextArea* editor_;
    ImplDataObject inner_;
    ComPtr<IDataAdviseHolder> adviseHolder_;
};

class DropSource : public ComObject<IDropSource> {
public:
    explicit DropSource(TextArea* editor) : editor_(editor) {}
    void disconnect() { editor_ = nullptr; }

    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override;

private:
    TextArea* editor_;
};

class DropTarget : public ComObject<IDropTarget> {
public:
    explicit DropTarget(TextArea* editor) : editor_(editor) {}
    void disconnect() { editor_ = nullptr; }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;

private:
    TextArea* editor_;
    bool accepting_ = false; // the drag under way offers text
};

} // namespace ide
