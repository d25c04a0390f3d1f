// From the types of a type library to the engine's.
#include "base/type_desc.h"
#include "engine/exec/core/code_imp.h"
#include "engine/links/typelib_link.h"
#include "engine/parser/parser.h"
#include "engine/core/type.h"
#include "ovb/automation.h"

namespace {

// No library nests its aliases that deep; a damaged one may chain them in a ring.
constexpr int kMaxAliasDepth = 64;

TypeId ScalarType(VARTYPE type) {
    constexpr VARTYPE kScalars[] = {VT_I2,       VT_I4,    VT_R4,   VT_R8,      VT_CY,      VT_DATE, VT_BSTR,
                                    VT_DISPATCH, VT_ERROR, VT_BOOL, VT_VARIANT, VT_UNKNOWN, VT_I1,   VT_UI1,
                                    VT_UI2,      VT_UI4,   VT_I8,   VT_INT,     VT_UINT};
    return std::ranges::find(kScalars, type) == std::end(kScalars) ? TypeId() : TypeId::fromvartype(type);
}

TypeId UserDefinedType(OV_CodeImp& unit, OV_Macrosite* site, ITypeInfo* referenced) {
    TypeId base;
    const ComPtr<ITypeInfo> info = OV_ResolveAlias(referenced, &base);
    const TypeAttr attributes(info.get());
    if (!attributes || attributes->typekind == TKIND_ALIAS) return base;

    const OV_Type* type = unit.findtypebyinfo(site, info.get());
    if (attributes->typekind == TKIND_ENUM) return type ? type->gettype() : TypeId::Int32;
    if (attributes->typekind == TKIND_RECORD) return type ? type->gettype() : TypeId();
    // An object that has no IDispatch cannot be held in a variable.
    const ComPtr<ITypeInfo> dispatch = OV_AliasDispatchType(info.get());
    if (!dispatch) return attributes->guid == IID_IDispatch ? TypeId::Object : TypeId();
    if (!type) type = unit.findtypebyinfo(site, dispatch.get());
    return type ? type->gettype() : TypeId();
}

// A description without its pointers and its array.
struct Shape {
    const TYPEDESC* element;
    const ARRAYDESC* fixed = nullptr;
    bool isArray = false;
    int outerPointers = 0;
    int elementPointers = 0;
};

Shape Unwrap(const TYPEDESC& description) {
    for (Shape shape{&description};;) {
        const TYPEDESC& current = *shape.element;
        if (current.vt == VT_PTR) {
            ++(shape.isArray ? shape.elementPointers : shape.outerPointers);
            shape.element = current.lptdesc;
        } else if (current.vt == VT_SAFEARRAY && !shape.isArray) {
            shape.isArray = true;
            shape.element = current.lptdesc;
        } else if (current.vt == VT_CARRAY && !shape.isArray) {
            shape.isArray = true;
            shape.fixed = current.lpadesc;
            shape.element = &current.lpadesc->tdescElem;
        } else {
            return shape;
        }
    }
}

bool ReadBounds(const ARRAYDESC& array, DeclaredBounds* bounds) {
    if (!bounds || array.cDims > TypeId::kMaxRank) return false;
    bounds->rank = array.cDims;
    const SAFEARRAYBOUND* dimensions = array.rgbounds;
    for (int i = 0; i < bounds->rank; ++i) {
        bounds->lower[i] = dimensions[i].lLbound;
        bounds->upper[i] = static_cast<int>(dimensions[i].lLbound + dimensions[i].cElements - 1);
    }
    return true;
}

} // namespace

ComPtr<ITypeInfo> OV_ResolveAlias(ITypeInfo* info, TypeId* baseType) {
    ComPtr<ITypeInfo> current(info);
    for (int depth = 0; depth < kMaxAliasDepth; ++depth) {
        const TypeAttr attributes(current.get());
        if (!attributes || attributes->typekind != TKIND_ALIAS) return current;
        const TYPEDESC& alias = attributes->tdescAlias;
        if (alias.vt != VT_USERDEFINED) {
            if (baseType) *baseType = ScalarType(alias.vt);
            return current;
        }
        current = OV_RefTypeInfo(current.get(), alias.hreftype);
    }
    return nullptr;
}

ComPtr<ITypeInfo> OV_AliasDispatchType(ITypeInfo* info) {
    const ComPtr<ITypeInfo> resolved = OV_ResolveAlias(info);
    return resolved ? ComPtr<ITypeInfo>::adopt(OA_GetDispatchType(resolved.get())) : nullptr;
}

TypeId OV_TypeIdFromTypeDesc(OV_CodeImp& unit, OV_Macrosite* site, ITypeInfo* info, const TYPEDESC& description,
                             DeclaredBounds* bounds, bool* byReference, bool allowVariant) {
    const Shape shape = Unwrap(description);
    const VARTYPE kind = shape.element->vt;
    if (byReference) *byReference = shape.outerPointers > 0;
    if (kind == VT_EMPTY || kind == VT_VOID || (shape.elementPointers > 0 && kind != VT_USERDEFINED)) return {};

    const TypeId type = kind == VT_USERDEFINED
                            ? UserDefinedType(unit, site, OV_RefTypeInfo(info, shape.element->hreftype).get())
                            : ScalarType(kind);
    if (!type) return allowVariant && !shape.isArray ? TypeId::Variant : TypeId();
    if (shape.fixed) return ReadBounds(*shape.fixed, bounds) ? type.withrank(bounds->rank) : TypeId();
    if (shape.isArray) return type.withrank(TypeId::kAnyRank);

    // An interface is passed as a pointer to begin with, unless an alias has said so already.
    if (byReference && kind == VT_USERDEFINED && type.iscomobject()) {
        TypeId aliased;
        OV_ResolveAlias(OV_RefTypeInfo(info, shape.element->hreftype).get(), &aliased);
        if (!aliased) *byReference = shape.outerPointers > 1;
    }
    return type;
}
