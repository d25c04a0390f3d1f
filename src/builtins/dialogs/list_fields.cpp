#include "builtins/dialogs/list_fields.h"

#include "base/scope_exit.h"
#include "engine/core/window_services.h"
#include "engine/exec/core/code_imp.h"
#include "engine/types/vars/var.h"
#include "engine/values/runtime/array_desc.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/stack_helpers.h"

#include <unordered_set>

// List boxes and combo boxes do the same things under different numbers.
struct ListMessages {
    UINT reset, add, count, getData, setData, getSelection, setSelection, textLength, getText, findExact;
    WORD selectionChanged, doubleClicked, gotFocus;
};

namespace {

constexpr ListMessages kListBoxMessages{
    LB_RESETCONTENT, LB_ADDSTRING, LB_GETCOUNT,        LB_GETITEMDATA, LB_SETITEMDATA, LB_GETCURSEL, LB_SETCURSEL,
    LB_GETTEXTLEN,   LB_GETTEXT,   LB_FINDSTRINGEXACT, LBN_SELCHANGE,  LBN_DBLCLK,     LBN_SETFOCUS};
constexpr ListMessages kComboBoxMessages{
    CB_RESETCONTENT, CB_ADDSTRING, CB_GETCOUNT,        CB_GETITEMDATA, CB_SETITEMDATA, CB_GETCURSEL, CB_SETCURSEL,
    CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_FINDSTRINGEXACT, CBN_SELCHANGE,  CBN_DBLCLK,     CBN_SETFOCUS};

constexpr int kNoEntry = -1;
constexpr int kAllEntries = -1;
constexpr int kScrollMargin = 5;

bool ValueIsListIndex(const DlgWindow& dialog) { return dialog.unit.options.dlgvalueislistindex == 1; }

// Whether the value is an array, allocated or not, of at most one dimension and of something else than records.
bool IsList(const VARIANT& value) {
    if (!(value.vt & VT_ARRAY) || (value.vt & VT_TYPEMASK) == VT_RECORD) return false;
    return !value.parray || value.parray->cDims <= 1;
}

// Calls visit(index, element) for each element of a list, until an error is raised.
template <class Visit> void ForEachElement(OV_CodeImp& unit, const VARIANT& list, Visit visit) {
    const size_t count = SafeArrayElementCount(list.parray);
    for (size_t position = 0; position < count && !unit.failed(); ++position) {
        VARIANT element{};
        element.vt = (list.vt & VT_TYPEMASK) | VT_BYREF;
        element.byref = OV_ArrayElementAt(*list.parray, position);
        visit(list.parray->rgsabound[0].lLbound + static_cast<LONG>(position), OV_VariantCopyInd(element));
    }
}

void ScrollAsFarAsWidest(HWND list, const std::vector<std::wstring>& texts) {
    const HDC context = GetDC(list);
    const ScopeExit release([&] { ReleaseDC(list, context); });
    const HGDIOBJ previous = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    for (const std::wstring& text : texts) widest = std::max(widest, OV_GetTextExtent(context, text.c_str()).cx);
    SelectObject(context, previous);
    SendMessageW(list, LB_SETHORIZONTALEXTENT, widest + kScrollMargin, 0);
}

} // namespace

OV_ListboxFieldUserRecElem::OV_ListboxFieldUserRecElem(Token keyword, std::wstring_view name, int controlId,
                                                       TypeId type, OV_Var* array)
    : OV_FieldUserRecElem(keyword, name, controlId, type),
      messages_(keyword == Token::ListBox || keyword == Token::MultiListBox ? kListBoxMessages : kComboBoxMessages),
      listarray_(array) {}

int OV_ListboxFieldUserRecElem::send(const DlgWindow& dialog, UINT message, int wParam, LPARAM lParam) const {
    return static_cast<int>(SendMessageW(control(dialog), message, wParam, lParam));
}

int OV_ListboxFieldUserRecElem::entrycount(const DlgWindow& dialog) const { return send(dialog, messages_.count); }

short OV_ListboxFieldUserRecElem::indexat(const DlgWindow& dialog, int position) const {
    const bool asItIs = position == kNoEntry || ValueIsListIndex(dialog);
    return static_cast<short>(asItIs ? position : send(dialog, messages_.getData, position));
}

int OV_ListboxFieldUserRecElem::positionof(const DlgWindow& dialog, short index) const {
    const int count = entrycount(dialog);
    for (int position = 0; position < count; ++position) {
        if (indexat(dialog, position) == index) return position;
    }
    return kNoEntry;
}

