/*
 * Builds procedure blocks, links the parts of a property, maps source lines to statement indexes
 * and back, and writes headers and locations as text. A new part must be linked before it is
 * filed, since the link starts from a block already filed under the name. Breakpoints take the
 * place of statements in the body and hold back the fast code by a count. The nameless initialiser
 * replaces the line arithmetic with a table, because its statements come from scattered lines.
 */
#include "engine/types/proc/user_block.h"

#include "engine/core/dump_writer.h"
#include "engine/core/host_bridge.h"
#include "engine/types/proc/call_frame.h"
#include "engine/types/proc/trap_record.h"
#include "engine/core/exec_context.h"
#include "engine/core/modules/macro.h"
#include "engine/parser/keywords.h"
#include "engine/parser/parsing.h"

namespace {

constexpr Token kNoToken{};

// In the order of ProcedureKind.
constexpr ProcedureTraits kTraits[] = {
    {Token::Sub, InvokeKind::Sub, false, false, kNoToken, Token::Sub},
    {Token::Sub, InvokeKind::Sub, false, false, kNoToken, Token::Sub},
    {Token::Function, InvokeKind::Function, true, false, kNoToken, Token::Function},
    {Token::Property, InvokeKind::Sub, false, true, kNoToken, Token::Property},
    {Token::Property, InvokeKind::PropertyGet, true, true, Token::Get, Token::Property},
    {Token::Property, InvokeKind::PropertyLet, false, true, Token::Let, Token::Property},
    {Token::Property, InvokeKind::PropertySet, false, true, Token::Set, Token::Property},
    {Token::Property, InvokeKind::PropertyGet, true, true, kNoToken, Token::Get},
    {Token::ReadOnly, InvokeKind::PropertyGet, true, true, Token::Property, Token::Get},
    {Token::Property, InvokeKind::PropertyLet, false, true, kNoToken, Token::Set},
    {Token::WriteOnly, InvokeKind::PropertyLet, false, true, Token::Property, Token::Set},
};

// Relies on the enum's order: a kind added after BothGetProperty counts as a section too.
bool IsPropertySection(ProcedureKind kind) { return kind >= ProcedureKind::BothGetProperty; }

ProcedureHeader NamelessHeader(OV_Text* name, std::size_t statementCount, const std::vector<int>& lines) {
    return {.kind = ProcedureKind::NonameSub,
            .access = AccessLevel::Private,
            .name = name,
            .headerline = lines.empty() ? 0 : lines.front(),
            .bodybase = lines.empty() ? 0 : lines.front(),
            .lastindex = static_cast<StmtIndex>(statementCount)};
}

} // namespace

// The kind is used unchecked as the table index, so a new kind needs its row at the same position.
// Blocks keep the returned reference, which stays valid because the table is static.
const ProcedureTraits& TraitsOf(ProcedureKind kind) { return kTraits[static_cast<std::size_t>(kind)]; }

OV_UserBlock::OV_UserBlock(OV_Macro& module, const ProcedureHeader& header)
    : OV_Block(header.access), module_(module), traits_(TraitsOf(header.kind)), header_(header) {
    // A part records itself first, so linkparts can start from any one part and find that part
    // among its own pointers.
    recordpart(*this);
}

OV_UserBlock* OV_UserBlock::make(Parsing& context, const ProcedureHeader& header) {
    auto* block = context.arena().make<OV_UserBlock>(context.macro(), header);
    // The lookup comes before adduserblock, so the block cannot find itself. A Sub or Function
    // found here has no recorded parts, and linkparts then does nothing.
    if (OV_UserBlock* first = context.userblocks().find(block->getname())) block->linkparts(*first);
    context.adduserblock(*block);
    if (header.isdefault) context.setdefaultproperty(*block);
    return block;
}

// Every part of a property knows all the others.
void OV_UserBlock::linkparts(OV_UserBlock& first) {
    // With Get and Let already linked, a new Set reads both from the first part, records them, and
    // is recorded by each.
    for (OV_UserBlock* part : {first.getpart_, first.letpart_, first.setpart_}) {
        if (!part) continue;
        recordpart(*part);
        part->recordpart(*this);
    }
}

// The first part of a kind keeps its slot: a duplicate Get does not displace the one that the
// other parts already know.
void OV_UserBlock::recordpart(OV_UserBlock& part) {
    if (part.invokekind() == InvokeKind::PropertyGet && !getpart_) getpart_ = &part;
    if (part.invokekind() == InvokeKind::PropertyLet && !letpart_) letpart_ = &part;
    if (part.invokekind() == InvokeKind::PropertySet && !setpart_) setpart_ = &part;
}

OV_Block* OV_UserBlock::accessor(InvokeKind kind) {
    switch (kind) {
    case InvokeKind::PropertyGet: return getpart_;
    case InvokeKind::PropertyLet: return letpart_;
    case InvokeKind::PropertySet: return setpart_;
    default: return OV_Block::accessor(kind);
    }
}

// A Let or Set part answers with the type of its last parameter, other property parts with their
// result type; without a parameter or outside a property the type is empty.
TypeId OV_UserBlock::propertyvalueparam() const {
    if (takesvalue()) return args().empty() ? TypeId{} : args().back()->gettype();
    return isproperty() ? gettype() : TypeId{};
}

OV_Var* OV_UserBlock::findlocal(std::wstring_view name) const {
    if (OV_Var* parameter = args().find(name)) return parameter;
    OV_Var* local = body_.locals.find(name);
    return local ? local : body_.statics.find(name);
}

