// The words and types that running modules lend the editor.
//
// A module that runs may be used by others as an extension: its keywords join the frame's macro keyword set, and
// its type, with the other types of its type library, joins the frame's third library list, so that code insight
// knows the members. Both are built together from the running-module list and dropped together whenever that list
// changes; the next code-insight request builds them again.
#include "ide/frame/deferred_update.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_parts.h"
#include "ide/insight/code_model.h"
#include "ide/insight/frame_insight.h"
#include "ide/text/word_set.h"

#include "base/bstr.h"
#include "base/com_ptr.h"

#include "ovb/code_unit.h"

namespace ide {
namespace {

constexpr short kModuleOwnType = -1;
constexpr std::uint32_t kCreatableTag = 1;

LibraryList& ExtensionList(EditorFrame& frame) {
    LibraryList*& list = frame.insight.libraries[static_cast<std::size_t>(FrameLibrary::Running)];
    if (!list) list = new LibraryList(&frame, nullptr, nullptr);
    return *list;
}

// Each name of the running-module list: quoted, each followed by CR.
template <class Visit> void ForEachRunningModule(std::wstring_view list, Visit visit) {
    while (!list.empty()) {
        const std::size_t end = list.find(L'\r');
        std::wstring_view entry = list.substr(0, end);
        list = end == std::wstring_view::npos ? std::wstring_view() : list.substr(end + 1);
        if (entry.size() >= 2 && entry.front() == L'"' && entry.back() == L'"')
            entry = entry.substr(1, entry.size() - 2);
        if (!entry.empty()) visit(entry);
    }
}

bool IsPredeclared(ITypeInfo& type) {
    TYPEATTR* attributes = nullptr;
    if (FAILED(type.GetTypeAttr(&attributes)) || !attributes) return false;
    const bool predeclared = (attributes->wTypeFlags & TYPEFLAG_FPREDECLID) != 0;
    type.ReleaseTypeAttr(attributes);
    return predeclared;
}

// The other types of the type's library that are not dispatch interfaces, under their own names.
void AddSiblingTypes(LibraryEntry& entry, ITypeInfo& type) {
    ComPtr<ITypeLib> library;
    UINT own = 0;
    if (FAILED(type.GetContainingTypeLib(library.put(), &own)) || !library) return;
    const UINT count = library->GetTypeInfoCount();
    for (UINT index = 0; index < count; ++index) {
        TYPEKIND kind = TKIND_MAX;
        if (index == own || FAILED(library->GetTypeInfoType(index, &kind)) || kind == TKIND_DISPATCH) continue;
        ComPtr<ITypeInfo> sibling;
        Bstr name;
        if (FAILED(library->GetTypeInfo(index, sibling.put())) ||
            FAILED(library->GetDocumentation(static_cast<INT>(index), name.put(), nullptr, nullptr, nullptr)) ||
            name.view().empty())
            continue;
        entry.AddRecord(name.view(), nullptr, sibling.get(), kCreatableTag, 0, nullptr);
    }
}

// The type a running module lends as an extension, when it has one.
void AddModuleType(EditorFrame& frame, LibraryEntry& entry, const std::wstring& module) {
    _CodeUnit* unit = frame.link.unit;
    const ComPtr<IUnknown> object = ComPtr<IUnknown>::adopt(CU_ExtensionTypeExW(unit, module.c_str(), kModuleOwnType));
    const ComPtr<ITypeInfo> type = object ? object.as<ITypeInfo>() : nullptr;
    if (!type) return;
    const Bstr typeName = Bstr::adopt(CU_ExtensionTypeNameExW(unit, module.c_str(), kModuleOwnType));
    if (!typeName.view().empty()) {
        entry.AddRecord(typeName.view(), nullptr, type.get(), kCreatableTag, 0, nullptr);
        // A predeclared type is also a name whose members follow a ".".
        if (IsPredeclared(*type))
            entry.AddRecord(std::wstring(typeName.view()) + L".", nullptr, type.get(), kCreatableTag, 0, nullptr);
    } else {
        // Without a type name the module's members are global, under its caption.
        const Bstr caption = Bstr::adopt(CU_MacroCaptionW(unit, module.c_str()));
        entry.AddRecord(L"(" + std::wstring(caption.view()) + L") ", nullptr, type.get(), kCreatableTag, 0, nullptr);
    }
    AddSiblingTypes(entry, *type);
}

} // namespace

void LoadMacroKeywords(EditorFrame& frame) {
    FrameInsight& insight = frame.insight;
    if (insight.extensionNames || !frame.link.unit || frame.state.remote) return;
    LibraryList& list = ExtensionList(frame);
    list.Clear();
    list.AddDefaultEntry();
    std::wstring words;
    ForEachRunningModule(insight.runningModules.View(), [&](std::wstring_view name) {
        const std::wstring module(name);
        const Bstr keywords = Bstr::adopt(CU_MacroKeywordsW(frame.link.unit, (module + L"?").c_str()));
        if (keywords.view().empty()) return;
        words += keywords.view();
        if (words.back() != L' ') words += L' ';
        if (list.first) AddModuleType(frame, *list.first, module);
    });
    insight.extensionNames = new WordSet(words);
    MarkDeferredUpdate(frame, deferred::Repaint);
}

void DropMacroKeywords(EditorFrame& frame) {
    delete frame.insight.extensionNames;
    frame.insight.extensionNames = nullptr;
    if (LibraryList* list = frame.insight.libraries[static_cast<std::size_t>(FrameLibrary::Running)]) list->Clear();
}

} // namespace ide
