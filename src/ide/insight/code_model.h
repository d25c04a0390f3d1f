// The names a module can see, without running the engine.
//
// Code insight, the members browser and the object lists need the types of the referenced type libraries, the
// objects and libraries the host exposes as extensions, the engine's own language object and the modules, classes,
// Enums and Types declared in the IDE's sheets. Each becomes a `SymbolRecord`; records are grouped by library in
// `LibraryEntry`s, and entries belong to a `LibraryList`. The frame owns three lists and each code sheet two.
//
// Records and entries are plain records in doubly linked chains, allocated from the list's block pool and never
// reference counted: they live until the list is cleared, which frees the pool at once. A record found by name is
// looked for in a per-entry index (built on first use, dropped when the entry changes), so a lookup costs a hash
// and not a walk of the chain; the aliases and duplicates of a freshly filled entry are linked the same way.
#pragma once

#include "ide/insight/code_item.h"
#include "ide/text/string_builder.h"
#include "ide/text/wide_string.h"

#include "base/bstr.h"
#include "base/variant.h"
#include "base/platform.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct ITypeComp;
struct ITypeInfo;
struct ITypeLib;

namespace ide {

class EditorFrame;
class LibraryEntry;
class LibraryList;
class Sheet;

// What a record stands for.
enum class SymbolKind : std::uint32_t {
    Enum = 0,         // " F"
    Record = 1,       // Type, Structure, Delegate: " J"
    GlobalModule = 2, // a module whose members are global: " I"
    Class = 3,        // class, interface, coclass: " H"
    Namespace = 4,    // namespace, object module: " M"
    Global = 5,       // a global module or macro: no list line of its own
    Alias = 6,        // an alias of a type that is no object: " G"
};

// The text of one module or block of a sheet, from which the sheet's code model makes a record.
struct SymbolTextRecord {
    std::uint32_t line = 1;
    std::uint32_t isPublic = 1;
    std::uint32_t kind = static_cast<std::uint32_t>(SymbolKind::Global);
    WideString name;
    WideString displayName;
    StringBuilder declarations; // "line:declaration" CR LF, one a declaration
    StringBuilder events;       // one Event declaration a line
};

void AppendNumberedLine(SymbolTextRecord& symbols, int line, TextRef text);
void AppendEventLine(SymbolTextRecord& symbols, TextRef text);

// A blocks-of-1,000-bytes arena. Nothing is freed alone; `Free` lets go of every block.
class BlockPool {
public:
    static constexpr std::size_t kBlockBytes = 1000;
    static constexpr std::size_t kAlignment = alignof(void*); // what records and entries need
    BlockPool() = default;
    ~BlockPool() { Free(); }
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    void* Allocate(std::size_t bytes); // null when it cannot be had
    void Free();
    std::size_t BlockCount() const;

private:
    struct Block;
    Block* head_ = nullptr;
};

class SymbolRecord {
public:
    // From type information (symbols null) or from a sheet's symbol text (type null).
    SymbolRecord(LibraryEntry& entry, TextRef name, const wchar_t* qualifier, ITypeInfo* type, std::uint32_t tag,
                 std::uint32_t flags, const SymbolTextRecord* symbols);
    ~SymbolRecord();
    SymbolRecord(const SymbolRecord&) = delete;
    SymbolRecord& operator=(const SymbolRecord&) = delete;

    LibraryList& List() const;
    SymbolKind Kind() const { return kind; }
    bool IsDefinedInSource() const { return line != 0; }

    WideString QualifiedName() const;
    bool HasName(TextRef text) const;
    bool IsVisibleIn(const SymbolRecord* context) const;
    bool IsListed() const;
    bool HasGlobalMembers() const;
    bool IsLanguageObject() const;
    // The help of the type, or of one of its members; gives the containing library with one reference, or null.
    ITypeLib* HelpFile(TextRef member, Bstr& helpFile, DWORD& helpContext) const;
    bool GetCustomText(const GUID& guid, Variant& value) const;
    void ShowSourceLine(int sourceLine) const;