int OV_UserBlock::indexofline(int line) const {
    if (line == header_.headerline) return 0;
    const StmtIndex index = line - header_.bodybase;
    return line > header_.headerline && index <= lastindex() ? std::max(index, 0) : kNoStatement;
}

// An object's handler is named like Button_Click, and a handler with an event alone takes the
// event's name.
OV_WStr OV_UserBlock::fullnametext(bool ownName) const {
    if (header_.handlesobject) return OV_WStr::concat(header_.handlesobject->getname(), L"_", handlesevent());
    if (header_.handlesevent) return handlesevent();
    return ownName || module_.language() != Language::Net ? OV_WStr(getname()) : OV_WStr();
}

void OV_UserBlock::headertext(OV_WStrBuf& out) const {
    accesstext(out);
    out.appendterm(OV_TokenText(token()), L' ');
    if (traits_.accessortoken != kNoToken) out.appendterm(OV_TokenText(traits_.accessortoken), L' ');
    paramstext(out.append(getname()));
    if (hasresult()) {
        gettype().unparse(out.append(L" As "));
        gettype().unparserank(out);
    }
    if (header_.handlesobject) {
        out.append(L" Handles ").appendterm(header_.handlesobject->getname(), L'.').append(handlesevent());
    }
    if (header_.comment) out.appendchar(L' ').append(header_.comment->getname());
    if (IsPropertySection(kind())) sectiontext(out);
}

// The Get or Set line of a .NET property, joined to the Property line.
void OV_UserBlock::sectiontext(OV_WStrBuf& out) const {
    out.append(L" : ").append(OV_TokenText(traits_.endtoken));
    if (!takesvalue() || args().empty()) return;
    // The value is the last parameter, so the Set line shows that one alone.
    paramtext(out.appendchar(L'('), argcount() - 1);
    out.appendchar(L')');
}

OV_WStr OV_UserBlock::headertext() const {
    OV_WStrBuf out;
    headertext(out);
    return out.tostr();
}

void OV_UserBlock::endtext2(OV_WStrBuf& out) const {
    out.append(L"End ").append(OV_TokenText(traits_.endtoken));
    // A section closes two blocks, as in "End Get : End Property"; a classic Property Get needs
    // just "End Property".
    if (IsPropertySection(kind())) out.append(L" : End Property");
}

// The result reads "[module|caption|object.procedure#line] statement", where the caption and the
// object are optional.
void OV_UserBlock::locationtext(OV_WStrBuf& out, StmtIndex index, bool withProject) const {
    constexpr int kLineNumberWidth = 3;
    const OV_WStr moduleName = module_.qualifiedname();
    out.appendchar(L'[').appendterm(moduleName, L'|');
    if (withProject) out.appendterm(OV_HostBridge(module_.codeimp()).getmacrocaption(moduleName), L'|');
    if (module_.isclasslike()) out.appendterm(module_.macroobjectname(), L'.');
    out.appendterm(getname(), L'#').appendnumber(lineofindex(index), 10, kLineNumberWidth).append(L"] ");
    OV_UnparseOptional(out, statementat(index));
}

void OV_UserBlock::text(OV_WStrBuf& out) const { body_.statements.unparse(out, L"\n"); }

void OV_UserBlock::endtext(OV_WStrBuf& out, std::wstring_view prefix, std::wstring_view suffix) const {
    headertext(out.append(prefix));
    out.append(suffix);
}

void OV_UserBlock::dumpargs(OV_DumpWriter& writer, std::span<OV_Value* const> values) const {
    headertext(writer.field(L"[User]"));
    OV_Block::dumpargs(writer, values);
}

// The base is built before the members, so the header reads the statement count and the first line
// while both vectors are still full.
OV_NonameSubUserBlock::OV_NonameSubUserBlock(OV_Macro& module, OV_Text* name, std::vector<OV_Stmt*> statements,
                                             std::vector<int> lines)
    : OV_UserBlock(module, NamelessHeader(name, statements.size(), lines)), statements_(std::move(statements)),
      lines_(std::move(lines)) {
    lines_.resize(statements_.size() + 1, lines_.empty() ? 0 : lines_.back());
}

int OV_NonameSubUserBlock::lineofindex(int index) const { return lines_[std::clamp(index, 0, lastindex())]; }

int OV_NonameSubUserBlock::indexofline(int line) const {
    if (line < lines_.front() || line > lines_.back()) return kNoStatement;
    return static_cast<int>(std::ranges::lower_bound(lines_, line) - lines_.begin());
}

OV_UserBlock::~OV_UserBlock() = default;

// translatebody and the deleter of fast code are defined with the translation
// (engine/exec/fast/translate/user_block_code.cpp).
std::uint32_t OV_UserBlock::registeroffset() const { return framesize() + body_.trapdepth * sizeof(TrapRecord); }

// Emptying the entry makes fastcode() null, so later calls use the general nodes, which meet the
// breakpoint in the statement list. The translation itself is kept.
void OV_UserBlock::setbreakpoint(StmtIndex index, OV_Stmt& breakpoint) {
    body_.statements.set(index, &breakpoint);
    ++breakpoints_;
    fastentry_ = {};
}

// The caller hands back the statement that the breakpoint replaced. Each clear must match one set:
// with two breakpoints, the first clear leaves the count at 1 and fast code stays off until the
// second.
void OV_UserBlock::clearbreakpoint(StmtIndex index, OV_Stmt& statement) {
    body_.statements.set(index, &statement);
    if (--breakpoints_ == 0) enablefastcode();
}
