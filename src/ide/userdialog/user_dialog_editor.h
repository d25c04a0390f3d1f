// The state of one open UserDialog editor: the items of the dialog being edited, where its block stands in the code,
// the grid, and the tracking state of the mouse.
//
// The item list is the order of the statements in the block; the frame windows' z-order follows it. Everything that
// the text reader and writer need lives here as plain values, so they run (and are tested) without any window.
#pragma once

#include "ide/userdialog/dialog_items.h"

#include "base/platform.h"

#include <memory>
#include <vector>

namespace ide {

class EditorFrame;

inline constexpr int kMinGrid = 2;
inline constexpr int kMaxGrid = 50;

class UserDialogEditor {
public:
    UserDialogEditor();
    ~UserDialogEditor();

    HWND window = nullptr;
    WideString currentOptionGroup;
    EditorFrame* frame = nullptr;
    HWND owner = nullptr;
    HWND codeEditor = nullptr;
    HWND tooltip = nullptr;
    std::unique_ptr<DialogGrab> dialog;
    std::vector<std::unique_ptr<Grab>> items;
    bool readPending = false;
    int tool = tool::Select;
    int okCount = 0;
    int cancelCount = 0;
    int blockFirstLine = 0;
    int blockLastLine = -1;
    WideString endComment;
    // The End Dialog line as read (empty for a new dialog).
    WideString endLineText;
    WideString pendingKeptLines;
    std::uint32_t pendingKeptCount = 0;
    bool showGrid = true;
    bool snap = true;
    int gridX = 10;
    int gridY = 7;
    Grab* selected = nullptr;
    bool dirty = false;
    bool newItem = false;
    int hitCode = 0;
    POINT startPoint{};
    RECT startingFrame{};
    ItemRect trackingRect{};
    RECT currentFrame{};
    HWND propertyPane = nullptr;
    // The block could not be read so that writing it back keeps the code: no End Dialog line.
    bool notEditable = false;
    // The OVB.NET language of the sheet: the skeleton's last parameter is a Long there.
    bool dotNet = false;

    int IndexOf(const Grab* item) const;
    Grab* ItemAt(int index) const;
    void InsertItem(int index, std::unique_ptr<Grab> item);
    std::unique_ptr<Grab> RemoveItem(const Grab* item);
    void SetGrid(int x, int y);
    int Snap(int value, int grid) const;
};

// The next item in the order, the previous one, and the ends (none past the ends; the dialog has none).
Grab* NextDialogItem(const UserDialogEditor& editor, const Grab* item);
Grab* PreviousDialogItem(const UserDialogEditor& editor, const Grab* item);
Grab* FirstDialogItem(const UserDialogEditor& editor);
Grab* LastDialogItem(const UserDialogEditor& editor);
// The control number of an item: an OptionGroup line counts as one; with kept lines, its line offset in the block.
int DialogItemIndex(const UserDialogEditor& editor, const Grab* item, bool withKeptLines);
// 1-based among push buttons, -2 for other items.
int PushButtonNumber(const UserDialogEditor& editor, const Grab* item);
WideString ItemStatusText(UserDialogEditor& editor, const Grab* item, bool withNumbers);

void MakeFieldNameUnique(UserDialogEditor& editor, Grab& item);
void MakeOptionGroupUnique(UserDialogEditor& editor, Grab& item);
void OffsetOverlappingItem(UserDialogEditor& editor, Grab& item);
// What a new item takes when it is made (drawn, or read): field name, caption, option group, button counts.
void InitNewItem(UserDialogEditor& editor, Grab& item, bool isNew);
// An OK or Cancel button leaving the dialog lowers its count.
void ForgetItem(UserDialogEditor& editor, const Grab& item);

} // namespace ide
