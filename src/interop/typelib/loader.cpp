// Finding the type library that a reference text means.
#include "interop/typelib/loader.h"

#include "ovb/library.h"

#include "base/registry_key.h"
#include "base/type_desc.h"
#include "base/type_library.h"
#include "engine/core/strings.h"
#include "engine/links/library_link.h"
#include "engine/links/typelib_link.h"

namespace {

// The highest resource number that LoadCandidate() tries.
constexpr int kMostLibrariesInFile = 16;

// The comparison goes by the order of the members, so `major` must stay in front of `minor`.
struct Version {
    WORD major = 0;
    WORD minor = 0;
    auto operator<=>(const Version&) const = default;
};

struct Request {
    GUID guid;
    Version version;
    LCID locale;
};

struct Candidate {
    int distance; // from the request; 0 is an exact match
    Version version;
    std::wstring path;
};

// Accepts both cases, and answers -1 for what is no hexadecimal digit.
int HexDigit(wchar_t c) {
    const std::size_t digit = std::wstring_view(L"0123456789ABCDEF").find(OV_UpperCase(c));
    return digit == std::wstring_view::npos ? -1 : static_cast<int>(digit);
}

// A path may end in a backslash and the number of a resource in the file.
std::wstring FilePart(const std::wstring& path) {
    // "C:\a.dll\2" becomes "C:\a.dll", while "C:\lib7" stays, because its digits do not follow a
    // backslash.
    const std::size_t end = path.find_last_not_of(L"0123456789");
    return end != path.npos && path[end] == L'\\' ? path.substr(0, end) : path;
}

bool LibraryFileExists(const std::wstring& path) {
    return GetFileAttributesW(FilePart(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A file may hold several libraries. An entry that has lost its resource number leads to the first of them.
ComPtr<ITypeLib> LoadCandidate(const Candidate& candidate, const GUID& guid) {
    ComPtr<ITypeLib> library = OV_LoadTypeLibraryFile(candidate.path);
    // What the entry itself leads to needs only the right GUID. The other libraries in the file
    // must have the entry's version too.
    if (OV_TypeLibGuid(library.get()) == guid) return library;
    // Starts at 2, as a path without a number already loads the first library. A number that does
    // not load makes `library` null and ends the search.
    for (int resource = 2; library && resource <= kMostLibrariesInFile; ++resource) {
        library = OV_LoadTypeLibraryFile(FilePart(candidate.path) + L'\\' + std::to_wstring(resource));
        const LibAttr attributes(library.get());
        if (attributes && attributes->guid == guid &&
            candidate.version == Version{attributes->wMajorVerNum, attributes->wMinorVerNum}) {
            return library;
        }
    }
    return nullptr;
}

// The locale counts for more than the major version.
int Distance(const Request& request, Version version, LCID locale) {
    // The results run from 0 to 4. In the requested locale, another minor version gives 1 and
    // another major version 2; in another locale, the same major version gives 3 and a different
    // one 4.
    if (locale == request.locale && version == request.version) return 0;
    return 1 + (locale == request.locale ? 0 : 2) + (version.major == request.version.major ? 0 : 1);
}

// The best first; of equally good ones the newest.
std::vector<Candidate> FindCandidates(const RegistryKey& library, const Request& request, const wchar_t* platform) {
    std::vector<Candidate> candidates;
    for (const std::wstring& versionName : library.subkeyNames()) {
        std::wstring_view text = versionName;
        const WORD major = OV_ParseNumberAfter(0, text);
        if (!text.starts_with(L'.')) continue;
        // Both parts are hexadecimal: the key "1.a" is version 1.10. A key with anything left over
        // is skipped.
        const Version version{major, OV_ParseNumberAfter(L'.', text)};
        if (!text.empty()) continue;

        const auto versionKey = RegistryKey::open(library.get(), versionName.c_str());
        for (const std::wstring& localeName : versionKey.subkeyNames()) {
            text = localeName;
            const LCID locale = OV_ParseNumberAfter(0, text);
            // Takes the requested locale or the neutral one. Keys that are no locale, such as
            // FLAGS and HELPDIR, leave text behind and are skipped here.
            if (!text.empty() || (locale != request.locale && locale != LOCALE_NEUTRAL)) continue;
            const auto path = RegistryKey::open(versionKey.get(), (localeName + platform).c_str()).readString();
            if (path && LibraryFileExists(*path))
                candidates.push_back({Distance(request, version, locale), version, *path});
        }
    }
    std::ranges::sort(candidates, [](const Candidate& a, const Candidate& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.version > b.version;
    });
    return candidates;
}

ComPtr<ITypeLib> SearchRegistry(const Request& request) {
    // The user's own registrations come before those of the machine.
    const std::pair<HKEY, const wchar_t*> roots[] = {{HKEY_CURRENT_USER, L"Software\\Classes\\TypeLib\\"},
                                                     {HKEY_LOCAL_MACHINE, L"Software\\Classes\\TypeLib\\"},
                                                     {HKEY_CLASSES_ROOT, L"TypeLib\\"}};
    // The outer loop, so that a win64 entry under any root is tried before a win32 one.
    for (const wchar_t* platform : {L"\\win64", L"\\win32"}) {
        for (const auto& [root, folder] : roots) {
            const auto key = RegistryKey::open(root, OV_WStrBuf().append(folder).appendguid(request.guid).c_str());
            for (const Candidate& candidate : FindCandidates(key, request, platform)) {
                // An entry that does not lead to the right library is passed over for the next
                // best.
                if (ComPtr<ITypeLib> library = LoadCandidate(candidate, request.guid)) return library;
            }
        }
    }
    return nullptr;
}

// "{}" [<path> | "@"] [")"]
ComPtr<ITypeLib> LoadFileForm(IDispatch* object, std::wstring_view text) {
    const std::wstring_view path = text.substr(0, text.find(L')'));
    // With no path, or with "@", the library is that of `object`.
    return path.empty() || path.starts_with(L'@') ? OV_ObjectTypeLib(object) : OV_LoadTypeLibraryFile(path);
}

// "#" <path> "#" <description> "#" <name>
std::wstring_view NameField(std::wstring_view fields) {
    // Skips three separators, the first of which stands before the path: "#C:\a.tlb#Some text#Abc"
    // leaves "Abc". With fewer there is no name.
    for (int field = 0; field < 3; ++field) {
        const std::size_t separator = fields.find(L'#');
        if (separator == fields.npos) return {};
        fields.remove_prefix(separator + 1);
    }
    return OV_FirstWord(fields);
}

} // namespace

// Reads a hexadecimal number and moves `text` past it. From "#2.a#409", calls with '#', '.' and
// '#' give 2, 10 and 1033. Without digits the result is 0, and of more than four digits the last
// four count.
std::uint16_t OV_ParseNumberAfter(wchar_t lead, std::wstring_view& text) {
    if (lead) {
        const bool expected = text.starts_with(lead);
        // One character goes even if it is not `lead`. The number is then 0 and its digits stay in
        // `text`, where the callers look for leftovers.
        text.remove_prefix(!text.empty());
        if (!expected) return 0;
    }
    std::uint16_t number = 0;
    for (; !text.empty() && HexDigit(text.front()) >= 0; text.remove_prefix(1)) {
        number = static_cast<std::uint16_t>(number * 16 + HexDigit(text.front()));
    }
    return number;
}

ComPtr<ITypeLib> OV_LoadTypeLibraryFile(std::wstring_view path) {
    ComPtr<ITypeLib> library;
    // REGKIND_NONE loads the library without registering it.
    return SUCCEEDED(LoadTypeLibEx(std::wstring(path).c_str(), REGKIND_NONE, library.put())) ? library : nullptr;
}

HRESULT OV_LoadTypeLibrary(const GUID& guid, WORD major, WORD minor, LCID locale, ComPtr<ITypeLib>& library) {
    // The engine's own library is matched by GUID alone, whatever version and locale are asked
    // for.
    library = OwnTypeLibrary();
    if (library && OV_TypeLibGuid(library.get()) == guid) return S_OK;
    if (SUCCEEDED(LoadRegTypeLib(guid, major, minor, locale, library.put()))) {
        const LibAttr attributes(library.get());
        // What the system finds counts only if it is a 64-bit library with the requested GUID.
        // Otherwise the search below also accepts other versions, the neutral locale and win32
        // entries.
        if (attributes && attributes->syskind == SYS_WIN64 && attributes->guid == guid) return S_OK;
    }
    library = SearchRegistry({guid, {major, minor}, locale});
    return library ? S_OK : E_FAIL;
}

TypeLibReference OV_ParseTypeLibReference(IDispatch* object, std::wstring_view text) {
    const std::size_t brace = text.find(L'}');
    if (brace == text.npos) return {};
    // The closing brace at index 1 means "{}": there is no GUID, and a path may follow.
    if (brace == 1) return {LoadFileForm(object, text.substr(2))};

    const std::optional<GUID> guid = OV_GuidFromText(text.substr(0, brace + 1));
    text.remove_prefix(brace + 1);
    const WORD major = OV_ParseNumberAfter(L'#', text);
    const WORD minor = OV_ParseNumberAfter(L'.', text);
    const LCID locale = OV_ParseNumberAfter(L'#', text);
    // After the numbers the text must end or go on with the "#" at which NameField() begins. A
    // malformed GUID is also rejected here, before anything is loaded.
    if (!guid || !(text.empty() || text.starts_with(L'#'))) return {};

    TypeLibReference reference;
    // If loading fails, the reference goes back with neither library nor name.
    if (SUCCEEDED(OV_LoadTypeLibrary(*guid, major, minor, locale, reference.library))) reference.name = NameField(text);
    return reference;
}

extern "C" HRESULT OV_LoadRegisteredTypeLib(const GUID* guid, unsigned short major, unsigned short minor,
                                            unsigned long locale, ITypeLib** library) {
    if (!library) return E_POINTER;
    *library = nullptr;
    if (!guid) return E_INVALIDARG;
    ComPtr<ITypeLib> found;
    const HRESULT result = OV_LoadTypeLibrary(*guid, major, minor, locale, found);
    // Passes the reference on to the caller, who has to release it. On failure the caller finds
    // the null set above.
    if (SUCCEEDED(result)) *library = found.detach();
    return result;
}
