/*
 * Checks how a thread's language picks translated strings, translated files and a character set,
 * and how locks hold that choice in place. The string test writes a minimal resource DLL to disk,
 * which is consulted while a lock is held and stays loaded until the language is unset. Language
 * and lock count are kept per thread, so some tests start threads of their own to see fresh state
 * or to end a lock away from home. A language can't be set while its thread holds a lock, which
 * the tests use as their probe for one.
 */
#include "automation/support/language_lock.h"
#include "base/scope_exit.h"
#include "base/this_module.h"
#include "ovb/automation.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

// 0x0407, that is primary language 7 with sublanguage 1.
constexpr LANGID kGerman = 1031;

class AutomationLanguage : public testing::Test {
    // The language outlives a test, so it is put back here. As setting it is refused under a lock,
    // this also catches a lock that a test left behind.
    void TearDown() override { EXPECT_TRUE(OA_NlsSetLangID(OA_LANGUAGE_UNSET)); }
};

// A DLL with nothing in it but the strings 0 and 1.
std::string LanguageModule(std::wstring_view first, std::wstring_view version) {
    // Used as page size, file alignment and header size alike, so that an offset in the file
    // equals the address in memory and the struct can be written out unchanged.
    constexpr DWORD kPage = 0x1000;
    // A resource directory followed directly by its single entry, 16 + 8 = 24 bytes, so that three
    // of them form the whole tree.
    struct Level {
        IMAGE_RESOURCE_DIRECTORY directory;
        DWORD id, offset;
    };
    struct {
        alignas(kPage) IMAGE_DOS_HEADER dos;
        IMAGE_NT_HEADERS64 nt;
        IMAGE_SECTION_HEADER section;
        // The alignment puts the section at 0x1000 and rounds the struct up to 0x2000, which is
        // what the header fields below state.
        alignas(kPage) Level levels[3];
        IMAGE_RESOURCE_DATA_ENTRY data;
        wchar_t strings[64];
    } image{};
    image.dos.e_magic = IMAGE_DOS_SIGNATURE;
    image.dos.e_lfanew = sizeof image.dos;
    image.nt.Signature = IMAGE_NT_SIGNATURE;
    IMAGE_OPTIONAL_HEADER64& header = image.nt.OptionalHeader;
    image.nt.FileHeader = {
        IMAGE_FILE_MACHINE_AMD64, 1, 0, 0, 0, sizeof header, IMAGE_FILE_DLL | IMAGE_FILE_EXECUTABLE_IMAGE};
    header.Magic = IMAGE_NT_OPTIONAL_HDR64_MAGIC;
    header.ImageBase = 0x7000'0000;
    header.SectionAlignment = header.FileAlignment = header.SizeOfHeaders = kPage;
    header.SizeOfImage = sizeof image;
    header.MajorSubsystemVersion = 6;
    header.Subsystem = IMAGE_SUBSYSTEM_WINDOWS_GUI;
    header.NumberOfRvaAndSizes = IMAGE_NUMBEROF_DIRECTORY_ENTRIES;
    header.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE] = {kPage, kPage};
    // The address in memory and the position in the file are both 0x1000.
    image.section = {".rsrc", {kPage}, kPage, kPage, kPage, 0, 0, 0, 0, IMAGE_SCN_MEM_READ};

    // String tables, the first of them, any language.
    for (DWORD depth = 0; DWORD id : {6, 1, LANG_NEUTRAL}) {
        Level& level = image.levels[depth++];
        level.directory.NumberOfIdEntries = 1;
        level.id = id;
        // Offsets count from the start of the section, and depth is already one further: 24 and 48
        // lead to the next directories and carry the directory bit, 72 leads to the data entry
        // behind the three levels and must not.
        level.offset = depth * sizeof level | (depth < 3 ? IMAGE_RESOURCE_DATA_IS_DIRECTORY : 0);
    }
    // Unlike the offsets above, this one is relative to the image: 0x1000 + 72 + 16 = 0x1058,
    // where strings begins.
    image.data = {kPage + sizeof image.levels + sizeof image.data, sizeof image.strings, 0, 0};
    // A string is stored as its length and then its characters, without a terminator. The zeros
    // that follow read as empty strings for the rest of the block.
    for (wchar_t* next = image.strings; std::wstring_view text : {first, version}) {
        *next++ = static_cast<wchar_t>(text.size());
        next += text.copy(next, text.size());
    }
    return {reinterpret_cast<const char*>(&image), sizeof image};
}

std::wstring Load(UINT id) {
    wchar_t text[80];
    return OA_NlsLoadStringW(id, text, std::size(text)) == 1 ? text : L"(none)";
}

TEST_F(AutomationLanguage, StringsAreTranslatedWhileAFittingModuleIsLocked) {
    const std::wstring own = ModulePath(ThisModule());
    // The translation has to lie in the folder of this module to be found.
    const std::wstring path = own.substr(0, own.rfind(L'\\')) + L"\\unit$DEU.exe";
    const ScopeExit remove([&] { DeleteFileW(path.c_str()); });
    // What follows the # does not decide: 9.1.14 fits with and without it, while 9.1.13 is refused
    // even with a high number there. A module without a version text is refused too.
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"9.1.14#01", true}, {L"9.1.14", true}, {L"9.1.13#99", false}, {L"", false}};
    for (const auto& [version, accepted] : cases) {
        ASSERT_TRUE(OA_NlsSetLangID(kGerman));
        WriteBytes(path, LanguageModule(L"Fassung", version));
        // Choosing a language is not enough; the module's own text is given until a lock is taken.
        EXPECT_EQ(Load(0), L"9.30.101");
        OA_NlsLock(true);
        EXPECT_EQ(Load(0), accepted ? L"Fassung" : L"9.30.101") << version;
        // The DLL has no such string, so the built-in text must step in even while the translation
        // is in use.
        EXPECT_EQ(Load(10062), L"Overflow.");
        EXPECT_FALSE(OA_NlsSetLangID(1033));
        OA_NlsLock(false);
        EXPECT_EQ(GetModuleHandleW(path.c_str()) != nullptr, accepted) << "A fixed language keeps its module.";
        EXPECT_EQ(Load(0), L"9.30.101");
        OA_NlsSetLangID(OA_LANGUAGE_UNSET);
        // Unsetting the language unloads the DLL, without which the file could be neither
        // rewritten in the next round nor deleted at the end.
        EXPECT_FALSE(GetModuleHandleW(path.c_str()));
    }
}

