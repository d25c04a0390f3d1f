#include "engine/links/library_link.h"
#include "interop/install/option_file.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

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
