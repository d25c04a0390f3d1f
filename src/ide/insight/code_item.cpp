// An item of code insight: a record, or a name of a kind.
#include "ide/insight/code_item.h"

#include "ide/insight/code_model.h"
#include "ide/insight/frame_lookups.h"

namespace ide {

void CodeItem::Reset() {
    record = nullptr;
    name = WideString();
    kind = ItemKind::Other;
}

void CodeItem::SetRecord(SymbolRecord* newRecord) {
    record = newRecord;
    name = WideString();
    kind = ItemKind::Other;
}

// A line such as "Button H" has length 8: the blank is at index 6 and the letter at 7, so the item
// becomes a Class named "Button". Text of two characters or fewer, or without a blank before its
// last character, is kept whole as Other.
void CodeItem::SetFromListLine(TextRef text) {
    record = nullptr;
    name = WideString(text.view());
    kind = ItemKind::Other;
    const std::size_t length = name.Length();
    if (length <= 2 || name.CharAt(length - 2) != L' ') return;
    switch (name.CharAt(length - 1)) {
    case L'J': kind = ItemKind::Record; break;
    case L'F': kind = ItemKind::Enum; break;
    case L'H': kind = ItemKind::Class; break;
    case L'M': kind = ItemKind::Namespace; break;
    case L'P': kind = ItemKind::Global; break;
    default: break;
    }
    // The suffix is cut for an unknown letter too, so the kind stays Other but the name still
    // loses its last two characters.
    name.Truncate(length - 2);
}

bool CodeItem::IsUserDefined() const { return record && record->IsDefinedInSource(); }

WideString CodeItem::Name() const { return record ? record->name : name; }

WideString CodeItem::QualifiedName() const { return record ? record->QualifiedName() : name; }

bool CodeItem::HasName(TextRef text) const {
    if (record) return record->HasName(text);
    // Without a record, only the part after the last dot counts: "System.Text" answers to "text"
    // but not to its full name. A name that ends in a dot, or has none, is compared whole.
    const std::size_t dot = name.ReverseFindChar(L'.');
    if (dot == kNoIndex || dot + 1 == name.Length()) return name.CompareNoCase(text) == 0;
    return name.Mid(dot + 1).CompareNoCase(text) == 0;
}

bool CodeItem::Equals(const CodeItem& other) const {
    // Records match by identity, so two records of the same name differ. Names ignore case, and
    // the kind plays no part.
    if (record) return record == other.record;
    return !other.record && name.CompareNoCase(other.name) == 0;
}

bool CodeItem::IsNamespace() const {
    if (record) return record->isNamespace != 0;
    // A trailing dot marks a namespace whatever the kind says.
    return kind == ItemKind::Namespace || WideStrLastChar(name) == L'.';
}

bool CodeItem::IsGlobal() const { return record ? record->global != 0 : kind == ItemKind::Global; }

bool CodeItem::HasConstantMembers() const {
    if (record) return record->constantMembers != 0;
    return !name.IsEmpty() && kind == ItemKind::Enum;
}

bool CodeItem::HasGlobalMembers() const { return record ? record->HasGlobalMembers() : kind == ItemKind::Global; }

ITypeInfo* CodeItem::RecordType() const { return record ? record->type : nullptr; }

std::uint32_t CodeItem::RecordTag() const { return record ? record->tag : 0; }

WideString CodeItem::EventsText() const {
    if (record) return record->events;
    if (name.IsEmpty() || !owner) return WideString();
    constexpr long kEventNames = 0x603;
    StringBuilder events;
    GetMacroNetNames(*owner, events, kEventNames, name, false, nullptr);
    return events.Detach();
}

} // namespace ide
