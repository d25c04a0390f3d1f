#include "builtins/files/file_stream.h"

#include "engine/core/errors.h"
#include "engine/core/thread_info.h"
#include "engine/exec/core/code_imp.h"
#include "engine/values/runtime/variants.h"

#include <algorithm>
#include <cstring>
#include <io.h>

namespace {

constexpr std::int64_t kUtf16MarkBytes = 2;
// What Loc counts in a text file.
constexpr std::int64_t kLocationBlock = 128;

FileAccess AccessOf(const OpenOptions& options) {
    if (!HoldsData(options.mode)) return options.mode == FileMode::Input ? FileAccess::Read : FileAccess::Write;
    return options.access == FileAccess::Default ? FileAccess::ReadWrite : options.access;
}

DWORD RightsFor(FileAccess access) {
    return (access == FileAccess::Write ? 0 : GENERIC_READ) | (access == FileAccess::Read ? 0 : GENERIC_WRITE);
}

DWORD SharingFor(FileLock lock) {
    switch (lock) {
    case FileLock::Read: return FILE_SHARE_WRITE;
    case FileLock::Write: return FILE_SHARE_READ;
    case FileLock::ReadWrite: return 0;
    default: return FILE_SHARE_READ | FILE_SHARE_WRITE;
    }
}

DWORD CreationFor(FileMode mode) {
    if (mode == FileMode::Input) return OPEN_EXISTING;
    return mode == FileMode::Output ? CREATE_ALWAYS : OPEN_ALWAYS;
}

Handle OpenHandle(const OV_WStr& path, const OpenOptions& options) {
    const DWORD hint = HoldsData(options.mode) ? FILE_FLAG_RANDOM_ACCESS : FILE_FLAG_SEQUENTIAL_SCAN;
    return Handle(CreateFileW(path.c_str(), RightsFor(AccessOf(options)), SharingFor(options.lock), nullptr,
                              CreationFor(options.mode), FILE_ATTRIBUTE_NORMAL | hint, nullptr));
}

} // namespace

RecordRange RecordRange::between(std::optional<std::int64_t> first, std::optional<std::int64_t> last) {
    RecordRange range{.first = first.value_or(1)};
    if (!last) return range;
    if (*last < range.first) return {range.first, 0};
    const std::uint64_t distance = static_cast<std::uint64_t>(*last) - static_cast<std::uint64_t>(range.first);
    if (distance < kMaxCount) range.count = static_cast<std::int64_t>(distance) + 1;
    return range;
}

// Life

std::unique_ptr<FileStream> FileStream::open(const OV_WStr& path, const OpenOptions& options, int number) {
    std::optional<TextEncoding> existing;
    if (options.mode == FileMode::Append) {
        if (const Handle probe = OpenHandle(path, {.mode = FileMode::Input})) existing = readmark(probe.get());
    }
    Handle file = OpenHandle(path, options);
    if (!file) return nullptr;

    std::unique_ptr<FileStream> stream(new FileStream(std::move(file), options, number));
    stream->appendingTo_ = existing;
    stream->undecided_ = options.mode == FileMode::Output || options.mode == FileMode::Append;
    if (options.mode == FileMode::Input) stream->encoding_ = readmark(stream->file_.get());
    if (stream->isdecodedwhole()) stream->decodewhole();
    return stream;
}

bool FileStream::isreadable(const OV_WStr& path) {
    return static_cast<bool>(OpenHandle(path, {.mode = FileMode::Input}));
}

FileStream::FileStream(Handle file, const OpenOptions& options, int number)
    : file_(std::move(file)), number_(number), mode_(options.mode), access_(AccessOf(options)),
      reclen_(options.mode == FileMode::Random ? options.recordLength : 1) {}

FileStream::~FileStream() {
    // The system would take its time over the locks of a closed file.
    for (const RecordRange& range : locks_) lockbytes(*bytesof(range), LockAction::Unlock);
    if (descriptor_ != -1) _close(descriptor_);
}

