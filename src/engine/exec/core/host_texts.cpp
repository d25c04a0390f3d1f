// The texts that the engine builds for its host: names, call stacks, the help file and the module behind MacroRunThis.

#include "base/scope_exit.h"
#include "base/this_module.h"
#include "engine/core/trace.h"
#include "engine/exec/core/code_imp.h"
#include "engine/core/modules/macro.h"
#include "engine/core/modules/project.h"
#include "engine/types/proc/call_frame.h"
#include "engine/types/proc/user_block.h"
#include "ovb/automation.h"

namespace {

constexpr int kLongestStackText = 100;
constexpr std::wstring_view kHelpExtension = L".chm";

enum class Caption : bool { Omitted, Shown };

void AppendFrameText(OV_CodeImp& unit, const OV_UserBlockHelp& frame, Caption caption, OV_WStrBuf& text) {
    // Each frame's text is built in the language of its own module, and the unit's language is put
    // back afterwards.
    const ScopeExit restore([&unit, saved = unit.language()] { unit.setlanguage(saved); });
    unit.setlanguage(frame.block().module().language());
    frame.block().locationtext(text, frame.current(), caption == Caption::Shown);
}

// The path up to the last `mark` in its file name, or else up to its extension.
std::wstring_view StemOf(std::wstring_view path, wchar_t mark) {
    const std::size_t fileName = path.rfind(L'\\') + 1;
    // A mark in a folder name does not count: "C:\a_b\lib.dll" with the mark "_" gives
    // "C:\a_b\lib", found by way of the extension.
    for (const wchar_t end : {mark, L'.'}) {
        const std::size_t position = path.rfind(end);
        if (position != path.npos && position >= fileName) return path.substr(0, position);
    }
    return path;
}

bool Localize(std::wstring& path) {
    // The path is adjusted in a fixed buffer and read back from it, so it must fit with its
    // terminator. A longer one is left unchanged and counts as not found.
    if (path.size() >= MAX_PATH) return false;
    wchar_t buffer[MAX_PATH] = {};
    path.copy(buffer, path.size());
    const bool found = OA_NlsAdjustPathNameW(buffer, FALSE);
    path = buffer;
    return found;
}

bool CanRead(const std::wstring& path) {
    // The temporary handle closes the file at once. Sharing lets a file count as readable while
    // others have it open for reading or writing.
    return static_cast<bool>(Handle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                OPEN_EXISTING, 0, nullptr)));
}

} // namespace

std::wstring OV_CodeImp::modulename() const {
    // What is set for a notification comes before the running frame, the project before the
    // module. With neither set and no frame, the name is empty.
    if (settings.notificationproject) return OV_WStr::concat(settings.notificationproject->getname(), L">");
    if (settings.notificationmacro) return settings.notificationmacro->qualifiedname();
    return currentframe_ ? currentframe_->block().module().qualifiedname() : OV_WStr();
}

std::wstring OV_CodeImp::stacktext(int depth) {
    // A negative depth asks for the whole stack, up to kLongestStackText lines. A depth given by
    // the caller is not limited by it.
    if (depth < 0) depth = kLongestStackText;
    OV_WStrBuf text;
    const OV_UserBlockHelp* frame = currentframe_;
    for (int level = 1; frame && level <= depth; ++level, frame = frame->previous()) {
        AppendFrameText(*this, *frame, Caption::Shown, text.appendnumber(level).append(L": "));
        text.append(L"\r\n");
    }
    return text;
}

std::wstring OV_CodeImp::frametext(int depth) {
    if (depth < 0) depth += stackdepth;
    // With a stackdepth of 5, -5 is the current frame and -6 gives an empty text. A depth past the
    // outermost frame gives an empty text too.
    const OV_UserBlockHelp* frame = depth < 0 ? nullptr : currentframe_;
    for (; frame && depth > 0; --depth) frame = frame->previous();
    return frame ? frametext(*frame) : std::wstring();
}

std::wstring OV_CodeImp::frametext(const OV_UserBlockHelp& frame) {
    OV_WStrBuf text;
    AppendFrameText(*this, frame, Caption::Omitted, text);
    return text;
}

const std::wstring& OV_CodeImp::helpfile() {
    // The search leaves a path even when no file is found, so it is not repeated on each call.
    if (helpfile_.empty()) sethelpfile({});
    return helpfile_;
}

void OV_CodeImp::refreshhelpfile() {
    // A copy, because sethelpfile writes to helpfile_ while still holding a view of the name.
    if (!helpfile_.empty()) sethelpfile(std::wstring(helpfile_));
}

void OV_CodeImp::sethelpfile(std::wstring_view name) {
    const OV_TraceScope scope(*this, L"SetHelpFile", nullptr, name);
    // A name that ends in ".chm" is taken as it is, without a look at the disk. Any other, an
    // empty one included, is ignored and starts the search.
    if (name.size() >= kHelpExtension.size() &&
        OV_SameName(name.substr(name.size() - kHelpExtension.size()), kHelpExtension)) {
        helpfile_ = name;
    } else {
        findhelpfile(options.applanguage, L"CHM", helpfile_);
    }
}

bool OV_CodeImp::findhelpfile(Language dialect, std::wstring_view extension, std::wstring& path) {
    const auto note = [this](std::wstring_view label, std::wstring_view text = {}) {
        if (trace.scope) trace.scope->write(label, text);
    };
    // For a module at "C:\x\lib.dll" and the extension "CHM" this is "C:\x\lib.CHM".
    const OV_WStr generic = OV_WStr::concat(StemOf(ModulePath(ThisModule()), L'.'), L".", extension);
    note(L"generic: ", generic);
    path = generic;
    bool found = Localize(path);
    note(L"localized: ", path);
    note(found ? L"found" : L"not found");
    if (dialect != Language::Classic) {
        // The localized file wins. Otherwise the path becomes "lib_000.CHM" beside the module, and
        // it stays set even if that cannot be read.
        if (!found) path = OV_WStr::concat(StemOf(generic, L'_'), L"_000.", extension);
        return found || CanRead(path);
    }

    // In the classic language the path found above has served the trace alone; this name replaces
    // it.
    path = OV_WStr::concat(StemOf(generic, L'_'), L"_v90.", extension);
    note(L"v9.0: ", path);
    found = CanRead(path);
    note(found ? L"found" : L"not found");
    return found;
}

std::wstring OV_CodeImp::macrorunthisname() const {
    return L"*xMacroRunThis" + std::to_wstring(macrorunthisnumber_) + L"*";
}

void OV_CodeImp::setmacrorunthiscode(std::wstring_view text) {
    // The new number gives the text a new name, with which readmacro compares. After 3 comes
    // "*xMacroRunThis4*".
    ++macrorunthisnumber_;
    // A text without a carriage return is taken for bare statements and wrapped in a Sub Main.
    // With one, it is used as a complete module.
    const bool oneLine = text.find(L'\r') == text.npos;
    macrorunthiscode_ = oneLine ? OV_WStr::concat(L"Public Sub Main\r\n", text, L"\r\nEnd Sub\r\n") : OV_WStr(text);
}
