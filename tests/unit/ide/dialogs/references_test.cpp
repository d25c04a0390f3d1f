#include "ide/dialogs/references.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ide::ComReference;
using ide::NetReference;
using ide::ReferenceList;

namespace {

// Stands for a registered library, described as the module's lines describe it: a COM entry as the registry scan makes it, already loaded.
std::unique_ptr<ComReference> Registered(const wchar_t* guid, const wchar_t* version, int major, int minor,
                                         const wchar_t* description = L"Registered") {
    auto entry = std::make_unique<ComReference>(description, guid, version, L"0", L"C:\\lib.tlb", L"", major, minor);
    entry->loaded = true;
    entry->name = L"Reg";
    return entry;
}

// Fills a list as the dialog does: registered entries, then each module line, then the host's lines as fixed.
void Fill(ReferenceList& list, const std::vector<std::wstring>& module, const std::vector<std::wstring>& host) {
    for (std::size_t i = 0; i < module.size(); ++i) list.AddLine(nullptr, module[i], nullptr, false, i);
    for (const std::wstring& line : host) list.AddLine(nullptr, line, L"Host", true);
    list.FinishFill(nullptr);
}

std::wstring Joined(const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (const std::wstring& line : lines) text += line + L"\r\n";
    return text;
}

constexpr const wchar_t* kGuidA = L"{11111111-2222-3333-4444-555555555555}";
constexpr const wchar_t* kGuidB = L"{AAAAAAAA-2222-3333-4444-555555555555}";

TEST(IdeReferenceText, ComLinesSplitIntoTheirFields) {
    struct Case {
        const wchar_t* body;
        const wchar_t* given;
        const wchar_t* description;
        const wchar_t* name;
        int major;
        int minor;
    };
    const Case cases[] = {
        // Five fields: a given description stands, else the fifth field.
        {L"{G}#1.a#0#c:\\x.tlb#Five", nullptr, L"Five", L"", 1, 10},
        {L"{G}#1.a#0#c:\\x.tlb#Five", L"Given", L"Given", L"", 1, 10},
        // Six fields: description and name from the line, "#" kept in the name.
        {L"{G}#2.0#9#c:\\x.tlb#Desc#Nm#more", L"Given", L"Desc", L"Nm#more", 2, 0},
        // No point in the version: numbers unknown.
        {L"{G}#7#0#p#d", nullptr, L"d", L"", -1, -1},
    };
    for (const Case& c : cases) {
        const auto entry = ComReference::FromText(c.body, c.given);
        EXPECT_EQ(entry->description, c.description) << c.body;
        EXPECT_EQ(entry->name, c.name) << c.body;
        EXPECT_EQ(entry->major, c.major) << c.body;
        EXPECT_EQ(entry->minor, c.minor) << c.body;
        EXPECT_EQ(entry->guid, L"{G}");
    }
    // Another form: up to ">" and the rest, written back as the two parts.
    const auto project = ComReference::FromText(L"*Lib>C:\\proj.obm", nullptr);
    EXPECT_EQ(project->guid, L"*Lib>");
    EXPECT_EQ(project->path, L"C:\\proj.obm");
    EXPECT_EQ(project->GetReferenceText(), L"*Lib>C:\\proj.obm");
    // The writer: five fields, plus the name only when known.
    const ComReference com(L"Desc", L"{G}", L"1.0", L"0", L"p", L"", 1, 0);
    EXPECT_EQ(com.GetReferenceText(), L"{G}#1.0#0#p#Desc");
    EXPECT_EQ(ComReference(L"Desc", L"{G}", L"1.0", L"0", L"p", L"N", 1, 0).GetReferenceText(), L"{G}#1.0#0#p#Desc#N");
}

TEST(IdeReferenceText, ComDisplayNamesAndVersions) {
    ComReference entry(L"Desc", L"{G}", L"a.0", L"0", L"C:\\x.tlb", L"", 10, 0);
    EXPECT_EQ(entry.GetDisplayName(nullptr), L"C:\\x.tlb (10.0)");
    entry.showDescription = true;
    EXPECT_EQ(entry.GetDisplayName(nullptr), L"Desc (10.0)");
    entry.bad = true;
    EXPECT_EQ(entry.GetDisplayName(nullptr), L"Bad reference: Desc (10.0)");
    EXPECT_EQ(ComReference(L"", L"{G}", L"", L"0", L"", L"", -1, -1).GetDisplayName(nullptr), L"{G}");
    EXPECT_EQ(entry.GetLanguage(), L"Standard");
    EXPECT_EQ(ComReference(L"", L"{G}", L"", L"409", L"", L"", -1, -1).GetLanguage(), L"English/United States");
}

TEST(IdeReferenceText, NetLinesTakeOutThePath) {
    const auto entry = NetReference::FromText(
        L"'#Reference #Lib, Version=1.0.0.0, Culture=neutral, Path=C:\\a\\Lib.dll, PublicKeyToken=abc");
    EXPECT_EQ(entry->path, L"C:\\a\\Lib.dll");
    EXPECT_EQ(entry->displayName, L"Lib, Version=1.0.0.0, Culture=neutral, PublicKeyToken=abc");
    EXPECT_EQ(entry->GetName(), L"Lib");
    EXPECT_EQ(entry->GetLanguage(), L"neutral");
    EXPECT_EQ(entry->GetDisplayName(nullptr), L"Lib, Version=1.0.0.0");
    EXPECT_EQ(entry->GetReferenceText(),
              L"#Lib, Version=1.0.0.0, Culture=neutral, PublicKeyToken=abc, Path=C:\\a\\Lib.dll");
    EXPECT_EQ(NetReference(L"Cached", L"").GetLocation(), L"Global Assembly Cache");
    EXPECT_TRUE(NetReference(L"X, processorArchitecture=x86", L"").IsForeignProcessor());
    EXPECT_FALSE(NetReference(L"X, processorArchitecture=MSIL", L"").IsForeignProcessor());
    EXPECT_FALSE(NetReference(L"X, processorArchitecture=amd64", L"").IsForeignProcessor());
}

TEST(IdeReferenceList, ModuleLinesComeFirstReversedAndWriteBackInOrder) {
    ReferenceList list(true);
    list.Add(Registered(kGuidA, L"1.0", 1, 0, L"A"), true);
    list.Add(Registered(kGuidB, L"1.0", 1, 0, L"B"), true);
    const std::vector<std::wstring> module = {
        L"'#Reference " + std::wstring(kGuidA) + L"#1.0#0#C:\\lib.tlb#A#LibA",
        L"'#Reference " + std::wstring(kGuidB) + L"#1.0#0#C:\\lib.tlb#B#LibB",
    };
    Fill(list, module, {});
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(static_cast<ComReference&>(list.At(0)).guid, kGuidB);
    EXPECT_EQ(static_cast<ComReference&>(list.At(1)).guid, kGuidA);
    EXPECT_TRUE(list.At(0).checked && list.At(1).checked);
    EXPECT_EQ(ide::WriteReferenceText(module, {&list}), Joined(module));
}

TEST(IdeReferenceList, AnOlderLineTakesTheBestRegisteredVersionAndKeepsItsName) {
    ReferenceList list(true);
    list.Add(Registered(kGuidA, L"1.5", 1, 5), true);
    list.Add(Registered(kGuidA, L"2.0", 2, 0), true);
    list.Add(Registered(kGuidA, L"1.8", 1, 8), true);
    const std::vector<std::wstring> module = {L"'#Reference " + std::wstring(kGuidA) + L"#1.0#0#C:\\old.tlb#Old#Mine"};
    Fill(list, module, {});
    auto& top = static_cast<ComReference&>(list.At(0));
    EXPECT_EQ(top.version, L"2.0");
    EXPECT_EQ(top.name, L"Mine");
    EXPECT_TRUE(top.checked);
    EXPECT_EQ(list.Size(), 3u);
    EXPECT_EQ(ide::WriteReferenceText(module, {&list}),
              L"'#Reference " + std::wstring(kGuidA) + L"#2.0#0#C:\\lib.tlb#Registered#Mine\r\n");
}

TEST(IdeReferenceList, LinesTheListCannotShowOrLoadAreWrittenBackUnchanged) {
    // A project line, a .NET line in a COM module, an unloadable unnamed COM line (it leaves the list), a named
    // unloadable one (it stays, marked bad), and a line that matches what the host supplies (it stays the
    // module's, checked and free to change), in between two ordinary lines.
    const std::wstring unknown = L"{99999999-0000-0000-0000-000000000001}";
    const std::vector<std::wstring> module = {
        L"'#Reference " + std::wstring(kGuidA) + L"#1.0#0#C:\\lib.tlb#A#LibA",
        L"'#Reference *Other>C:\\proj.obm",
        L"'#Reference #Some.Assembly, Version=1.0.0.0",
        L"'#reference   " + unknown + L"#1.0#0#C:\\gone.tlb#Gone",
        L"'#Reference " + unknown + L"#2.0#0#C:\\gone.tlb#Gone2#Named",
        L"'#Reference " + std::wstring(kGuidB) + L"#1.0#0#C:\\lib.tlb#B",
    };
    ReferenceList list(true);
    list.Add(Registered(kGuidA, L"1.0", 1, 0, L"A"), true);
    list.Add(Registered(kGuidB, L"1.0", 1, 0, L"B"), true);
    Fill(list, module, {L"'#Reference " + std::wstring(kGuidB) + L"#1.0#0#C:\\lib.tlb#B"});
    EXPECT_TRUE(list.At(0).checked);
    EXPECT_FALSE(list.At(0).fixed);
    EXPECT_EQ(ide::WriteReferenceText(module, {&list}), Joined(module));

    // Unchecking an entry drops only its line; a newly checked one takes the last place of a written line.
    ReferenceList again(true);
    again.Add(Registered(kGuidA, L"1.0", 1, 0, L"A"), true);
    again.Add(Registered(kGuidB, L"1.0", 1, 0, L"B"), true);
    const std::vector<std::wstring> two = {module[0], module[1]};
    Fill(again, two, {});
    ASSERT_EQ(again.Size(), 2u);
    again.At(0).checked = false;
    again.At(1).checked = true;
    EXPECT_EQ(ide::WriteReferenceText(two, {&again}),
              L"'#Reference " + std::wstring(kGuidB) + L"#1.0#0#C:\\lib.tlb#B#Reg\r\n" + module[1] + L"\r\n");
}

TEST(IdeReferenceList, ADotNetModuleWhoseComListWasNotShownKeepsItsComLines) {
    const std::vector<std::wstring> module = {
        L"'#Reference " + std::wstring(kGuidA) + L"#1.0#0#C:\\lib.tlb#A#LibA",
        L"'#Reference #First.Assembly, Version=1.0.0.0, Path=C:\\f.dll",
        L"'#Reference #Second.Assembly",
    };
    ReferenceList net(false);
    Fill(net, module, {});
    ASSERT_EQ(net.Size(), 2u);
    EXPECT_TRUE(net.At(0).checked && net.At(1).checked);
    EXPECT_EQ(ide::WriteReferenceText(module, {&net}), Joined(module));
    net.At(1).checked = false;
    EXPECT_EQ(ide::WriteReferenceText(module, {&net}), Joined({module[0], module[2]}));
}

TEST(IdeReferenceList, PriorityMovesChangeTheWrittenOrderOnly) {
    ReferenceList list(true);
    list.Add(Registered(kGuidA, L"1.0", 1, 0, L"A"), true);
    list.Add(Registered(kGuidB, L"1.0", 1, 0, L"B"), true);
    const std::vector<std::wstring> module = {
        L"'#Reference " + std::wstring(kGuidA) + L"#1.0#0#C:\\lib.tlb#A#LibA",
        L"'#Reference *Keep>here",
        L"'#Reference " + std::wstring(kGuidB) + L"#1.0#0#C:\\lib.tlb#B#LibB",
    };
    Fill(list, module, {});
    list.Swap(0, 1);
    EXPECT_EQ(ide::WriteReferenceText(module, {&list}), Joined({module[2], module[1], module[0]}));
}

} // namespace
