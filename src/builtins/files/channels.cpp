#include "builtins/files/channels.h"

#include "builtins/files/file_system_routines.h"
#include "engine/core/errors.h"
#include "engine/exec/core/code_imp.h"
#include "engine/core/modules/macroobject.h"
#include "engine/values/stack_helpers.h"

#include <algorithm>

namespace {

constexpr int kLastChannel = 511;

} // namespace

void OpenChannel(OV_CodeImp& unit, int number, const OV_WStr& path, const OpenOptions& options) {
    if (unit.failed()) return;
    if (options.recordLength < 1) return OV_RaiseError(Error::BadRecordLength);
    if (number < 1 || number > kLastChannel) return OV_RaiseError(Error::BadStreamNumber);
    if (unit.findstream(number)) return OV_RaiseError(Error::StreamAlreadyOpen);
    std::unique_ptr<FileStream> stream = FileStream::open(path, options, number);
    if (!stream) return OV_RaiseError(Error::CannotOpenFile);
    if (!unit.failed()) unit.addstream(std::move(stream));
}

FileStream* FindChannel(OV_CodeImp& unit, OV_Value& number) {
    return static_cast<FileStream*>(OV_ValueToStream(unit, number));
}

FileStream* FindChannel(OV_CodeImp& unit, OV_Value& number, std::initializer_list<FileMode> modes) {
    FileStream* stream = FindChannel(unit, number);
    if (!stream || std::find(modes.begin(), modes.end(), stream->mode()) != modes.end()) return stream;
    OV_RaiseError(Error::WrongFileMode);
    return nullptr;
}

void CloseChannel(OV_CodeImp& unit, int number) {
    OV_Stream* stream = unit.findstream(number);
    if (!stream) return OV_RaiseError(Error::FileNotOpen);
    unit.removestream(*stream);
}

void CloseModuleChannels(OV_CodeImp& unit) {
    if (OV_Macroobject* instance = unit.macroobject()) instance->closestreams();
}

void OV_RenameFile(OV_CodeImp& unit, const OV_WStr& oldName, const OV_WStr& newName) {
    if (unit.failed()) return;
    OV_EndDirSearchIn(unit, oldName);
    if (!MoveFileExW(oldName.c_str(), newName.c_str(), MOVEFILE_COPY_ALLOWED)) OV_RaiseError(Error::CannotRenameFile);
}
