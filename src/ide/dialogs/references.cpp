// The References dialog's entries and lists, and the writer of the module's '#Reference lines.
#include "ide/dialogs/references.h"

#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/insight/code_model.h"
#include "ide/string_ids.h"

#include "ovb/code_unit.h"
#include "ovb/library.h"

#include "base/bstr.h"
#include "base/com_ptr.h"

#include <algorithm>
#include <cwctype>
#include <initializer_list>

namespace ide {
namespace {

constexpr std::wstring_view kReferencePrefix = L"'#Reference ";
constexpr std::wstring_view kComPrefix = L"'#Reference {";

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
    return text.size() >= prefix.size() && _wcsnicmp(text.data(), prefix.data(), prefix.size()) == 0;
}

bool EqualNoCase(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && _wcsnicmp(a.data(), b.data(), a.size()) == 0;
}

// Compares over the length of `mine`, as the COM entries match their GUID and LCID texts.
bool MatchOverLength(const std::wstring& mine, const std::wstring& other) {
    // The test works one way: "0" matches "0409", but "0409" does not match "0", and an empty
    // `mine` matches everything.
    return _wcsnicmp(mine.c_str(), other.c_str(), mine.size()) == 0;
}

std::wstring ResourceText(IdeString id, const wchar_t* fallback) {
    return std::wstring(WideString::LoadResource(static_cast<UINT>(id), fallback).View());
}

std::wstring BadPrefix(bool bad) {
    return bad ? ResourceText(IdeString::BadReference, L"Bad reference") + L": " : std::wstring();
}

// Fields separated by "#"; the last one keeps every "#" after the first `count` - 1 separators.
std::vector<std::wstring_view> SplitFields(std::wstring_view text, std::size_t count) {
    std::vector<std::wstring_view> fields;
    // Stops one field short so that the rest goes whole into the last: "a#b#c" with a count of 2
    // gives "a" and "b#c". Fewer separators give fewer fields, but at least one, so callers must
    // check the size.
    while (fields.size() + 1 < count) {
        const std::size_t at = text.find(L'#');
        if (at == std::wstring_view::npos) break;
        fields.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    fields.push_back(text);
    return fields;
}

// Removes ", key=value" (up to the next "," or the end) from a display name; gives the value.
std::wstring TakePart(std::wstring& text, std::wstring_view key, bool remove) {
    std::size_t from = 0;
    for (;;) {
        // The search starts behind the first comma, so the assembly's simple name is never taken
        // for a key.
        const std::size_t comma = text.find(L',', from);
        if (comma == std::wstring::npos) return {};
        std::size_t start = comma + 1;
        while (start < text.size() && text[start] == L' ') ++start;
        const std::size_t end = std::min(text.find(L',', start), text.size());
        const std::wstring_view part(text.data() + start, end - start);
        if (part.size() > key.size() && part[key.size()] == L'=' && StartsWithNoCase(part, key)) {
            // The value is copied before the erase because `part` is a view into `text`. Taking
            // Path from "Lib, Version=1.0, Path=C:\x.dll" gives "C:\x.dll" and leaves "Lib,
            // Version=1.0".
            std::wstring value(part.substr(key.size() + 1));
            if (remove) text.erase(comma, end - comma);
            return value;
        }
        from = comma + 1;
    }
}

// Calls a method of the frame's managed helper by name with text arguments; false when there is no helper or the
// call fails.
bool CallHelper(EditorFrame* frame, const wchar_t* method, std::initializer_list<std::wstring_view> arguments,
                VARIANT& result) {
    // Initialised before any return, since `CallHelperText` and `CallHelperObject` clear the
    // result even when the call failed.
    VariantInit(&result);
    if (!frame) return false;
    auto* helper = reinterpret_cast<IDispatch*>(FrameSpecial(*frame, OVB_SPECIAL_GET_NET_UTIL, 0));
    if (!helper) return false;
    DISPID id = 0;
    auto* name = const_cast<wchar_t*>(method);
    if (FAILED(helper->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id))) return false;
    std::vector<VARIANT> values(arguments.size());
    std::size_t at = arguments.size();
    for (const std::wstring_view argument : arguments) {
        VARIANT& value = values[--at]; // arguments go in reverse order
        value.vt = VT_BSTR;
        value.bstrVal = SysAllocStringLen(argument.data(), static_cast<UINT>(argument.size()));
    }
    DISPPARAMS parameters{values.data(), nullptr, static_cast<UINT>(values.size()), 0};
    const HRESULT status =
        helper->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, &result, nullptr, nullptr);
    // The arguments stay the caller's in Invoke, so their strings are freed here whether or not
    // the call succeeded.
    for (VARIANT& value : values) VariantClear(&value);
    return SUCCEEDED(status);
}

