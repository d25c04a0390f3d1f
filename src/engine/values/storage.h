// What keeps an array element or a record field alive while a value refers to it. Its owner may be a temporary that has
// already been popped, or an array that a callee tries to ReDim, so the reference carries a count on the owner's block
// and a lock on every array it lies in.
#pragma once

#include "engine/values/value.h"

#include <utility>

// A counted heap block that owns one value of a type: the data of a temporary record.
class alignas(8) StorageBlock {
public:
    // Zeroed data of the type's size; null, with "Out of memory." raised, when there is no room for it.
    static ComPtr<StorageBlock> create(TypeId type);

    void AddRef() { ++count_; }
    void Release();
    bool isshared() const { return count_ > 1; }
    void* data() { return this + 1; }

private:
    explicit StorageBlock(TypeId type) : type_(type) {}

    std::uint32_t count_ = 1;
    TypeId type_;
};

// The locks on the arrays that an element lies in, innermost first. A temporary array is owned as well as locked.
class ArrayAccess {
public:
    ArrayAccess() = default;
    // Locks `array`, which lies inside whatever `enclosing` holds.
    ArrayAccess(ArrayAccess enclosing, SAFEARRAY& array, TypeId element, bool takeOver);
    ArrayAccess(ArrayAccess&& other) noexcept
        : array_(std::exchange(other.array_, nullptr)), element_(other.element_),
          owned_(std::exchange(other.owned_, false)), enclosing_(std::move(other.enclosing_)) {}
    ~ArrayAccess() {
        if (array_) unlock();
    }

    bool hasarray() const { return array_ != nullptr; }
    // Whether one of the arrays goes with this record.
    bool istemporary() const { return owned_ || (enclosing_ && enclosing_->istemporary()); }

private:
    void unlock();

    SAFEARRAY* array_ = nullptr;
    TypeId element_;
    bool owned_ = false;
    std::unique_ptr<ArrayAccess> enclosing_;
};

// All that keeps one element or field alive.
struct OV_Storage {
    // Takes over the locks of the value that the element or field is reached through, and shares its block.
    static OV_Storage takefrom(OV_Value& owner);

    ComPtr<StorageBlock> block;
    ArrayAccess access;
};

// A by-reference value over an element or field.
template <class Value> class StorageValue : public Value {
public:
    template <class... Arguments>
    explicit StorageValue(OV_Storage storage, Arguments&&... arguments)
        : Value(std::forward<Arguments>(arguments)...), storage_(std::move(storage)) {}

    Holding holding() const override { return intemporaryarray() ? Holding::Owned : Holding::Reference; }
    StorageBlock* getstorage() const override { return storage_.block.get(); }
    ArrayAccess* getstoragedesc() override { return &storage_.access; }

protected:
    bool inarray() const { return storage_.access.hasarray(); }
    bool intemporaryarray() const { return storage_.access.istemporary(); }

private:
    OV_Storage storage_;
};
