/*
 * Writes external calls in progress into a dump, a block's call with those arguments that are
 * still on the value stack and a late-bound one with its DISPPARAMS.
 */
#include "engine/core/extcall.h"

#include "engine/core/dump_writer.h"
#include "engine/parser/block.h"
#include "engine/values/runtime/value_text.h"

namespace {

const wchar_t* AccessText(Access access) {
    switch (access) {
    case Access::Call: return L" (Call)";
    case Access::Read: return L" (Get)";
    case Access::Assign:
    case Access::Let: return L" (Let)";
    case Access::Set: return L" (Set)";
    default: return L"";
    }
}

} // namespace

void OV_BlockExtcall::dump(OV_DumpWriter& section) const {
    const ValueStack& stack = OV_Context(unit_).valuestack();
    // A routine may have consumed its arguments by now.
    const std::uint32_t remaining = stack.count() > firstargument_ ? stack.count() - firstargument_ : 0;
    // With the first argument at 4 and three arguments, a count of 9 leaves five values, of which
    // three are shown; a count of 5 leaves one.
    block_.dumpargs(section, std::span(stack.last(remaining), std::min(remaining, argumentcount_)));
}

void OV_DispExtcall::dump(OV_DumpWriter& section) const {
    section.field(L"LateBound: DispId").appendnumber(member_).append(AccessText(access_));
    section.field(L"this").appendpointer(object_);
    section.field(L"narg").appendnumber(static_cast<int>(arguments_.cArgs));
    // The arguments are stored last first, the named ones before the others.
    for (UINT position = 0; position < arguments_.cArgs; ++position) {
        // For three arguments, positions 0, 1 and 2 read slots 2, 1 and 0. If one is named, it is
        // in slot 0 and shows its DispId, while the others show their position.
        const UINT slot = arguments_.cArgs - 1 - position;
        OV_DumpWriter argument(section, L"Arg");
        argument.field(L"name").appendnumber(slot < arguments_.cNamedArgs ? arguments_.rgdispidNamedArgs[slot]
                                                                          : static_cast<int>(position));
        OV_VariantDump(arguments_.rgvarg[slot], argument);
    }
}
