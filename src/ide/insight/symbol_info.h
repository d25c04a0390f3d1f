// What a name at the caret is, for the editor's Query command "GetSymbolInfo".
#pragma once

struct _Result;

namespace ide {

class CodeItem;
class EditorFrame;

// Puts SymbolName and, as far as the name resolves, UserDefined, Definition, ModuleName, LineNumber, SheetNumber,
// HelpFile and HelpContext. The name is the item's, else the code editor's selection or the expression that ends at
// its caret.
void GetSymbolInfo(EditorFrame& frame, _Result& result, const CodeItem* item);

} // namespace ide
