// The text side of a FileStream: marks, encodings and the read-ahead.

#include "builtins/files/file_stream.h"

#include "base/text_conversion.h"
#include "engine/core/errors.h"
#include "engine/values/runtime/bstrs.h"
#include "ovb/automation.h"

#include <algorithm>
#include <bit>

namespace {

constexpr wchar_t kEndOfText = 26; // Ctrl+Z
constexpr std::size_t kTextBlock = 4096;
constexpr std::size_t kLargestBlock = 1 << 20;
// Get and Put refuse to work while characters are ahead, so a data file is read less eagerly than a text file.
constexpr std::size_t kDataBlock = 1024;

struct Mark {
    TextEncoding encoding;
    std::string_view bytes;  // in a file
    std::wstring_view spelt; // at the start of the first text that a script writes
};

constexpr Mark kMarks[] = {
    {TextEncoding::Utf16, "\xFF\xFE", L"\xFEFF"},
    {TextEncoding::Utf16BigEndian, "\xFE\xFF", L"\xFFFE"},
    {TextEncoding::Utf8, "\xEF\xBB\xBF", L"\xEF\xBB\xBF"},
};

void SwapBytes(std::span<wchar_t> text) {
    for (wchar_t& c : text) c = _byteswap_ushort(c);
}

// How many more bytes the last character needs.
std::size_t MissingBytes(std::string_view bytes, UINT codePage) {
    CPINFO info{};
    if (!GetCPInfo(codePage, &info) || info.MaxCharSize == 1) return 0;
    std::size_t end = 0;
    while (end < bytes.size()) {
        const auto lead = static_cast<BYTE>(bytes[end]);
        if (codePage == CP_UTF8)
            end += std::max(std::countl_one(lead), 1);
        else
            end += IsDBCSLeadByteEx(codePage, lead) ? 2 : 1;
    }
    return end - bytes.size();
}

} // namespace

// Writing

// Answers the text without its mark.
std::wstring_view FileStream::chooseencoding(std::wstring_view text) {
    undecided_ = false;
    encoding_ = appendingTo_.value_or(TextEncoding::Ansi);
    if (appendingTo_ == TextEncoding::Ansi) return text;
    for (const Mark& mark : kMarks) {
        if (!text.starts_with(mark.spelt)) continue;
        if (!appendingTo_) {
            encoding_ = mark.encoding;
            writeraw(mark.bytes.data(), mark.bytes.size());
        }
        return text.substr(mark.spelt.size());
    }
    return text;
}

void FileStream::writetext(std::wstring_view text) {
    if (undecided_) text = chooseencoding(text);
    switch (encoding_) {
    case TextEncoding::Ansi: {
        const std::string bytes = ToAnsi(text, OA_NlsGetThreadACP());
        writeraw(bytes.data(), bytes.size());
        break;
    }
    case TextEncoding::Utf16: writeraw(text.data(), text.size() * sizeof(wchar_t)); break;
    case TextEncoding::Utf16BigEndian: {
        const Bstr swapped = OV_NewBstr(text);
        SwapBytes({swapped.get(), swapped.length()});
        writeraw(swapped.get(), swapped.byteLength());
        break;
    }
    case TextEncoding::Utf8: {
        const Bstr bytes = Bstr::adopt(OA_UTF8Encode(OV_NewBstr(text).get(), FALSE, 0, &utf8state_));
        // Text that could not be encoded is a write that failed.
        if (!bytes) return void(ok_ = OV_Refuse(Error::FileOperationFailed));
        writeraw(bytes.get(), bytes.byteLength());
        break;
    }
    }
    if (!ok_) OV_RaiseError(Error::FileOperationFailed);
}

// From the file into the read-ahead

TextEncoding FileStream::readmark(HANDLE file) {
    char start[3];
    DWORD count = 0;
    ReadFile(file, start, sizeof start, &count, nullptr);
    for (const Mark& mark : kMarks) {
        if (!std::string_view(start, count).starts_with(mark.bytes)) continue;
        SetFilePointer(file, static_cast<LONG>(mark.bytes.size()), nullptr, FILE_BEGIN);
        return mark.encoding;
    }
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    return TextEncoding::Ansi;
}

void FileStream::decodewhole() {
    char block[kTextBlock];
    std::size_t carried = 0;
    while (const std::size_t read = readraw(block + carried, sizeof block - carried))
        carried = OV_Utf8Decode(readahead_, {block, carried + read});
    eof_ = false;
}

