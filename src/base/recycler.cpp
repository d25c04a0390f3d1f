#include "base/recycler.h"

#include <bit>
#include <cstdlib>

constinit thread_local Recycler Recycler::ofThread_;

void Recycler::Shelves::flush(void (*release)(void*)) {
    for (; used_ != 0; used_ &= used_ - 1) {
        while (void* item = take(std::countr_zero(used_))) release(item);
    }
}

void Recycler::flush() {
    strings_.flush([](void* text) { SysFreeString(static_cast<BSTR>(text)); });
    blocks_.flush([](void* block) { std::free(block); });
}