int FileStream::descriptor() {
    if (descriptor_ != -1) return descriptor_;
    const HANDLE process = GetCurrentProcess();
    Handle copy;
    if (!DuplicateHandle(process, file_.get(), process, copy.put(), 0, FALSE, DUPLICATE_SAME_ACCESS)) return -1;
    descriptor_ = _open_osfhandle(reinterpret_cast<std::intptr_t>(copy.get()), 0);
    if (descriptor_ != -1) static_cast<void>(copy.detach());
    return descriptor_;
}

// Bytes

std::size_t FileStream::readraw(void* buffer, std::size_t count) {
    if (count == 0) return 0;
    DWORD read = 0;
    const bool done = count <= MAXDWORD && (ReadFile(file_.get(), buffer, static_cast<DWORD>(count), &read, nullptr) ||
                                            GetLastError() == ERROR_BROKEN_PIPE);
    if (!done)
        ok_ = OV_Refuse(Error::FileOperationFailed);
    else if (read == 0)
        eof_ = true;
    std::memset(static_cast<char*>(buffer) + read, 0, count - read);
    return read;
}

void FileStream::writeraw(const void* buffer, std::size_t count) {
    if (count == 0) return;
    OVERLAPPED atTheEnd{};
    atTheEnd.Offset = atTheEnd.OffsetHigh = MAXDWORD;
    DWORD written = 0;
    if (count <= MAXDWORD) {
        WriteFile(file_.get(), buffer, static_cast<DWORD>(count), &written,
                  mode_ == FileMode::Append ? &atTheEnd : nullptr);
    }
    if (written == count)
        eof_ = false;
    else
        ok_ = OV_Refuse(Error::FileOperationFailed);
}

// Positions

bool FileStream::eof() {
    if (!canread()) return OV_Refuse(Error::FileNotReadable);
    return HoldsData(mode_) ? atend() : !refill();
}

std::int64_t FileStream::length() {
    if (isdecodedwhole()) return std::ssize(readahead_);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file_.get(), &size)) OV_RaiseError(Error::FileOperationFailed);
    return isutf16() ? (size.QuadPart - kUtf16MarkBytes) / 2 : size.QuadPart;
}

std::int64_t FileStream::position() {
    if (israndom()) return record_;
    if (isdecodedwhole()) return static_cast<std::int64_t>(index_) + 1;
    LARGE_INTEGER offset{};
    if (!SetFilePointerEx(file_.get(), {}, &offset, FILE_CURRENT)) {
        OV_RaiseError(Error::FileOperationFailed);
        return 1;
    }
    const std::int64_t units = isutf16() ? (offset.QuadPart - kUtf16MarkBytes) / 2 : offset.QuadPart;
    return units - static_cast<std::int64_t>(ahead_) + 1;
}

std::int64_t FileStream::location() {
    const std::int64_t passed = position() - 1;
    return HoldsData(mode_) || isdecodedwhole() ? passed : passed / kLocationBlock;
}

// Nothing for a position that no file can have.
std::optional<std::int64_t> FileStream::byteoffset(std::int64_t position) const {
    const std::int64_t unit = isutf16() ? 2 : reclen_;
    if (position < 1 || position > INT64_MAX / unit) return std::nullopt;
    return (position - 1) * unit + (isutf16() ? kUtf16MarkBytes : 0);
}

bool FileStream::seek(std::int64_t position) {
    if (position < 1) return false;
    if (isdecodedwhole()) {
        eof_ = position - 1 > std::ssize(readahead_);
        if (!eof_) index_ = static_cast<std::size_t>(position - 1);
        return ok_;
    }
    const std::optional<std::int64_t> offset = byteoffset(position);
    if (!offset || !SetFilePointerEx(file_.get(), {.QuadPart = *offset}, nullptr, FILE_BEGIN))
        return OV_Refuse(Error::FileOperationFailed);
    if (israndom()) record_ = position;
    dropreadahead();
    eof_ = false;
    return ok_;
}