    // List lines.
    void AppendListLine(StringBuilder& builder) const;
    void MemberListText(StringBuilder& builder, int filter);

    // Member texts.
    const wchar_t* NextMemberLine(const wchar_t*& cursor, std::uint32_t& number, bool& isPrivate) const;
    const wchar_t* MemberPrototype(std::uint32_t index, const wchar_t*& cursor, Bstr& text, std::uint32_t& number,
                                   bool& hidden) const;
    bool FindMemberDeclarations(TextRef member, WideString& text, std::uint32_t& memberLine, bool skipPrivate) const;
    std::uint32_t MemberLine(TextRef member) const;
    bool ShowHelp(TextRef member) const;

    // Resolution: the declaration of a member and what it yields.
    bool ResolveMember(TextRef member, CodeItem& out, WideString* prototype, bool call, int mode);

    LibraryEntry* entry;
    WideString name;
    const wchar_t* qualifier = nullptr; // owned by the caller
    ITypeInfo* type = nullptr;          // one reference held
    ITypeInfo* resolvedType = nullptr;  // one reference held
    std::uint32_t line = 0;             // not 0: defined in source, at this line
    std::uint32_t constantMembers = 0;
    std::uint32_t global = 0;
    std::uint32_t hidden = 0;
    std::uint32_t tag = 0;
    std::uint32_t everywhere = 0;
    std::uint32_t isNamespace = 0;
    std::uint32_t creatable = 0;
    std::uint32_t isPublic = 1;
    std::uint32_t flags = 0;
    SymbolRecord* aliasTarget = nullptr;
    const wchar_t* kindSuffix = nullptr;
    WideString displayText;
    WideString visibleIn;
    WideString visibleList;
    WideString hiddenMembers;
    WideString shownMembers;
    WideString declarations;
    WideString events;
    SymbolRecord* prev = nullptr;
    SymbolRecord* next = nullptr;
    SymbolKind kind = SymbolKind::Class;

private:
    void FillFromType(ITypeInfo* typeInfo);
    void ApplyKind(SymbolKind newKind);
    void BuildMemberCache(WideString& cache, bool hiddenOnes);
};

class LibraryEntry {
public:
    LibraryEntry(LibraryList& list, TextRef name, ITypeLib* library);
    ~LibraryEntry();
    LibraryEntry(const LibraryEntry&) = delete;
    LibraryEntry& operator=(const LibraryEntry&) = delete;

    SymbolRecord* AddRecord(TextRef recordName, const wchar_t* recordQualifier, ITypeInfo* typeInfo,
                            std::uint32_t recordTag, std::uint32_t recordFlags, const SymbolTextRecord* symbols);
    // Destroys one record of this entry.
    void RemoveRecord(SymbolRecord* record);
    CodeItem FindRecord(const SymbolRecord* context, TextRef recordName, bool listedOnly);
    SymbolRecord* FindRecordByGuid(const GUID& guid) const;
    bool IsVisibleIn(const SymbolRecord* context) const;
    GUID LibGuid() const;
    WideString ReferenceLine() const;
    void LinkAliases();
    void HelpFile(Bstr& helpFile, DWORD& helpContext) const;
    bool ShowHelp() const;

    // List lines.
    void AppendRecordLines(StringBuilder& builder, int mode, bool listedOnly) const;
    void AppendNameLine(StringBuilder& builder) const;
    void ListNames(StringBuilder& builder, int mode);
    void ListNetNames(StringBuilder& builder, int mode);

    LibraryList* list;
    WideString name;             // empty for the list's default entry
    ITypeLib* library = nullptr; // one reference held
    ITypeComp* binder = nullptr; // one reference held
    SymbolRecord* firstVisible = nullptr;
    SymbolRecord* first = nullptr;
    SymbolRecord* last = nullptr;
    LibraryEntry* prev = nullptr;
    LibraryEntry* next = nullptr;

private:
    friend class SymbolRecord;
    void ForgetIndex() { index_.clear(); }
    void BuildIndex();
    std::unordered_map<std::wstring, std::vector<SymbolRecord*>> index_; // upper-cased names, chain order
};

// What `LibraryList::FindItem` may look at.
inline constexpr int kFindListedOnly = 1;

class LibraryList {
public:
    LibraryList(EditorFrame* frame, Sheet* sheet, TextRef name);
    ~LibraryList();
    LibraryList(const LibraryList&) = delete;
    LibraryList& operator=(const LibraryList&) = delete;

