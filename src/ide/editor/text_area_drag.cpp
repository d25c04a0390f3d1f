// The editor's side of OLE drag and drop. The same window is the source of a drag of its selection and a possible
// target of it; `dragging` and `droppedHere` keep the two roles apart, so that a move within the window is one edit
// and a move to another program deletes the text here.

#include "ide/editor/text_area.h"

#include "ide/editor/drag_drop.h"
#include "ide/editor/editor_services.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_messages.h"
#include "ide/editor/text_area_window.h"
#include "ide/frame/deferred_update.h"

#include "base/text_conversion.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace ide {
namespace {

constexpr DWORD kScrollDelayAcross = 50; // ms before the view scrolls while a column direction is pending
constexpr DWORD kScrollDelayDown = 100;  // ms for a line direction alone

FORMATETC DragTextFormat(CLIPFORMAT format) { return FORMATETC{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

// The dragged text: CF_UNICODETEXT, else CF_TEXT from ANSI. Empty when the data holds neither.
bool ReadDroppedText(IDataObject* data, std::wstring& text) {
    if (!data) return false;
    for (CLIPFORMAT format : {CLIPFORMAT(CF_UNICODETEXT), CLIPFORMAT(CF_TEXT)}) {
        FORMATETC request = DragTextFormat(format);
        STGMEDIUM medium{};
        if (FAILED(data->GetData(&request, &medium))) continue;
        bool read = false;
        if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal) {
            const SIZE_T bytes = GlobalSize(medium.hGlobal);
            if (const void* block = GlobalLock(medium.hGlobal)) {
                if (format == CF_UNICODETEXT) {
                    const auto* wide = static_cast<const wchar_t*>(block);
                    text.assign(wide, wcsnlen(wide, bytes / sizeof(wchar_t)));
                } else {
                    const auto* narrow = static_cast<const char*>(block);
                    text = ToWide(std::string_view(narrow, strnlen(narrow, bytes)));
                }
                GlobalUnlock(medium.hGlobal);
                read = true;
            }
        }
        ReleaseStgMedium(&medium);
        if (read) return true;
    }
    return false;
}

DWORD DropEffectFor(const TextArea& area, DWORD keyState, DWORD allowed) {
    const auto pick = [allowed](DWORD first, DWORD second) -> DWORD {
        if (allowed & first) return first;
        if (allowed & second) return second;
        return DROPEFFECT_NONE;
    };
    if (area.sheet && area.sheet->sheetKind != SheetKind::Code) return allowed & DROPEFFECT_COPY;
    if (IsReadOnlyWindow(area)) return DROPEFFECT_NONE;
    if (keyState & MK_CONTROL) return pick(DROPEFFECT_COPY, DROPEFFECT_MOVE);
    return pick(DROPEFFECT_MOVE, DROPEFFECT_COPY);
}

bool PositionInside(TextDocument& document, Position position) {
    const Selection s = document.OrderedSelection();
    return position >= document.PosOf(s.startLine, s.startColumn) && position <= document.PosOf(s.endLine, s.endColumn);
}

} // namespace

void TextArea::StartDrag() {
    ComPtr<DataObject> data = ComPtr<DataObject>::adopt(new (std::nothrow) DataObject(this));
    ComPtr<DropSource> source = ComPtr<DropSource>::adopt(new (std::nothrow) DropSource(this));
    if (!data || !source) return;
    HideList();
    HideParamTip();
    dragging = true;
    droppedHere = false;
    const bool readOnly = IsReadOnlyWindow(*this);
    const DWORD allowed = DROPEFFECT_COPY | (readOnly ? 0 : DROPEFFECT_MOVE);
    if (caretCreated) {
        DestroyCaret();
        caretCreated = caretShown = false;
    }
    DWORD effect = DROPEFFECT_NONE;
    const HRESULT result = DoDragDrop(data->dataObject(), source.get(), allowed, &effect);
    if (!destroyed()) {
        PostMessage(tam::CaretUpdate);
        if (result == DRAGDROP_S_DROP && effect == DROPEFFECT_MOVE && !droppedHere && !readOnly) SendMessage(WM_CLEAR);
    }
    dragging = false;
    data->disconnect();
    source->disconnect();
}

HRESULT TextArea::GiveFeedback(DWORD) { return DRAGDROP_S_USEDEFAULTCURSORS; }

HRESULT TextArea::QueryContinueDrag(bool escapePressed, DWORD keyState) {
    if (escapePressed) return DRAGDROP_S_CANCEL;
    if (keyState & MK_LBUTTON) return S_OK;
    return DRAGDROP_S_DROP;
}

HGLOBAL TextArea::RenderDragData(bool ansi) {
    const WideString text = document ? document->SelectedText() : WideString();
    const void* source = text.Text();
    std::string narrow;
    SIZE_T bytes = (text.Length() + 1) * sizeof(wchar_t);
    if (ansi) {
        narrow = ToAnsi(text.View());
        source = narrow.c_str();
        bytes = narrow.size() + 1;
    }
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, bytes);
    if (!block) return nullptr;
    void* target = GlobalLock(block);
    if (!target) {
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(target, source, bytes);
    GlobalUnlock(block);
    return block;
}

HRESULT TextArea::DragEnter(IDataObject* data, DWORD keyState, POINT point, DWORD& effect) {
    dragScrollStart = 0;
    HRESULT offered = E_INVALIDARG;
    if (data) {
        FORMATETC unicode = DragTextFormat(CF_UNICODETEXT);
        offered = data->QueryGetData(&unicode);
        if (offered != S_OK) {
            FORMATETC ansi = DragTextFormat(CF_TEXT);
            offered = data->QueryGetData(&ansi);
        }
    }
    if (offered != S_OK) {
        effect = DROPEFFECT_NONE;
        return FAILED(offered) ? offered : DV_E_FORMATETC;
    }
    return DragOver(keyState, point, effect);
}

HRESULT TextArea::DragOver(DWORD keyState, POINT point, DWORD& effect) {
    if (!document) {
        effect = DROPEFFECT_NONE;
        return S_OK;
    }
    ScreenToClient(point);
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    client.left = MarginWidth();
    if (!PtInRect(&client, point)) {
        effect = DROPEFFECT_NONE;
        document->SetDropMark(0, 0);
        return S_OK;
    }
    effect = DropEffectFor(*this, keyState, effect);
    const auto [line, column] = HitTest(point, false);
    document->SetDropMark(std::max(line, 1), column);
    if (IsReadOnlyWindow(*this)) return S_OK;

    RECT band = client;
    band.top += lineHeight;
    band.bottom -= lineHeight;
    band.right -= characterWidth;
    if (PtInRect(&band, point)) {
        dragScrollStart = 0;
        return S_OK;
    }
    effect |= DROPEFFECT_SCROLL;
    const int lines = point.y < band.top ? -1 : (point.y >= band.bottom ? 1 : 0);
    const Column columns = point.x < band.left ? -1 : (point.x >= band.right ? 1 : 0);
    const DWORD now = GetTickCount();
    if (!dragScrollStart) {
        dragScrollStart = now ? now : 1;
        return S_OK;
    }
    if (now - dragScrollStart > (columns ? kScrollDelayAcross : kScrollDelayDown)) {
        document->ScrollTo(document->topLine + lines, std::clamp<Column>(document->leftColumn + columns, 0, 1024));
        dragScrollStart = now ? now : 1;
        UpdateWindow(hwnd_);
    }
    return S_OK;
}

HRESULT TextArea::DragLeave() {
    if (document) document->SetDropMark(0, 0);
    return S_OK;
}

HRESULT TextArea::Drop(IDataObject* data, DWORD keyState, POINT point, DWORD& effect) {
    DragOver(keyState, point, effect);
    std::wstring text;
    // A drop the last move refused (outside the text, a read-only code sheet) inserts nothing.
    const bool failed = !ReadDroppedText(data, text) || (effect & (DROPEFFECT_COPY | DROPEFFECT_MOVE)) == 0;
    droppedHere = dragging;
    DropText(failed, dragging, (effect & DROPEFFECT_COPY) != 0, text);
    return S_OK;
}

void TextArea::DropText(bool failed, bool internal, bool copy, std::wstring_view text) {
    if (!document) return;
    TextDocument& doc = *document;
    if (doc.dropMarkLine && !failed) {
        Position drop = doc.PosOf(doc.dropMarkLine, doc.dropMarkColumn);
        bool done = false;
        if (internal) {
            if (PositionInside(doc, drop)) {
                doc.MoveCaret(doc.dropMarkLine, doc.dropMarkColumn, false, false, ScrollMode::Minimal);
                done = true;
            } else if (IsReadOnlyWindow(*this)) {
                done = true;
            } else if (!copy) {
                const Selection s = doc.OrderedSelection();
                const Position start = doc.PosOf(s.startLine, s.startColumn);
                const std::int64_t length = doc.SelectedLength();
                doc.ReplaceSelection(static_cast<const wchar_t*>(nullptr), true, false, ScrollMode::Bottom);
                if (drop > start) drop -= length;
            }
        }
        if (!done) {
            doc.SetSel(drop - 1, drop - 1, ScrollMode::Minimal);
            doc.ReplaceSelection(text, !internal, internal && !copy, ScrollMode::Bottom);
            if (internal) {
                doc.SetSel(drop - 1, doc.GetSel().second, ScrollMode::Minimal);
            } else {
                if (sheet && sheet->sheetKind == SheetKind::Watch) frame->markDeferredUpdate(deferred::WatchValues);
                frame->bringToTop();
            }
        }
    }
    doc.SetDropMark(0, 0);
}

} // namespace ide
