#include "host/unit/unit_link.h"

#include "engine/core/locks.h"
#include "host/unit/code.h"

ComPtr<OV_Code> UnitLink::lock() const {
    const ScopedLock links(OV_LinksLock);
    OV_Code* unit = peek();
    if (!unit) return nullptr;
    if (unit->tryAddRef()) return ComPtr<OV_Code>::adopt(unit);
    // The terminators that a closing unit runs still call its objects.
    return unit->isclosing() && unit->isownthread() ? unit : nullptr;
}

bool UnitLink::handover(void* object, void (*destroy)(void*)) const {
    const ScopedLock links(OV_LinksLock);
    OV_Code* unit = peek();
    // Not closing yet means that the last reference has just gone on another thread, which has yet to say so.
    if (!unit || (unit->isclosing() && unit->isownthread())) return false;
    unit->queuedisposal(std::shared_ptr<void>(object, destroy));
    return true;
}

void UnitLink::clear() {
    const ScopedLock links(OV_LinksLock);
    unit_ = nullptr;
}

ApiEntryLink::ApiEntryLink(const UnitLink* link) : unit_(link ? link->lock() : nullptr) {
    if (unit_ && unit_->isownthread()) frame_.emplace(unit_->imp());
}

ApiEntryLink::~ApiEntryLink() = default;