    void* Allocate(std::size_t bytes) { return pool_.Allocate(bytes); }
    void AddDefaultEntry();
    LibraryEntry* AddEntry();
    SymbolRecord* FindRecordByGuid(const GUID& guid) const;
    LibraryEntry* FindEntryByLibGuid(const GUID& guid) const;
    void LinkAliases();
    void Clear();
    SymbolRecord* DefaultFirstRecord() const;
    SymbolRecord* DefaultLastRecord() const;
    bool HasEntries() const { return first != nullptr; }

    // Filled from the engine: the default entry and the extension types of the list's module.
    void Build(bool namedOnly);
    void SetName(TextRef newName);
    LibraryEntry* FindEntry(const SymbolRecord* context, TextRef entryName) const;
    CodeItem FindItem(const SymbolRecord* context, TextRef itemName, int findFlags) const;
    CodeItem Lookup(const SymbolRecord* context, TextRef itemName) const;

    // Name lists over the entries visible in the context.
    void ListNames(StringBuilder& builder, const SymbolRecord* context, int mode) const;
    void ListNetNames(StringBuilder& builder, const SymbolRecord* context, int mode) const;
    void ListTypeNames(StringBuilder& builder, const SymbolRecord* context, int mode, bool listedOnly) const;
    void ListLibraryNames(StringBuilder& builder, const SymbolRecord* context) const;
    void AppendNameWords(StringBuilder& builder) const;
    WideString FindNameLine(TextRef eventName) const;
    void FillCombo(HWND combo) const;

    EditorFrame* frame;
    Sheet* sheet;
    WideString name;
    HeapText browserText; // kept for the members browser
    Bstr browserNames;    // the extension names the engine gave
    LibraryEntry* first = nullptr;
    LibraryEntry* last = nullptr;

private:
    template <class Visit> void ForEachVisibleEntry(const SymbolRecord* context, Visit visit) const;
    BlockPool pool_;
};

static_assert(alignof(SymbolRecord) <= BlockPool::kAlignment && alignof(LibraryEntry) <= BlockPool::kAlignment);

// Type information.
GUID DefaultInterfaceGuid(ITypeInfo* type);
GUID LibraryGuid(ITypeLib* library);
// Follows aliases; gives the type with one reference, or null with the VARTYPE of a non-object alias.
ITypeInfo* ResolveTypeAlias(ITypeInfo* type, VARTYPE* aliasType);
std::uint32_t ParseHexNumber(TextRef text);
WideString JoinQualified(TextRef left, TextRef right);
// The library name of a type name, for the member texts of type information (the callback of the declaration
// writer); `context` is the frame.
void AdjustTypeNameOf(ITypeLib* library, BSTR* typeName, void* context);

// Resolves an item's member: through its record, or through the engine's .NET names.
bool ResolveCodeItem(const CodeItem& item, TextRef member, CodeItem& out, WideString* prototype, bool call, int mode);
// The engine's .NET name flags for a name-list mode; 0 ends the request.
long NetNamesRequest(EditorFrame& frame, const CodeItem& item, int mode, WideString& name);

// The language setting of the frame's current sheet (0 classic, 1 the COM dialect, 2 the .NET dialect).
int InsightLanguage(const EditorFrame* frame);
inline constexpr int kNetLanguage = 2;
// What marks a constant in a member's declaration.
inline constexpr std::wstring_view kConstantMark = L"=[Const]";

// The name of the engine's own type library: types of it keep their bare names.
inline constexpr std::wstring_view kCodeUnitLibraryName = L"OrvalexBasicCodeUnitLib";

} // namespace ide
