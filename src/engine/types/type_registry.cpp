#include "engine/types/type_registry.h"

#include "engine/types/type_table.h"

TypeRegistry::TypeRegistry() : types_(std::make_unique<TypeTable>()) {}

TypeRegistry::~TypeRegistry() = default;

bool TypeRegistry::growtypemap() const { return types_->hasroom(); }

void TypeRegistry::addtype(OV_Type& type) { types_->add(type); }

void TypeRegistry::removetype(OV_Type& type) { types_->remove(type); }

OV_Type* TypeRegistry::findtypebyguid(const GUID& guid) const { return types_->findbyguid(guid); }
