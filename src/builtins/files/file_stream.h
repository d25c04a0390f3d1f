// An open file of a script.
//
// Nothing that is written is held back, so other handles see it at once, except the parts of one value that shares a
// record of a Random file: they go to the file together when the value is complete, and not at all when it fails. Text is read ahead, in blocks that are decoded
// once and then passed over by an index. Positions count from 1: records in Random mode, characters behind the mark in
// a UTF-16 file or a UTF-8 file that is being read, and bytes otherwise. Whatever fails raises its error.
#pragma once

#include "base/handle.h"
#include "builtins/files/file_modes.h"
#include "engine/core/strings.h"
#include "engine/links/stream_link.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

enum class TextEncoding { Ansi, Utf16, Utf16BigEndian, Utf8 };

// The operands of Lock and Unlock.
struct RecordRange {
    static constexpr std::int64_t kMaxCount = 0x7FFFFFFF;

    // Empty when it ends before it begins.
    static RecordRange between(std::optional<std::int64_t> first, std::optional<std::int64_t> last);
    bool operator==(const RecordRange&) const = default;

    std::int64_t first = 1;
    std::int64_t count = kMaxCount;
};

enum class LockAction { Lock, Unlock };

class FileStream final : public OV_Stream {
public:
    // ---- Opening, positions, records and locks: file_stream.cpp

    // Null, with nothing raised, when the system refuses.
    static std::unique_ptr<FileStream> open(const OV_WStr& path, const OpenOptions& options, int number = 0);
    static bool isreadable(const OV_WStr& path);
    ~FileStream() override;

    int number() const override { return number_; }
    FileMode mode() const { return mode_; }
    // A descriptor of the C runtime for the same file, or -1.
    int descriptor();

    bool eof();
    std::int64_t length();
    std::int64_t position();
    std::int64_t location();
    bool seek(std::int64_t position);

    bool transfer(bool put, void* buffer, std::size_t bytes) override;
    bool israndom() const override { return mode_ == FileMode::Random; }
    int depth() const override { return depth_; }
    bool beginrecord() override;
    void endrecord() override;

    // The statements: a text file is locked as a whole, and only a range that was locked can be unlocked.
    void lock(RecordRange range, LockAction action);
    // The range as it is given, in any mode, without keeping track of it.
    bool lockrange(RecordRange range, LockAction action);

    // ---- Text: stream_text.cpp

    // The first text of a new file chooses the encoding by beginning with a mark.
    void writetext(std::wstring_view text);
    int peekchar() override;
    wchar_t readchar() override;
    Bstr readline() override;
    // Null, with nothing consumed, when the file is too short.
    Bstr readchars(std::size_t count);

private:
    struct ByteRange {
        std::int64_t offset = 0;
        std::int64_t count = 0;
    };

    FileStream(Handle file, const OpenOptions& options, int number);

    bool canread() const { return access_ != FileAccess::Write; }
    bool canwrite() const { return access_ != FileAccess::Read; }
    bool isutf16() const { return encoding_ == TextEncoding::Utf16 || encoding_ == TextEncoding::Utf16BigEndian; }
    // Such a file has no fixed relation between characters and bytes, so all of it is in `readahead_`.
    bool isdecodedwhole() const { return encoding_ == TextEncoding::Utf8 && mode_ == FileMode::Input; }
    std::wstring_view unread() const { return readahead_.view().substr(index_); }
    bool atend() const { return eof_ && unread().empty(); }

    // What is not read of the buffer becomes zero.
    std::size_t readraw(void* buffer, std::size_t count);
    void writeraw(const void* buffer, std::size_t count);
    std::optional<std::int64_t> byteoffset(std::int64_t position) const;
    std::optional<ByteRange> bytesof(RecordRange range) const;
    bool lockbytes(ByteRange bytes, LockAction action) const;
    bool checkrecord(std::size_t bytes);

    // Leaves the file behind the mark, if there is one.
    static TextEncoding readmark(HANDLE file);
    void decodewhole();
    std::wstring_view chooseencoding(std::wstring_view text);
    // Reads until `units` are ahead; false when the file ends first.
    bool fill(std::size_t units);
    // False when the file had fewer.
    bool readblock(std::size_t units);
    std::size_t readansi(std::size_t count);
    std::size_t readutf16(std::size_t count);
    // Whether a character is there to be read.
    bool refill();
    void consume(std::size_t count);
    void dropreadahead();

    Handle file_;
    int descriptor_ = -1;
    const int number_;
    const FileMode mode_;
    const FileAccess access_;
    bool ok_ = true;   // false for good once a read or a write has failed
    bool eof_ = false; // a read found nothing

    const std::int64_t reclen_;
    std::int64_t record_ = 1;
    int depth_ = 0;
    bool beganAtEnd_ = false;      // the current record began where the file had ended
    std::size_t left_ = 0;         // of the current record
    std::vector<std::byte> unput_; // of the current record
    std::vector<RecordRange> locks_;

    TextEncoding encoding_ = TextEncoding::Ansi;
    bool undecided_ = false;                  // no text has been written yet
    std::optional<TextEncoding> appendingTo_; // the encoding that the file already has
    WORD utf8state_ = 0;                      // a high surrogate that waits for the next write
    OV_WStrBuf readahead_;
    std::size_t index_ = 0;  // of the first unread character in it
    std::size_t ahead_ = 0;  // the bytes (ANSI) or characters read ahead of the script
    bool textEnded_ = false; // at a Ctrl+Z, until the next seek
};
