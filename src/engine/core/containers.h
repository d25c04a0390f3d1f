// The two lists of the object tree: PtrArray grows while something is being built, OV_IdxsImp is what the
// parser freezes it into. Neither owns its elements. Both find an element by name without regard to case;
// of two with the same name, the first.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/code_arena.h"
#include "engine/core/object.h"
#include "engine/core/strings.h"

// Maps names to positions in a list. It is built at the first search and catches up with later appends.
class NameIndex {
public:
    using NameAt = std::wstring_view (*)(const void* items, std::size_t position);

    // The position of the name among `count` items, or -1.
    std::int32_t find(std::wstring_view name, const void* items, std::size_t count, NameAt nameAt);
    void drop() { table_.reset(); }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::int32_t position = -1;
    };
    struct Table {
        std::vector<Slot> slots;
        std::size_t indexed = 0;
    };

    void catchUp(const void* items, std::size_t count, NameAt nameAt);

    std::unique_ptr<Table> table_;
};

// Appends the separator of a list; one that begins with a line feed is written as CR LF.
void OV_AppendSeparator(OV_WStrBuf& out, std::wstring_view separator);

inline void OV_UnparseOptional(OV_WStrBuf& out, const OV_* object) {
    if (object) object->text(out);
}

// The reading side of both lists, over std::vector or std::span.
template <class T, class Items> class ObjectList {
public:
    std::uint32_t count() const { return static_cast<std::uint32_t>(items_.size()); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* operator[](std::size_t position) const { return items_[position]; }
    T* front() const { return items_.front(); }
    T* back() const { return items_.back(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    std::span<T* const> items() const { return items_; }

    std::int32_t indexof(const T* item) const {
        const auto found = std::find(items_.begin(), items_.end(), item);
        return found == items_.end() ? -1 : static_cast<std::int32_t>(found - items_.begin());
    }
    bool contains(const T* item) const { return indexof(item) >= 0; }

    std::int32_t indexofname(std::wstring_view name) const {
        return index_.find(name, items_.data(), items_.size(), [](const void* items, std::size_t position) {
            return std::wstring_view(static_cast<T* const*>(items)[position]->getname());
        });
    }
    T* find(std::wstring_view name) const {
        const std::int32_t position = indexofname(name);
        return position < 0 ? nullptr : items_[position];
    }

    // To be called when an element has been renamed.
    void nameschanged() { index_.drop(); }
    void set(std::size_t position, T* item) {
        index_.drop();
        items_[position] = item;
    }

    void unparse(OV_WStrBuf& out, std::wstring_view separator) const {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (i > 0) OV_AppendSeparator(out, separator);
            items_[i]->text(out);
        }
    }

protected:
    Items items_;
    mutable NameIndex index_;
};

template <class T = OV_> class PtrArray : public ObjectList<T, std::vector<T*>> {
public:
    PtrArray() = default;
    PtrArray(std::initializer_list<T*> items) { this->items_ = items; }
    PtrArray(const PtrArray& other) { this->items_ = other.items_; }
    PtrArray(PtrArray&&) = default;
    PtrArray& operator=(PtrArray&&) = default;

    void append(T* item) { this->items_.push_back(item); }
    template <class List> void appendall(const List& list) {
        this->items_.insert(this->items_.end(), list.begin(), list.end());
    }
    void insertat(T* item, std::size_t position) {
        this->index_.drop();
        this->items_.insert(this->items_.begin() + position, item);
    }
    void addorreplace(T* item) {
        const std::int32_t position = this->indexofname(item->getname());
        if (position < 0) return append(item);
        this->items_[position] = item;
    }

    T* removeat(std::size_t position) {
        this->index_.drop();
        T* item = this->items_[position];
        this->items_.erase(this->items_.begin() + position);
        return item;
    }
    T* pop() { return removeat(this->size() - 1); }
    // An absent item is ignored.
    void remove(const T* item) {
        if (const std::int32_t position = this->indexof(item); position >= 0) removeat(position);
    }
    void clear() {
        this->index_.drop();
        this->items_.clear();
    }
    // For lists of heap objects: deletes them, last first.
    void deleteall() {
        while (!this->empty()) delete pop();
    }
};

// Whether no error is pending, for code that must not include the whole code unit.
bool OV_NoErrorPending(const OV_CodeImp& unit);

// A list frozen in a code arena. Nodes hold it by value; the default one is empty.
template <class T = OV_> class OV_IdxsImp : public ObjectList<T, std::span<T*>> {
public:
    OV_IdxsImp() = default;
    OV_IdxsImp(CodeArena& arena, std::span<T* const> items) { this->items_ = arena.copy(items); }
    OV_IdxsImp(CodeArena& arena, const PtrArray<T>& items) : OV_IdxsImp(arena, items.items()) {}

    // Starts the elements from `position` on. False while one waits (call again to go on) or an error is pending.
    bool runall(OV_CodeImp& unit, std::int32_t& position) const {
        while (static_cast<std::uint32_t>(position) < this->count()) {
            if (!this->items_[position++]->start(unit)) return false;
        }
        return OV_NoErrorPending(unit);
    }

    // The same with frame.stage as the position, calling frame.object->argdone after each element, when the
    // stage is that element's index + 1. The stage ends as allrunstage(), or as refusedstage() when argdone refused
    // or an error came up. The stages above those are the caller's.
    bool runallwith(OV_CodeImp& unit, ExecFrame& frame) const {
        const auto count = static_cast<std::int32_t>(this->count());
        while (frame.stage <= count) {
            if (frame.stage > 0 && !(frame.object->argdone(unit, frame) && OV_NoErrorPending(unit))) {
                frame.stage = refusedstage();
            } else if (frame.stage >= count) {
                frame.stage = allrunstage();
            } else if (!this->items_[frame.stage++]->start(unit)) {
                return false;
            }
        }
        return OV_NoErrorPending(unit);
    }
    std::int32_t allrunstage() const { return static_cast<std::int32_t>(this->count()) + 1; }
    std::int32_t refusedstage() const { return allrunstage() + 1; }
    // The first of the caller's own stages.
    std::int32_t firstownstage() const { return refusedstage() + 1; }
};

// In argdone, under runallwith: the index of the element that has just run.
inline std::int32_t OV_DoneIndex(const ExecFrame& frame) { return frame.stage - 1; }