TEST_F(AutomationLanguage, TheClosestTranslationOfAFileIsFound) {
    const ScratchFolder folder;
    // A path that was found comes back with its folder, which is cut off here. Otherwise the
    // buffer itself is returned, which also shows that a failed search left it alone.
    const auto adjusted = [] {
        wchar_t path[MAX_PATH] = L"manual.html";
        const bool found = OA_NlsAdjustPathNameW(path, false);
        return found ? std::wstring(std::wcsrchr(path, L'\\') + 1) : path;
    };
    // Primary language 7 with sublanguage 3.
    constexpr LANGID kAustrianGerman = 0x0C07;
    OA_NlsSetLangID(kAustrianGerman);
    EXPECT_EQ(adjusted(), L"manual.html");
    // From the loosest match to the closest: neutral, primary language 7, German, Austrian German.
    // Earlier files stay in place, so each new one has to win against them.
    for (const wchar_t* better : {L"manu_000.htm", L"manu_007.htm", L"manu_DEU.htm", L"manu_DEA.htm"}) {
        WriteBytes(better, "");
        EXPECT_EQ(adjusted(), better);
    }

    // None of the German files may serve for Spanish, so the neutral one is next.
    OA_NlsSetLangID(MAKELANGID(LANG_SPANISH, SUBLANG_NEUTRAL));
    EXPECT_EQ(adjusted(), L"manu_000.htm");
    for (const wchar_t* better : {L"manu_00a.htm", L"manu_ESP.htm"}) {
        WriteBytes(better, "");
        EXPECT_EQ(adjusted(), better);
    }
    // manu_ESP.htm still exists here but has to be passed over.
    OA_NlsSetLangID(MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN));
    EXPECT_EQ(adjusted(), L"manu_00a.htm") << "Only the bare primary language stands for traditional Spanish.";
    WriteBytes(L"manu_ESN.htm", "");
    EXPECT_EQ(adjusted(), L"manu_ESN.htm");
}

TEST_F(AutomationLanguage, TheCharacterSetFollowsTheLanguage) {
    OA_NlsSetLangID(MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT));
    EXPECT_EQ(OA_NlsGetCharSet(), RUSSIAN_CHARSET);
    OA_NlsSetLangID(OA_LANGUAGE_OF_THREAD);
    EXPECT_EQ(OA_NlsGetLangID(), GetThreadUILanguage());
}

TEST_F(AutomationLanguage, AFreshThreadFollowsItsOwnLanguageAndShowsDialogs) {
    LCID locale = 0;
    // Starts at a value other than the expected 0, so that the thread must really have written it.
    int ignored = -1;
    LANGID language = 0;
    std::thread([&] {
        locale = OA_NlsGetThreadLocale();
        ignored = OA_IgnoreDialogsGet();
        language = static_cast<LANGID>(OA_NlsGetLangID());
    }).join();
    EXPECT_EQ(locale, LOCALE_USER_DEFAULT);
    EXPECT_EQ(ignored, 0);
    EXPECT_EQ(language, GetThreadUILanguage());
}

// A lock taken on one thread and ended on another is the first thread's to give back, and the second keeps its own.
TEST_F(AutomationLanguage, ALockEndedOnAnotherThreadIsGivenBackToTheThreadThatTookIt) {
    auto lock = std::make_unique<LanguageLock>();
    EXPECT_FALSE(OA_NlsSetLangID(kGerman));
    bool lockedWhileHeld = false, lockedAfterwards = true, freeAtLast = false;
    std::thread([&] {
        // The second thread holds one lock of its own while it ends the first thread's. Were that
        // taken off its own count, the language would already be free on the next line but one.
        OA_NlsLock(true);
        lock.reset();
        lockedWhileHeld = !OA_NlsSetLangID(kGerman);
        OA_NlsLock(false);
        lockedAfterwards = !OA_NlsSetLangID(kGerman);
        freeAtLast = OA_NlsSetLangID(OA_LANGUAGE_UNSET);
    }).join();
    EXPECT_TRUE(lockedWhileHeld);
    EXPECT_FALSE(lockedAfterwards);
    EXPECT_TRUE(freeAtLast);
    // The first thread's count was lowered from the other thread, so it can choose a language
    // again.
    EXPECT_TRUE(OA_NlsSetLangID(kGerman));

    // One whose thread has ended is nobody's any more.
    std::thread([&] { lock = std::make_unique<LanguageLock>(); }).join();
    // The owner is gone, so this must change no count, least of all that of the thread which
    // happens to end the lock.
    lock.reset();
    EXPECT_TRUE(OA_NlsSetLangID(OA_LANGUAGE_UNSET));
    // A further lock and unlock shows that this thread's count still balances.
    lock = std::make_unique<LanguageLock>();
    lock.reset();
    EXPECT_TRUE(OA_NlsSetLangID(kGerman));
}

} // namespace
