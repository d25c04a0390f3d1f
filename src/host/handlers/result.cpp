// The answer to a Query: the command with its arguments, and an ordered list of keys and values. One more item, "Text",
// is computed from those.
#include "base/com_object.h"
#include "base/com_result.h"
#include "base/safe_array.h"
#include "base/variant.h"
#include "engine/core/strings.h"
#include "host/handlers/factories.h"
#include "ovb/automation.h"
#include "ovb/handlers.h"

#include <unordered_map>

namespace {

constexpr std::wstring_view kTextKey = L"Text";
// Arguments beyond this number are dropped without an error.
constexpr std::size_t kMaxArguments = 16384;
// The largest value of a short, the type in which the count and the positions travel through the
// interface.
constexpr std::size_t kMaxKeys = 32767;

// Takes one value off a text that does not begin with a blank. A doubled ending character stands for itself.
std::wstring TakeValue(std::wstring_view& text) {
    // Reads the first character, so the text must not be empty. The constructor makes sure of that
    // by looking for a character that is not a blank.
    const bool quoted = text.front() == L'"' || text.front() == L'\'';
    const wchar_t ending = quoted ? text.front() : L' ';
    text.remove_prefix(quoted);
    std::wstring value;
    while (true) {
        // Without an ending character the value runs to the end of the text, and the removal below
        // is capped to match.
        const std::size_t end = std::min(text.find(ending), text.size());
        value += text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // For "a""b" c the first round takes a and finds a second quote, which is added; the next
        // round takes b and meets a blank. The value is a"b, and the text left over begins with
        // the blank.
        if (!text.starts_with(ending)) return value;
        value += ending;
        text.remove_prefix(1);
    }
}

// Null counts as no vector, so callers may pass on an argument array that was not given.
bool IsVariantVector(SAFEARRAY* array) { return array && array->cDims == 1 && array->cbElements == sizeof(VARIANT); }

std::wstring UpperCase(std::wstring_view key) {
    std::wstring upper(key);
    OV_UpperCaseText(upper.data(), upper.data(), upper.size());
    return upper;
}

// A vector whose elements `fill` makes from their positions.
template <class Element, class Fill> HRESULT NewVector(VARTYPE type, std::size_t count, SAFEARRAY** result, Fill fill) {
    if (!result) return E_POINTER;
    *result = SafeArrayCreateVector(type, 0, static_cast<ULONG>(count));
    if (!*result) return E_OUTOFMEMORY;
    const SafeArrayAccess<Element> elements(*result);
    for (std::size_t i = 0; i < elements.size(); ++i) elements[i] = fill(i);
    return elements.status();
}

// entries_ keeps the order and positions_ finds an entry by its key. Entries are added or
// overwritten but not removed, so a stored position stays valid. The computed item has no entry:
// its position is the one just after the last.
class OV_Result final : public DispatchObject<_Result> {
public:
    // The command ends at the first blank, or with the text. From open 'a b' c come the command
    // open and the arguments a b and c.
    OV_Result(std::wstring_view text, SAFEARRAY* arguments) : command_(text.substr(0, text.find(L' '))) {
        text.remove_prefix(command_.size());
        while (text.find_first_not_of(L' ') != text.npos) {
            text.remove_prefix(text.find_first_not_of(L' '));
            addargument(Variant(std::wstring_view(TakeValue(text))));
        }
        // Arguments passed separately follow those that were written in the text.
        if (IsVariantVector(arguments)) addarguments(arguments);
    }

    STDMETHODIMP get_Count(short* result) override {
        // One more than the entries, for the computed item. With 32767 entries the sum would not
        // fit a short, hence the cap.
        return ReturnResult(result, [&] { return std::min(entries_.size() + 1, kMaxKeys); });
    }

    STDMETHODIMP get_Item(VARIANT key, VARIANT* result) override {
        if (!result) return E_POINTER;
        // The result starts out empty, which is also what an unknown key leaves behind.
        VariantInit(result);
        return GuardComMethod([&] {
            Variant index;
            HRESULT outcome = index.copyIndirectFrom(key);
            // A string is taken as a key even if it looks like a number, so "1" does not mean
            // position 1. Other types are converted to a position.
            if (index.vt == VT_BSTR) return itemnamed(BstrView(index.bstrVal), *result);
            if (SUCCEEDED(outcome)) outcome = index.changeType(VT_I2);
            return FAILED(outcome) ? outcome : itemat(index.iVal, *result);
        });
    }

    STDMETHODIMP put_Item(VARIANT key, VARIANT value) override {
        return GuardComMethod([&] {
            Variant name;
            // Only a string can name an item to set; a position is refused here, unlike in
            // get_Item.
            if (FAILED(name.copyIndirectFrom(key)) || name.vt != VT_BSTR) return DISP_E_TYPEMISMATCH;
            Variant copy;
            const HRESULT copied = copy.copyIndirectFrom(value);
            return FAILED(copied) ? copied : store(BstrView(name.bstrVal), std::move(copy));
        });
    }

