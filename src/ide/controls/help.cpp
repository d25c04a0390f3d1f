// Help requests: ".hlp" files go to WinHelp, every other file to HTML Help, whose entry takes WinHelp's commands
// translated.

#include "ide/controls/help.h"

#include "base/bstr.h"
#include "ide/controls/window_layer.h"
#include "ide/controls/wnd.h"
#include "ovb/automation/language.h"
#include "ovb/automation/strings.h"

#include <cwctype>

namespace ide {
namespace {

// The ANSI HtmlHelp entry of hhctrl.ocx, by ordinal.
constexpr WORD kHtmlHelpAnsiOrdinal = 14;
using HtmlHelpEntry = HWND(WINAPI*)(HWND caller, const char* file, UINT command, DWORD_PTR data);

// HTML Help's keyword-link record, as the 64-bit entry reads it.
struct KeywordLink {
    // The two 4-byte fields fill the first 8 bytes, five pointers bring the offset to 48, and the
    // last field ends at 52, which alignment rounds up to 56.
    int size;
    BOOL reserved;
    const char* keywords;
    const char* url;
    const char* messageText;
    const char* messageTitle;
    const char* window;
    BOOL indexOnFail;
};
static_assert(sizeof(KeywordLink) == 56);

bool EndsWithHlp(std::wstring_view file) {
    constexpr std::wstring_view kExtension = L".hlp";
    // Without this check the subtraction below would wrap round and substr would throw. A name
    // that is just ".hlp" passes.
    if (file.size() < kExtension.size()) return false;
    const std::wstring_view tail = file.substr(file.size() - kExtension.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        // Lowering the file's side is enough, as the extension is written in lower case.
        if (std::towlower(tail[i]) != kExtension[i]) return false;
    }
    return true;
}

int ShowWinHelp(HWND owner, const wchar_t* file, UINT command, ULONG_PTR data) {
    return WinHelpW(owner, file, command, data);
}

} // namespace

// Context 42 becomes command 15 with data 42, while contents becomes command 15 with data 0,
// whatever data came with it.
HtmlHelpRequest HtmlHelpRequestFor(UINT command, ULONG_PTR data) {
    switch (command) {
    case HELP_CONTEXT: return {HtmlHelpCommand::HelpContext, data, false};
    case HELP_QUIT: return {HtmlHelpCommand::CloseAll, data, false};
    case HELP_CONTENTS: return {HtmlHelpCommand::HelpContext, 0, false};
    case HELP_PARTIALKEY: return {HtmlHelpCommand::KeywordLookup, data, true};
    default: return {static_cast<HtmlHelpCommand>(command), data, false};
    }
}

// Returns 0 when dialogs are suppressed or no file is named, WinHelp's result on that path, and 1
// once HTML Help has been called, whatever it answered.
int Wnd::ShowHelp(const wchar_t* file, UINT command, ULONG_PTR data) const {
    if (OA_IgnoreDialogsGet() || !file || !*file) return 0;
    if (EndsWithHlp(file)) return ShowWinHelp(hwnd_, file, command, data);

    HMODULE library = HelpLibrary();
    auto entry = library ? reinterpret_cast<HtmlHelpEntry>(
                               reinterpret_cast<void*>(GetProcAddress(library, MAKEINTRESOURCEA(kHtmlHelpAnsiOrdinal))))
                         : nullptr;
    // If the library or its entry can't be found, the request goes to WinHelp with its command
    // untranslated.
    if (!entry) return ShowWinHelp(hwnd_, file, command, data);

    const HtmlHelpRequest request = HtmlHelpRequestFor(command, data);
    const Bstr ansiFile = Bstr::adopt(OA_AsciiFromStringW(file));
    Bstr keyword;
    // Starts zeroed, so the fields not set below stay null. The record and both converted texts
    // are declared out here because the entry reads them through plain pointers and they must
    // outlive the call.
    KeywordLink link{};
    DWORD_PTR entryData = request.data;
    if (request.keywordLink) {
        keyword = Bstr::adopt(OA_AsciiFromStringW(reinterpret_cast<const wchar_t*>(data)));
        link.size = sizeof(KeywordLink);
        link.keywords = reinterpret_cast<const char*>(keyword.get());
        link.indexOnFail = TRUE;
        entryData = reinterpret_cast<DWORD_PTR>(&link);
    }
    // HTML Help gets no caller window; hwnd_ is used for WinHelp.
    entry(nullptr, reinterpret_cast<const char*>(ansiFile.get()), static_cast<UINT>(request.command), entryData);
    return 1;
}

} // namespace ide
