// A library entry: the records of one type library, or the list's default entry.
#include "ide/insight/code_model.h"

#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"
#include "ide/insight/frame_lookups.h"

#include <new>
#include <unordered_set>

namespace ide {
namespace {

// Keeps the symbol records of one type library in a linked list and finds them by name or GUID. An
// entry appends itself to its owner's list when constructed and unlinks itself when destroyed; its
// records live in memory taken from that list. FindRecord builds the name index on first use, and
// the methods that add, remove or link records drop it again, so code that changes a record's name
// has to do the same. The listing methods walk the records in order and filter them by their flags
// and the mode.
std::wstring UpperKey(TextRef text) {
    WideString upper(text.view());
    upper.MakeUpper();
    return upper.Str();
}

// Type, name and qualifier of a record, for telling duplicates and aliases apart.
std::wstring AliasKey(const SymbolRecord& record, std::wstring_view recordName) {
    // The type counts by its address, so two records match only if they hold the same ITypeInfo
    // pointer.
    std::wstring key = std::to_wstring(reinterpret_cast<std::uintptr_t>(record.type));
    key += L'|';
    key += UpperKey(recordName);
    key += L'|';
    key += UpperKey(record.qualifier);
    return key;
}

} // namespace

LibraryEntry::LibraryEntry(LibraryList& owner, TextRef entryName, ITypeLib* typeLibrary)
    : list(&owner), name(entryName.view()), library(typeLibrary) {
    if (library) {
        // The entry holds a reference of its own until its destructor. The library may be null,
        // and a failed GetTypeComp leaves the binder null; later code has to test both.
        library->AddRef();
        if (FAILED(library->GetTypeComp(&binder))) binder = nullptr;
    }
    prev = owner.last;
    if (prev)
        prev->next = this;
    else
        owner.first = this;
    owner.last = this;
}

// The owner has to outlive its entries, as its first and last pointers are written here. The
// records go before the library is released.
LibraryEntry::~LibraryEntry() {
    while (first) RemoveRecord(first);
    if (binder) binder->Release();
    if (library) library->Release();
    if (prev)
        prev->next = next;
    else
        list->first = next;
    if (next)
        next->prev = prev;
    else
        list->last = prev;
}

SymbolRecord* LibraryEntry::AddRecord(TextRef recordName, const wchar_t* recordQualifier, ITypeInfo* typeInfo,
                                      std::uint32_t recordTag, std::uint32_t recordFlags,
                                      const SymbolTextRecord* symbols) {
    // The memory comes from the list, which is why RemoveRecord runs only the destructor and never
    // deletes. If there is none, the result is null and the entry is unchanged.
    void* place = list->Allocate(sizeof(SymbolRecord));
    if (!place) return nullptr;
    auto* record =
        new (place) SymbolRecord(*this, recordName, recordQualifier, typeInfo, recordTag, recordFlags, symbols);
    record->prev = last;
    if (last)
        last->next = record;
    else
        first = record;
    last = record;
    ForgetIndex();
    return record;
}

void LibraryEntry::RemoveRecord(SymbolRecord* record) {
    if (record->prev)
        record->prev->next = record->next;
    else
        first = record->next;
    if (record->next)
        record->next->prev = record->prev;
    else
        last = record->prev;
    // Pointers to the record from this entry are cleared before it is destroyed, or they would
    // dangle. The record has to belong to this entry, since its first and last are adjusted.
    if (firstVisible == record) firstVisible = nullptr;
    for (SymbolRecord* other = first; other; other = other->next) {
        if (other->aliasTarget == record) other->aliasTarget = nullptr;
    }
    record->~SymbolRecord();
    ForgetIndex();
}

void LibraryEntry::BuildIndex() {
    index_.clear();
    for (SymbolRecord* record = first; record; record = record->next) {
        index_[UpperKey(record->name)].push_back(record);
        // A source namespace whose name ends in a dot is found both ways: "Tools." is indexed as
        // "TOOLS." and as "TOOLS".
        if (record->isNamespace && record->IsDefinedInSource() && WideStrLastChar(record->name) == L'.')
            index_[UpperKey(record->name.Left(record->name.Length() - 1))].push_back(record);
    }
}

CodeItem LibraryEntry::FindRecord(const SymbolRecord* context, TextRef recordName, bool listedOnly) {
    CodeItem item(list->frame);
    if (!first) return item;
    // An empty index counts as not built.
    if (index_.empty()) BuildIndex();
    const auto found = index_.find(UpperKey(recordName));
    if (found == index_.end()) return item;
    for (SymbolRecord* record : found->second) {
        if (listedOnly && !record->IsListed()) continue;
        // The index only narrows the choice by upper-case name; these two tests decide, and the
        // first record in list order that passes wins.
        if (!record->HasName(recordName) || !record->IsVisibleIn(context)) continue;
        // A hidden alias is answered with the record it stands for.
        item.SetRecord(record->hidden && record->aliasTarget ? record->aliasTarget : record);
        return item;
    }
    return item;
}

SymbolRecord* LibraryEntry::FindRecordByGuid(const GUID& guid) const {
    for (SymbolRecord* record = first; record; record = record->next) {
        // Namespaces and source symbols are passed over, and the others are compared by the
        // default interface of their type, then of their resolved type. Null means no match.
        if (record->isNamespace || record->IsDefinedInSource()) continue;
        if (DefaultInterfaceGuid(record->type) == guid) return record;
        if (record->resolvedType && DefaultInterfaceGuid(record->resolvedType) == guid) return record;
    }
    return nullptr;
}

bool LibraryEntry::IsVisibleIn(const SymbolRecord* context) const {
    // The first record speaks for the whole entry. Without a context, or without records, the
    // entry counts as visible.
    return !context || !first || first->IsVisibleIn(context);
}

// An entry without a name gives the zero GUID and does not look at its library.
GUID LibraryEntry::LibGuid() const { return name.IsEmpty() ? GUID{} : LibraryGuid(library); }

WideString LibraryEntry::ReferenceLine() const {
    TLIBATTR* attributes = nullptr;
    if (!library || FAILED(library->GetLibAttr(&attributes)) || !attributes) return WideString();
    wchar_t guid[40] = {};
    // A GUID in braces takes 38 characters and the terminator, so 40 is enough.
    StringFromGUID2(attributes->guid, guid, 40);
    StringBuilder text;
    text.Append(L"'#Reference ");
    text.Append(guid);
    text.AppendChar(L'#');
    // Version numbers and locale are written in hexadecimal: version 2.16 becomes "2.10" and
    // locale 1033 becomes "409".
    text.AppendNumber(attributes->wMajorVerNum, 16);
    text.AppendChar(L'.');
    text.AppendNumber(attributes->wMinorVerNum, 16);
    text.AppendChar(L'#');
    text.AppendNumber(static_cast<std::int32_t>(attributes->lcid), 16);
    text.AppendChar(L'#');
    library->ReleaseTLibAttr(attributes);
    return text.Detach();
}

void LibraryEntry::LinkAliases() {
    // Every later record of the same type, name and qualifier goes.
    std::unordered_set<std::wstring> seen;
    for (SymbolRecord* record = first; record;) {
        // Taken before the record can be removed, since its next pointer is gone afterwards.
        SymbolRecord* following = record->next;
        if (!seen.insert(AliasKey(*record, record->name.View())).second) RemoveRecord(record);
        record = following;
    }
    std::unordered_map<std::wstring, SymbolRecord*> plain;
    for (SymbolRecord* record = first; record; record = record->next)
        plain.emplace(AliasKey(*record, record->name.View()), record);
    for (SymbolRecord* record = first; record; record = record->next) {
        if (!record->isNamespace || WideStrLastChar(record->name) != L'.') continue;
        // A namespace "Tools." is matched with the record "Tools" of the same type and qualifier.
        // The plain record is hidden and points to the dotted one, which FindRecord then returns
        // for it.
        const std::wstring_view bare = record->name.View().substr(0, record->name.Length() - 1);
        const auto found = plain.find(AliasKey(*record, bare));
        if (found == plain.end() || found->second == record) continue;
        found->second->hidden = 1;
        found->second->aliasTarget = record;
    }
    // Worked out last, because the loop above decides which records are hidden.
    firstVisible = nullptr;
    for (SymbolRecord* record = first; record; record = record->next) {
        if (record->hidden) continue;
        firstVisible = record->aliasTarget ? record->aliasTarget : record;
        break;
    }
    ForgetIndex();
}

void LibraryEntry::HelpFile(Bstr& helpFile, DWORD& helpContext) const {
    helpFile = Bstr();
    helpContext = 0;
    // Index -1 asks for the documentation of the library itself. On failure both results are
    // cleared again, so callers never see half an answer.
    if (!library || FAILED(library->GetDocumentation(-1, nullptr, nullptr, &helpContext, helpFile.put()))) {
        helpFile = Bstr();
        helpContext = 0;
    }
}

bool LibraryEntry::ShowHelp() const {
    Bstr file;
    DWORD context = 0;
    HelpFile(file, context);
    if (file.empty() || !list->frame) return false;
    return ShowTypeLibHelp(*list->frame, library, file.view(), context);
}

void LibraryEntry::AppendRecordLines(StringBuilder& builder, int mode, bool listedOnly) const {
    for (const SymbolRecord* record = first; record; record = record->next) {
        // A hidden record is still listed if it has an alias target. Mode 1 leaves out records
        // with constant members, and mode 2 also those that cannot be created.
        if (!record->kindSuffix || record->isNamespace || (record->hidden && !record->aliasTarget)) continue;
        if (listedOnly && !record->IsListed()) continue;
        if (mode == 1 && record->constantMembers) continue;
        if (mode == 2 && (!record->creatable || record->constantMembers)) continue;
        record->AppendListLine(builder);
    }
}

void LibraryEntry::AppendNameLine(StringBuilder& builder) const {
    if (name.IsEmpty()) return;
    builder.Append(name);
    builder.Append(L" N\r\n");
}

void LibraryEntry::ListNames(StringBuilder& builder, int mode) {
    for (SymbolRecord* record = first; record; record = record->next) {
        if (mode > 0 && !record->IsListed()) continue;
        // Being hidden does not keep a global record out, as its members are listed in its place.
        if (record->hidden && !record->global) continue;
        if (record->global) {
            record->MemberListText(builder, mode);
            if (record->constantMembers) record->AppendListLine(builder);
        } else if (record->isNamespace) {
            record->AppendListLine(builder);
        }
    }
}

void LibraryEntry::ListNetNames(StringBuilder& builder, int mode) {
    const Sheet* current = list->frame ? list->frame->currentSheet() : nullptr;
    const bool netModule = current && SheetLanguage(*current) == 2;
    for (SymbolRecord* record = first; record; record = record->next) {
        if (mode > 0 && !record->IsListed()) continue;
        if (record->hidden && !record->global) continue;
        if (record->global) {
            // Differs from ListNames here: in a .NET module a global record with constant members
            // adds only its own line and not its members.
            if (!(netModule && record->constantMembers)) record->MemberListText(builder, mode);
            if (record->constantMembers) record->AppendListLine(builder);
        } else if (record->isNamespace) {
            record->AppendListLine(builder);
        }
    }
}

} // namespace ide
