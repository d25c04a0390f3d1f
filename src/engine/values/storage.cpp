#include "engine/values/storage.h"

#include "engine/core/errors.h"
#include "engine/values/runtime/arrays.h"

#include <cstdlib>
#include <new>

ComPtr<StorageBlock> StorageBlock::create(TypeId type) {
    void* memory = std::calloc(1, sizeof(StorageBlock) + type.size());
    if (!memory) {
        OV_RaiseError(Error::OutOfMemory);
        return nullptr;
    }
    return ComPtr<StorageBlock>::adopt(new (memory) StorageBlock(type));
}

void StorageBlock::Release() {
    if (--count_ > 0) return;
    type_.clear(data());
    std::free(this);
}

// An array stays on its unit's thread, so the lock count is changed in place of two calls into the system.
ArrayAccess::ArrayAccess(ArrayAccess enclosing, SAFEARRAY& array, TypeId element, bool takeOver)
    : array_(&array), element_(element), owned_(takeOver),
      enclosing_(enclosing.hasarray() ? std::make_unique<ArrayAccess>(std::move(enclosing)) : nullptr) {
    ++array.cLocks;
}

void ArrayAccess::unlock() {
    --array_->cLocks;
    if (owned_) OV_ArrayDestroy(ArrayDesc(&array_, element_));
}

OV_Storage OV_Storage::takefrom(OV_Value& owner) {
    ArrayAccess* locks = owner.getstoragedesc();
    return {owner.getstorage(), locks ? std::move(*locks) : ArrayAccess()};
}
