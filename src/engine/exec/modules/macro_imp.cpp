/*
 * Keeps what the parser found once the parser itself is gone. The constructor copies the lists of
 * a Parsing into that context's arena and takes over the references on the types, and the
 * destructor gives them back. Text and dump requests are answered from these copies.
 */
#include "engine/exec/modules/macro_imp.h"

#include "engine/core/dump_writer.h"
#include "engine/core/modules/macro.h"
#include "engine/parser/parsing.h"
#include "engine/types/proc/user_block.h"
#include "engine/types/record_type.h"

OV_MacroImp::OV_MacroImp(Parsing& context, OV_UserBlock* init)
    : inituserblock(init), initializeuserblock(context.initializeuserblock_),
      terminateuserblock(context.terminateuserblock_), defaultproperty(context.defaultproperty()),
      blocks(context.arena(), context.blocks()), members(context.arena(), context.names()),
      events(context.arena(), context.events()), userblocks(context.arena(), context.userblocks()),
      variables(context.arena(), context.declarations()), types(context.arena(), context.types()),
      module_(context.macro()), netTypes_(context.arena(), context.nettypes()) {
    // The references belong to this object now; entries left in the context could be released a
    // second time.
    context.types().clear();
    context.nettypes().clear();
}

// Last first, since a record's fields may be of the types before it.
OV_MacroImp::~OV_MacroImp() {
    // Finished for the whole list before the first release, because a record that is held
    // elsewhere lives on and must not lead back to this module.
    for (OV_Type* type : types) {
        if (OV_RecDefType* record = type->asrecdeftype()) record->forgetmacro();
    }
    for (const OV_IdxsImp<OV_Type>* list : {&types, &netTypes_}) {
        // Counts down without going below zero: three types are released as 2, 1, 0, and an empty
        // list is skipped.
        for (std::size_t i = list->size(); i-- > 0;) (*list)[i]->release();
    }
}

std::wstring_view OV_MacroImp::getname() const { return module_.getname(); }

void OV_MacroImp::text(OV_WStrBuf& out) const { blocks.unparse(out, L"\n"); }

void OV_MacroImp::endtext(OV_WStrBuf& out, std::wstring_view prefix, std::wstring_view suffix) const {
    for (const OV_Block* block : blocks) block->endtext(out, prefix, suffix);
}

void OV_MacroImp::dump(OV_DumpWriter& writer) {
    constexpr std::wstring_view kNone = L"(none)";
    writer.field(L"macro.id").appendname(&module_);
    writer.field(L"inituserblock.id").appendname(inituserblock, kNone);
    writer.field(L"initializeuserblock.id").appendname(initializeuserblock, kNone);
    writer.field(L"terminateuserblock.id").appendname(terminateuserblock, kNone);
    writer.field(L"defaultproperty.id").appendname(defaultproperty, kNone);
    writer.field(L"allocsize").appendnumber(static_cast<std::int32_t>(layout.size()));
}
