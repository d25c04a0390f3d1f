// An open file of the Basic file statements, as far as the engine needs one: to keep it by its number, to move the
// bytes of a value for Get and Put, and to read the characters of a field for Input #.
#pragma once

#include "base/bstr.h"

#include <cstddef>
#include <span>

class OV_CodeImp;
class OV_WStrBuf;

class OV_Stream {
public:
    // Closes the file.
    virtual ~OV_Stream() = default;

    virtual int number() const = 0;

    // Reads, or with `put` writes, at the current position of a Binary or Random file. False after an error.
    virtual bool transfer(bool put, void* buffer, std::size_t bytes) = 0;
    virtual bool israndom() const = 0;
    // How many record scopes are open; see RecordScope.
    virtual int depth() const = 0;
    // False after an error; the scope is then not open.
    virtual bool beginrecord() = 0;
    virtual void endrecord() = 0;

    // The next character, or -1 at the end of the data.
    virtual int peekchar() = 0;
    // Consumes it; 0 at the end of the data.
    virtual wchar_t readchar() = 0;
    // Without its line end. At the end of the data it is null and an error is raised.
    virtual Bstr readline() = 0;
};

// Makes the transfers during its life parts of one value, which in Random mode share one record.
class RecordScope {
public:
    explicit RecordScope(OV_Stream* stream) : stream_(stream && stream->beginrecord() ? stream : nullptr) {}
    RecordScope(const RecordScope&) = delete;
    RecordScope& operator=(const RecordScope&) = delete;
    ~RecordScope() {
        if (stream_) stream_->endrecord();
    }

private:
    OV_Stream* stream_;
};

// Appends the decoded characters and skips invalid bytes. Answers how many bytes of an incomplete sequence were left
// at the end; they are moved to the start of `bytes`.
std::size_t OV_Utf8Decode(OV_WStrBuf& text, std::span<char> bytes);

// The open file of that number, as the running module instance sees it; null when none is open.
OV_Stream* OV_FindStream(OV_CodeImp& unit, int number);
