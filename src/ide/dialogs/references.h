// The References dialog's entries: a COM type library or a .NET assembly that a module may reference through its
// '#Reference lines. A list holds the entries of one kind in the order shown: the fixed block at the top (what the
// engine or host supplies), then the module's own lines, then what is registered. An entry made from a line of the
// module remembers that line, so that writing the text back never loses a line the lists cannot show or load.
#pragma once

#include "ide/text/wide_string.h"

#include "base/handle.h"
#include "base/platform.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ide {

class EditorFrame;
class Sheet;

inline constexpr std::size_t kNoSourceLine = static_cast<std::size_t>(-1);

class Reference {
public:
    virtual ~Reference() = default;
    virtual void CopyExtraFrom(const Reference& other) = 0;
    virtual std::wstring GetDisplayName(EditorFrame* frame) const = 0;
    virtual std::wstring GetLanguage() const = 0;
    virtual std::wstring GetName() const = 0;
    virtual std::wstring GetLocation() const = 0;
    virtual std::wstring GetReferenceText() const = 0;
    virtual bool IsSameLibrary(EditorFrame* frame, const Reference& other) const = 0;
    virtual bool Load(EditorFrame* frame) = 0;
    virtual bool IsBetterThan(EditorFrame* frame, const Reference& other) const = 0;
    virtual bool CanStandIn(EditorFrame* frame, const Reference& other) const = 0;
    virtual bool IsSameVersion(EditorFrame* frame, const Reference& other) const = 0;
    // Whether the entry carries a short name of its own (an unnamed one that cannot be loaded is not listed).
    virtual bool HasOwnName() const = 0;
    virtual bool IsCom() const = 0;

    bool fixed = false;
    bool loaded = false;
    bool bad = false;
    bool checked = false;

    // The module line this entry stands for, as it was read, and its reference text at that time.
    std::size_t sourceIndex = kNoSourceLine;
    std::wstring sourceLine;
    std::wstring sourceText;
};

class ComReference final : public Reference {
public:
    ComReference() = default;
    ComReference(std::wstring description, std::wstring guid, std::wstring version, std::wstring lcid,
                 std::wstring path, std::wstring name, int major, int minor);
    // The body of a line after "'#Reference " and its blanks. A given description stands unless the body carries
    // both a description and a name.
    static std::unique_ptr<ComReference> FromText(std::wstring_view text, const wchar_t* description);

    void CopyExtraFrom(const Reference& other) override;
    std::wstring GetDisplayName(EditorFrame* frame) const override;
    std::wstring GetLanguage() const override;
    std::wstring GetName() const override { return description; }
    std::wstring GetLocation() const override { return path; }
    std::wstring GetReferenceText() const override;
    bool IsSameLibrary(EditorFrame* frame, const Reference& other) const override;
    bool Load(EditorFrame* frame) override;
    bool IsBetterThan(EditorFrame* frame, const Reference& other) const override;
    bool CanStandIn(EditorFrame* frame, const Reference& other) const override;
    bool IsSameVersion(EditorFrame* frame, const Reference& other) const override;
    bool HasOwnName() const override { return !name.empty(); }
    bool IsCom() const override { return true; }
    bool IsGuidForm() const { return guid.starts_with(L'{'); }

    std::wstring description;
    std::wstring guid;
    std::wstring version;
    std::wstring lcid;
    std::wstring path;
    std::wstring name;
    int major = -1;
    int minor = -1;
    bool showDescription = false;
};

class NetReference final : public Reference {
public:
    NetReference() = default;
    NetReference(std::wstring displayName, std::wstring path);
    // The body of a line after "'#Reference #", or the whole text without that prefix.
    static std::unique_ptr<NetReference> FromText(std::wstring_view text);

    void CopyExtraFrom(const Reference&) override {}
    std::wstring GetDisplayName(EditorFrame* frame) const override;
    std::wstring GetLanguage() const override { return Part(L"Culture"); }
    std::wstring GetName() const override;
    std::wstring GetLocation() const override;
    std::wstring GetReferenceText() const override;
    bool IsSameLibrary(EditorFrame* frame, const Reference& other) const override;
    bool Load(EditorFrame* frame) override;
    bool IsBetterThan(EditorFrame* frame, const Reference& other) const override;
    bool CanStandIn(EditorFrame*, const Reference&) const override { return true; }
    bool IsSameVersion(EditorFrame*, const Reference&) const override { return false; }
    bool HasOwnName() const override { return !GetName().empty(); }
    bool IsCom() const override { return false; }
    // An assembly built for a processor other than MSIL or AMD64.
    bool IsForeignProcessor() const;
    // The value of one ", key=value" part of the display name, empty when absent.
    std::wstring Part(std::wstring_view key) const;

