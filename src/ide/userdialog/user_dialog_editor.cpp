#include "ide/userdialog/user_dialog_editor.h"

#include <algorithm>

namespace ide {

UserDialogEditor::UserDialogEditor() : dialog(std::make_unique<DialogGrab>()) {}
UserDialogEditor::~UserDialogEditor() = default;

int UserDialogEditor::IndexOf(const Grab* item) const {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == item) return static_cast<int>(i);
    return -1;
}

Grab* UserDialogEditor::ItemAt(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(index)].get();
}

void UserDialogEditor::InsertItem(int index, std::unique_ptr<Grab> item) {
    index = std::clamp(index, 0, static_cast<int>(items.size()));
    items.insert(items.begin() + index, std::move(item));
}

std::unique_ptr<Grab> UserDialogEditor::RemoveItem(const Grab* item) {
    const int index = IndexOf(item);
    if (index < 0) return nullptr;
    std::unique_ptr<Grab> removed = std::move(items[static_cast<std::size_t>(index)]);
    items.erase(items.begin() + index);
    return removed;
}

void UserDialogEditor::SetGrid(int x, int y) {
    gridX = std::clamp(x, kMinGrid, kMaxGrid);
    gridY = std::clamp(y, kMinGrid, kMaxGrid);
}

int UserDialogEditor::Snap(int value, int grid) const {
    if (!snap || grid <= 0) return value;
    // Halves go up, on both sides of zero.
    const int shifted = value + grid / 2;
    const int down = shifted >= 0 ? shifted / grid : -((-shifted + grid - 1) / grid);
    return down * grid;
}

Grab* NextDialogItem(const UserDialogEditor& editor, const Grab* item) {
    if (!item || item->IsDialog()) return nullptr;
    const int index = editor.IndexOf(item);
    return index < 0 ? nullptr : editor.ItemAt(index + 1);
}

Grab* PreviousDialogItem(const UserDialogEditor& editor, const Grab* item) {
    if (!item || item->IsDialog()) return nullptr;
    const int index = editor.IndexOf(item);
    return index < 0 ? nullptr : editor.ItemAt(index - 1);
}

Grab* FirstDialogItem(const UserDialogEditor& editor) { return editor.ItemAt(0); }
Grab* LastDialogItem(const UserDialogEditor& editor) {
    return editor.ItemAt(static_cast<int>(editor.items.size()) - 1);
}

int DialogItemIndex(const UserDialogEditor& editor, const Grab* item, bool withKeptLines) {
    if (!item || item->IsDialog()) return 0;
    int index = 0;
    const WideString* previousGroup = nullptr;
    for (const auto& each : editor.items) {
        if (withKeptLines) index += static_cast<int>(each->keptLineCount);
        const bool grouped = each->Class() == GrabClass::OptionButton && !each->optionGroup.IsEmpty();
        if (grouped && !(previousGroup && *previousGroup == each->optionGroup)) ++index;
        ++index;
        previousGroup = each->Class() == GrabClass::OptionButton ? &each->optionGroup : nullptr;
        if (each.get() == item) return index;
    }
    return index;
}

int PushButtonNumber(const UserDialogEditor& editor, const Grab* item) {
    if (!item || !item->IsPushButton()) return -2;
    int number = 0;
    for (const auto& each : editor.items) {
        if (each->IsPushButton()) ++number;
        if (each.get() == item) return number;
    }
    return -2;
}

WideString ItemStatusText(UserDialogEditor& editor, const Grab* item, bool withNumbers) {
    if (!item) return {};
    std::wstring text;
    if (withNumbers) {
        text += std::to_wstring(DialogItemIndex(editor, item, false)) + L": ";
        const int push = PushButtonNumber(editor, item);
        if (push > 0) text += L'[' + std::to_wstring(push) + L"] ";
    }
    const WideString saved = editor.currentOptionGroup;
    if (item->IsDialog()) {
        text += static_cast<const DialogGrab*>(item)->BeginLineText(editor).View();
    } else {
        text += item->GetStatementText(editor).View();
        text += item->GetCommentText().View();
    }
    editor.currentOptionGroup = saved;
    return WideString(std::move(text));
}

namespace {

bool FieldNameTaken(const UserDialogEditor& editor, const Grab& item, const WideString& name) {
    for (const auto& each : editor.items)
        if (each.get() != &item && each->fieldName == name) return true;
    return false;
}

bool GroupTaken(const UserDialogEditor& editor, const Grab& item, const WideString& group) {
    for (const auto& each : editor.items)
        if (each.get() != &item && each->optionGroup == group) return true;
    return false;
}

} // namespace

void MakeFieldNameUnique(UserDialogEditor& editor, Grab& item) {
    if (item.fieldName.IsEmpty() || !FieldNameTaken(editor, item, item.fieldName)) return;
    const WideString old = item.fieldName;
    WideString name = old;
    do name = IncrementTrailingNumber(name);
    while (FieldNameTaken(editor, item, name));
    item.fieldName = name;
    if (item.HasCaption() && (item.caption == old || item.quoted == 0)) {
        item.caption = name;
        item.quoted = 1;
    }
}

void MakeOptionGroupUnique(UserDialogEditor& editor, Grab& item) {
    if (item.Class() != GrabClass::OptionButton || !item.optionGroup.IsEmpty()) return;
    WideString group(L"Group1");
    while (GroupTaken(editor, item, group)) group = IncrementTrailingNumber(group);
    item.optionGroup = group;
}

void OffsetOverlappingItem(UserDialogEditor& editor, Grab& item) {
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& each : editor.items) {
            if (each.get() == &item) break;
            if (each->Rect() == item.Rect()) {
                item.x = each->x + editor.gridX;
                item.y = each->y + editor.gridY;
                moved = true;
            }
        }
    }
}

void InitNewItem(UserDialogEditor& editor, Grab& item, bool isNew) {
    if (item.IsOkButton()) ++editor.okCount;
    if (item.IsCancelButton()) ++editor.cancelCount;
    if (!isNew || item.IsDialog()) return;
    if (item.Class() == GrabClass::Button && !item.IsPushButton()) return;
    item.fieldName = WideString(std::wstring(item.GetKeyword()) + L"1");
    if (item.HasCaption()) {
        item.caption = item.fieldName;
        item.quoted = 1;
    }
    MakeFieldNameUnique(editor, item);
    if (item.HasListArray()) item.listArray = L"ListArray";
    if (item.Class() == GrabClass::OptionButton) {
        if (const Grab* before = PreviousDialogItem(editor, &item)) item.optionGroup = before->optionGroup;
        MakeOptionGroupUnique(editor, item);
    }
}

void ForgetItem(UserDialogEditor& editor, const Grab& item) {
    if (item.IsOkButton()) editor.okCount = std::max(0, editor.okCount - 1);
    if (item.IsCancelButton()) editor.cancelCount = std::max(0, editor.cancelCount - 1);
}

} // namespace ide
