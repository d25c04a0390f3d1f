// A symbol record: one type, module or block that a module can see.
#include "ide/insight/code_model.h"

#include "ide/editor/sheet.h"
#include "ide/insight/frame_lookups.h"
#include "ide/string_ids.h"

#include "base/type_desc.h"
#include "base/variant.h"

#include "ovb/automation/type_queries.h"

namespace ide {
namespace {

constexpr GUID kVisibleInData = {0xF394E180, 0xB2BA, 0x11D1, {0xA2, 0x71, 0x00, 0x60, 0x08, 0x35, 0x0D, 0x19}};
constexpr GUID kModuleKindData = {0xF394E183, 0xB2BA, 0x11D1, {0xA2, 0x71, 0x00, 0x60, 0x08, 0x35, 0x0D, 0x19}};
constexpr GUID kUsesData = {0xF394E184, 0xB2BA, 0x11D1, {0xA2, 0x71, 0x00, 0x60, 0x08, 0x35, 0x0D, 0x19}};
// The language object of the engine's own type library.
constexpr GUID kLanguageObject = {0xB20ABCE2, 0x3858, 0x11D6, {0x8F, 0x7F, 0x00, 0x00, 0x86, 0x1E, 0xF0, 0x1D}};
// A module that is loaded with its instance, or more, is seen everywhere.
constexpr long kEverywhereFromKind = 2;

struct KindRow {
    SymbolKind kind;
    const wchar_t* suffix;
};
constexpr KindRow kKindRows[] = {
    {SymbolKind::Enum, L" F"},  {SymbolKind::Record, L" J"},    {SymbolKind::GlobalModule, L" I"},
    {SymbolKind::Class, L" H"}, {SymbolKind::Namespace, L" M"}, {SymbolKind::Global, nullptr},
    {SymbolKind::Alias, L" G"},
};

WideString TextOfVariant(const Variant& value) {
    if (value.vt == VT_BSTR) return WideString(BstrView(value.bstrVal));
    Variant text(value);
    if (FAILED(text.changeType(VT_BSTR))) return WideString();
    return WideString(BstrView(text.bstrVal));
}

bool ContainsNoCase(const WideString& text, const WideString& part) {
    if (part.IsEmpty()) return true;
    WideString upperText = text;
    WideString upperPart = part;
    upperText.MakeUpper();
    upperPart.MakeUpper();
    return upperText.Find(upperPart) != kNoIndex;
}

} // namespace

SymbolRecord::SymbolRecord(LibraryEntry& owner, TextRef recordName, const wchar_t* recordQualifier, ITypeInfo* typeInfo,
                           std::uint32_t recordTag, std::uint32_t recordFlags, const SymbolTextRecord* symbols)
    : entry(&owner), name(recordName.view()), qualifier(recordQualifier), tag(recordTag), flags(recordFlags) {
    if (symbols) {
        line = symbols->line;
        isPublic = symbols->isPublic;
        const auto symbolKind = static_cast<SymbolKind>(symbols->kind);
        name = symbols->name;
        if (symbolKind == SymbolKind::Namespace) name.Append(L".");
        displayText = symbols->displayName.IsEmpty() ? name : symbols->displayName;
        declarations.AssignConcat(L"\r\n", symbols->declarations.View());
        events = WideString(symbols->events.View());
        creatable = 1;
        ApplyKind(symbolKind);
    } else {
        FillFromType(typeInfo);
    }
    if (displayText.IsEmpty()) displayText = L" ";
}

SymbolRecord::~SymbolRecord() {
    if (type) type->Release();
    if (resolvedType) resolvedType->Release();
}

LibraryList& SymbolRecord::List() const { return *entry->list; }

void SymbolRecord::FillFromType(ITypeInfo* typeInfo) {
    type = typeInfo;
    if (type) type->AddRef();
    if (name.IsEmpty() || name.FirstChar() == L'_') {
        hidden = 1;
    } else if (const TypeAttr attributes{type}) {
        if (attributes->wTypeFlags & (TYPEFLAG_FHIDDEN | TYPEFLAG_FRESTRICTED)) hidden = 1;
    }
    VARTYPE aliasType = 0;
    resolvedType = ResolveTypeAlias(type, &aliasType);
    if (!resolvedType) {
        ApplyKind(SymbolKind::Alias);
    } else {
        Variant value;
        everywhere = 1;
        if (GetCustomText(kModuleKindData, value)) {
            everywhere = SUCCEEDED(value.changeType(VT_I4)) && value.lVal >= kEverywhereFromKind;
        }
        Variant visible;
        if (GetCustomText(kVisibleInData, visible)) visibleIn = TextOfVariant(visible);
        Variant uses;
        if (GetCustomText(kUsesData, uses)) visibleList.AssignConcat(L"\n", TextOfVariant(uses));

        const TypeAttr attributes(resolvedType);
        const TYPEKIND typeKind = attributes ? attributes->typekind : TKIND_MAX;
        const wchar_t last = WideStrLastChar(name);
        if (last == L' ') {
            global = 1;
            hidden = 0;
            ApplyKind(typeKind == TKIND_MODULE ? SymbolKind::GlobalModule : SymbolKind::Global);
        } else if (last == L'.') {
            hidden = 0;
            ApplyKind(SymbolKind::Namespace);
        } else if (typeKind == TKIND_ENUM) {
            ApplyKind(SymbolKind::Enum);
        } else if (typeKind == TKIND_RECORD) {
            ApplyKind(SymbolKind::Record);
        } else {
            if (typeKind == TKIND_COCLASS) creatable = (attributes->wTypeFlags & TYPEFLAG_FCANCREATE) ? 1 : 0;
            ApplyKind(SymbolKind::Class);
        }
    }
    if (global && qualifier) {
        const std::size_t qualifierLength = WideStrLen(qualifier);
        if (qualifierLength > 1) displayText = qualifier;
        Bstr documentation;
        if (type && SUCCEEDED(type->GetDocumentation(MEMBERID_NIL, nullptr, documentation.put(), nullptr, nullptr)) &&
            !documentation.empty()) {
            displayText.Append(L"(");
            displayText.Append(documentation.view());
            displayText.Append(L")");
        } else {
            displayText.Append(WideString::LoadResource(static_cast<UINT>(IdeString::Extensions), L"(extensions)"));
        }
    } else {
        displayText = name;
    }
}

void SymbolRecord::ApplyKind(SymbolKind newKind) {
    kind = newKind;
    for (const KindRow& row : kKindRows) {
        if (row.kind == newKind) kindSuffix = row.suffix;
    }
    switch (newKind) {
    case SymbolKind::Enum:
        global = isPublic;
        constantMembers = 1;
        break;
    case SymbolKind::GlobalModule:
    case SymbolKind::Alias: constantMembers = 1; break;
    case SymbolKind::Namespace: isNamespace = 1; break;
    case SymbolKind::Global: global = isPublic; break;
    default: break;
    }
}

WideString SymbolRecord::QualifiedName() const {
    if (IsDefinedInSource()) return name;
    WideString own(BstrView(Bstr::adopt(OA_GetDispatchNameW(type, MEMBERID_NIL)).get()));
    if (own.FirstChar() == L'_') own.Erase(0, 1);
    const ComPtr<ITypeLib> library = ComPtr<ITypeLib>::adopt(OA_GetTypeLib(type, nullptr));
    Bstr libraryName;
    if (library && SUCCEEDED(library->GetDocumentation(-1, libraryName.put(), nullptr, nullptr, nullptr)) &&
        libraryName.view() != kCodeUnitLibraryName) {
        WideString qualified(libraryName.view());
        qualified.Append(L".");
        qualified.Append(own);
        return qualified;
    }
    return own;
}

bool SymbolRecord::HasName(TextRef text) const {
    if (name.CompareNoCase(text) == 0) return true;
    if (!isNamespace || !IsDefinedInSource() || WideStrLastChar(name) != L'.') return false;
    return name.Length() == text.size() + 1 && name.CompareNoCaseN(text, text.size()) == 0;
}

bool SymbolRecord::IsVisibleIn(const SymbolRecord* context) const {
    if (everywhere || !context) return true;
    if (!visibleIn.IsEmpty() && !context->visibleIn.IsEmpty() && visibleIn.CompareNoCase(context->visibleIn) == 0)
        return true;
    WideString text = visibleIn;
    if (text.IsEmpty()) {
        if (const Sheet* sheet = List().sheet)
            text = sheet->name;
        else if (entry->first)
            text = entry->first->visibleIn;
    }
    if (Sheet* contextSheet = context->List().sheet) return SheetNameMatches(*contextSheet, text);
    WideString line;
    line.AssignConcat3(L"\n", text, L"\n");
    return ContainsNoCase(context->visibleList, line);
}

bool SymbolRecord::IsListed() const {
    if (isPublic) return true;
    const Sheet* sheet = List().sheet;
    return IsDefinedInSource() && sheet && IsCurrentSheet(*sheet);
}

bool SymbolRecord::HasGlobalMembers() const {
    if (global || qualifier) return true;
    const Sheet* sheet = List().sheet;
    return IsDefinedInSource() && sheet && IsCurrentSheet(*sheet);
}

bool SymbolRecord::IsLanguageObject() const {
    return !IsDefinedInSource() && type && DefaultInterfaceGuid(type) == kLanguageObject;
}

ITypeLib* SymbolRecord::HelpFile(TextRef member, Bstr& helpFile, DWORD& helpContext) const {
    helpFile = Bstr();
    helpContext = 0;
    ComPtr<ITypeInfo> holder(type);
    MEMBERID id = MEMBERID_NIL;
    if (!member.empty()) {
        std::wstring scratch;
        const wchar_t* memberName = member.terminated(scratch);
        holder = ComPtr<ITypeInfo>(resolvedType);
        id = OA_GetTypeDispatchIDW(resolvedType, memberName);
        if (id == DISPID_UNKNOWN) {
            holder = ComPtr<ITypeInfo>::adopt(OA_GetDispatchType(resolvedType));
            id = holder ? OA_GetTypeDispatchIDW(holder.get(), memberName) : DISPID_UNKNOWN;
        }
        if (id == DISPID_UNKNOWN) return nullptr;
    }
    if (!holder) return nullptr;
    Bstr description = Bstr::adopt(OA_GetTypeHelpFileW(holder.get(), id, &helpContext, helpFile.put()));
    return OA_GetTypeLib(holder.get(), nullptr);
}

bool SymbolRecord::GetCustomText(const GUID& guid, Variant& value) const {
    value.clear();
    ComPtr<ITypeInfo2> extended;
    if (!type || FAILED(type->QueryInterface(IID_ITypeInfo2, reinterpret_cast<void**>(extended.put()))) || !extended)
        return false;
    if (FAILED(extended->GetCustData(guid, value.put()))) {
        value.clear();
        return false;
    }
    if (value.vt == VT_EMPTY || value.vt == VT_NULL || (value.vt == VT_BSTR && BstrView(value.bstrVal).empty())) {
        value.clear();
        return false;
    }
    return true;
}

void SymbolRecord::ShowSourceLine(int sourceLine) const {
    if (Sheet* sheet = List().sheet) ShowSheetLine(*sheet, sourceLine);
}

} // namespace ide
