// Small objects whose only job is to carry a name, so that the name tables can hold them.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/containers.h"

// A name or a piece of source text inside a code tree. The text is NUL-terminated.
class OV_Text final : public OV_ {
public:
    // Null for an empty text.
    static OV_Text* create(CodeArena& arena, std::wstring_view text);
    std::wstring_view getname() const override { return text_; }

private:
    explicit OV_Text(std::wstring_view text) : text_(text) {}
    std::wstring_view text_;
};

// The name of an object that may be absent.
inline std::wstring_view OV_NameOf(const OV_* object) { return object ? object->getname() : std::wstring_view(L""); }

// A name with a copy of its text.
class OV_MyText : public OV_ {
public:
    explicit OV_MyText(std::wstring_view text) : text_(text) {}
    std::wstring_view getname() const override { return text_; }

private:
    OV_WStr text_;
};

struct OV_RefText final : OV_MyText {
    using OV_MyText::OV_MyText;
    std::uint32_t count = 1;
};

// A set of names, each present until it has been removed as often as it was added.
class OV_Names {
public:
    OV_Names() = default;
    OV_Names(const OV_Names&) = delete;
    OV_Names& operator=(const OV_Names&) = delete;
    ~OV_Names() { clear(); }

    void add(std::wstring_view name);
    void remove(std::wstring_view name);
    void clear() { names_.deleteall(); }
    bool contains(std::wstring_view name) const { return names_.find(name) != nullptr; }
    const PtrArray<OV_RefText>& names() const { return names_; }
    // Each name followed by a blank.
    void unparse(OV_WStrBuf& out) const;

private:
    PtrArray<OV_RefText> names_;
};

// Names already resolved and, if wanted, names known not to resolve.
class NameCache {
public:
    enum class Misses { Forget, Keep };
    struct Entry {
        bool known = false;
        OV_* object = nullptr; // null for a known miss
    };

    explicit NameCache(Misses misses = Misses::Forget) : misses_(misses) {}

    void keepmisses(bool keep) { misses_ = keep ? Misses::Keep : Misses::Forget; }
    bool keepsmisses() const { return misses_ == Misses::Keep; }
    Entry find(std::wstring_view name) const;
    void add(OV_* object) { found_.append(object); }
    void addorreplace(OV_* object) { found_.addorreplace(object); }
    void addmiss(std::wstring_view name) { missed_.add(name); }
    // Records the outcome of a lookup; `object` is null when it failed.
    void remember(std::wstring_view name, OV_* object);
    void clear();

private:
    Misses misses_;
    PtrArray<> found_;
    OV_Names missed_;
};
