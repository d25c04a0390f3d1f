// The language of a thread, and the search for files translated into it.

#include "ovb/automation/language.h"

#include "automation/support/ansi_text.h"
#include "automation/support/hex_text.h"
#include "automation/support/language_lock.h"
#include "automation/support/thread_state.h"
#include "base/handle.h"
#include "base/memory_guard.h"
#include "base/this_module.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>

// Shared by a thread and each LanguageLock that it took, and freed by the last of them.
struct OwedUnlocks {
    std::atomic<int> unlocks = 0;
    std::atomic<int> holders = 1;
};

namespace {

constexpr size_t kStemLength = 4;
constexpr size_t kExtensionLength = 4;
constexpr size_t kLanguageTagLength = 3;
constexpr LANGID kTraditionalSpanish = MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH);
constexpr UINT kResourceVersionString = 1;

// "DEU" for German; empty for a language that the system does not know.
std::wstring Abbreviation(LANGID language) {
    wchar_t name[kLanguageTagLength + 1];
    return GetLocaleInfoW(language, LOCALE_SABBREVLANGNAME, name, std::size(name)) ? name : L"";
}

// The tags that a translation may carry, the best first.
std::vector<std::wstring> LanguageTags(LANGID language) {
    const LANGID primary = PRIMARYLANGID(language);
    std::vector tags{Abbreviation(language), language == LANG_SPANISH ? Abbreviation(kTraditionalSpanish) : L"",
                     Abbreviation(primary), HexText(primary, kLanguageTagLength),
                     HexText(LANG_NEUTRAL, kLanguageTagLength)};
    std::erase(tags, L"");
    return tags;
}

// folder\ovb9_64.dll becomes folder\ovb9$DEU.dll.
std::wstring TaggedPath(const std::wstring& path, wchar_t marker, const std::wstring& tag) {
    const size_t name = path.rfind(L'\\') + 1;
    const size_t stemEnd = std::min(name + kStemLength, path.find(L'.', name));
    const size_t dot = path.rfind(L'.');
    return path.substr(0, stemEnd) + marker + tag + (dot == path.npos ? L"" : path.substr(dot, kExtensionLength));
}

bool IsReadable(const std::wstring& path) {
    return static_cast<bool>(Handle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                OPEN_EXISTING, 0, nullptr)));
}

// A full path that fits MAX_PATH.
std::optional<std::wstring> FindTranslation(const std::wstring& path, bool dollarForm) {
    for (const std::wstring& tag : LanguageTags(LANGIDFROMLCID(OA_NlsGetLangID()))) {
        const std::wstring candidate = TaggedPath(path, dollarForm ? L'$' : L'_', tag);
        if (candidate.size() >= MAX_PATH || !IsReadable(candidate)) continue;
        wchar_t full[MAX_PATH];
        const DWORD length = GetFullPathNameW(candidate.c_str(), MAX_PATH, full, nullptr);
        return length > 0 && length < MAX_PATH ? full : candidate;
    }
    return std::nullopt;
}

struct ResourceVersion {
    std::wstring version;
    std::wstring build;
};

// "9.1.14#00"
std::optional<ResourceVersion> ReadResourceVersion(HMODULE module) {
    wchar_t buffer[10];
    if (!LoadStringW(module, kResourceVersionString, buffer, std::size(buffer))) return std::nullopt;
    const std::wstring text = buffer;
    const size_t mark = text.find(L'#');
    return ResourceVersion{text.substr(0, mark), mark == text.npos ? L"00" : text.substr(mark + 1)};
}

// A translation must be of the same version and no older build, or its ids may mean something else.
bool FitsThisModule(HMODULE translation) {
    const auto theirs = ReadResourceVersion(translation);
    const auto ours = ReadResourceVersion(ThisModule());
    return theirs && ours && lstrcmpW(theirs->version.c_str(), ours->version.c_str()) == 0 &&
           lstrcmpW(theirs->build.c_str(), ours->build.c_str()) >= 0;
}

HMODULE LoadLanguageModule() {
    const auto path = FindTranslation(ModulePath(ThisModule()), true);
    LibraryHandle module(path ? LoadLibraryW(path->c_str()) : nullptr);
    return module && FitsThisModule(module.get()) ? module.detach() : nullptr;
}

void FreeLanguageModule(OaThreadState& state) {
    const HMODULE module = std::exchange(state.languageModule, nullptr);
    if (module && module != ThisModule()) FreeLibrary(module);
}

void Unhold(OwedUnlocks* owed) {
    if (owed && --owed->holders == 0) delete owed;
}

void Unlock(OaThreadState& state) {
    if (--state.lockCount == 0 && state.languageUnset) OA_NlsSetLangID(OA_LANGUAGE_UNSET);
}

// The calling thread's record, once the unlocks that other threads left for it are applied.
OaThreadState& LanguageState() {
    OaThreadState& state = OA_GetThreadState();
    if (state.owedUnlocks && state.owedUnlocks->unlocks.load(std::memory_order_relaxed) != 0) [[unlikely]] {
        for (int owed = state.owedUnlocks->unlocks.exchange(0); owed > 0; --owed) Unlock(state);
    }
    return state;
}

