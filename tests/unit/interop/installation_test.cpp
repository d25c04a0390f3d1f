#include "base/handle.h"
#include "engine/links/com_link.h"
#include "engine/links/library_link.h"
#include "interop/install/option_file.h"
#include "interop/startup.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

TEST(OptionFile, TheFileWithoutTheLetterWinsKeyByKey) {
    const ScratchFolder folder;
    WriteBytes(folder.path() + L"\\hostW.OVC", "[Orvalex Basic]\r\nBrowseModules=yES\r\nHideInterfaces=On\r\n"
                                               "StrLocalized=1\r\nStoreUTF-16=True\r\n");
    WriteBytes(folder.path() + L"\\host.OVC",
               "[Orvalex Basic]\r\nHideInterfaces=0\r\nStoreANSI=No\r\nStoreUTF-8=No\r\n");
    FileOptions options;
    OV_ReadOptionFiles(folder.path() + L"\\hostW.exe", L"OVC", options);
    EXPECT_EQ(options.browsemodules, 1);
    EXPECT_EQ(options.hideinterfaces, 0);
    EXPECT_EQ(options.strlocalized, kOptionNotSet);
    EXPECT_EQ(options.storeunicode, StoreEncoding::Utf8);
}

TEST(OptionFile, OnlyATruthValueSetsAnOption) {
    const ScratchFolder folder;
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"Yes", 1},   {"YES", 1}, {"yes", 1}, {"-1", 1}, {"On", 1}, {"oFF", 0},
                 {"false", 0}, {"0", 0},   {"2", -1},  {"", -1},  {"1", -1}, {"Yess", -1}};
    for (const auto& [text, expected] : cases) {
        WriteBytes(folder.path() + L"\\host.OVC",
                   std::string("[Orvalex Basic]\r\nDlgValueIsListIndex=") + text + "\r\n");
        FileOptions options;
        OV_ReadOptionFiles(folder.path() + L"\\host.exe", L"OVC", options);
        EXPECT_EQ(options.dlgvalueislistindex, expected) << text;
    }
}

TEST(OptionFile, EachStoreKeyChoosesAnEncodingEitherWay) {
    const ScratchFolder folder;
    const struct {
        const char* line;
        StoreEncoding expected;
    } cases[] = {
        {"StoreUnicode=Yes", StoreEncoding::Utf16}, {"StoreUnicode=No", StoreEncoding::Ansi},
        {"StoreUTF-16=Yes", StoreEncoding::Utf16},  {"StoreUTF-16=No", StoreEncoding::Ansi},
        {"StoreUTF-8=Yes", StoreEncoding::Utf8},    {"StoreUTF-8=No", StoreEncoding::Ansi},
        {"StoreANSI=Yes", StoreEncoding::Ansi},     {"StoreANSI=No", StoreEncoding::Utf8},
        {"StoreANSI=maybe", StoreEncoding::NotSet},
    };
    for (const auto& [line, expected] : cases) {
        WriteBytes(folder.path() + L"\\host.OVC", std::string("[Orvalex Basic]\r\n") + line + "\r\n");
        FileOptions options;
        OV_ReadOptionFiles(folder.path() + L"\\host.exe", L"OVC", options);
        EXPECT_EQ(options.storeunicode, expected) << line;
    }
}

void MakeTwoDaysOld(const std::wstring& path) {
    constexpr ULONGLONG kTicksPerDay = 24 * 3600 * 10'000'000ull;
    FILETIME time;
    GetSystemTimeAsFileTime(&time);
    time = std::bit_cast<FILETIME>(std::bit_cast<ULONGLONG>(time) - 2 * kTicksPerDay);
    const Handle file(CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    SetFileTime(file.get(), nullptr, nullptr, &time);
}

TEST(LogFiles, RotationMovesTheRecentOnesUpAndDropsTheRest) {
    const auto name = [](int index) { return OV_LogFileName(index, L"DMP"); };
    EXPECT_TRUE(name(0).ends_with(L"\\Kestova\\Orvalex Basic (x64)\\OVB9-000.DMP"));
    for (int index = 0; index <= 9; ++index) WriteBytes(name(index), std::to_string(index));
    MakeTwoDaysOld(name(3));
    OV_RotateLogFiles();

    std::string contents;
    for (int index = 0; index <= 10; ++index) {
        contents += ReadBytes(name(index)) + ",";
        DeleteFileW(name(index).c_str());
    }
    EXPECT_EQ(contents, ",0,1,2,,4,5,6,7,8,,");
}

TEST(TypeLibReference, TheNameIsTheFirstWordOfTheSixthField) {
    const std::wstring stdole = L"{00020430-0000-0000-C000-000000000046}";
    const struct {
        const wchar_t* rest;
        bool loads;
        const wchar_t* name;
    } cases[] = {
        {L"#2.0#0", true, L""},
        {L"#2.0#0#path#text", true, L""},
        {L"#2.0#0#path#text#ole two#3", true, L"ole"},
        {L"#F.a#409#p#t#n", true, L"n"},
        {L"#2.0#0 path", false, L""},
    };
    for (const auto& [rest, loads, name] : cases) {
        const TypeLibReference reference = OV_ParseTypeLibReference(nullptr, stdole + rest);
        EXPECT_EQ(static_cast<bool>(reference.library), loads) << rest;
        EXPECT_EQ(reference.name, name) << rest;
    }
}

} // namespace
