#include "builtins/files/channel_instr.h"

#include "builtins/files/channels.h"
#include "engine/core/errors.h"
#include "engine/exec/stmts/flow.h"
#include "engine/parser/parser.h"
#include "engine/values/stack_helpers.h"

namespace {

constexpr std::pair<Token, FileMode> kModeWords[] = {
    {Token::Input, FileMode::Input},   {Token::Output, FileMode::Output}, {Token::Append, FileMode::Append},
    {Token::Binary, FileMode::Binary}, {Token::Random, FileMode::Random},
};

FileMode ParseMode(OV_Parse& parser) {
    for (const auto& [word, mode] : kModeWords) {
        if (parser.accept(word)) return mode;
    }
    OV_RaiseError(Error::ExpectingFileMode);
    return FileMode::Input;
}

void UnparseMode(OV_WStrBuf& out, FileMode given) {
    for (const auto& [word, mode] : kModeWords) {
        if (mode == given) out.append(OV_TokenText(word));
    }
}

// Read | Write | Read Write, as a FileAccess or a FileLock.
template <class Rights> Rights ParseRights(OV_Parse& parser) {
    const bool read = parser.accept(Token::Read);
    if (parser.accept(Token::Write)) return read ? Rights::ReadWrite : Rights::Write;
    if (!read) OV_RaiseError(Error::ExpectingReadOrWrite);
    return Rights::Read;
}

template <class Rights> void UnparseRights(OV_WStrBuf& out, Rights rights) {
    if (rights != Rights::Write) out.append(L" Read");
    if (rights != Rights::Read) out.append(L" Write");
}

FileStream* PopChannel(OV_CodeImp& unit) { return static_cast<FileStream*>(OV_PopStream(unit)); }

std::optional<std::int64_t> PopRecord(OV_CodeImp& unit, bool given) {
    if (!given) return std::nullopt;
    return OV_PopNativeInt(unit);
}

} // namespace

// Open

OV_Instr* OV_OpenInstr::parseinstr(OV_Parse& parser) {
    FileOperandParser operands(parser);
    operands.expression(TypeId::String);
    parser.expect(Token::For);
    OpenOptions options{.mode = ParseMode(parser)};
    if (HoldsData(options.mode) && parser.accept(Token::Access)) options.access = ParseRights<FileAccess>(parser);
    if (parser.accept(Token::Shared))
        options.lock = FileLock::Shared;
    else if (parser.accept(Token::Lock))
        options.lock = ParseRights<FileLock>(parser);

    parser.expect(Token::As);
    operands.filenumber();
    if (options.mode == FileMode::Random ? parser.expect(Token::Len) : parser.accept(Token::Len)) {
        parser.expect(Token::Equal);
        operands.expression(TypeId::Int16);
    }
    return parser.make<OV_OpenInstr>(parser, operands.finish(), options);
}

void OV_OpenInstr::perform(OV_CodeImp& unit) const {
    OpenOptions options = options_;
    if (haslength()) options.recordLength = OV_PopInt16(unit);
    const int number = OV_PopInt32(unit);
    OpenChannel(unit, number, OV_PopText(unit), options);
}

void OV_OpenInstr::unparseargs(OV_WStrBuf& out) const {
    operands()[0]->text(out);
    UnparseMode(out.append(L" For "), options_.mode);
    if (options_.access != FileAccess::Default) UnparseRights(out.append(L" Access"), options_.access);
    if (options_.lock == FileLock::Shared)
        out.append(L" Shared");
    else if (options_.lock != FileLock::Default)
        UnparseRights(out.append(L" Lock"), options_.lock);
    operands()[1]->text(out.append(L" As "));
    if (haslength()) operands()[2]->text(out.append(L" Len = "));
}

// Close

OV_Instr* OV_CloseInstr::parseinstr(OV_Parse& parser) {
    FileOperandParser operands(parser);
    if (!operands.atend()) {
        do {
            operands.filenumber();
        } while (parser.accept(Token::Comma));
    }
    return parser.make<OV_CloseInstr>(parser, Token::Close, operands.finish());
}

bool OV_CloseInstr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (operands().empty()) CloseModuleChannels(unit);
    return operands().runallwith(unit, frame) && FinishStatement(unit, frame);
}

bool OV_CloseInstr::argdone(OV_CodeImp& unit, ExecFrame&) {
    if (unit.failed()) return false;
    if (OV_Stream* stream = OV_PopStream(unit)) unit.removestream(*stream);
    return true;
}

void OV_CloseInstr::unparseargs(OV_WStrBuf& out) const { operands().unparse(out, L", "); }

// Name

OV_Instr* OV_NameInstr::parseinstr(OV_Parse& parser) {
    FileOperandParser operands(parser);
    operands.expression(TypeId::String);
    parser.expect(Token::As);
    operands.expression(TypeId::String);
    return parser.make<OV_NameInstr>(parser, Token::Name, operands.finish());
}

void OV_NameInstr::perform(OV_CodeImp& unit) const {
    const OV_WStr newName = OV_PopText(unit);
    OV_RenameFile(unit, OV_PopText(unit), newName);
}

// Seek

OV_Instr* OV_SeekInstr::parseinstr(OV_Parse& parser) {
    FileOperandParser operands(parser);
    operands.filenumber();
    parser.expect(Token::Comma);
    operands.expression(TypeId::Int64);
    return parser.make<OV_SeekInstr>(parser, Token::Seek, operands.finish());
}

void OV_SeekInstr::perform(OV_CodeImp& unit) const {
    const std::int64_t position = OV_PopNativeInt(unit);
    FileStream* stream = PopChannel(unit);
    if (!stream) return;
    if (position < 1) return OV_RaiseError(Error::InvalidArgument);
    stream->seek(position);
}

void OV_SeekInstr::unparseargs(OV_WStrBuf& out) const {
    unparsenumber(out);
    operands().back()->text(out.append(L", "));
}

// Lock and Unlock

OV_Instr* OV_LockInstr::parse(OV_Parse& parser, Token keyword) {
    FileOperandParser operands(parser);
    operands.filenumber();
    const bool hasRange = parser.accept(Token::Comma);
    const bool hasFirst = hasRange && !parser.at(Token::To);
    if (hasFirst) operands.expression(TypeId::Int64);
    const bool hasLast = hasRange && parser.accept(Token::To);
    if (hasLast) operands.expression(TypeId::Int64);
    return parser.make<OV_LockInstr>(parser, keyword, operands.finish(), hasFirst, hasLast);
}

void OV_LockInstr::perform(OV_CodeImp& unit) const {
    const std::optional<std::int64_t> last = PopRecord(unit, hasLast_);
    const std::optional<std::int64_t> first = PopRecord(unit, hasFirst_);
    if (FileStream* stream = PopChannel(unit))
        stream->lock(RecordRange::between(first, last), token() == Token::Lock ? LockAction::Lock : LockAction::Unlock);
}

void OV_LockInstr::unparseargs(OV_WStrBuf& out) const {
    unparsenumber(out);
    if (hasFirst_ || hasLast_) out.appendchar(L',');
    if (hasFirst_) operands()[1]->text(out.appendchar(L' '));
    if (hasLast_) operands().back()->text(out.append(L" To "));
}
