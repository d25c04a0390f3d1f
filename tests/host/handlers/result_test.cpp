/*
 * Runs command texts through a unit and checks the result objects that come back. One test reads
 * how a command is split into a name and values; the other stores items in a result and reads them
 * back by index, as joined text and as a key list. Each test starts from its own host and unit.
 */
#include "base/safe_array.h"
#include "host/handlers/dispatch_client.h"
#include "ovb/handlers.h"

namespace {

class ResultTest : public HostTest {
protected:
    ComPtr<_Result> query(const wchar_t* text) { return ComPtr<_Result>::adopt(CU_QueryW(host.unit(), text, nullptr)); }

    TestHost host;
};

TEST_F(ResultTest, SplitsTheCommandIntoValues) {
    // A trailing space adds no empty value, and two spaces put one space inside a value instead of
    // splitting it. Within double quotes a doubled quote stands for one, and a single quote left
    // open runs to the end.
    const std::pair<const wchar_t*, std::vector<std::wstring>> cases[] = {
        {L"+x", {}},
        {L"+x one two ", {L"one", L"two"}},
        {L"+x one  word", {L"one word"}},
        {LR"(+x "Do"" it""" 'open)", {LR"(Do" it")", L"open"}},
    };
    for (const auto& [text, expected] : cases) {
        SafeArray array;
        ASSERT_EQ(query(text)->get_QueryArgs(array.put()), S_OK);
        std::vector<std::wstring> values;
        for (const VARIANT& value : SafeArrayAccess<VARIANT>(array.get())) values.emplace_back(BstrView(value.bstrVal));
        EXPECT_EQ(values, expected) << text;
    }
    const ComPtr<_Result> feature = query(L"Feature StoreUnicode True");
    ASSERT_TRUE(feature);
    Bstr command;
    ASSERT_EQ(feature->get_QueryCommand(command.put()), S_OK);
    EXPECT_EQ(command.str(), L"Feature");
    SafeArray array;
    ASSERT_EQ(feature->get_QueryArgs(array.put()), S_OK);
    std::vector<std::wstring> values;
    for (const VARIANT& value : SafeArrayAccess<VARIANT>(array.get())) values.emplace_back(BstrView(value.bstrVal));
    EXPECT_EQ(values, (std::vector<std::wstring>{L"StoreUnicode", L"True"}));
}

TEST_F(ResultTest, KeepsCopiesOfItsValuesInOrder) {
    const ComPtr<_Result> result = query(L"+x");
    long number = 1;
    Variant reference;
    reference.vt = VT_BYREF | VT_I4;
    reference.plVal = &number;
    result->put_Item(Variant(L"A"), Variant(0));
    result->put_Item(Variant(L"B"), Variant(L"x"));
    result->put_Item(Variant(L"a"), reference);
    // Changed after the put: index 2 must still read A=1, so the referenced value was copied when
    // stored.
    number = 2;

    Variant item;
    // Indexes 0 and 1 are A and B; 2 is the added Text entry, which joins them, so 3 is the first
    // bad index.
    ASSERT_EQ(result->get_Item(Variant(2), item.put()), S_OK);
    EXPECT_EQ(BstrView(item.bstrVal), L"A=1\r\nB=x\r\n");
    EXPECT_EQ(result->get_Item(Variant(3), item.put()), DISP_E_BADINDEX);
    EXPECT_EQ(result->get_Item(Variant(-1), item.put()), DISP_E_BADINDEX);
    EXPECT_TRUE(OV_ResultGetItem(result.get(), 2, nullptr));
    EXPECT_FALSE(OV_ResultGetItem(result.get(), static_cast<ULONG>(-1), nullptr));
    EXPECT_EQ(result->put_Item(Variant(1), Variant(1)), DISP_E_TYPEMISMATCH);

    SafeArray keys;
    ASSERT_EQ(result->get_Keys(keys.put()), S_OK);
    std::vector<std::wstring> names;
    for (const BSTR key : SafeArrayAccess<BSTR>(keys.get())) names.emplace_back(BstrView(key));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"A", L"B", L"Text"})) << "A key keeps its first spelling.";
    // Starts true so that the false below can only come from Next.
    VARIANT_BOOL answer = VARIANT_TRUE;
    EXPECT_EQ(result->Next(&answer), S_OK);
    EXPECT_FALSE(answer);
    EXPECT_EQ(result->Rewind(&answer), S_OK);
    EXPECT_TRUE(answer);
}

} // namespace