    STDMETHODIMP get_Keys(SAFEARRAY** result) override {
        // The computed key comes last, so that each key stands at the position under which
        // get_Item finds its value.
        return NewVector<Bstr>(VT_BSTR, entries_.size() + 1, result, [&](std::size_t i) {
            return Bstr(i < entries_.size() ? std::wstring_view(entries_[i].key) : kTextKey);
        });
    }

    STDMETHODIMP get_QueryArgs(SAFEARRAY** result) override {
        return NewVector<Variant>(VT_VARIANT, arguments_.size(), result, [&](std::size_t i) { return arguments_[i]; });
    }

    STDMETHODIMP get_QueryCommand(BSTR* result) override {
        return ReturnResult(result, [&] { return std::wstring_view(command_); });
    }

    // There is always exactly one row.
    STDMETHODIMP Next(VARIANT_BOOL* result) override {
        return ReturnResult(result, [] { return false; });
    }
    STDMETHODIMP Rewind(VARIANT_BOOL* result) override {
        return ReturnResult(result, [] { return true; });
    }

    STDMETHODIMP get__NewEnum(IUnknown** result) override {
        // The enumerator fetches its values through OV_ResultGetItem, by position.
        if (!result) return E_POINTER;
        *result = OA_CreateEnum(this, OV_ResultGetItem);
        return *result ? S_OK : E_OUTOFMEMORY;
    }

private:
    struct Entry {
        std::wstring key;
        Variant value;
    };

    void addargument(const VARIANT& value) {
        if (arguments_.size() < kMaxArguments) arguments_.emplace_back().copyIndirectFrom(value);
    }

    // A script's ParamArray arrives as the first element.
    void addarguments(SAFEARRAY* array) {
        const SafeArrayAccess<VARIANT> outer(array);
        // Only a one-dimensional array of variants in the first element is unpacked, and then the
        // other outer elements are ignored. Otherwise the outer elements are the arguments.
        const bool wrapped =
            outer.size() > 0 && outer[0].vt == (VT_ARRAY | VT_VARIANT) && IsVariantVector(outer[0].parray);
        for (const VARIANT& element : SafeArrayAccess<VARIANT>(wrapped ? outer[0].parray : array)) addargument(element);
    }

    // Overwriting keeps the entry's place and the spelling of its first key. The limit is tested
    // after the search, so a full list still accepts new values for old keys.
    HRESULT store(std::wstring_view key, Variant value) {
        std::wstring upper = UpperCase(key);
        if (const auto found = positions_.find(upper); found != positions_.end()) {
            entries_[found->second].value = std::move(value);
            return S_OK;
        }
        if (entries_.size() == kMaxKeys) return E_OUTOFMEMORY;
        entries_.push_back({std::wstring(key), std::move(value)});
        // Runs after push_back, so the size less one is the position of the new entry.
        positions_.emplace(std::move(upper), static_cast<int>(entries_.size()) - 1);
        return S_OK;
    }

    // Stored keys are searched first, so a stored "Text" hides the computed item by name, though
    // not by position. An unknown key is no error: it gives S_OK and leaves the result as it was.
    HRESULT itemnamed(std::wstring_view key, VARIANT& result) {
        if (const auto found = positions_.find(UpperCase(key)); found != positions_.end())
            return itemat(found->second, result);
        return OV_SameName(key, kTextKey) ? itemat(static_cast<int>(entries_.size()), result) : S_OK;
    }

    // With two entries, 0 and 1 give the stored values, 2 gives the computed text, and 3 is a bad
    // index.
    HRESULT itemat(int index, VARIANT& result) {
        if (index < 0 || index > std::ssize(entries_)) return DISP_E_BADINDEX;
        if (index < std::ssize(entries_)) return VariantCopyInd(&result, &entries_[index].value);
        result = Variant(text().view()).detach();
        return result.bstrVal ? S_OK : E_OUTOFMEMORY;
    }

    // Built anew on each request, so it reflects later changes. The conversion works on a copy,
    // which leaves the entry's own type alone; a value that cannot become a string is left out
    // after its key.
    OV_WStr text() const {
        OV_WStrBuf lines;
        for (const Entry& entry : entries_) {
            lines.appendterm(entry.key, L'=');
            if (Variant shown = entry.value; SUCCEEDED(shown.changeType(VT_BSTR))) lines.appendbstr(shown.bstrVal);
            lines.append(L"\r\n");
        }
        return lines;
    }

    const std::wstring command_;
    std::vector<Variant> arguments_;
    std::vector<Entry> entries_;
    std::unordered_map<std::wstring, int> positions_; // by the key in upper case
};

} // namespace

ComPtr<_Result> OV_CreateResult(std::wstring_view command, SAFEARRAY* arguments) {
    return MakeComObject<OV_Result>(command, arguments);
}

// Returns false past the last item, which ends an enumeration. The range is tested before the cast
// to short, because 65536 would otherwise wrap round to 0. A null item only asks whether there is
// one.
int OV_ResultGetItem(IDispatch* result, ULONG index, VARIANT* item) {
    const ComPtr<_Result> answer = QueryAs<_Result>(result);
    Variant value;
    if (!answer || index > kMaxKeys || FAILED(answer->get_Item(Variant(static_cast<short>(index)), &value)))
        return FALSE;
    if (item) *item = value.detach();
    return VARIANT_TRUE;
}
