// A line of a Type or an Enum block: a member, or a comment between members. Elements belong to their type, which may
// outlive the module that declared it, so they keep their texts themselves and not in a code arena.
#pragma once

#include "engine/core/containers.h"
#include "engine/core/object.h"

#include <memory>
#include <string>
#include <vector>

struct OV_Elemdata {
    std::wstring name;
    TypeId type;            // none for a comment line
    std::wstring comment{}; // with its "'"
};

class OV_Elem : public OV_ {
public:
    const OV_Elemdata& elemdata() const { return data_; }
    std::wstring_view getname() const final { return data_.name; }
    TypeId gettype() const final { return data_.type; }
    bool isconstant() const final { return true; }

    // What follows the name in the declaration.
    virtual void decltext(OV_WStrBuf& out) const = 0;
    // The name and its type character.
    void nametext(OV_WStrBuf& out) const;
    void text(OV_WStrBuf& out) const override;

protected:
    explicit OV_Elem(OV_Elemdata data) : data_(std::move(data)) {}

private:
    OV_Elemdata data_;
};

// The elements of one type, which it owns.
template <class Elem> class ElemList {
public:
    void append(std::unique_ptr<Elem> line) {
        owned_.push_back(std::move(line));
        Elem* added = owned_.back().get();
        lines_.append(added);
        if (added->gettype()) members_.append(added);
    }

    // With and without the comment lines.
    const PtrArray<Elem>& lines() const { return lines_; }
    const PtrArray<Elem>& members() const { return members_; }
    // Null outside the list of lines.
    Elem* at(int index) const { return static_cast<std::size_t>(index) < lines_.size() ? lines_[index] : nullptr; }
    int indexof(const OV_* line) const {
        const auto found = std::find(lines_.begin(), lines_.end(), line);
        return found == lines_.end() ? -1 : static_cast<int>(found - lines_.begin());
    }

private:
    std::vector<std::unique_ptr<Elem>> owned_;
    PtrArray<Elem> lines_;
    PtrArray<Elem> members_;
};
