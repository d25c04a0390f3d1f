#include "engine/exec/extensions/def_const.h"

#include "engine/core/dump_writer.h"
#include "engine/exec/core/code_imp.h"
#include "engine/links/library_link.h"
#include "engine/links/typelib_link.h"
#include "engine/types/vars/const_var.h"

#include <deque>

using namespace std::string_view_literals;

struct OV_DefConst::Table {
    struct Constant final : OV_MyText {
        Constant(std::wstring_view name, Variant constant) : OV_MyText(name), value(std::move(constant)) {}
        Variant value;
    };

    explicit Table(ITypeLib& library) {
        std::vector<LibraryConstant> constants = OV_LibraryConstants(library);
        for (const LibraryConstant& constant : constants) add(constant.name, constant.value);
        // A full name wins over any short one; of two short ones the later does.
        for (auto constant = constants.rbegin(); constant != constants.rend(); ++constant) {
            if (!constant->shortname.empty()) add(constant->shortname, constant->value);
        }
    }
    void add(std::wstring_view name, Variant value) { byname.append(&storage.emplace_back(name, std::move(value))); }

    std::deque<Constant> storage;
    PtrArray<Constant> byname;
};

namespace {

// In the .NET dialect a built-in constant gives way to the one that has this in place of its first letter.
constexpr wchar_t kNetOverride = L'.';

} // namespace

OV_DefConst::OV_DefConst(OV_CodeImp& unit, ITypeLib& library, Source source)
    : unit_(unit), library_(&library), source_(source) {
    if (!isbuiltin()) unit_.extensions.constants.push_back(this);
}

OV_DefConst::~OV_DefConst() { std::erase(unit_.extensions.constants, this); }

GUID OV_DefConst::guid() const { return OV_TypeLibGuid(library_.get()); }

// What the engine's type library cannot hold: strings, and the values that differ in the .NET dialect.
void OV_DefConst::addbuiltins(Table& table) {
    constexpr std::pair<std::wstring_view, std::wstring_view> kStrings[] = {
        {L"vbBack", L"\b"},       {L"vbCr", L"\r"},           {L"vbCrLf", L"\r\n"}, {L"vbFormFeed", L"\f"},
        {L"vbLf", L"\n"},         {L"vbNewLine", L"\r\n"},    {L"vbTab", L"\t"},    {L"vbVerticalTab", L"\v"},
        {L"vbNullChar", L"\0"sv}, {L"vbUTF16BOM", L"\uFEFF"},
    };
    constexpr std::pair<std::wstring_view, int> kNetTypes[] = {
        {L".bInteger", VT_I4}, {L".bLong", VT_I8}, {L".bUInteger", VT_UI4}, {L".bULong", VT_UI8}};

    for (const auto& [name, text] : kStrings) table.add(name, Variant(text));
    table.add(L"vbNullString", Variant(Bstr()));
    for (const auto& [name, type] : kNetTypes) table.add(name, Variant(type));
}

const OV_DefConst::Table& OV_DefConst::table() {
    if (isbuiltin()) {
        static const std::unique_ptr<const Table> shared = [this] {
            auto table = std::make_unique<Table>(*library_);
            addbuiltins(*table);
            // The first search builds the index; after it the table is only read, by every thread.
            table->byname.find(L"vbCrLf");
            return table;
        }();
        return *shared;
    }
    if (!table_) table_ = std::make_unique<Table>(*library_);
    return *table_;
}

OV_DefVariant* OV_DefConst::find(std::wstring_view name) {
    const PtrArray<Table::Constant>& all = table().byname;
    const Table::Constant* constant = name.starts_with(kNetOverride) ? nullptr : all.find(name);
    if (!constant) return nullptr;
    if (isbuiltin() && unit_.isnet()) {
        if (const Table::Constant* other = all.find(kNetOverride + std::wstring(name.substr(1)))) constant = other;
    }

    if (OV_DefVariant* known = bound_.find(constant->getname())) return known;
    OV_ConstVar* value = MakeConstVar(arena_, nullptr, nullptr, TypeId::Variant, constant->value, VarScope::Public);
    bound_.append(arena_.make<OV_DefVariant>(constant->getname(), *value->constvalue()));
    return bound_.back();
}

std::vector<std::wstring_view> OV_DefConst::names() {
    std::vector<std::wstring_view> names;
    for (const Table::Constant* constant : table().byname) {
        if (!constant->getname().starts_with(kNetOverride)) names.push_back(constant->getname());
    }
    return names;
}

void OV_DefConst::appendnames(OV_WStrBuf& out, bool dotted) {
    for (const std::wstring_view name : names()) out.append(dotted ? L"." : L"").appendterm(name, L' ');
}

void OV_DefConst::addtype(ComPtr<OV_Type> type) { types_.push_back(std::move(type)); }

void OV_DefConst::dump(OV_DumpWriter& writer) {
    OV_DumpWriter section(writer, L"DefConst");
    section.field(L"tlib").appendtypelibref(library_.get());
}
