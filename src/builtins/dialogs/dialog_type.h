// The record type that a Begin Dialog block declares.
#pragma once

#include "builtins/dialogs/fields.h"
#include "engine/types/record_type.h"

class OV_UserBlock;

class OV_DlgUserRecDefType final : public OV_UserRecDefType {
public:
    using Items = std::vector<const OV_FieldUserRecElem*>;

    // The layout owns the items.
    OV_DlgUserRecDefType(OV_CodeImp& unit, TypeDeclaration declaration, RecordLayout layout, Items items,
                         OV_UserBlock* function)
        : OV_UserRecDefType(unit, std::move(declaration), std::move(layout)), items_(std::move(items)),
          function_(function) {}

    // In source order, which gives each its number.
    const Items& items() const { return items_; }
    // Null when there is none.
    OV_UserBlock* dialogfunction() const { return function_; }

    // The first item that passes the test, or null.
    template <class Test> const OV_FieldUserRecElem* finditem(Test test) const {
        const auto found = std::ranges::find_if(items_, [&](const OV_FieldUserRecElem* item) { return test(*item); });
        return found == items_.end() ? nullptr : *found;
    }
    // An option group comes before its buttons, and so answers for them.
    const OV_FieldUserRecElem* itemwithid(int controlId) const {
        return finditem([&](const OV_FieldUserRecElem& item) { return item.ownsid(controlId); });
    }
    // -1 for null.
    int itemnumber(const OV_FieldUserRecElem* item) { return indexofelem(item); }

private:
    Items items_;
    OV_UserBlock* function_;
};
