// A library list: the entries of the libraries one module or frame can see.
#include "ide/insight/code_model.h"

#include "ide/controls/combo_list.h"
#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"
#include "ide/insight/frame_lookups.h"
#include "ide/insight/sheet_code_model.h"
#include "ide/string_ids.h"
#include "ide/text/tokenizer.h"

#include "base/safe_array.h"

#include "ovb/code_insight.h"
#include "ovb/code_unit.h"

namespace ide {
namespace {

// Extension names: "$" marks a system type, "~" one that cannot be created.
constexpr wchar_t kSystemMark = L'$';
constexpr wchar_t kNotCreatableMark = L'~';
constexpr std::uint32_t kSystemFlag = 1;

// Each line of an events text, as a view without its CR LF.
template <class Visit> void ForEachLine(std::wstring_view text, Visit visit) {
    while (!text.empty()) {
        const std::size_t end = text.find(L"\r\n");
        if (end == std::wstring_view::npos) return; // text after the last CR LF is no line
        if (!visit(text.substr(0, end))) return;
        text.remove_prefix(end + 2);
    }
}

WideString FirstWord(std::wstring_view line, std::size_t* start = nullptr) {
    Tokenizer words;
    words.Init(line, kNoIndex, TokenizerMode::Separators);
    if (start) *start = words.TokenStart();
    return words.Token();
}

} // namespace

LibraryList::LibraryList(EditorFrame* owner, Sheet* owningSheet, TextRef listName)
    : frame(owner), sheet(owningSheet), name(listName.view()) {}

LibraryList::~LibraryList() { Clear(); }

void LibraryList::AddDefaultEntry() { AddEntry(); }

// The entry is built in pool memory and given this list, which is how it gets linked, since
// nothing here sets first. It has to be destroyed by an explicit destructor call, not with delete.
// A failed allocation gives null.
LibraryEntry* LibraryList::AddEntry() {
    void* place = Allocate(sizeof(LibraryEntry));
    return place ? new (place) LibraryEntry(*this, nullptr, nullptr) : nullptr;
}

SymbolRecord* LibraryList::FindRecordByGuid(const GUID& guid) const {
    for (const LibraryEntry* entry = first; entry; entry = entry->next) {
        if (SymbolRecord* record = entry->FindRecordByGuid(guid)) return record;
    }
    return nullptr;
}

LibraryEntry* LibraryList::FindEntryByLibGuid(const GUID& guid) const {
    for (LibraryEntry* entry = first; entry; entry = entry->next) {
        if (!entry->name.IsEmpty() && LibraryGuid(entry->library) == guid) return entry;
    }
    return nullptr;
}

void LibraryList::LinkAliases() {
    for (LibraryEntry* entry = first; entry; entry = entry->next) entry->LinkAliases();
}

// The entries live in the pool, so their destructors are called by hand before its memory goes;
// the loop ends because a destroyed entry moves first on. browserNames goes last, as Build hands
// out qualifiers that point into its text. The name is emptied too.
void LibraryList::Clear() {
    name = WideString();
    while (first) first->~LibraryEntry();
    pool_.Free();
    browserNames = Bstr();
}

SymbolRecord* LibraryList::DefaultFirstRecord() const { return first ? first->first : nullptr; }

// CurrentModule, AppendNameWords and FindNameLine take this record as the module itself, so it
// matters to them which record ends the default entry.
SymbolRecord* LibraryList::DefaultLastRecord() const { return first ? first->last : nullptr; }

// An existing default entry makes the call return, even when an earlier call got no further than
// that entry, so Clear must come before a new attempt. The engine gives the names as one text with
// NUL between them, and the objects as one array of pairs, type then library.
void LibraryList::Build(bool namedOnly) {
    if (first) return;
    AddDefaultEntry();
    if (namedOnly && name.IsEmpty()) return;
    _CodeUnit* unit = frame ? frame->unit() : nullptr;
    if (!unit || frame->isRemote()) return;
    const WideString module = sheet ? sheet->name : name;
    Variant pairs;
    browserNames = Bstr::adopt(CU_ExtensionTypesW(unit, module.Text(), pairs.put()));
    if (pairs.vt != (VT_ARRAY | VT_UNKNOWN) || !pairs.parray) return;
    LONG lower = 0, upper = -1;
    if (FAILED(SafeArrayGetLBound(pairs.parray, 1, &lower)) || FAILED(SafeArrayGetUBound(pairs.parray, 1, &upper)))
        return;
    const std::wstring_view names = browserNames.view();
    std::size_t cursor = 0;
    LibraryEntry* lastLibrary = nullptr;
    // Names and pairs advance together. With bounds 0 to 5 the pairs start at 0, 2 and 4 and
    // belong to the first, second and third name; an odd element at the end is ignored, and so are
    // pairs beyond the last name.
    for (LONG index = lower; index + 1 <= upper && cursor < names.size(); index += 2) {
        // The last name may lack a NUL: find then gives npos, which min cuts down to the text's
        // size.
        const std::size_t end = std::min(names.find(L'\0', cursor), names.size());
        std::wstring_view text = names.substr(cursor, end - cursor);
        // Follows text through the prefix removals, because a qualifier has to point into
        // browserNames and not into a local copy.
        const wchar_t* textStart = names.data() + cursor;
        // Moved on before the first continue, so a skipped pair still uses up its name.
        cursor = end + 1;
        std::uint32_t recordFlags = 0, recordTag = 1;
        // The "$" is looked for before the "~": "$~Lib.Thing" ends with flags 1, tag 0 and the
        // text "Lib.Thing".
        if (!text.empty() && text.front() == kSystemMark) {
            recordFlags = kSystemFlag;
            text.remove_prefix(1);
            ++textStart;
            if (!text.empty() && text.front() == kNotCreatableMark) {
                recordTag = 0;
                text.remove_prefix(1);
                ++textStart;
            }
        } else if (!text.empty() && text.front() == kNotCreatableMark) {
            recordTag = 0;
            text.remove_prefix(1);
            ++textStart;
        }
        ComPtr<IUnknown> typeObject, libraryObject;
        LONG at = index;
        SafeArrayGetElement(pairs.parray, &at, typeObject.put());
        at = index + 1;
        SafeArrayGetElement(pairs.parray, &at, libraryObject.put());

        ComPtr<ITypeLib> typeLibrary;
        // A pair without a library object goes on to the default entry; one whose object is no
        // type library is dropped.
        if (libraryObject &&
            FAILED(libraryObject->QueryInterface(IID_ITypeLib, reinterpret_cast<void**>(typeLibrary.put()))))
            continue;
        LibraryEntry* entry = first;
        if (typeLibrary) {
            // Splits at the first dot: "Lib.Thing" gives the library "Lib" and the type "Thing".
            // Without a dot the library name is empty and the text stays whole.
            const std::size_t dot = text.find(L'.');
            const std::wstring_view libraryName = text.substr(0, dot == std::wstring_view::npos ? 0 : dot);
            if (dot != std::wstring_view::npos) {
                text.remove_prefix(dot + 1);
                textStart += dot + 1;
            }
            if (lastLibrary && lastLibrary->name.CompareNoCase(libraryName) == 0) {
                entry = lastLibrary;
            } else {
                entry = FindEntry(nullptr, libraryName);
                // FindEntry answers an empty name with the default entry, which must not take a
                // type that has a library, so a new entry is made then too.
                if (!entry || entry == first) {
                    void* place = Allocate(sizeof(LibraryEntry));
                    entry = place ? new (place) LibraryEntry(*this, libraryName, typeLibrary.get()) : nullptr;
                }
                lastLibrary = entry;
            }
            if (!entry) continue;
        }
        WideString recordName(text);
        const wchar_t* recordQualifier = nullptr;
        // A name such as "App!" is stored as "App " with a blank for the mark, while the qualifier
        // points at "App!" in browserNames, after any library prefix.
        if (WideStrLastChar(recordName) == L'!') {
            recordName.SetCharAt(L' ', recordName.Length() - 1);
            recordQualifier = textStart;
        }
        ComPtr<ITypeInfo> typeInfo;
        // A pair without type information adds no record, but a library entry made for it above
        // stays in the list.
        if (!typeObject || FAILED(typeObject->QueryInterface(IID_ITypeInfo, reinterpret_cast<void**>(typeInfo.put()))))
            continue;
        entry->AddRecord(recordName, recordQualifier, typeInfo.get(), recordTag, recordFlags, nullptr);
    }
    LinkAliases();
}

// An equal name keeps the entries as built. Otherwise Clear has to run before the assignment,
// since it empties the name, and the list has no entries until it is built again.
void LibraryList::SetName(TextRef newName) {
    if (name == newName.view()) return;
    Clear();
    name = WideString(newName.view());
}

// An empty name means the default entry. The search for a named one starts behind it and takes the
// first visible match, ignoring case.
LibraryEntry* LibraryList::FindEntry(const SymbolRecord* context, TextRef entryName) const {
    if (entryName.empty()) return first;
    for (LibraryEntry* entry = first ? first->next : nullptr; entry; entry = entry->next) {
        if (entry->IsVisibleIn(context) && entry->name.CompareNoCase(entryName) == 0) return entry;
    }
    return nullptr;
}

CodeItem LibraryList::FindItem(const SymbolRecord* context, TextRef itemName, int findFlags) const {
    const bool listedOnly = (findFlags & kFindListedOnly) != 0;
    const std::wstring_view text = itemName.view();
    const std::size_t dot = text.find(L'.');
    // Needs text on both sides of the dot, so "App." is searched whole as a record name, whereas
    // "Lib.Thing" is looked up as "Thing" in the entry "Lib".
    if (dot != std::wstring_view::npos && dot > 0 && dot + 1 < text.size()) {
        if (LibraryEntry* entry = FindEntry(context, text.substr(0, dot))) {
            CodeItem item = entry->FindRecord(context, text.substr(dot + 1), listedOnly);
            if (!item.IsEmpty()) return item;
            // Once the library is found, a missing record ends the search; other entries are not
            // tried.
            return CodeItem(frame);
        }
    }
    for (LibraryEntry* entry = first; entry; entry = entry->next) {
        CodeItem item = entry->FindRecord(context, text, listedOnly);
        if (!item.IsEmpty()) return item;
    }
    return CodeItem(frame);
}

CodeItem LibraryList::Lookup(const SymbolRecord* context, TextRef itemName) const {
    for (LibraryEntry* entry = first; entry; entry = entry->next) {
        CodeItem item = entry->FindRecord(context, itemName, false);
        if (!item.IsEmpty()) return item;
    }
    return CodeItem(frame);
}

template <class Visit> void LibraryList::ForEachVisibleEntry(const SymbolRecord* context, Visit visit) const {
    for (LibraryEntry* entry = first; entry; entry = entry->next) {
        if (entry->IsVisibleIn(context)) visit(*entry);
    }
}

void LibraryList::ListNames(StringBuilder& builder, const SymbolRecord* context, int mode) const {
    ForEachVisibleEntry(context, [&](LibraryEntry& entry) { entry.ListNames(builder, mode); });
}

void LibraryList::ListNetNames(StringBuilder& builder, const SymbolRecord* context, int mode) const {
    ForEachVisibleEntry(context, [&](LibraryEntry& entry) { entry.ListNetNames(builder, mode); });
}

void LibraryList::ListTypeNames(StringBuilder& builder, const SymbolRecord* context, int mode, bool listedOnly) const {
    ForEachVisibleEntry(context, [&](LibraryEntry& entry) { entry.AppendRecordLines(builder, mode, listedOnly); });
}

void LibraryList::ListLibraryNames(StringBuilder& builder, const SymbolRecord* context) const {
    ForEachVisibleEntry(context, [&](LibraryEntry& entry) { entry.AppendNameLine(builder); });
}

void LibraryList::AppendNameWords(StringBuilder& builder) const {
    const SymbolRecord* module = DefaultLastRecord();
    if (!module) return;
    ForEachLine(module->events.View(), [&](std::wstring_view line) {
        const WideString word = FirstWord(line);
        if (!word.IsEmpty()) {
            builder.Append(word);
            builder.Append(L" D\r\n");
        }
        return true;
    });
}

WideString LibraryList::FindNameLine(TextRef eventName) const {
    const SymbolRecord* module = DefaultLastRecord();
    WideString found;
    if (!module) return found;
    ForEachLine(module->events.View(), [&](std::wstring_view line) {
        std::size_t start = 0;
        if (FirstWord(line, &start).CompareNoCase(eventName) != 0) return true;
        // The copy starts at the word, without what precedes it. The bound matters because substr
        // throws for a start beyond the line's end.
        found = WideString(line.substr(std::min(start, line.size())));
        return false;
    });
    return found;
}

// Run over several lists in turn, so a name already in the box is not added again and the earlier
// entry stands for it. The item data is a bare LibraryEntry pointer, good until that entry's list
// is cleared.
void LibraryList::FillCombo(HWND combo) const {
    const WideString all = WideString::LoadResource(static_cast<UINT>(IdeString::AllLibraries), L"(All Libraries)");
    for (LibraryEntry* entry = first; entry; entry = entry->next) {
        const WideString& text = entry->name.IsEmpty() ? all : entry->name;
        if (ComboFindStringExact(combo, text.Text()) < 0)
            ComboAddString(combo, text.Text(), reinterpret_cast<LPARAM>(entry));
    }
}

// Turns a listing mode into engine flags and puts the type's full name in name. Mode 0x12 gives 3
// + 0x800 + 0x100 = 0x903. A result of 0 means the item's name could not be resolved.
long NetNamesRequest(EditorFrame& frame, const CodeItem& item, int mode, WideString& name) {
    constexpr long kMembers = 3, kContextual = 0x800, kPrototype = 0x400, kEvents = 0x200, kStatic = 0x100;
    if (item.record) {
        name = item.record->QualifiedName();
    } else {
        CodeItem resolved(&frame);
        ResolveSymbol(frame, resolved, nullptr, item.name, nullptr);
        name = resolved.QualifiedName();
        if (name.IsEmpty()) return 0;
    }
    // Has to come before the bit tests: -1 has all bits set and would pick up both 0x800 and
    // 0x400.
    if (mode == -1) return kMembers;
    long flags = kMembers;
    if (mode & 0x10) flags |= kContextual;
    if (mode & 0x20) flags |= kPrototype;
    if ((mode & 0xF) == 1)
        flags |= kEvents;
    else if ((mode & 0xF) == 2)
        flags |= kStatic;
    return flags;
}

// Puts the library's name in the list before the type name, so "Thing" becomes "Lib.Thing". The
// context is a window handle from which the frame is found; when the frame, GUID or entry is
// missing, the string is left as it was.
void AdjustTypeNameOf(ITypeLib* library, BSTR* typeName, void* context) {
    EditorFrame* frame = EditorFrame::Of(static_cast<HWND>(context));
    if (!frame || !typeName || !library) return;
    const GUID guid = LibraryGuid(library);
    if (guid == GUID{}) return;
    LibraryEntry* entry = nullptr;
    if (Sheet* current = frame->sheets.current) entry = FindSheetLibraryByKey(*current, guid, false);
    // The sheet's libraries come first, then the frame's lists from index 2 down to 0; the first
    // hit ends the search.
    for (int i = 2; !entry && i >= 0; --i) {
        if (const LibraryList* list = frame->insight.libraries[static_cast<std::size_t>(i)])
            entry = list->FindEntryByLibGuid(guid);
    }
    if (!entry || entry->name.IsEmpty()) return;
    WideString adjusted;
    adjusted.AssignConcat3(entry->name, L".", BstrView(*typeName));
    // Takes over the old string, which is freed when the function returns; the caller then owns
    // the new one.
    Bstr replaced = Bstr::adopt(*typeName);
    *typeName = adjusted.AllocBstr();
}

} // namespace ide

extern "C" void AdjustTypeName(ITypeLib* library, BSTR* typeName, void* frame) {
    ide::AdjustTypeNameOf(library, typeName, frame);
}
