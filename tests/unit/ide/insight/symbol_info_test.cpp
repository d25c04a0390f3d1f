// The "GetSymbolInfo" answer for names of the module and of a referenced library.
#include "unit/ide/insight/sheet_model_fixture.h"

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "base/variant.h"

#include "ovb/code_unit.h"
#include "ovb/interfaces.h"

namespace insight_test {
namespace {

class SymbolInfoTest : public SheetModelTest {
protected:
    // The query's items, each "name=value" on a line, in a fixed order.
    std::wstring Ask(const wchar_t* symbol) const {
        SendMessageW(window, FRM_SETQUERYTEXT, 0, reinterpret_cast<LPARAM>(L"GetSymbolInfo"));
        const ComPtr<IDispatch> answer = ComPtr<IDispatch>::adopt(
            reinterpret_cast<IDispatch*>(SendMessageW(window, FRM_QUERY, 0, reinterpret_cast<LPARAM>(symbol))));
        const ComPtr<_Result> result = answer ? answer.as<_Result>() : nullptr;
        if (!result) return L"<no answer>";
        std::wstring items;
        for (const wchar_t* name :
             {L"SymbolName", L"UserDefined", L"Definition", L"ModuleName", L"LineNumber", L"SheetNumber"}) {
            Variant key(name);
            VARIANT value{};
            if (FAILED(result->get_Item(key, &value)) || value.vt == VT_EMPTY) continue;
            VARIANT text{};
            if (SUCCEEDED(VariantChangeType(&text, &value, VARIANT_ALPHABOOL, VT_BSTR)))
                items += std::wstring(name) + L"=" + std::wstring(text.bstrVal, SysStringLen(text.bstrVal)) + L"\n";
            VariantClear(&text);
            VariantClear(&value);
        }
        return items;
    }
};

TEST_F(SymbolInfoTest, NamesOfTheModuleAndOfALibrary) {
    CLSID id{};
    ComPtr<IDispatch> dictionary;
    ASSERT_TRUE(SUCCEEDED(CLSIDFromProgID(L"Scripting.Dictionary", &id)));
    CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, reinterpret_cast<void**>(dictionary.put()));
    ASSERT_TRUE(dictionary);
    ASSERT_TRUE(CU_AddExtensionW(frame->link.unit, L"{}", dictionary.get()));
    Load(L"Dim d As Dictionary\r\nConst Limit = 5\r\nSub Main()\r\n\td.Add 1, 2\r\nEnd Sub\r\n");

    // A member of a library type: where it comes from, not where the module uses it.
    const std::wstring exists = Ask(L"d.Exists");
    EXPECT_NE(exists.find(L"SymbolName=d.Exists\nUserDefined=False\nDefinition=Exists("), std::wstring::npos) << exists;
    EXPECT_NE(exists.find(L"ModuleName=Scripting\n"), std::wstring::npos) << exists;
    EXPECT_EQ(exists.find(L"LineNumber="), std::wstring::npos) << exists;

    // A constant of the module, on its line.
    const std::wstring limit = Ask(L"Limit");
    EXPECT_NE(limit.find(L"SymbolName=Limit\nUserDefined=True\nDefinition=Limit"), std::wstring::npos) << limit;
    EXPECT_NE(limit.find(L"LineNumber=2\nSheetNumber=1\n"), std::wstring::npos) << limit;

    // A type names no symbol; a name nothing declares gives its name alone.
    EXPECT_EQ(Ask(L"Dictionary"), L"SymbolName=Dictionary\nUserDefined=False\n");
    EXPECT_EQ(Ask(L"Integer"), L"SymbolName=Integer\nUserDefined=False\n");
    EXPECT_EQ(Ask(L"Nowhere"), L"SymbolName=Nowhere\n");
}

// A routine of a used sheet is told by that sheet: its name, the line in it and its place among the open sheets.
TEST_F(SymbolInfoTest, ARoutineOfAUsedSheet) {
    ide::Sheet& tools = NewSheet(L"C:\\tools.ovb");
    Load(tools, L"Dim count\r\nPublic Sub Polish()\r\nEnd Sub\r\n");
    Load(L"'#Uses \"C:\\tools.ovb\"\r\nSub Main()\r\n\tPolish\r\nEnd Sub\r\n");
    ForgetUses();
    const std::wstring polish = Ask(L"Polish");
    EXPECT_NE(polish.find(L"SymbolName=Polish\nUserDefined=True\nDefinition=Polish"), std::wstring::npos) << polish;
    EXPECT_NE(polish.find(L"ModuleName=C:\\tools.ovb\nLineNumber=2\nSheetNumber=2\n"), std::wstring::npos) << polish;
}

} // namespace
} // namespace insight_test
