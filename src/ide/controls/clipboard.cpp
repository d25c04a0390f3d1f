// Text to and from the clipboard, as CF_UNICODETEXT with CF_TEXT beside it for programs that read only ANSI.

#include "ide/controls/wnd.h"

#include "base/bstr.h"
#include "base/handle.h"
#include "ovb/automation/strings.h"

#include <cstring>

namespace ide {
namespace {

// The clipboard is closed when this goes.
class OpenClipboardScope {
public:
    explicit OpenClipboardScope(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
    ~OpenClipboardScope() {
        if (open_) CloseClipboard();
    }
    explicit operator bool() const { return open_; }

private:
    bool open_;
};

// Copies bytes into a movable, zero-filled block one character longer, so that the text is terminated, and hands the
// block to the clipboard, which then owns it.
bool PutClipboardBlock(UINT format, const void* bytes, std::size_t size, std::size_t terminator) {
    GlobalMemory block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size + terminator));
    if (!block) return false;
    void* target = GlobalLock(block.get());
    if (!target) return false;
    if (size) std::memcpy(target, bytes, size);
    GlobalUnlock(block.get());
    if (!SetClipboardData(format, block.get())) return false;
    static_cast<void>(block.detach());
    return true;
}

// The text of a clipboard format; false when the clipboard has none.
bool ReadClipboardFormat(UINT format, WideString& text) {
    HANDLE data = GetClipboardData(format);
    if (!data) return false;
    const void* bytes = GlobalLock(data);
    if (!bytes) return false;
    const std::size_t size = GlobalSize(data);
    if (format == CF_UNICODETEXT) {
        const auto* units = static_cast<const wchar_t*>(bytes);
        const std::size_t limit = size / sizeof(wchar_t);
        text = WideString(std::wstring_view(units, wcsnlen(units, limit)));
    } else {
        const auto* chars = static_cast<const char*>(bytes);
        const std::string ansi(chars, strnlen(chars, size));
        text.AssignAnsi(ansi.c_str());
    }
    GlobalUnlock(data);
    return true;
}

} // namespace

int Wnd::GetClipboardText(WideString& text) const {
    OpenClipboardScope clipboard(hwnd_);
    if (!clipboard) return 0;
    WideString taken;
    if (ReadClipboardFormat(CF_UNICODETEXT, taken) || ReadClipboardFormat(CF_TEXT, taken)) {
        taken.NormalizeLineBreaks();
        text = std::move(taken);
    }
    return 1;
}

// The Unicode form decides: a caller that cuts deletes the text only when it can be pasted back.
int Wnd::SetClipboardText(std::wstring_view text) const {
    OpenClipboardScope clipboard(hwnd_);
    if (!clipboard) return 0;
    EmptyClipboard();
    const bool stored = PutClipboardBlock(CF_UNICODETEXT, text.data(), text.size() * sizeof(wchar_t), sizeof(wchar_t));
    const Bstr ansi = Bstr::adopt(OA_AsciiFromStringLenW(text.data(), static_cast<UINT>(text.size())));
    const char* bytes = ansi ? reinterpret_cast<const char*>(ansi.get()) : "";
    PutClipboardBlock(CF_TEXT, bytes, std::strlen(bytes), 1);
    return stored ? 1 : 0;
}

} // namespace ide