// Answers the number of bytes, which is higher when `count` would end inside a character.
std::size_t FileStream::readansi(std::size_t count) {
    const UINT codePage = OA_NlsGetThreadACP();
    std::string bytes(count, '\0');
    bytes.resize(readraw(bytes.data(), count));
    if (const std::size_t missing = MissingBytes(bytes, codePage)) {
        const std::size_t partial = bytes.size();
        bytes.resize(partial + missing);
        bytes.resize(partial + readraw(&bytes[partial], missing));
    }
    readahead_.append(ToWide(bytes, codePage));
    return bytes.size();
}

std::size_t FileStream::readutf16(std::size_t count) {
    const std::size_t start = readahead_.size();
    readahead_.resize(start + count);
    const std::size_t read = readraw(&readahead_[start], count * sizeof(wchar_t)) / sizeof(wchar_t);
    readahead_.resize(start + read);
    if (encoding_ == TextEncoding::Utf16BigEndian) SwapBytes(std::span(readahead_).subspan(start));
    return read;
}

bool FileStream::readblock(std::size_t units) {
    readahead_.dropleft(std::exchange(index_, 0));
    const std::size_t start = readahead_.size();
    const std::size_t read = isutf16() ? readutf16(units) : readansi(units);
    ahead_ += read;
    if (mode_ == FileMode::Input) {
        const std::size_t end = textEnded_ ? start : readahead_.find(kEndOfText, start);
        textEnded_ = end != readahead_.npos;
        readahead_.truncate(end);
    }
    return read >= units;
}

// What follows a Ctrl+Z counts as supplied, so that Input(LOF(n), n) works on a file that ends in one.
bool FileStream::fill(std::size_t units) {
    if (isdecodedwhole()) return unread().size() >= units;
    const std::size_t smallest = mode_ == FileMode::Input ? kTextBlock : 1;
    while (ahead_ < units && readblock(std::clamp(units - ahead_, smallest, kLargestBlock))) {
    }
    return ahead_ >= units;
}

bool FileStream::refill() {
    if (unread().empty() && !textEnded_ && !isdecodedwhole())
        readblock(mode_ == FileMode::Input ? kTextBlock : kDataBlock);
    return !unread().empty();
}

void FileStream::consume(std::size_t count) {
    const std::wstring_view text = unread();
    index_ += count;
    if (isdecodedwhole()) return;
    if (count == text.size() && !textEnded_) {
        ahead_ = 0;
    } else if (isutf16() || ahead_ == text.size()) {
        ahead_ -= count;
    } else {
        ahead_ -= std::min(ahead_, ToAnsi(text.substr(0, count), OA_NlsGetThreadACP()).size());
    }
}

void FileStream::dropreadahead() {
    readahead_.clear();
    index_ = ahead_ = 0;
    textEnded_ = false;
}

// From the read-ahead to the script

int FileStream::peekchar() { return refill() ? readahead_[index_] : -1; }

wchar_t FileStream::readchar() {
    if (!refill()) return L'\0';
    const wchar_t c = readahead_[index_];
    consume(1);
    return c;
}

Bstr FileStream::readchars(std::size_t count) {
    if (!fill(count) || unread().empty()) {
        OV_RaiseError(Error::ReadPastEndOfFile);
        return {};
    }
    Bstr text = OV_NewBstr(unread().substr(0, count));
    consume(text.length());
    return text;
}

// A line ends at CR or CR LF; a lone LF belongs to it.
Bstr FileStream::readline() {
    // Topping up is what lets EOF of a data file turn True with its last line.
    if (HoldsData(mode_)) fill(kDataBlock);
    if (!refill()) {
        OV_RaiseError(Error::ReadPastEndOfFile);
        return {};
    }
    std::wstring start; // of a line that spans blocks
    do {
        const std::wstring_view text = unread();
        const std::size_t end = text.find(L'\r');
        if (end != text.npos) {
            Bstr line = OV_NewBstr(start.empty() ? text.substr(0, end) : start.append(text, 0, end));
            consume(end + 1);
            if (peekchar() == L'\n') consume(1);
            return line;
        }
        start += text;
        consume(text.size());
    } while (refill());
    return OV_NewBstr(start);
}
