// The name lists the frame gives code insight and the members browser.
#pragma once

#include "ide/text/string_builder.h"

#include "base/platform.h"

#include <string_view>

namespace ide {

class EditorFrame;
class Sheet;

enum class ListProvider {
    StatementNames, // what may start a statement: every name the module sees, then the procedure's local names
    TypeNames,      // mode 0 every type and the type keywords, 1 types without constant members, 2 creatable ones
    LocalNames,     // "All" and the names the procedure at the caret declares
    ExitTargets,    // "All" and the blocks around the caret that an Exit may leave
    MacroKeywords,  // the keyword set of the running modules
    LibraryNames,   // the names of the libraries the module sees
    LibraryCombo,   // the libraries as entries of a combo box
    NetNamesBelow,  // the .NET names below a prefix
};

struct ListRequest {
    EditorFrame& frame;
    Sheet* sheet; // null: the current sheet
    int mode;
    std::wstring_view prefix;
    StringBuilder& builder;
    HWND combo = nullptr; // for the library combo
};

void ProvideList(ListProvider provider, ListRequest& request);

} // namespace ide
