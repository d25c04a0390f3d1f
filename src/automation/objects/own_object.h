#pragma once

#include "base/com_ptr.h"

// The object behind `object` if it is of the class T, else null. T answers for its private identifier kClassId with
// itself; a stranger that only passes the question on to a T is told apart by its address.
template <class T, class Interface> T* AsOwnObject(Interface* object) {
    return object && QueryAs<Interface>(object, T::kClassId) == object ? static_cast<T*>(object) : nullptr;
}