// Asks the helper a yes-or-no question about two texts. `fallback` answers only when the call
// cannot be made or fails; a result that does not convert to a Boolean counts as no.
bool HelperAnswer(EditorFrame* frame, const wchar_t* method, std::wstring_view a, std::wstring_view b, bool fallback) {
    VARIANT result;
    if (!CallHelper(frame, method, {a, b}, result)) return fallback;
    VARIANT flag;
    VariantInit(&flag);
    const bool answer = SUCCEEDED(VariantChangeType(&flag, &result, 0, VT_BOOL)) && flag.boolVal != VARIANT_FALSE;
    VariantClear(&result);
    return answer;
}

} // namespace

std::wstring CallHelperText(EditorFrame* frame, const wchar_t* method, std::wstring_view argument, bool& ok) {
    VARIANT result;
    ok = CallHelper(frame, method, {argument}, result);
    std::wstring text;
    if (ok && result.vt == VT_BSTR && result.bstrVal) text.assign(result.bstrVal, SysStringLen(result.bstrVal));
    // A null string still counts as success, with empty text; a result of another type is a
    // failure.
    ok = ok && result.vt == VT_BSTR;
    VariantClear(&result);
    return text;
}

bool CallHelperObject(EditorFrame* frame, const wchar_t* method, std::wstring_view argument) {
    VARIANT result;
    const bool called = CallHelper(frame, method, {argument}, result);
    // Only the fact that an object came back is kept; the clear below gives up the reference to
    // it. The type is tested before the pointer, which means nothing for other types.
    const bool object = called && (result.vt == VT_DISPATCH || result.vt == VT_UNKNOWN) && result.punkVal;
    VariantClear(&result);
    return object;
}

bool SplitReferenceLine(std::wstring_view line, std::wstring_view& body) {
    if (!StartsWithNoCase(line, kReferencePrefix)) return false;
    line.remove_prefix(kReferencePrefix.size());
    while (!line.empty() && IsBlankOrTab(line.front())) line.remove_prefix(1);
    body = line;
    return true;
}

bool IsComReferenceLine(std::wstring_view line) { return StartsWithNoCase(line, kComPrefix); }