template <class Char> bool LoadText(int(WINAPI* load)(HINSTANCE, UINT, Char*, int), UINT id, Char* buffer, UINT size) {
    // Given no room, LoadStringW would store a pointer in the buffer.
    if (size == 0) return false;
    const auto loadFrom = [&](HMODULE module) { return load(module, id, buffer, static_cast<int>(size)) != 0; };
    const OaThreadState& state = LanguageState();
    const bool translated = state.lockCount != 0 && state.languageModule && state.languageModule != ThisModule();
    return (translated && loadFrom(state.languageModule)) || loadFrom(ThisModule());
}

} // namespace

int OA_NlsGetLangID() {
    const OaThreadState& state = LanguageState();
    return state.lockCount == 0 && state.followThread ? GetThreadUILanguage() : state.langid;
}

int OA_NlsSetLangID(LANGID language) {
    OaThreadState& state = LanguageState();
    if (state.lockCount != 0) return false;
    FreeLanguageModule(state);
    state.langid = language;
    state.languageUnset = language == OA_LANGUAGE_UNSET;
    state.followThread = state.languageUnset || language == OA_LANGUAGE_OF_THREAD;
    return true;
}

LCID OA_NlsGetOleLCID() { return LANGIDFROMLCID(OA_NlsGetLangID()); }

BYTE OA_NlsGetCharSet() {
    wchar_t digits[10];
    const bool known = GetLocaleInfoW(OA_NlsGetOleLCID(), LOCALE_IDEFAULTANSICODEPAGE, digits, std::size(digits));
    const UINT_PTR codePage = known ? std::wcstoul(digits, nullptr, 10) : OA_NlsGetThreadACP();
    CHARSETINFO info;
    const bool mapped = TranslateCharsetInfo(reinterpret_cast<DWORD*>(codePage), &info, TCI_SRCCODEPAGE);
    return mapped ? static_cast<BYTE>(info.ciCharset) : DEFAULT_CHARSET;
}

LCID OA_NlsGetThreadLocale() {
    const LCID locale = GetThreadLocale();
    if (locale == GetUserDefaultLCID()) return LOCALE_USER_DEFAULT;
    return locale == GetSystemDefaultLCID() ? LOCALE_SYSTEM_DEFAULT : locale;
}

int OA_NlsSetThreadLocale(LCID locale) { return SetThreadLocale(locale); }

UINT OA_NlsGetThreadACP() { return CP_THREAD_ACP; }

HMODULE OA_NlsGetInstance() {
    OaThreadState& state = LanguageState();
    const auto language = static_cast<LANGID>(OA_NlsGetLangID());
    if (state.lockCount == 0 && (language != state.langid || !state.languageModule)) {
        FreeLanguageModule(state);
        state.langid = language;
        const HMODULE translation = GuardExport(LoadLanguageModule);
        state.languageModule = translation ? translation : ThisModule();
    }
    return state.languageModule;
}

void OA_NlsLock(int lock) {
    OaThreadState& state = LanguageState();
    if (lock) {
        OA_NlsGetInstance();
        ++state.lockCount;
    } else {
        Unlock(state);
    }
}

LanguageLock::LanguageLock() {
    OaThreadState& state = OA_GetThreadState();
    if (!state.owedUnlocks) state.owedUnlocks = new OwedUnlocks;
    owed_ = state.owedUnlocks;
    ++owed_->holders;
    OA_NlsLock(TRUE);
}

LanguageLock::~LanguageLock() {
    if (OA_GetThreadState().owedUnlocks == owed_) {
        OA_NlsLock(FALSE);
    } else {
        ++owed_->unlocks;
    }
    Unhold(owed_);
}

void OA_ForgetOwedUnlocks(OaThreadState& state) { Unhold(std::exchange(state.owedUnlocks, nullptr)); }

int OA_NlsLoadStringW(UINT id, wchar_t* buffer, UINT size) { return LoadText(LoadStringW, id, buffer, size); }

int OA_NlsLoadStringA(UINT id, char* buffer, UINT size) { return LoadText(LoadStringA, id, buffer, size); }

int OA_NlsAdjustPathNameW(wchar_t* path, int dollarForm) {
    if (!path) return false;
    const auto translation = GuardExport([&] { return FindTranslation(path, dollarForm); });
    if (translation) OA_StrCpy(path, translation->c_str());
    return translation.has_value();
}

int OA_NlsAdjustPathNameA(char* path, int dollarForm) {
    wchar_t wide[MAX_PATH];
    lstrcpynW(wide, Widened(path).c_str(), MAX_PATH);
    if (!path || !OA_NlsAdjustPathNameW(wide, dollarForm)) return false;
    lstrcpynA(path, AnsiChars(Narrowed(wide)), MAX_PATH);
    return true;
}
