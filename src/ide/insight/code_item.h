// The value that code insight passes around: a name of some kind, usually backed by a symbol record.
//
// Lookups, list lines, the members browser and the object lists all hand each other the thing they found as a
// `CodeItem`. Most items stand for a `SymbolRecord` of one of the frame's or the sheets' library lists; a name that
// only the engine knows (a .NET name, a line of a name list) has no record and keeps its text and a kind instead.
// An item holds no reference: its record dangles once the list that owns it is cleared, so no item may be kept
// across a call into the engine.
#pragma once

#include "ide/text/wide_string.h"

#include <cstdint>

struct ITypeInfo;

namespace ide {

class EditorFrame;
class SymbolRecord;

// The kinds an item without record takes from a list line's letter.
enum class ItemKind : std::uint32_t {
    Enum = 0,      // F
    Record = 1,    // J
    Other = 2,     // any other letter, and a fresh item
    Class = 3,     // H
    Namespace = 4, // M
    Global = 5,    // P
};

class CodeItem {
public:
    explicit CodeItem(EditorFrame* owner = nullptr) : owner(owner) {}

    void Reset();
    void SetRecord(SymbolRecord* record);
    // Reads a line of an auto-complete list: "name", a blank and a kind letter.
    void SetFromListLine(TextRef text);

    bool IsEmpty() const { return !record && name.IsEmpty(); }
    bool IsUserDefined() const;
    WideString Name() const;
    WideString QualifiedName() const;
    bool HasName(TextRef text) const;
    bool Equals(const CodeItem& other) const;
    bool IsNamespace() const;
    bool IsGlobal() const;
    bool HasConstantMembers() const;
    bool HasGlobalMembers() const;
    ITypeInfo* RecordType() const; // no reference added
    std::uint32_t RecordTag() const;
    WideString EventsText() const;

    EditorFrame* owner = nullptr; // the frame in whose context the item was found
    SymbolRecord* record = nullptr;
    WideString name; // when there is no record
    ItemKind kind = ItemKind::Other;
};

} // namespace ide
