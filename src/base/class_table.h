// Tells the objects of one class apart from all others by their function table, which no object of another class has.
//
// An object that comes back from outside may say yes to an interface id that only the class should know, because
// careless QueryInterface implementations say yes to every id. Only the table shows whose object it is; reading the
// first word of an interface pointer is safe, calling through it would not be.
//
//     OV_Sinkdisp::OV_Sinkdisp(...) { ClassTable<OV_Sinkdisp>::learn(static_cast<IDispatch*>(this)); }
//     if (ClassTable<OV_Sinkdisp>::holds(pointer)) ... static_cast<OV_Sinkdisp*>(pointer) ...
#pragma once

#include <atomic>
#include <cstring>

// `Class` must be final, and learn from its own constructor with the pointer that it hands out.
template <class Class> class ClassTable {
public:
    static void learn(const void* object) {
        if (!table_.load(std::memory_order_relaxed)) table_.store(of(object), std::memory_order_relaxed);
    }
    // False for null, and for every object until one of the class has been made.
    static bool holds(const void* object) { return object && of(object) == table_.load(std::memory_order_relaxed); }

private:
    static const void* of(const void* object) {
        const void* table;
        std::memcpy(&table, object, sizeof table);
        return table;
    }

    static inline std::atomic<const void*> table_ = nullptr;
};
