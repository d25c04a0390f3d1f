// Handlers, sinks, instances and the Err and Basic objects may outlive their code unit, and other threads may call
// them. They therefore never point at the unit: all share one small cell, which the unit empties when it goes.
#pragma once

#include "base/com_ptr.h"
#include "engine/core/api_entry.h"

#include <atomic>
#include <memory>
#include <optional>

class OV_Code;

class UnitLink {
public:
    explicit UnitLink(OV_Code& unit) : unit_(&unit) {}

    // A reference to the unit, from any thread. Null once it is gone, or while another thread is destroying it.
    ComPtr<OV_Code> lock() const;
    // The unit without a reference, for its own thread. Null once it is gone.
    OV_Code* peek() const { return unit_.load(std::memory_order_relaxed); }
    // For a caller that could not lock the unit: gives it an object whose last reference has gone, so that the thread
    // that is closing the unit, or is about to, destroys it with `destroy`. False, and the object is the caller's still,
    // when the unit is gone or the caller is the one closing it.
    bool handover(void* object, void (*destroy)(void*)) const;
    void clear();

private:
    std::atomic<OV_Code*> unit_;
};

using SharedUnitLink = std::shared_ptr<const UnitLink>;

// Open for the length of a call to one of those objects: keeps the unit alive and, on its own thread, enters it.
class [[nodiscard]] ApiEntryLink {
public:
    // A null link stands for a unit that is gone.
    explicit ApiEntryLink(const UnitLink* link);
    explicit ApiEntryLink(const SharedUnitLink& link) : ApiEntryLink(link.get()) {}
    ~ApiEntryLink();

    // Whether the unit still exists.
    explicit operator bool() const { return static_cast<bool>(unit_); }
    // Whether it belongs to another thread, so that work can only be queued for it.
    bool foreign() const { return unit_ && !frame_; }
    bool entered() const { return frame_.has_value(); }
    OV_Code& unit() const { return *unit_; }

private:
    ComPtr<OV_Code> unit_;
    std::optional<ApiEntryFrame> frame_;
};