// Records

bool FileStream::checkrecord(std::size_t bytes) {
    if (!israndom()) return true;
    if (depth_ == 0) {
        seek(record_);
        left_ = static_cast<std::size_t>(reclen_);
    }
    return bytes <= left_ || OV_Refuse(Error::RecordLengthExceeded);
}

bool FileStream::beginrecord() {
    if (depth_ == 0) beganAtEnd_ = atend();
    if (!checkrecord(0)) return false;
    ++depth_;
    return true;
}

void FileStream::endrecord() {
    if (--depth_ != 0 || !israndom()) return;
    const std::vector<std::byte> complete = std::exchange(unput_, {});
    const OV_CodeImp* unit = OV_CurrentCodeImp();
    if (!complete.empty() && !(unit && unit->failed())) {
        writeraw(complete.data(), complete.size());
        if (!ok_) return;
    }
    ++record_;
}

bool FileStream::transfer(bool put, void* buffer, std::size_t bytes) {
    if (!unread().empty()) return OV_Refuse(Error::WrongFileMode);
    if (put && !canwrite()) return OV_Refuse(Error::FileNotWritable);
    if (!put && !canread()) return OV_Refuse(Error::FileNotReadable);
    // The parts of one value read past the end as the value itself does: only a value that begins there is refused.
    if (!put && (depth_ > 0 ? beganAtEnd_ : atend())) return OV_Refuse(Error::ReadPastEndOfFile);
    if (!checkrecord(bytes)) return false;

    if (put && israndom() && depth_ > 0)
        unput_.insert(unput_.end(), static_cast<const std::byte*>(buffer),
                      static_cast<const std::byte*>(buffer) + bytes);
    else if (put)
        writeraw(buffer, bytes);
    else
        readraw(buffer, bytes);
    if (!ok_ && put) return OV_Refuse(Error::FileOperationFailed);
    if (!ok_ && !atend()) return OV_Refuse(Error::InputTypeMismatch);

    if (israndom()) {
        left_ -= bytes;
        if (depth_ == 0) ++record_;
    }
    return true;
}

// Locks

std::optional<FileStream::ByteRange> FileStream::bytesof(RecordRange range) const {
    const std::optional<std::int64_t> offset = byteoffset(range.first);
    if (!offset || range.count < 1 || encoding_ == TextEncoding::Utf8) return std::nullopt;
    return ByteRange{*offset, range.count * reclen_};
}

bool FileStream::lockbytes(ByteRange bytes, LockAction action) const {
    const LARGE_INTEGER offset{.QuadPart = bytes.offset};
    const LARGE_INTEGER count{.QuadPart = bytes.count};
    const auto change = action == LockAction::Lock ? LockFile : UnlockFile;
    return change(file_.get(), offset.LowPart, offset.HighPart, count.LowPart, count.HighPart);
}

bool FileStream::lockrange(RecordRange range, LockAction action) {
    const std::optional<ByteRange> bytes = bytesof(range);
    return (bytes && lockbytes(*bytes, action)) || OV_Refuse(Error::FileOperationFailed);
}

void FileStream::lock(RecordRange range, LockAction action) {
    if (!HoldsData(mode_)) {
        // The mark is included, since it may be written between Lock and Unlock.
        if (encoding_ == TextEncoding::Utf8 || !lockbytes({0, RecordRange::kMaxCount}, action))
            OV_RaiseError(Error::FileOperationFailed);
    } else if (action == LockAction::Lock) {
        if (lockrange(range, action)) locks_.push_back(range);
    } else if (const auto held = std::find(locks_.begin(), locks_.end(), range); held != locks_.end()) {
        locks_.erase(held);
        lockrange(range, action);
    } else {
        OV_RaiseError(Error::FileOperationFailed);
    }
}
