// From a type id to a value class. Most code knows only the declared type of a variable, parameter, field or element;
// these functions are the one place where types meet the classes in kinds/. Each returns the value it left on top of
// the stack, and leaves one there even when it raises an error.
#pragma once

#include "engine/values/storage.h"

// The static empty value of a built-in scalar type, or null. Its clone is a fresh temporary.
OV_Value* BuiltinTypeForTypeId(TypeId type, Language language);

// An empty temporary.
OV_Value* OV_PushNewOfType(OV_CodeImp& unit, TypeId type);

// A reference to memory that outlives it. `recordInfo` describes the type AnyRecord, and arrays of it.
OV_Value* MakeRefValue(OV_CodeImp& unit, void* data, TypeId type, IRecordInfo* recordInfo = nullptr);

// What an element or field holds.
struct ElementDesc {
    TypeId type;
    // For a fixed-size array that lies in place: one bound for each dimension of `type`.
    const std::int32_t* lbounds = nullptr;
    const std::int32_t* ubounds = nullptr;
    IRecordInfo* recordInfo = nullptr;
};

OV_Value* OV_PushStorageValue(OV_CodeImp& unit, OV_Storage storage, void* data, const ElementDesc& element);
// Replaces the record on top of the stack by a reference to its field at `data`.
OV_Value* OV_PushField(OV_CodeImp& unit, void* data, const ElementDesc& field);
// Replaces the value on top of the stack, which holds `array`, by a reference to the element at `data`. The array stays
// locked, and a temporary one alive, until the reference is popped.
OV_Value* OV_PushElement(OV_CodeImp& unit, const ArrayDesc& array, void* data);

// The remaining functions convert the value on top of the stack.

// The managed helper shares the numbers.
enum class CastKind : int { CType = 0, DirectCast = 1, TryCast = 2 };

OV_Value* OV_PushCast(OV_CodeImp& unit, CastKind kind, TypeId type);

// Makes it a temporary of the type. `detach` also copies whatever a Variant merely refers to.
OV_Value* OV_PushByValue(OV_CodeImp& unit, TypeId type, bool detach);
// The same, for the value's own type.
OV_Value* OV_PushByValue(OV_CodeImp& unit, bool detach);

// What becomes of an argument that was left out, when the parameter declares no default.
enum class OptionalMode : int { Required = 0, EmptyOfType = 1, KeepMissing = -1 };

// Adapts an argument to its parameter.
OV_Value* OV_CoerceArg(OV_CodeImp& unit, TypeId parameter, bool byValue, OptionalMode optional = OptionalMode::Required,
                       OV_Value* defaultValue = nullptr);

// Whether a parameter can refer to the value itself. `relaxed` admits temporaries too.
bool OV_IsByrefCompatible(OV_Value& value, TypeId parameter, bool relaxed);