ItemEvent OV_ListboxFieldUserRecElem::classify(const DlgWindow&, int, WORD notification) const {
    const bool edited = token() == Token::ComboBox && notification == CBN_EDITCHANGE;
    if (edited || notification == messages_.selectionChanged) return ItemEvent::ValueChanged;
    if (notification == messages_.doubleClicked && token() != Token::DropListBox) return ItemEvent::DefaultAction;
    return notification == messages_.gotFocus ? ItemEvent::GotFocus : ItemEvent::None;
}

std::wstring OV_ListboxFieldUserRecElem::gettext(const DlgWindow& dialog) const {
    const int position = send(dialog, messages_.getSelection);
    if (position < 0 || position >= entrycount(dialog)) return {};
    return OV_GetItemListText(control(dialog), messages_.textLength, messages_.getText, position);
}

void OV_ListboxFieldUserRecElem::settext(const DlgWindow& dialog, const std::wstring& text) const {
    const int position = send(dialog, messages_.findExact, kAllEntries, reinterpret_cast<LPARAM>(text.c_str()));
    send(dialog, messages_.setSelection, position);
}

Variant OV_ListboxFieldUserRecElem::getvalue(const DlgWindow& dialog) const {
    return Variant(indexat(dialog, send(dialog, messages_.getSelection)));
}

void OV_ListboxFieldUserRecElem::setvalue(const DlgWindow& dialog, const VARIANT& value) const {
    const short index = OV_VariantToInt16(value);
    if (!dialog.unit.failed()) send(dialog, messages_.setSelection, positionof(dialog, index));
}

void OV_ListboxFieldUserRecElem::initcontrol(const DlgWindow& dialog) const {
    setlist(dialog, listarray_->getvalue(dialog.unit));
}

int OV_ListboxFieldUserRecElem::setlist(const DlgWindow& dialog, OV_Value* array) const {
    if (!array) return entrycount(dialog);
    Variant list = UnboxedCopy(*array);
    if (dialog.unit.failed() || !OV_VariantDefaultValue(list)) return 0;
    if (!IsList(list)) return OV_FieldUserRecElem::setlist(dialog, array);
    filllist(dialog, list);
    return dialog.unit.failed() ? 0 : entrycount(dialog);
}

void OV_ListboxFieldUserRecElem::filllist(const DlgWindow& dialog, const VARIANT& array) const {
    send(dialog, messages_.reset);
    std::vector<std::wstring> texts;
    ForEachElement(dialog.unit, array, [&](LONG index, Variant element) {
        OV_PushVariant(dialog.unit, std::move(element));
        std::wstring text = OV_PopText(dialog.unit);
        if (text.empty()) return;
        const int position = send(dialog, messages_.add, 0, reinterpret_cast<LPARAM>(text.c_str()));
        if (position >= 0) send(dialog, messages_.setData, position, index);
        texts.push_back(std::move(text));
    });
    // A list box drops WS_HSCROLL while it has nothing to scroll; this style is given with it, and stays.
    const bool scrolls =
        &messages_ == &kListBoxMessages && (GetWindowLongW(control(dialog), GWL_STYLE) & LBS_NOINTEGRALHEIGHT);
    if (scrolls) ScrollAsFarAsWidest(control(dialog), texts);
}

// MultiListBox

Variant OV_MultiListboxFieldUserRecElem::getvalue(const DlgWindow& dialog) const {
    std::vector<int> positions(std::max(send(dialog, LB_GETSELCOUNT), 0));
    send(dialog, LB_GETSELITEMS, static_cast<int>(positions.size()), reinterpret_cast<LPARAM>(positions.data()));

    Variant selection;
    selection.parray = SafeArrayCreateVector(VT_I2, 0, static_cast<ULONG>(positions.size()));
    if (!selection.parray) {
        OV_RaiseError(Error::OutOfMemory);
        return {};
    }
    selection.vt = VT_ARRAY | VT_I2;
    std::ranges::transform(positions, static_cast<short*>(selection.parray->pvData),
                           [&](int position) { return indexat(dialog, position); });
    return selection;
}

void OV_MultiListboxFieldUserRecElem::setvalue(const DlgWindow& dialog, const VARIANT& value) const {
    std::unordered_set<short> indexes;
    if (IsList(value)) {
        ForEachElement(dialog.unit, value,
                       [&](LONG, const Variant& index) { indexes.insert(OV_VariantToInt16(index)); });
    } else if (!OV_VariantIsEmpty(value) && !OV_VariantIsNothing(value)) {
        OV_RaiseError(Error::TypeMismatch);
    }
    if (dialog.unit.failed()) return;

    send(dialog, LB_SETSEL, FALSE, kAllEntries);
    const int count = entrycount(dialog);
    for (int position = 0; position < count; ++position) {
        if (indexes.contains(indexat(dialog, position))) send(dialog, LB_SETSEL, TRUE, position);
    }
}
