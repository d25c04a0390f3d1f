/*
 * Answers OLE's drag-and-drop calls by checking the arguments and leaving the text itself to the
 * TextArea behind editor_. On the way out, the offered formats come from a fixed table and the
 * text is rendered only when GetData asks for it, while DropSource passes on the questions about
 * keys and cursor. On the way in, DropTarget carries accepting_ from call to call: DragEnter sets
 * it, DragOver and Drop depend on it, and DragLeave and Drop clear it. When editor_ is null, the
 * calls that need it give a fixed answer.
 */
#include "ide/editor/drag_drop.h"

#include "ide/editor/text_area.h"

#include <algorithm>
#include <utility>

namespace ide {

namespace {

constexpr FORMATETC OfferedTextFormat(CLIPFORMAT format) {
    return FORMATETC{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

constexpr FORMATETC kOfferedTextFormats[] = {OfferedTextFormat(CF_TEXT), OfferedTextFormat(CF_UNICODETEXT)};

bool IsOfferedTextFormat(CLIPFORMAT format) { return format == CF_TEXT || format == CF_UNICODETEXT; }

} // namespace

// ---- EnumFormatEtc

EnumFormatEtc::EnumFormatEtc(std::span<const FORMATETC> records, ULONG position)
    : records_(records.begin(), records.end()), position_(position) {}

// Copies up to count records and moves on by as many. With two records and the position at 1, a
// request for 5 copies one, sets fetched to 1 and returns S_FALSE.
HRESULT STDMETHODCALLTYPE EnumFormatEtc::Next(ULONG count, FORMATETC* records, ULONG* fetched) {
    if (fetched) *fetched = 0;
    if (records_.empty() || !records || position_ >= records_.size()) return S_FALSE;
    // Only a caller that asks for a single record may leave out fetched, because S_OK or S_FALSE
    // then tells it everything.
    if (!fetched && count != 1) return E_POINTER;
    const ULONG copied = std::min<ULONG>(count, static_cast<ULONG>(records_.size()) - position_);
    std::copy_n(records_.begin() + position_, copied, records);
    position_ += copied;
    if (fetched) *fetched = copied;
    return copied == count ? S_OK : S_FALSE;
}

HRESULT STDMETHODCALLTYPE EnumFormatEtc::Skip(ULONG count) {
    // Skips all or nothing: with one record left, Skip(2) returns S_FALSE and the position stays.
    // The min keeps the subtraction from wrapping if the enumerator was created with a position
    // past the end.
    if (count > records_.size() - std::min<std::size_t>(position_, records_.size())) return S_FALSE;
    position_ += count;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE EnumFormatEtc::Reset() {
    position_ = 0;
    return S_OK;
}

// The copy starts at the present position, not at the beginning, and its reference belongs to the
// caller.
HRESULT STDMETHODCALLTYPE EnumFormatEtc::Clone(IEnumFORMATETC** result) {
    if (!result) return E_POINTER;
    *result = MakeComObject<EnumFormatEtc>(std::span<const FORMATETC>(records_), position_).detach();
    return *result ? S_OK : E_OUTOFMEMORY;
}

// ---- DataObject

DataObject::DataObject(TextArea* editor) : editor_(editor), inner_(*this) {}

std::span<const FORMATETC> DataObject::Formats() { return kOfferedTextFormats; }

// The inner object's QueryInterface also ends up here, so a request for IUnknown gives the same
// pointer by either route, as COM identity demands.
void* DataObject::findInterface(REFIID iid) {
    if (iid == IID_IUnknown) return static_cast<IUnknown*>(this);
    if (iid == IID_IDataObject) return static_cast<IDataObject*>(&inner_);
    return nullptr;
}

HRESULT STDMETHODCALLTYPE DataObject::ImplDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
    if (!format || !medium) return E_INVALIDARG;
    // Aspect and medium are bit masks, so a request that allows several media passes as long as
    // global memory is among them.
    if (!(format->dwAspect & DVASPECT_CONTENT) || !IsOfferedTextFormat(format->cfFormat) ||
        !(format->tymed & TYMED_HGLOBAL))
        return DV_E_FORMATETC;
    if (!outer_.editor_) return E_UNEXPECTED;
    const HGLOBAL text = outer_.editor_->RenderDragData(format->cfFormat == CF_TEXT);
    if (!text) return STG_E_MEDIUMFULL;
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = text;
    // With no release object named, the receiver owns the memory and frees it through
    // ReleaseStgMedium.
    medium->pUnkForRelease = nullptr;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE DataObject::ImplDataObject::GetDataHere(FORMATETC*, STGMEDIUM*) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE DataObject::ImplDataObject::QueryGetData(FORMATETC* format) {
    if (!format) return E_INVALIDARG;
    if (!(format->dwAspect & DVASPECT_CONTENT)) return DV_E_FORMATETC;
    // S_FALSE is a success code, so a caller has to compare with S_OK to learn that the format is
    // offered.
    if (!IsOfferedTextFormat(format->cfFormat) || !(format->tymed & TYMED_HGLOBAL)) return S_FALSE;
    return S_OK;
}

// The data does not depend on a target device, so the canonical format is the one given with ptd
// cleared.
HRESULT STDMETHODCALLTYPE DataObject::ImplDataObject::GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) {
    if (!out) return E_INVALIDARG;
    if (in) *out = *in;
    out->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

HRESULT STDMETHODCALLTYPE DataObject::ImplDataObject::SetData(FORMATETC*, STGMEDIUM*, BOOL) { return DV_E_FORMATETC; }

HRESULT STDMETHODCALLTYPE DataObject::ImplDataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (direction != DATADIR_GET) return E_FAIL;
    *result = MakeComObject<ide::EnumFormatEtc>(Formats(), 0).detach();
    return *result ? S_OK : E_OUTOFMEMORY;
}

HRESULT STDMETHODCALLTYPE DataObject::ImplDataObject::DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink,
                                                              DWORD* connection) {
    ComPtr<IDataAdviseHolder>& holder = outer_.adviseHolder_;
    // The holder is created by the first DAdvise; until then the other two advise methods answer
    // E_FAIL.
    if (!holder && (FAILED(CreateDataAdviseHolder(holder.put())) || !holder)) return E_OUTOFMEMORY;
    return holder->Advise(this, format, flags, sink, connection);
}

HRESULT STDMETHODCALLTYPE DataObject::ImplDataObject::DUnadvise(DWORD connection) {
    const ComPtr<IDataAdviseHolder>& holder = outer_.adviseHolder_;
    return holder ? holder->Unadvise(connection) : E_FAIL;
}

HRESULT STDMETHODCALLTYPE DataObject::ImplDataObject::EnumDAdvise(IEnumSTATDATA** result) {
    const ComPtr<IDataAdviseHolder>& holder = outer_.adviseHolder_;
    if (!holder) {
        if (result) *result = nullptr;
        return E_FAIL;
    }
    return holder->EnumAdvise(result);
}

// ---- DropSource

HRESULT STDMETHODCALLTYPE DropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState) {
    // Without an editor the drag is cancelled, which ends OLE's drag loop.
    if (!editor_) return DRAGDROP_S_CANCEL;
    return editor_->QueryContinueDrag(escapePressed != FALSE, keyState);
}

HRESULT STDMETHODCALLTYPE DropSource::GiveFeedback(DWORD effect) {
    return editor_ ? editor_->GiveFeedback(effect) : DRAGDROP_S_USEDEFAULTCURSORS;
}

// ---- DropTarget

HRESULT STDMETHODCALLTYPE DropTarget::DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) {
    if (!effect) return E_INVALIDARG;
    // Cleared first, so that a refusal on any path below can't leave the answer of an earlier drag
    // in force.
    accepting_ = false;
    if (!editor_ || !data) {
        *effect = DROPEFFECT_NONE;
        return editor_ ? E_INVALIDARG : S_OK;
    }
    const HRESULT result = editor_->DragEnter(data, keyState, POINT{point.x, point.y}, *effect);
    // Only S_OK itself counts; another success code such as S_FALSE also refuses the drag.
    accepting_ = result == S_OK;
    if (!accepting_) *effect = DROPEFFECT_NONE;
    return result;
}

HRESULT STDMETHODCALLTYPE DropTarget::DragOver(DWORD keyState, POINTL point, DWORD* effect) {
    if (!effect) return E_INVALIDARG;
    if (!editor_ || !accepting_) {
        *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    return editor_->DragOver(keyState, POINT{point.x, point.y}, *effect);
}

HRESULT STDMETHODCALLTYPE DropTarget::DragLeave() {
    accepting_ = false;
    return editor_ ? editor_->DragLeave() : S_OK;
}

HRESULT STDMETHODCALLTYPE DropTarget::Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) {
    if (!effect) return E_INVALIDARG;
    // A drop ends the drag whatever comes of it, so the flag is read and cleared in one step.
    const bool accepting = std::exchange(accepting_, false);
    if (!editor_ || !data || !accepting) {
        // The editor hears of a refused drop as a leave, so it still learns that the drag is over.
        if (editor_) editor_->DragLeave();
        *effect = DROPEFFECT_NONE;
        return editor_ && !data ? E_INVALIDARG : S_OK;
    }
    return editor_->Drop(data, keyState, POINT{point.x, point.y}, *effect);
}

} // namespace ide
