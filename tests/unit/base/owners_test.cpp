#include "base/bstr.h"
#include "base/com_object.h"
#include "base/critical_section.h"
#include "base/excep_info.h"
#include "base/handle.h"
#include "base/registry_key.h"
#include "base/safe_array.h"
#include "base/scope_exit.h"
#include "base/seh_guard.h"
#include "base/text_conversion.h"
#include "base/type_desc.h"
#include "base/variant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace std::literals;

namespace {

class Probe : public ComObject<IPersist, ISupportErrorInfo> {
public:
    explicit Probe(int& destroyed) : destroyed_(destroyed) {}
    ~Probe() override {
        const ComPtr<IUnknown> lentDuringCleanUp(unknown());
        ++destroyed_;
    }
    HRESULT STDMETHODCALLTYPE GetClassID(CLSID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID) override { return S_FALSE; }

private:
    int& destroyed_;
};

TEST(Bstr, CopiesKeepNullsAndOddBytes) {
    const Bstr text(L"a\0b"sv);
    EXPECT_EQ(Bstr(text).view(), L"a\0b"sv);
    EXPECT_EQ(Bstr::copyOf(Bstr::fromBytes("abc", 3).get()).byteLength(), 3u);
    EXPECT_FALSE(Bstr::copyOf(nullptr));
}

TEST(ComObject, HasOneIdentityAndDiesOnceWithItsLastOwner) {
    const long liveBefore = LiveComObject::count();
    int destroyed = 0;
    ComPtr<Probe> probe = MakeComObject<Probe>(destroyed);
    EXPECT_TRUE(IsSameObject(probe.as<ISupportErrorInfo>().get(), probe->unknown()));
    EXPECT_FALSE(probe.as<IDispatch>());

    Variant holder(probe->unknown());
    Variant copy = holder;
    probe.reset();
    holder = Variant(1);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(LiveComObject::count(), liveBefore + 1);
    copy.clear();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(LiveComObject::count(), liveBefore);
}

// A handle that is a number, closed by a function that counts.
using Ticket = std::uintptr_t;
std::vector<Ticket> closedTickets;
BOOL CloseTicket(Ticket ticket) { return closedTickets.push_back(ticket), TRUE; }

TEST(UniqueHandle, OwnsNumbersAndPointersWithTheirOwnWayOfSayingNone) {
    closedTickets.clear();
    {
        UniqueHandle<Ticket, CloseTicket> none(0), owned(7);
        EXPECT_FALSE(none);
        ASSERT_TRUE(owned);
        *owned.put() = 9;
        EXPECT_EQ(closedTickets, std::vector<Ticket>{7});
        // INVALID_HANDLE_VALUE is a number like any other here.
        UniqueHandle<Ticket, CloseTicket> allOnes(~Ticket{0});
        EXPECT_TRUE(allOnes);
    }
    EXPECT_EQ(closedTickets, (std::vector<Ticket>{7, ~Ticket{0}, 9}));

    const Handle invalid(INVALID_HANDLE_VALUE);
    EXPECT_FALSE(invalid);
    EXPECT_EQ(invalid.get(), nullptr);
}

TEST(SafeArrayAccess, LocksTheArrayAndSpansAllDimensions) {
    SAFEARRAYBOUND bounds[] = {{2, 0}, {3, 1}};
    const SafeArray array(SafeArrayCreate(VT_I4, 2, bounds));
    {
        const SafeArrayAccess<LONG> elements(array.get());
        EXPECT_EQ(elements.size(), 6u);
        EXPECT_EQ(array.get()->cLocks, 1u);
    }
    EXPECT_EQ(array.get()->cLocks, 0u);
    EXPECT_EQ(SafeArrayAccess<LONG>(nullptr).size(), 0u);
}

TEST(TypeDescriptors, OutliveTheCallersReferenceAndReportFailure) {
    ComPtr<ITypeLib> library;
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(LoadTypeLibEx(L"stdole2.tlb", REGKIND_NONE, library.put()), S_OK);
    ASSERT_EQ(library->GetTypeInfoOfGuid(IID_IUnknown, info.put()), S_OK);
    EXPECT_FALSE(FuncDesc(info.get(), 3));
    TypeAttr attributes;
    attributes = TypeAttr(info.get());
    info.reset();
    library.reset();
    EXPECT_EQ(attributes->cFuncs, 3);
}

TEST(RegistryKey, ReadsBackWhatWasWritten) {
    const std::wstring path = L"Software\\OrvalexBasicTest" + std::to_wstring(GetCurrentProcessId());
    const ScopeExit remove([&] { RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str()); });
    const RegistryKey key = RegistryKey::create(HKEY_CURRENT_USER, path.c_str());
    const std::wstring longText(1000, L'x');
    ASSERT_TRUE(key.writeString(L"text", longText));
    EXPECT_EQ(key.readString(L"text"), longText);
    EXPECT_FALSE(key.readNumber(L"text"));
    EXPECT_EQ(key.valueNames(), std::vector{L"text"s});
    EXPECT_FALSE(RegistryKey::open(key.get(), L"absent").readString());
}

TEST(SehGuard, CatchesFaultsAndLetsCppExceptionsPass) {
    EXPECT_EQ(SehGuard([] {}), 0u);
    EXPECT_EQ(SehGuard([] { *reinterpret_cast<volatile int*>(16) = 1; }), DWORD{EXCEPTION_ACCESS_VIOLATION});
    EXPECT_THROW(SehGuard([] { throw std::bad_alloc(); }), std::bad_alloc);
}

TEST(TextConversion, KeepsEmbeddedNulls) {
    EXPECT_EQ(ToUtf8(L"\u20AC\0x"sv), "\xE2\x82\xAC\0x"sv);
    EXPECT_EQ(ToWide("\x80\0x"sv, 1252), L"\u20AC\0x"sv);
}

} // namespace
