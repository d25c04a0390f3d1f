// The standard descriptions of a script's procedures and variables. Each owns all that it points to, so deleting it is
// the whole of releasing it.
#pragma once

#include "base/variant.h"
#include "engine/core/type_id.h"

#include <deque>
#include <memory>
#include <vector>

class OV_;
class OV_Block;

INVOKEKIND InvokeKindOf(const OV_Block& procedure);

// Keeps the nested parts of type descriptions.
class TypeDescStore {
public:
    // A declared type is referred to by its type id.
    TYPEDESC describe(TypeId type, bool byReference);
    TYPEDESC describeFixedArray(TypeId type, const std::int32_t* lower, const std::int32_t* upper);

private:
    struct FixedArray {
        ARRAYDESC head;
        SAFEARRAYBOUND furtherBounds[TypeId::kMaxRank - 1];
    };

    std::deque<TYPEDESC> nested_;
    std::unique_ptr<FixedArray> array_;
};

class ProcedureDesc : public FUNCDESC {
public:
    ProcedureDesc(MEMBERID id, const OV_Block& procedure);
    ProcedureDesc(const ProcedureDesc&) = delete;
    ~ProcedureDesc();

private:
    TypeDescStore types_;
    std::vector<ELEMDESC> parameters_;
    std::deque<PARAMDESCEX> defaults_;
};

// Of a variable, a constant, a record's field or an enumeration's member.
class VariableDesc : public VARDESC {
public:
    VariableDesc(MEMBERID id, OV_& variable, bool isField);
    VariableDesc(const VariableDesc&) = delete;

private:
    TypeDescStore types_;
    Variant value_;
};
