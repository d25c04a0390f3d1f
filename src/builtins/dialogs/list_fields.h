// The items that show the texts of an array. Each entry keeps the index it came from as its item data, so that the
// script deals in array indexes although the list is sorted and leaves empty texts out.
#pragma once

#include "builtins/dialogs/fields.h"

class OV_Var;
struct ListMessages;

// A ListBox, or a DropListBox that cannot be edited: the value is the index of the selected entry.
class OV_ListboxFieldUserRecElem : public OV_FieldUserRecElem {
public:
    // The array is null only after a compile error.
    OV_ListboxFieldUserRecElem(Token keyword, std::wstring_view name, int controlId, TypeId type, OV_Var* array);

    ItemEvent classify(const DlgWindow& dialog, int id, WORD notification) const override;
    std::wstring gettext(const DlgWindow& dialog) const override;
    void settext(const DlgWindow& dialog, const std::wstring& text) const override;
    Variant getvalue(const DlgWindow& dialog) const override;
    void setvalue(const DlgWindow& dialog, const VARIANT& value) const override;
    int setlist(const DlgWindow& dialog, OV_Value* array) const final;
    void initcontrol(const DlgWindow& dialog) const final;

protected:
    int send(const DlgWindow& dialog, UINT message, int wParam = 0, LPARAM lParam = 0) const;
    int entrycount(const DlgWindow& dialog) const;
    // -1 for no position.
    short indexat(const DlgWindow& dialog, int position) const;

private:
    // -1 when no entry has the index.
    int positionof(const DlgWindow& dialog, short index) const;
    void filllist(const DlgWindow& dialog, const VARIANT& array) const;

    const ListMessages& messages_;
    OV_Var* listarray_;
};

// A ComboBox, or a DropListBox that can be edited: what is stored is the text of the edit field.
class OV_ComboboxFieldUserRecElem final : public OV_ListboxFieldUserRecElem {
public:
    OV_ComboboxFieldUserRecElem(std::wstring_view name, int controlId, OV_Var* array)
        : OV_ListboxFieldUserRecElem(Token::ComboBox, name, controlId, TypeId::String, array) {}

    std::wstring gettext(const DlgWindow& dialog) const override { return OV_FieldUserRecElem::gettext(dialog); }
    void settext(const DlgWindow& dialog, const std::wstring& text) const override {
        OV_FieldUserRecElem::settext(dialog, text);
    }
};

// The value is an Integer array of the selected entries' indexes.
class OV_MultiListboxFieldUserRecElem final : public OV_ListboxFieldUserRecElem {
public:
    using OV_ListboxFieldUserRecElem::OV_ListboxFieldUserRecElem;
    Variant getvalue(const DlgWindow& dialog) const override;
    void setvalue(const DlgWindow& dialog, const VARIANT& value) const override;
};