    std::wstring displayName;
    std::wstring path;
};

// The managed helper's text answer to a one-argument method (`ok` false when there is none), and whether a method
// gave an object.
std::wstring CallHelperText(EditorFrame* frame, const wchar_t* method, std::wstring_view argument, bool& ok);
bool CallHelperObject(EditorFrame* frame, const wchar_t* method, std::wstring_view argument);

// True for a line that starts with "'#Reference " (any case), and gives the text behind it and its blanks.
bool SplitReferenceLine(std::wstring_view line, std::wstring_view& body);
// True for a line that names a COM type library.
bool IsComReferenceLine(std::wstring_view line);
// The lines of a text separated by CR LF (a lone LF ends a line too); no empty last line.
std::vector<std::wstring> SplitLines(std::wstring_view text);

// One list of the dialog, top to bottom.
class ReferenceList {
public:
    explicit ReferenceList(bool com) : com_(com) {}
    bool IsCom() const { return com_; }
    std::size_t Size() const { return items_.size(); }
    Reference& At(std::size_t index) const { return *items_[index]; }
    void Clear() { items_.clear(); }

    // Appends (registered entries) or inserts below the fixed block; gives the entry's index.
    std::size_t Add(std::unique_ptr<Reference> entry, bool append);
    // A module or host line merged into the list (lines of the other kind are ignored); gives the index of its entry
    // at the top, or kNoIndex when the line was ignored.
    std::size_t AddLine(EditorFrame* frame, std::wstring_view line, const wchar_t* description, bool fixed,
                        std::size_t sourceIndex = kNoSourceLine);
    // Everything above the lowest fixed entry becomes fixed; then, from the bottom up, entries without a name of
    // their own that cannot be loaded leave the list.
    void FinishFill(EditorFrame* frame);
    // The index of the first entry below the fixed block, else the last entry (kNoIndex for an empty list).
    std::size_t FirstFree() const;
    void Swap(std::size_t a, std::size_t b) { std::swap(items_[a], items_[b]); }
    void Remove(std::size_t index) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index)); }

private:
    bool com_;
    std::vector<std::unique_ptr<Reference>> items_;
};

// The module's new reference lines, each ended by CR LF: a line of `original` that no writable entry stands for
// (a project reference, a line of the other kind, an entry that could not be loaded and left the list, a line merged
// into the fixed block) stays where it was; the places of the lines that entries stand for take, in order, the
// checked entries of the lists from the bottom up to the fixed block, so an unchanged list writes its lines in
// their order again. An entry whose text did not change writes its line as it was read. Entries beyond those places
// follow the last of them, or the end.
std::wstring WriteReferenceText(const std::vector<std::wstring>& original,
                                const std::vector<const ReferenceList*>& written);

// The dialog's resource, and the messages it posts to itself.
inline constexpr int kReferencesDialog = 125;
inline constexpr int kEditReferencesCommand = 338;
enum class ReferencesMessage : UINT {
    Activated = WM_USER + 0x100,   // the frame's keyboard hook goes in
    ToggleCheck = WM_USER + 0x102, // a click or a space on a list; lParam the x coordinate
};

// One opening of the dialog.
struct ReferencesDlgState {
    ReferencesDlgState();
    EditorFrame* frame = nullptr;
    std::wstring original;           // the module's reference lines as read
    std::vector<std::wstring> lines; // the same, one per line
    std::wstring result;             // the new lines, when `wrote`
    bool wrote = false;
    std::wstring caption;
    std::wstring lastFolder;
    int shown = -1; // -1 none yet, 0 the COM list, 1 the .NET list
    int widest[2] = {0, 0};
    int itemHeight = 16;
    bool comFilled = false;
    bool netFilled = false;
    bool netModule = false;
    bool updatingName = false;
    ReferenceList com;
    ReferenceList net;
    GdiObject<HBITMAP> priorityGlyphs[2]; // the pictures of the Up and Down buttons
};

bool ReferencesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace ide
