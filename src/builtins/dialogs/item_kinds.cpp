#include "builtins/dialogs/item_kinds.h"

#include "builtins/dialogs/dialog_template.h"
#include "builtins/dialogs/list_fields.h"
#include "engine/core/attach.h"

namespace {

// The bits of a list's option.
constexpr int kEditable = 1;        // DropListBox
constexpr int kScrollsSideways = 1; // ListBox and MultiListBox
constexpr int kSorted = 2;

constexpr DWORD kListFrame = WS_BORDER | WS_VSCROLL | kStartsGroup;

template <DWORD Style> DWORD FixedStyle(int) { return Style; }

DWORD CheckBoxStyle(int option) {
    return kStartsGroup | (option == 1 ? BS_3STATE : option == 2 ? BS_AUTO3STATE : BS_AUTOCHECKBOX);
}

DWORD ComboBoxStyle(int option) {
    return kListFrame | CBS_SIMPLE | CBS_AUTOHSCROLL | (option & kSorted ? CBS_SORT : 0);
}

DWORD DropListBoxStyle(int option) {
    return kListFrame | (option & kEditable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST) |
           (option & kSorted ? CBS_SORT : 0);
}

DWORD ListBoxStyle(int option) {
    return kListFrame | LBS_NOTIFY | LBS_USETABSTOPS |
           (option & kScrollsSideways ? WS_HSCROLL | LBS_NOINTEGRALHEIGHT : 0) | (option & kSorted ? LBS_SORT : 0);
}

DWORD MultiListBoxStyle(int option) { return ListBoxStyle(option) | LBS_EXTENDEDSEL; }

DWORD PictureStyle(int type) { return WS_DISABLED | LOWORD(type); }

DWORD TextStyle(int option) { return option == 1 ? SS_RIGHT : option == 2 ? SS_CENTER : SS_LEFT; }

DWORD TextBoxStyle(int option) {
    if (option <= 0) return WS_BORDER | kStartsGroup | ES_AUTOHSCROLL | (option < 0 ? ES_PASSWORD : 0);
    return kListFrame | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | (option == 2 ? ES_READONLY : 0);
}

constexpr DlgItemKind kItemKinds[] = {
    {Token::CancelButton, L"%%%%", ItemTail::Name, L"BUTTON", 0, FixedStyle<kStartsGroup>},
    {Token::CheckBox, L"%%%%$,", ItemTail::FieldAndOption, L"BUTTON", 0, CheckBoxStyle},
    {Token::ComboBox, L"%%%%,", ItemTail::List, L"COMBOBOX", 0, ComboBoxStyle},
    {Token::DropListBox, L"%%%%,", ItemTail::List, L"COMBOBOX", 0, DropListBoxStyle},
    {Token::GroupBox, L"%%%%$", ItemTail::Name, L"BUTTON", 0, FixedStyle<BS_GROUPBOX | WS_GROUP>},
    {Token::ListBox, L"%%%%,", ItemTail::List, L"LISTBOX", 1, ListBoxStyle},
    {Token::MultiListBox, L"%%%%,", ItemTail::List, L"LISTBOX", 1, MultiListBoxStyle},
    {Token::OKButton, L"%%%%", ItemTail::Name, L"BUTTON", 0, FixedStyle<kStartsGroup>},
    {Token::OptionButton, L"%%%%$", ItemTail::Name, L"BUTTON", 0, FixedStyle<BS_RADIOBUTTON>},
    {Token::OptionGroup, L"", ItemTail::Field, nullptr, 0, nullptr},
    {Token::Picture, L"%%%%$%", ItemTail::Name, kPictureWindowClass, 0, PictureStyle},
    {Token::PushButton, L"%%%%$", ItemTail::Name, L"BUTTON", 0, FixedStyle<kStartsGroup>},
    {Token::Text, L"%%%%$", ItemTail::NameAndOption, L"STATIC", 0, TextStyle},
    {Token::TextBox, L"%%%%,", ItemTail::FieldAndOption, L"EDIT", 1, TextBoxStyle},
};

} // namespace

std::span<const DlgItemKind> DlgItemKinds() { return kItemKinds; }

std::unique_ptr<OV_FieldUserRecElem> MakeItemField(Token keyword, const ItemDeclaration& item, int controlId,
                                                   Language language) {
    const std::wstring_view name = item.name;
    switch (keyword) {
    case Token::OKButton:
        return std::make_unique<OV_ButtonFieldUserRecElem>(keyword, name.empty() ? L"OK" : name, IDOK);
    case Token::CancelButton:
        return std::make_unique<OV_ButtonFieldUserRecElem>(keyword, name.empty() ? L"Cancel" : name, IDCANCEL);
    case Token::PushButton: return std::make_unique<OV_ButtonFieldUserRecElem>(keyword, name, controlId);
    case Token::Picture: return std::make_unique<OV_PictureNotavalueFieldUserRecElem>(keyword, name, controlId);
    case Token::CheckBox: return std::make_unique<OV_CheckboxFieldUserRecElem>(keyword, name, controlId, TypeId::Int16);
    case Token::TextBox: return std::make_unique<OV_TextboxFieldUserRecElem>(keyword, name, controlId, TypeId::String);
    case Token::OptionGroup:
        return std::make_unique<OV_OptiongroupFieldUserRecElem>(keyword, name, controlId, TypeId::Int16);
    case Token::ComboBox: return std::make_unique<OV_ComboboxFieldUserRecElem>(name, controlId, item.listarray);
    case Token::DropListBox:
        if (item.option & kEditable) return MakeItemField(Token::ComboBox, item, controlId, language);
        [[fallthrough]];
    case Token::ListBox:
        return std::make_unique<OV_ListboxFieldUserRecElem>(keyword, name, controlId, TypeId::Int16, item.listarray);
    case Token::MultiListBox: {
        const TypeId type = language == Language::Net ? TypeId::NetObject : TypeId::Variant;
        return std::make_unique<OV_MultiListboxFieldUserRecElem>(keyword, name, controlId, type, item.listarray);
    }
    default: return std::make_unique<OV_FieldUserRecElem>(keyword, name, controlId);
    }
}
