/*
 * Checks how a program registers itself as a COM server and offers its class, using real entries
 * under HKEY_CLASSES_ROOT. Each test fills an OaAppData record, initialises it with a command line
 * that decides the kind of start, and counts the live objects that the record's callbacks make and
 * destroy. A successful initialisation has to be paired with OA_UninitializeApplication on the
 * same record. The fixture removes the entries at the end.
 */
#include "base/registry_key.h"
#include "base/this_module.h"
#include "support/plain_object.h"

namespace {

class AutomationServer : public QuietTest {
protected:
    ~AutomationServer() override {
        // The class id is known solely through the ProgID's key, so it must be read before that
        // key is removed.
        if (const auto clsid = entry(progId_ + L"\\Clsid")) remove(L"CLSID\\" + *clsid);
        remove(progId_);
    }

    static std::optional<std::wstring> entry(const std::wstring& key) {
        return RegistryKey::open(HKEY_CLASSES_ROOT, key.c_str()).readString();
    }
    static void remove(const std::wstring& key) { RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str()); }

    OaAppData application(const wchar_t* typeText) const {
        OaAppData record{};
        record.size = sizeof record;
        record.typeText = typeText;
        record.progId = progId_.c_str();
        // An object is no more than a pointer that isn't null; what counts is how often the two
        // callbacks run.
        record.create = [](OaAppData*) -> void* { return &++liveObjects; };
        record.destroy = [](void*, OaAppData*) { --liveObjects; };
        return record;
    }

    static inline int liveObjects = 0;
    // The process id keeps test runs at the same time out of each other's entries.
    const std::wstring progId_ = L"OrvalexTest.Server" + std::to_wstring(GetCurrentProcessId());
};

TEST_F(AutomationServer, ANormalStartRegistersTheProgramAndAStartByComOffersItsClass) {
    OaAppData record = application(L"*Count&|");
    ASSERT_TRUE(OA_InitializeApplication(&record, L""));
    // A normal start makes the object at once but registers neither a class nor an active object.
    EXPECT_TRUE(liveObjects == 1 && !record.classCookie && !record.activeCookie);
    OA_UninitializeApplication(&record);
    EXPECT_EQ(liveObjects, 0);

    const auto clsid = entry(progId_ + L"\\Clsid");
    ASSERT_TRUE(clsid);
    EXPECT_EQ(entry(L"CLSID\\" + *clsid + L"\\LocalServer32"), L'"' + ModulePath(nullptr) + L"\" /Automation");
    ASSERT_TRUE(OA_InitializeApplication(&record, nullptr));
    OA_UninitializeApplication(&record);
    // A second start must keep the class id it finds instead of writing a new one.
    EXPECT_EQ(entry(progId_ + L"\\Clsid"), clsid);

    ASSERT_TRUE(OA_InitializeApplication(&record, L"/Automation"));
    // Started by COM, the program offers its class and makes the object when a client asks for it.
    EXPECT_TRUE(liveObjects == 0 && record.classCookie);
    auto client = ComPtr<IDispatch>::adopt(OA_CreateObjectW(progId_.c_str()));
    ASSERT_TRUE(client);
    // The factory and the table of active objects hand out the one object that exists.
    EXPECT_EQ(ComPtr<IDispatch>::adopt(OA_CreateInstance(record.factory)), client);
    EXPECT_EQ(ComPtr<IDispatch>::adopt(OA_ActiveObjectW(clsid->c_str())), client);
    OA_UninitializeApplication(&record);
    EXPECT_EQ(liveObjects, 1) << "The client's reference is not the record's to release.";
    client.reset();
    EXPECT_EQ(liveObjects, 0);
}

TEST_F(AutomationServer, AFaultyRecordLeavesNoTrace) {
    // A definition that doesn't parse, a well-formed id that no type belongs to, and a malformed
    // id.
    for (const wchar_t* typeText : {L"Count(|", L"{00000000-0000-0000-0000-000000000001}", L"{x}"}) {
        OaAppData record = application(typeText);
        EXPECT_FALSE(OA_InitializeApplication(&record, L"")) << typeText;
    }
    OaAppData record = application(L"Count&|");
    // A size that doesn't match the structure is refused.
    record.size = 64;
    EXPECT_FALSE(OA_InitializeApplication(&record, L""));
    EXPECT_FALSE(entry(progId_));
    EXPECT_EQ(liveObjects, 0);
    // The first id lacks its last digit and the closing brace.
    EXPECT_FALSE(OA_CreateObjectW(L"{00000000-0000-0000-0000-00000000000") || OA_CreateObjectW(L"{x}"));
}

} // namespace