// Accepts both LF and CR LF. A final line break adds no empty line, but an empty line in the
// middle counts: "a\r\n\r\nb\r\n" gives "a", "" and "b".
std::vector<std::wstring> SplitLines(std::wstring_view text) {
    std::vector<std::wstring> lines;
    while (!text.empty()) {
        const std::size_t end = text.find(L'\n');
        std::wstring_view line = text.substr(0, end);
        if (!line.empty() && line.back() == L'\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::wstring_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// COM entries.

ComReference::ComReference(std::wstring description_, std::wstring guid_, std::wstring version_, std::wstring lcid_,
                           std::wstring path_, std::wstring name_, int major_, int minor_)
    : description(std::move(description_)), guid(std::move(guid_)), version(std::move(version_)),
      lcid(std::move(lcid_)), path(std::move(path_)), name(std::move(name_)), major(major_), minor(minor_) {}

std::unique_ptr<ComReference> ComReference::FromText(std::wstring_view text, const wchar_t* given) {
    auto entry = std::make_unique<ComReference>();
    if (!text.starts_with(L'{')) {
        // Another form: everything up to and including ">" and the rest, written back as they are.
        const std::size_t close = text.find(L'>');
        const std::size_t split = close == std::wstring_view::npos ? text.size() : close + 1;
        entry->guid = text.substr(0, split);
        entry->path = text.substr(split);
        if (given) entry->description = given;
        return entry;
    }
    // The fields are GUID, version, LCID, path, description and name; a shorter text leaves the
    // later ones as they were constructed. `given` takes precedence over a fifth field, but not
    // over a text with all six.
    const std::vector<std::wstring_view> fields = SplitFields(text, 6);
    entry->guid = fields[0];
    if (fields.size() > 1) entry->version = fields[1];
    if (fields.size() > 2) entry->lcid = fields[2];
    if (fields.size() > 3) entry->path = fields[3];
    if (fields.size() > 5) {
        entry->description = fields[4];
        entry->name = fields[5];
    } else if (given) {
        entry->description = given;
    } else if (fields.size() > 4) {
        entry->description = fields[4];
    }
    const std::size_t point = entry->version.find(L'.');
    if (point != std::wstring::npos) {
        const std::wstring_view version(entry->version);
        // Both parts are read as hexadecimal and cut to 16 bits: "10.1" gives major 16 and minor
        // 1. Without a point the numbers keep their initial values.
        entry->major = static_cast<int>(ParseHexNumber(version.substr(0, point)) & 0xFFFF);
        entry->minor = static_cast<int>(ParseHexNumber(version.substr(point + 1)) & 0xFFFF);
    }
    return entry;
}

void ComReference::CopyExtraFrom(const Reference& other) {
    if (other.IsCom()) name = static_cast<const ComReference&>(other).name;
}

std::wstring ComReference::GetDisplayName(EditorFrame* frame) const {
    std::wstring text = BadPrefix(bad);
    if (!IsGuidForm()) {
        text += frame ? std::wstring(ModuleCaption(*frame, guid).View()) : guid;
        return text;
    }
    if (showDescription && !description.empty())
        text += description;
    else if (!path.empty())
        text += path;
    else if (!guid.empty())
        text += guid;
    else
        text += description;
    // A negative major shows no version at all; a negative minor shows as 0, so 2 and -1 give
    // "(2.0)".
    if (major >= 0) text += L" (" + std::to_wstring(major) + L"." + std::to_wstring(minor < 0 ? 0 : minor) + L")";
    return text;
}

std::wstring ComReference::GetLanguage() const {
    const LCID locale = ParseHexNumber(std::wstring_view(lcid));
    if (locale == 0) return ResourceText(IdeString::StandardLanguage, L"Standard");
    wchar_t buffer[128];
    // The low ten bits are the primary language: 0x409 gives 9, English, and the full identifier
    // then adds "/United States".
    if (!GetLocaleInfoW(locale & 0x3FF, LOCALE_SENGLANGUAGE, buffer, 128)) return {};
    std::wstring text = buffer;
    if ((locale & 0x3FF) != 0 && GetLocaleInfoW(locale, LOCALE_SENGCOUNTRY, buffer, 128)) {
        text += L"/";
        text += buffer;
    }
    return text;
}

// Writes the fields in the order `FromText` reads them; a form without a GUID is joined as it was
// split, with nothing between. `WriteReferenceText` compares this text with the one taken when the
// line was read, to tell whether the entry has changed.
std::wstring ComReference::GetReferenceText() const {
    if (!IsGuidForm()) return guid + path;
    std::wstring text = guid + L"#" + version + L"#" + lcid + L"#" + path + L"#" + description;
    if (!name.empty()) text += L"#" + name;
    return text;
}

// Version and path are left out, so two versions count as one library; `IsSameVersion` and
// `IsBetterThan` tell them apart.
bool ComReference::IsSameLibrary(EditorFrame*, const Reference& other) const {
    if (!other.IsCom()) return false;
    const auto& com = static_cast<const ComReference&>(other);
    return MatchOverLength(guid, com.guid) && MatchOverLength(lcid, com.lcid);
}

bool ComReference::Load(EditorFrame*) {
    if (loaded) return true;
    GUID id{};
    if (!IsGuidForm() || FAILED(CLSIDFromString(guid.c_str(), &id))) return false;
    const auto major16 = static_cast<unsigned short>(major < 0 ? 0 : major);
    const auto minor16 = static_cast<unsigned short>(minor < 0 ? 0 : minor);
    ComPtr<ITypeLib> library;
    if (SUCCEEDED(
            OV_LoadRegisteredTypeLib(&id, major16, minor16, ParseHexNumber(std::wstring_view(lcid)), library.put())) &&
        library) {
        Bstr libraryName;
        Bstr docString;
        if (FAILED(library->GetDocumentation(MEMBERID_NIL, libraryName.put(), docString.put(), nullptr, nullptr))) {
            loaded = description.empty();
        } else {
            // A name from the line is kept, while the library's own description replaces the
            // line's. A changed value alters `GetReferenceText`, so `WriteReferenceText` then
            // rebuilds the line instead of copying it.
            if (name.empty()) name = libraryName.view();
            if (!docString.view().empty()) description = docString.view();
            loaded = true;
        }
    }
    bad = !loaded;
    return loaded;
}

bool ComReference::IsBetterThan(EditorFrame*, const Reference& other) const {
    if (!other.IsCom()) return false;
    const auto& com = static_cast<const ComReference&>(other);
    return major > com.major || (major == com.major && minor > com.minor);
}

bool ComReference::CanStandIn(EditorFrame* frame, const Reference& other) const { return IsBetterThan(frame, other); }

bool ComReference::IsSameVersion(EditorFrame*, const Reference& other) const {
    if (!other.IsCom()) return false;
    const auto& com = static_cast<const ComReference&>(other);
    return major == com.major && minor == com.minor;
}

// .NET entries.

NetReference::NetReference(std::wstring displayName_, std::wstring path_)
    : displayName(std::move(displayName_)), path(std::move(path_)) {}

std::unique_ptr<NetReference> NetReference::FromText(std::wstring_view text) {
    std::wstring_view body;
    // Takes a whole reference line or a bare assembly name: "'#Reference #Lib, Version=1.0,
    // Path=C:\x.dll" ends as display name "Lib, Version=1.0" and path "C:\x.dll".
    if (SplitReferenceLine(text, body) && body.starts_with(L'#')) text = body.substr(1);
    auto entry = std::make_unique<NetReference>();
    entry->displayName = text;
    entry->path = TakePart(entry->displayName, L"Path", true);
    return entry;
}

std::wstring NetReference::Part(std::wstring_view key) const {
    std::wstring copy = displayName;
    return TakePart(copy, key, false);
}

bool NetReference::IsForeignProcessor() const {
    const std::wstring processor = Part(L"processorArchitecture");
    return !processor.empty() && !EqualNoCase(processor, L"MSIL") && !EqualNoCase(processor, L"AMD64");
}

std::wstring NetReference::GetDisplayName(EditorFrame*) const {
    std::wstring shown = displayName;
    // Works on a copy, because the full name is still needed for matching, loading and writing.
    TakePart(shown, L"Culture", true);
    TakePart(shown, L"PublicKeyToken", true);
    return BadPrefix(bad) + shown;
}

std::wstring NetReference::GetName() const { return displayName.substr(0, displayName.find(L',')); }

std::wstring NetReference::GetLocation() const { return path.empty() ? L"Global Assembly Cache" : path; }

std::wstring NetReference::GetReferenceText() const {
    // The path goes last, wherever it stood in the line that was read.
    return L"#" + displayName + (path.empty() ? std::wstring() : L", Path=" + path);
}

bool NetReference::IsSameLibrary(EditorFrame* frame, const Reference& other) const {
    if (other.IsCom()) return false;
    const auto& net = static_cast<const NetReference&>(other);
    if (path.empty() != net.path.empty()) return false;
    if (!path.empty()) return EqualNoCase(path, net.path);
    // Without the managed helper, assemblies of the cache match by their simple name.
    return HelperAnswer(frame, L"ReferenceMatch", displayName, net.displayName, EqualNoCase(GetName(), net.GetName()));
}

bool NetReference::Load(EditorFrame* frame) {
    if (loaded) return true;
    // An assembly of the cache is loaded by its full name, one with a path from its file. Without
    // the managed helper both fail and the entry is marked bad.
    loaded = path.empty() ? CallHelperObject(frame, L"LoadAssembly", displayName)
                          : CallHelperObject(frame, L"LoadAssemblyFile", path);
    bad = !loaded;
    return loaded;
}

bool NetReference::IsBetterThan(EditorFrame* frame, const Reference& other) const {
    if (other.IsCom()) return false;
    return HelperAnswer(frame, L"ReferenceBetter", displayName, static_cast<const NetReference&>(other).displayName,
                        false);
}

// The lists.

std::size_t ReferenceList::Add(std::unique_ptr<Reference> entry, bool append) {
    if (append) {
        items_.push_back(std::move(entry));
        return items_.size() - 1;
    }
    // The entry goes below the leading fixed ones, which keeps them together at the top;
    // `WriteReferenceText` stops at the first fixed entry it meets from the end and would miss a
    // free one above it.
    std::size_t at = 0;
    while (at < items_.size() && items_[at]->fixed) ++at;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    return at;
}

// Makes a new entry for the line or takes over a listed one for the same library, and puts it at
// the front, so the line added last stands first. `WriteReferenceText` walks from the end and so
// gets back the order of adding. A line of the other kind than the list's is refused with
// `kNoIndex`; otherwise the result is 0.
std::size_t ReferenceList::AddLine(EditorFrame* frame, std::wstring_view line, const wchar_t* description, bool fixed,
                                   std::size_t sourceIndex) {
    std::wstring_view body;
    const bool com = IsComReferenceLine(line);
    if (com != com_) return kNoIndex;
    std::unique_ptr<Reference> made;
    if (com) {
        SplitReferenceLine(line, body);
        made = ComReference::FromText(body, description);
        made->checked = true;
        made->fixed = fixed;
    } else {
        made = NetReference::FromText(line);
        made->checked = fixed;
    }
    made->sourceIndex = sourceIndex;
    if (sourceIndex != kNoSourceLine) {
        made->sourceLine = line;
        // Taken before the entry can change, so that an unchanged one is later written as
        // `sourceLine`, exactly as the module had it, spacing included.
        made->sourceText = made->GetReferenceText();
    }

    std::size_t taken = kNoIndex;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Reference& entry = *items_[i];
        if (!entry.IsSameLibrary(frame, *made)) continue;
        // An equal version ends the search; otherwise the best entry that can stand in wins. For
        // COM version 2.1 with 2.0, 2.2 and 2.3 listed, 2.0 cannot stand in, 2.2 is taken first
        // and 2.3 then replaces it.
        if (entry.IsSameVersion(frame, *made)) {
            taken = i;
            break;
        }
        if (entry.CanStandIn(frame, *made) && (taken == kNoIndex || entry.IsBetterThan(frame, *items_[taken])))
            taken = i;
    }
    if (!com && taken == kNoIndex) made->checked = true;

    // Two module lines for one library stay two entries, so that neither line is lost.
    if (taken != kNoIndex && made->sourceIndex != kNoSourceLine && items_[taken]->sourceIndex != kNoSourceLine)
        taken = kNoIndex;
    std::unique_ptr<Reference> entry;
    if (taken != kNoIndex) {
        entry = std::move(items_[taken]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(taken));
        // An entry the module checks already stays the module's to change, even when the engine supplies it too.
        if (!entry->checked) {
            entry->CopyExtraFrom(*made);
            entry->checked = true;
            if (fixed) entry->fixed = true;
        }
        // The entry takes over the module's line, so the writer puts it in that line's place. If a
        // higher version stood in, its text differs from `sourceText` and the line is rewritten
        // for it.
        if (made->sourceIndex != kNoSourceLine) {
            entry->sourceIndex = made->sourceIndex;
            entry->sourceLine = std::move(made->sourceLine);
            entry->sourceText = std::move(made->sourceText);
        }
    } else {
        entry = std::move(made);
    }
    items_.insert(items_.begin(), std::move(entry));
    return 0;
}

void ReferenceList::FinishFill(EditorFrame* frame) {
    std::size_t lowestFixed = kNoIndex;
    // Ends with the last fixed index, the one furthest down the list. Everything above it becomes
    // fixed too: with 1 and 3 fixed, 0 to 3 all are, so the fixed entries form one run at the top.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->fixed) lowestFixed = i;
    if (lowestFixed != kNoIndex)
        for (std::size_t i = 0; i < lowestFixed; ++i) items_[i]->fixed = true;
    // Goes backwards because removing an entry shifts those after it.
    for (std::size_t i = items_.size(); i-- > 0;) {
        Reference& entry = *items_[i];
        if (!entry.HasOwnName() && !entry.Load(frame)) Remove(i);
    }
}

// When every entry is fixed, the last one is given, so only an empty list yields `kNoIndex`.
std::size_t ReferenceList::FirstFree() const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (!items_[i]->fixed) return i;
    return items_.empty() ? kNoIndex : items_.size() - 1;
}

// Builds the new reference text in two passes: the free entries first claim their original lines
// and supply the lines to write, then the original is copied with those put in the claimed places.
// Lines that no entry claims pass through. Every line of the result ends with CR LF, the last one
// too.
std::wstring WriteReferenceText(const std::vector<std::wstring>& original,
                                const std::vector<const ReferenceList*>& written) {
    // The lines the writable entries stand for, and what goes in their places.
    std::vector<bool> standsFor(original.size(), false);
    std::vector<std::wstring> lines;
    for (const ReferenceList* list : written) {
        for (std::size_t i = list->Size(); i-- > 0;) {
            const Reference& entry = list->At(i);
            // Relies on the fixed entries forming one run at the top: the first one met from the
            // end has only fixed ones above it.
            if (entry.fixed) break;
            // An unchecked entry claims its line too but supplies none, which is how clearing a
            // reference removes it from the module.
            if (entry.sourceIndex < original.size()) standsFor[entry.sourceIndex] = true;
            if (!entry.checked) continue;
            const std::wstring text = entry.GetReferenceText();
            if (entry.sourceIndex != kNoSourceLine && text == entry.sourceText)
                lines.push_back(entry.sourceLine);
            else
                lines.push_back(std::wstring(kReferencePrefix) + text);
        }
    }
    // With no claimed line this index stays beyond the loop, and the new lines go after the whole
    // text.
    std::size_t lastPlace = original.size();
    for (std::size_t i = original.size(); i-- > 0;)
        if (standsFor[i]) {
            lastPlace = i;
            break;
        }

    std::wstring result;
    std::size_t next = 0;
    const auto emit = [&result](const std::wstring& line) {
        result += line;
        result += L"\r\n";
    };
    const auto emitRest = [&]() {
        while (next < lines.size()) emit(lines[next++]);
    };
    for (std::size_t i = 0; i < original.size(); ++i) {
        if (!standsFor[i]) {
            emit(original[i]);
        } else if (next < lines.size()) {
            // Lines fill the places in order, not each its own: with A, R1, B, R2, C and R1
            // unchecked, R2's line moves up to R1's place, giving A, R2, B, C.
            emit(lines[next++]);
        }
        // Lines beyond the number of places follow the last place, so new references stay beside
        // the old ones: X, Y and Z for the two places in A, R1, B, R2, C give A, X, B, Y, Z, C.
        if (i == lastPlace) emitRest();
    }
    emitRest();
    return result;
}

} // namespace ide
