/*
 * Collects the functions and variables of one type information and gives them their member ids,
 * then looks them up by id or by name. The constructor fills both lists and chooses the numbering
 * by the kind of type: declared elements, events, a delegate's one function, or the members of the
 * module. The lookups search functions before variables, so a function wins where both would
 * match. Symbols are kept as plain pointers, so they must outlive the lists.
 */
#include "interop/export/type_members.h"

#include "engine/core/modules/macro.h"
#include "engine/parser/block.h"
#include "engine/types/object_types.h"

TypeMembers::TypeMembers(const OV_Macro& module, OV_Type& type, TypeInfoKind kind) {
    if (kind == TypeInfoKind::Declared) {
        addElements(type);
    } else if (kind == TypeInfoKind::Events) {
        // The id is taken from the size before the insertion, so the events are numbered 1, 2, 3
        // in the module's order.
        for (OV_Block* event : module.events())
            functions.push_back({static_cast<MEMBERID>(functions.size() + 1), event});
    } else if (const OV_DelegateObjectType* delegate = type.delegateinfo()) {
        functions.push_back({kDelegateInvokeId, &delegate->delegateblock()});
    } else {
        addModuleMembers(module);
    }
}

void TypeMembers::addElements(OV_Type& type) {
    MEMBERID id = 0x40000000; // where type libraries start to number variables
    PtrArray<OV_> elements;
    // A type without a definition leaves the list empty. Three elements would get 0x40000000,
    // 0x40000001 and 0x40000002.
    if (OV_DefType* definition = type.asdeftype()) definition->collectelems(elements);
    for (OV_* element : elements) variables.push_back({id++, element});
}

void TypeMembers::addModuleMembers(const OV_Macro& module) {
    const OV_* standard = module.defaultproperty();
    MEMBERID position = 0;
    for (OV_* member : module.members()) {
        // Counts members that are not listed as well, so making one public or private does not
        // renumber those after it. A private variable followed by two public procedures leaves the
        // ids 2 and 3.
        ++position;
        // The default property gets DISPID_VALUE, which is 0, in place of its position; the
        // members after it still count that position as used.
        const MEMBERID id = standard && OV_SameName(member->getname(), standard->getname()) ? DISPID_VALUE : position;
        if (member->symbolkind() == SymbolKind::Variable && member->ispublic()) variables.push_back({id, member});
        if (member->symbolkind() != SymbolKind::Block) continue;

        auto* procedure = static_cast<OV_Block*>(member);
        if (!procedure->asuserblock()) continue;
        if (!procedure->isproperty()) {
            if (procedure->ispublic()) functions.push_back({id, procedure});
            continue;
        }
        // The parts of a property share one id. The order matters to find, which returns the first
        // match: the Get part if it is listed, else Let, else Set.
        for (const InvokeKind kind : {InvokeKind::PropertyGet, InvokeKind::PropertyLet, InvokeKind::PropertySet}) {
            // The kind is compared again so that a part is listed only under its own kind, and
            // each part is public or not by itself.
            OV_Block* part = procedure->accessor(kind);
            if (part && part->invokekind() == kind && part->ispublic()) functions.push_back({id, part});
        }
    }
}

OV_* TypeMembers::find(MEMBERID id) const {
    const auto function = std::ranges::find(functions, id, &Member<OV_Block>::id);
    if (function != functions.end()) return function->symbol;
    const auto variable = std::ranges::find(variables, id, &Member<OV_>::id);
    return variable != variables.end() ? variable->symbol : nullptr;
}

MEMBERID TypeMembers::idOf(std::wstring_view name) const {
    for (const auto& [id, symbol] : functions) {
        // The delegate's function is known as Invoke, whatever name its block has.
        if (OV_SameName(name, id == kDelegateInvokeId ? L"Invoke" : symbol->getname())) return id;
    }
    for (const auto& [id, symbol] : variables) {
        if (OV_SameName(name, symbol->getname())) return id;
    }
    return MEMBERID_NIL;
}
