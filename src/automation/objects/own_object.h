#pragma once

#include "base/class_table.h"
#include "base/com_ptr.h"

// The object behind `object` if it is of the class T, else null. T answers for its private identifier kClassId with
// itself; a stranger that only passes the question on to a T is told apart by its address, and one that says yes to
// every identifier by its function table, which T learns when it is made.
template <class T, class Interface> T* AsOwnObject(Interface* object) {
    if (!object || QueryAs<Interface>(object, T::kClassId) != object) return nullptr;
    return ClassTable<T>::holds(object) ? static_cast<T*>(object) : nullptr;
}
