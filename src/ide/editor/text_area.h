// The code editor control: a window of class "OrvalexTextArea.9" that shows one sheet's document at a time.
//
// The document holds the text and its marks; this state object holds the view's side of editing: font metrics, the
// caret, insert mode, mouse tracking, the IME composition, drag and drop, the auto-complete list and the parameter
// tip, and the hover tip. A change that may move the caret or the text posts one TAM_REFRESH instead of scrolling on
// the spot, so that a burst of edits scrolls and places the caret once.
//
// The frame creates three of these (the Immediate pane 102, the Watch pane 103, the code editor 106); a host may
// create one of its own by class name, and it then works as a bare editor with standalone services.
#pragma once

#include "ide/controls/window_state.h"
#include "ide/editor/text_document.h"
#include "ide/text/wide_string.h"

#include "base/com_ptr.h"
#include "base/platform.h"

#include <oleidl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ide {

class EditorServices;
class DropTarget;
class Sheet;
struct PaintRecord;

// The window's state object, made at WM_NCCREATE and freed after WM_NCDESTROY by the shared window procedure.
class TextArea : public WindowState {
public:
    explicit TextArea(HWND window);
    ~TextArea();

    // The state of a window of this class, or null.
    static TextArea* Of(HWND window);

    // Messages (window, input, painting, the private protocol). `handleMessage` is what the shared window procedure
    // calls: it is `Dispatch`.
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) { return Dispatch(message, wParam, lParam); }
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void ShowSheet(Sheet* sheet);

    // Layout, in pixels.
    int MarginWidth() const;
    int TextLeft() const;
    int MarkRadius() const;
    // The x of a display column of a line, and the y of a line's row top.
    int ColumnX(int line, Column column);
    int RowTop(int line) const;
    // The line and column under a client point; `exact` false rounds to the nearest column boundary.
    std::pair<int, Column> HitTest(POINT point, bool exact);
    // Whole lines and whole columns that fit in the text area; at least 0.
    int VisibleLines() const;
    Column VisibleColumns() const;

    // Font and caret.
    void SetFont(HFONT font);
    void CreateCaret(bool noRefresh);
    void HideCaret();
    void ShowCaret();

    // View updates.
    void SelectionChanged(const Selection& previous);
    void InvalidateSelection();
    void InvalidateLines(int first, int last);
    void ScrollContent(int firstLine, int lines, Column columns);
    void RequestRefresh(ScrollMode mode);
    void Reposition();

    // Input.
    // Each answers whether the input was used; what is not used goes on to the default.
    bool OnChar(wchar_t ch);
    bool OnKeyDown(UINT virtualKey);
    void ButtonDown(POINT point, bool shift, bool doubleClick, bool synthetic);
    void ButtonUp(POINT point, bool cancel);
    void MouseMove(POINT point);
    void OnTimer();
    void WheelScroll(int delta);
    void CancelComposition();

    // Painting; while printing, non-zero while lines remain.
    int Paint(HDC dc, PaintRecord& record);
    // WM_PAINT: the invalid rows, or with a device context in wParam the whole client area into it.
    void OnPaint(HDC dc);

    // Code insight.
    bool CompleteWord(bool show, bool general);
    // False when the list offered directive words: the typed character is then dropped.
    bool AcceptListItem();
    void UpdateListFilter();
    void MoveList();
    bool ParameterInfo(bool show);
    bool ShowPrototype(std::wstring_view statement, std::int64_t callNameEnd, bool show);
    void ShowParamTip();
    void UpdateParamTip(bool mayOpenList);
    void MoveParamTip();
    void HideList();
    void HideParamTip();
    void HoverTip(bool show);
    void SetHoverTool(bool show, std::wstring_view text);
    void RelayToTip(UINT message, WPARAM wParam, LPARAM lParam);
    // The steps of word completion.
    struct CompletionContext;
    bool IsKeywordNamed(std::wstring_view word, std::wstring_view keyword);
    void AppendNetNames(const CompletionContext& context, std::wstring_view word, std::wstring& list);
    void AppendMemberList(const CompletionContext& context, std::wstring& list);
    void AppendGeneralList(std::wstring& list);
    void AppendArgumentList(const CompletionContext& context, std::wstring& list);
    bool AppendKeywordList(const CompletionContext& context, std::wstring& list, bool argumentsAllowed);
    static bool TypeOfStands(const WideString& statement);
    void AppendDirectiveList(const CompletionContext& context, const WideString& typed, std::wstring& list);
    bool ShowCompletionList(const CompletionContext& context, const std::wstring& list);
    // The argument index at the caret, or whether the caret left the call.
    std::optional<int> ArgumentIndexAtCaret();

    // Drag and drop, with this window as source or target.
    void StartDrag();
    HRESULT DragEnter(IDataObject* data, DWORD keyState, POINT point, DWORD& effect);
    HRESULT DragOver(DWORD keyState, POINT point, DWORD& effect);
    HRESULT DragLeave();
    HRESULT Drop(IDataObject* data, DWORD keyState, POINT point, DWORD& effect);
    void DropText(bool failed, bool internal, bool copy, std::wstring_view text);
    HRESULT QueryContinueDrag(bool escapePressed, DWORD keyState);
    HRESULT GiveFeedback(DWORD effect);
    HGLOBAL RenderDragData(bool ansi);

    // State, in the order the window keeps it (the window handle is the base's `hwnd()`).
    EditorServices* frame;
    Sheet* sheet = nullptr;
    TextDocument* document = nullptr;
    HFONT font = nullptr;
    int characterWidth = 0;
    int lineHeight = 0;
    Column compositionColumn = -1;
    int compositionInsertDepth = 0;
    bool noMargins = false;
    bool hideSelectionWhenInactive = true;
    bool selectionShown = false;
    bool caretCreated = false, caretShown = false;
    bool insertMode = true;
    bool selecting = false;
    bool scrollDone = true;
    int lineSelectAnchor = 0;
    int autoScrollTicks = 0;
    HCURSOR iBeamCursor = nullptr, arrowCursor = nullptr, lineSelectCursor = nullptr, currentCursor = nullptr;
    bool dragging = false;
    DropTarget* dropTarget = nullptr;
    bool oleInitialized = false; // one OleUninitialize for each OleInitialize that succeeded
    bool droppedHere = false;
    DWORD dragScrollStart = 0;
    HWND listWindow = nullptr;
    bool listDirectiveMode = false;
    bool listAfterUsesQuote = false;
    Column listColumn = 0;
    WideString commonPrefix;
    ComPtr<IDispatch> listObject;
    UINT listClosedMessage = 0;
    HWND tipWindow = nullptr;
    WideString prototypeText;
    WideString parameterTypes;
    WideString resultType;
    std::int64_t argumentStart = 0;
    WideString callName;
    bool assignmentMode = false;
    int parameterCount = 0;
    Position callPosition = 0;
    int tipLine = 0;
    Column tipColumn = 0;
    ComPtr<IDispatch> tipObject;
    UINT tipClosedMessage = 0;
    Selection hoverRange;
    HWND hoverTipWindow = nullptr;
    bool hoverEnabled = false;
    bool hoverToolActive = false;
    Selection lastHoverRange;
    RECT hoverRectangle = {};

    // A refresh is posted and waiting in the queue, so a burst of edits queues one; the first scroll mode asked for since.
    bool refreshPosted = false;
    ScrollMode pendingRefreshMode = ScrollMode::None;
    // Lines a wheel notch scrolls, read at creation and at every focus gain.
    int wheelLines = 3;
    // A window created without a frame edits a code sheet of its own until it is given one.
    Sheet* ownSheetHead = nullptr;
    Sheet* ownSheetTail = nullptr;
    std::unique_ptr<Sheet> ownSheet;
};

bool RegisterTextArea(HINSTANCE module);
void UnregisterTextArea(HINSTANCE module);

} // namespace ide
