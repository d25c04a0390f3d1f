// Writes the members of an automation type as Basic declarations. Browsers and parameter tips parse these lines, so
// their form, shown in "ovb/automation/type_queries.h", is fixed.
#pragma once

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "ovb/automation/type_queries.h"

#include <optional>
#include <string>

struct DeclarationStyle {
    UINT style;
    bool netNames;
    OaTypeNameProc adjustTypeName;
    void* context;
};

class DeclarationWriter {
public:
    DeclarationWriter(ITypeInfo& type, const DeclarationStyle& style) : type_(type), style_(style) {}

    // Nothing for a member without a name. `index` is the member's place among the functions or the variables.
    std::optional<std::wstring> function(const FUNCDESC& function, UINT index) const;
    std::optional<std::wstring> variable(const VARDESC& variable, UINT index) const;

private:
    // A type with its pointers and arrays taken off.
    struct Shape {
        std::wstring typeName;
        std::wstring bounds;
        bool byReference = false;
    };

    Shape shapeOf(const TYPEDESC& type, const Bstr& netClass = {}) const;
    std::wstring userTypeName(ITypeInfo* type) const;
    std::wstring parameters(const FUNCDESC& function, UINT index, int count) const;
    std::wstring defaultValue(const VARIANT& value, const TYPEDESC& type) const;
    Bstr enumConstantName(const VARIANT& value, const TYPEDESC& type) const;
    template <class Read> Bstr netClass(Read read) const;

    ITypeInfo& type_;
    DeclarationStyle style_;
};
