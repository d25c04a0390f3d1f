#include "builtins/files/channel_routines.h"

#include "builtins/files/channels.h"
#include "engine/core/errors.h"
#include "engine/exec/core/code_imp.h"
#include "engine/values/runtime/input_field.h"
#include "engine/values/stack_helpers.h"

namespace {

enum class FileAttribute : int { Mode = 1, Descriptor = 2 };

// The file that the first argument names.
FileStream* ChannelOf(BuiltinCall& call) { return FindChannel(call.unit, call[0]); }

std::optional<std::int64_t> RecordArgument(BuiltinCall& call, int index) {
    if (!call.given(index)) return std::nullopt;
    return OV_GetNativeInt(call[index]);
}

bool IsValid(FileMode mode) {
    return mode == FileMode::Input || mode == FileMode::Output || mode == FileMode::Append || HoldsData(mode);
}

bool IsValid(FileAccess access) {
    return access == FileAccess::Default || (access >= FileAccess::Read && access <= FileAccess::ReadWrite);
}

// The OpenShare constants are numbered differently from the locks.
std::optional<FileLock> LockForShare(int share) {
    switch (share) {
    case -1: return FileLock::Default;
    case 1: return FileLock::Write;
    case 2: return FileLock::Read;
    case 0:
    case 3: return FileLock::ReadWrite;
    default: return std::nullopt;
    }
}

} // namespace

// FileOpen(number, name, mode [, access [, share [, length]]])
void OV_BuiltinFileOpen(BuiltinCall& call) {
    const FileMode mode{call[2].getint16()};
    const FileAccess access{call.int16or(3, -1)};
    const std::optional<FileLock> lock = LockForShare(call.int16or(4, -1));
    if (!IsValid(mode) || !IsValid(access) || !lock) return OV_RaiseError(Error::InvalidArgument);
    const int recordLength = mode == FileMode::Random ? call.int16or(5, 0) : 1;
    OpenChannel(call.unit, call[0].getint32(), OV_ValueToText(call[1]), {mode, access, *lock, recordLength});
}

// A number that is not open does not keep the others from being closed.
void OV_BuiltinFileClose(BuiltinCall& call) {
    if (call.count() == 0) CloseModuleChannels(call.unit);
    for (OV_Value* number : call.arguments()) {
        if (number) CloseChannel(call.unit, number->getint32());
    }
}

void OV_BuiltinReset(BuiltinCall& call) { call.unit.closestreams(); }

void OV_BuiltinFreeFile(BuiltinCall& call) {
    const int number = call.unit.freestream();
    if (number == 0) return OV_RaiseError(Error::BadStreamNumber);
    call.result().setint16(static_cast<std::int16_t>(number));
}

void OV_BuiltinFileAttr(BuiltinCall& call) {
    FileStream* stream = ChannelOf(call);
    if (!stream) return;
    switch (FileAttribute{call.int16or(1, static_cast<int>(FileAttribute::Mode))}) {
    case FileAttribute::Mode: return call.result().setint32(static_cast<int>(stream->mode()));
    case FileAttribute::Descriptor: return call.result().setint32(stream->descriptor());
    default: return OV_RaiseError(Error::InvalidArgument);
    }
}

void OV_BuiltinEof(BuiltinCall& call) {
    if (FileStream* stream = ChannelOf(call)) call.result().setbool(stream->eof());
}

void OV_BuiltinLoc(BuiltinCall& call) {
    if (FileStream* stream = ChannelOf(call)) OV_SetNativeInt(call.result(), stream->location());
}

void OV_BuiltinLof(BuiltinCall& call) {
    if (FileStream* stream = ChannelOf(call)) OV_SetNativeInt(call.result(), stream->length());
}

// As a function it tells the position, as a statement it sets it.
void OV_BuiltinSeek(BuiltinCall& call) {
    FileStream* stream = ChannelOf(call);
    if (!stream) return;
    if (call.isread()) return OV_SetNativeInt(call.result(), stream->position());
    const std::int64_t position = RecordArgument(call, 1).value_or(0);
    if (position < 1) return OV_RaiseError(Error::InvalidArgument);
    stream->seek(position);
}

// Lock and Unlock
void OV_BuiltinLock(BuiltinCall& call) {
    const RecordRange range = RecordRange::between(RecordArgument(call, 1), RecordArgument(call, 2));
    if (FileStream* stream = ChannelOf(call))
        stream->lockrange(range, call.entry.token == Token::Lock ? LockAction::Lock : LockAction::Unlock);
}

// Input(count, number) and InputString(number, count)
void OV_BuiltinInput(BuiltinCall& call) {
    const bool countFirst = call.entry.token == Token::Input;
    FileStream* stream = FindChannel(call.unit, call[countFirst ? 1 : 0], {FileMode::Input, FileMode::Binary});
    if (!stream) return;
    const std::int32_t count = call[countFirst ? 0 : 1].getint32();
    if (count < 0) return OV_RaiseError(Error::TypeMismatch);
    call.result().setstrtake(count == 0 ? Bstr() : stream->readchars(count));
}

void OV_BuiltinLineInput(BuiltinCall& call) {
    FileStream* stream = ChannelOf(call);
    if (!stream) return;
    Variant line;
    InputFieldToVariant(call.unit, line, *stream, TypeId{});
    if (!call.unit.failed()) call.result().setvariant(line);
}

// Print, PrintLine, Write and WriteLine
void OV_BuiltinPrint(BuiltinCall& call) {
    const Token routine = call.entry.token;
    const bool isWrite = routine == Token::Write || routine == Token::WriteLine;
    OV_WStrBuf text;
    for (int i = 1; i < call.count(); ++i) {
        if (isWrite && i > 1) text.appendchar(L',');
        if (OV_Value* item = call.given(i)) item->text(text, isWrite ? PrintMode::write() : PrintMode::print());
    }
    if (routine == Token::PrintLine || routine == Token::WriteLine) text.append(kLineEnd);
    // Only now, since an item's default property may have closed the file.
    if (FileStream* stream = ChannelOf(call)) stream->writetext(text);
}
