// Which registered type library the loader finds when the system's own lookup gives none that it can use.
#include "base/bstr.h"
#include "interop/typelib/loader.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

constexpr wchar_t kUserLibraries[] = L"Software\\Classes\\TypeLib\\";

// Libraries of a new GUID, made for 32-bit Windows so that the system's lookup is refused and the engine's own search
// decides. Each is known by its name.
class Registration {
public:
    Registration() {
        CoCreateGuid(&guid_);
        wchar_t text[40];
        StringFromGUID2(guid_, text, std::size(text));
        key_ = kUserLibraries + std::wstring(text);
    }
    Registration(const Registration&) = delete;
    ~Registration() {
        RegDeleteTreeW(HKEY_CURRENT_USER, key_.c_str());
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, key_.c_str());
    }

    // Registers a library called `name` under `version` and `locale` (key names) for `platform`. `ending` follows the
    // file's path in the registry; a name of null registers a file that does not exist.
    void add(HKEY root, const wchar_t* version, const wchar_t* locale, const wchar_t* platform, const wchar_t* name,
             const wchar_t* ending = L"") {
        const std::wstring path = folder_.path() + L"\\lib" + std::to_wstring(++count_) + L".tlb";
        if (name) {
            ComPtr<ICreateTypeLib2> library;
            ASSERT_EQ(CreateTypeLib2(SYS_WIN32, path.c_str(), library.put()), S_OK);
            library->SetGuid(guid_);
            library->SetName(const_cast<wchar_t*>(name));
            ASSERT_EQ(library->SaveAllChanges(), S_OK);
        }
        const std::wstring key = key_ + L"\\" + version + L"\\" + locale + L"\\" + platform;
        const std::wstring value = path + ending;
        ASSERT_EQ(RegSetKeyValueW(root, key.c_str(), nullptr, REG_SZ, value.c_str(),
                                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }

    // The name of the library loaded for the request, or "-".
    std::wstring load(WORD major, WORD minor, LCID locale) const {
        ComPtr<ITypeLib> library;
        if (FAILED(OV_LoadTypeLibrary(guid_, major, minor, locale, library)) || !library) return L"-";
        Bstr name;
        library->GetDocumentation(MEMBERID_NIL, name.put(), nullptr, nullptr, nullptr);
        return name.str();
    }

private:
    GUID guid_{};
    std::wstring key_;
    ScratchFolder folder_;
    int count_ = 0;
};

TEST(TypeLibraryLoader, TheUsersCopyGoesBeforeTheMachinesAndA32BitOneServesLast) {
    Registration both;
    both.add(HKEY_LOCAL_MACHINE, L"1.0", L"0", L"win64", L"Machine");
    both.add(HKEY_CURRENT_USER, L"1.0", L"0", L"win64", L"User");
    EXPECT_EQ(both.load(1, 0, 0), L"User");

    Registration narrow;
    narrow.add(HKEY_CURRENT_USER, L"1.0", L"0", L"win64", nullptr);
    narrow.add(HKEY_LOCAL_MACHINE, L"1.0", L"0", L"win32", L"Narrow");
    EXPECT_EQ(narrow.load(1, 0, 0), L"Narrow");
    EXPECT_EQ(Registration().load(1, 0, 0), L"-");
}

TEST(TypeLibraryLoader, TheRequestedLocaleCountsForMoreThanTheMajorVersion) {
    Registration registration;
    registration.add(HKEY_CURRENT_USER, L"1.1", L"0", L"win64", L"Neutral");
    registration.add(HKEY_CURRENT_USER, L"3.0", L"7", L"win64", L"Other locale");
    EXPECT_EQ(registration.load(1, 0, 9), L"Neutral");
    registration.add(HKEY_CURRENT_USER, L"2.0", L"9", L"win64", L"Same locale");
    EXPECT_EQ(registration.load(1, 0, 9), L"Same locale");
    registration.add(HKEY_CURRENT_USER, L"1.0", L"9", L"win64", L"Exact");
    EXPECT_EQ(registration.load(1, 0, 9), L"Exact");
}

TEST(TypeLibraryLoader, VersionsAreHexadecimalAndAPathMayEndInAResourceNumber) {
    Registration registration;
    registration.add(HKEY_CURRENT_USER, L"1.9", L"0", L"win64", L"Nine");
    registration.add(HKEY_CURRENT_USER, L"1.a", L"0", L"win64", L"Ten", L"\\1");
    EXPECT_EQ(registration.load(1, 10, 0), L"Ten");
    EXPECT_EQ(registration.load(1, 9, 0), L"Nine");
}

} // namespace
