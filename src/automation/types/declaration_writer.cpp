#include "automation/types/declaration_writer.h"

#include "automation/support/hex_text.h"
#include "automation/types/type_query.h"
#include "base/type_desc.h"
#include "base/variant.h"

#include <span>
#include <vector>

namespace {

// The custom attribute that names the .NET class behind an IDispatch.
constexpr GUID kNetClass = {0xF394E185, 0xB2BA, 0x11D1, {0xA2, 0x71, 0x00, 0x60, 0x08, 0x35, 0x0D, 0x19}};

// A null name is the same as that of the style before.
struct TypeNames {
    VARTYPE type;
    const wchar_t* classic;
    const wchar_t* com = nullptr;
    const wchar_t* net = nullptr;
};

constexpr TypeNames kTypeNames[] = {
    {VT_EMPTY, L"Any"},
    {VT_I2, L"Integer", nullptr, L"Short"},
    {VT_I4, L"Long", nullptr, L"Integer"},
    {VT_INT, L"Long", nullptr, L"Integer"},
    {VT_R4, L"Single"},
    {VT_R8, L"Double"},
    {VT_CY, L"Currency"},
    {VT_DATE, L"Date"},
    {VT_BSTR, L"String"},
    {VT_DISPATCH, L"Object"},
    {VT_ERROR, L"_SCODE"},
    {VT_BOOL, L"Boolean"},
    {VT_VARIANT, L"Variant", nullptr, L"Object"},
    {VT_UNKNOWN, L"Unknown"},
    {VT_DECIMAL, L"Decimal"},
    {VT_I1, L"Byte", L"SByte"},
    {VT_UI1, L"Byte"},
    {VT_UI2, L"Integer", L"UInteger", L"UShort"},
    {VT_UI4, L"Long", L"ULong", L"UInteger"},
    {VT_UINT, L"Long", L"ULong", L"UInteger"},
    {VT_I8, L"Huge_", nullptr, L"Long"},
    {VT_UI8, L"Huge_", L"UHuge_", L"ULong"},
    {VT_VOID, L"_void"},
    {VT_HRESULT, L"_HRESULT"},
    {VT_PTR, L"_PTR"},
    {VT_LPSTR, L"_CSTRING"},
    {VT_LPWSTR, L"_WSTRING"},
};

const wchar_t* BuiltInTypeName(VARTYPE type, UINT style) {
    for (const TypeNames& names : kTypeNames) {
        if (names.type != type) continue;
        if (style == OA_STYLE_NET && names.net) return names.net;
        return (style == OA_STYLE_COM || style == OA_STYLE_NET) && names.com ? names.com : names.classic;
    }
    return L"_Something";
}

// (9, 1 To 10)
std::wstring BoundsText(const ARRAYDESC& array) {
    std::wstring text;
    for (const SAFEARRAYBOUND& bound : std::span(array.rgbounds, array.cDims)) {
        if (!text.empty()) text += L", ";
        if (bound.lLbound != 0) text += std::to_wstring(bound.lLbound) + L" To ";
        text += std::to_wstring(LONGLONG{bound.lLbound} + bound.cElements - 1);
    }
    return L'(' + text + L')';
}

bool IsObjectType(ITypeInfo* type) {
    const TypeAttr attributes(type);
    if (!attributes) return false;
    const TYPEKIND kind = attributes->typekind;
    return kind == TKIND_INTERFACE || kind == TKIND_DISPATCH || kind == TKIND_COCLASS;
}

std::wstring QuotedText(std::wstring_view text) {
    std::wstring quoted = L"\"";
    for (const wchar_t c : text) quoted.append(c == L'"' ? 2 : 1, c < L' ' ? L'?' : c);
    return quoted + L'"';
}

std::optional<Variant> Converted(const VARIANT& value, VARTYPE type) {
    Variant copy(value);
    if (FAILED(copy.changeType(type, kEnglishUS))) return std::nullopt;
    return copy;
}

// The types whose values are written as Basic spells them, and so are never taken for constants of an enumeration.
bool HasLiteralForm(const VARIANT& value) {
    const VARTYPE type = value.vt;
    return type == VT_EMPTY || type == VT_NULL || type == VT_BOOL || type == VT_BSTR || type == VT_DATE ||
           (type == VT_DISPATCH && !value.pdispVal);
}

std::wstring ValueText(const VARIANT& value) {
    if (value.vt == VT_EMPTY) return L"Empty";
    if (value.vt == VT_NULL) return L"Null";
    if (value.vt == VT_BOOL) return value.boolVal ? L"True" : L"False";
    if (value.vt == VT_DISPATCH && !value.pdispVal) return L"Nothing";
    if (value.vt == VT_BSTR) return QuotedText(BstrView(value.bstrVal));
    const auto converted = Converted(value, VT_BSTR);
    if (!converted) return {};
    const std::wstring text(BstrView(converted->bstrVal));
    return value.vt == VT_DATE ? L'#' + text + L'#' : text;
}

std::wstring MemberPrefix(MEMBERID member, bool isStatic, bool isHidden) {
    return L"0x" + HexText(member, 8) + L':' + (isStatic ? L"_[Static]" : L"") + (isHidden ? L"_" : L"");
}

bool IsPut(const FUNCDESC& function) { return function.invkind & (INVOKE_PROPERTYPUT | INVOKE_PROPERTYPUTREF); }

// A function as Basic sees it: the value of a put and an [out, retval] parameter are its result.
struct Signature {
    int parameterCount;
    const TYPEDESC* result;
};

Signature SignatureOf(const FUNCDESC& function) {
    const int count = function.cParams;
    const TYPEDESC& declared = function.elemdescFunc.tdesc;
    if (count > 0) {
        const ELEMDESC& last = function.lprgelemdescParam[count - 1];
        if (IsPut(function) || (declared.vt == VT_HRESULT && last.paramdesc.wParamFlags & PARAMFLAG_FRETVAL))
            return {count - 1, &last.tdesc};
    }
    const bool hasResult = declared.vt != VT_EMPTY && declared.vt != VT_VOID && declared.vt != VT_HRESULT;
    return {count, hasResult ? &declared : nullptr};
}

std::vector<std::wstring> ParameterNames(ITypeInfo& type, MEMBERID member, int count) {
    std::vector<BSTR> found(count + 1);
    UINT foundCount = 0;
    if (FAILED(type.GetNames(member, found.data(), count + 1, &foundCount))) foundCount = 0;
    std::vector<std::wstring> names;
    for (UINT position = 0; position < found.size(); ++position) {
        const Bstr name = Bstr::adopt(position < foundCount ? found[position] : nullptr);
        if (position == 0) continue;
        names.push_back(name.empty() ? (position < 10 ? L"Param0" : L"Param") + std::to_wstring(position) : name.str());
    }
    return names;
}

} // namespace

std::optional<std::wstring> DeclarationWriter::function(const FUNCDESC& function, UINT index) const {
    const Bstr name = OA_GetMemberName(type_, function.memid, style_.style);
    if (!name) return std::nullopt;
    std::wstring text = MemberPrefix(function.memid, function.funckind == FUNC_STATIC, IsHiddenMember(function, name));
    text += name.view();

    const auto [count, result] = SignatureOf(function);
    const bool isGet = function.invkind == INVOKE_PROPERTYGET;
    if (result && !(isGet && count == 0))
        text += L'(' + parameters(function, index, count) + L')';
    else if (count > 0)
        text += L' ' + parameters(function, index, count);
    if (result) {
        const Shape shape = shapeOf(*result);
        text += L" As " + shape.typeName + shape.bounds;
    }
    return text + (isGet ? L"=>" : IsPut(function) ? L"=<" : L"");
}

std::optional<std::wstring> DeclarationWriter::variable(const VARDESC& variable, UINT index) const {
    const Bstr name = OA_GetMemberName(type_, variable.memid, style_.style, style_.netNames);
    if (!name) return std::nullopt;
    const Shape shape = shapeOf(variable.elemdescVar.tdesc, netClass([&](ITypeInfo2& type, VARIANT* value) {
                                    return type.GetVarCustData(index, kNetClass, value);
                                }));
    const std::wstring clause = shape.bounds + L" As " + shape.typeName;
    std::wstring text = MemberPrefix(variable.memid, variable.varkind == VAR_STATIC, IsHiddenMember(variable, name));
    text += name.str() + clause + L'=';
    if (variable.varkind == VAR_CONST) return text + L"[Const]" + ValueText(*variable.lpvarValue);
    return variable.wVarFlags & VARFLAG_FREADONLY ? text : text + L"NewValue" + clause;
}

std::wstring DeclarationWriter::parameters(const FUNCDESC& function, UINT index, int count) const {
    constexpr int kVariableArguments = -1;
    const std::vector<std::wstring> names = ParameterNames(type_, function.memid, count);
    std::wstring text;
    for (int position = 0; position < count; ++position) {
        const ELEMDESC& parameter = function.lprgelemdescParam[position];
        const PARAMDESC& details = parameter.paramdesc;
        const bool isParamArray = function.cParamsOpt == kVariableArguments && position == count - 1;
        const bool countedOptional = position >= count - function.cParamsOpt;
        const bool markedOptional = !isParamArray && !countedOptional && details.wParamFlags & PARAMFLAG_FOPT;
        const Shape shape = shapeOf(parameter.tdesc, netClass([&](ITypeInfo2& type, VARIANT* value) {
                                        return type.GetParamCustData(index, position, kNetClass, value);
                                    }));

        if (position > 0) text += L", ";
        text += isParamArray ? L"ParamArray " : countedOptional || markedOptional ? L"Optional " : L"";
        text += !shape.byReference ? L"ByVal " : style_.style == OA_STYLE_NET ? L"ByRef " : L"";
        text += names[position] + shape.bounds + L" As " + shape.typeName;
        if (markedOptional && details.wParamFlags & PARAMFLAG_FHASDEFAULT && details.pparamdescex)
            text += L" : " + defaultValue(details.pparamdescex->varDefaultValue, parameter.tdesc);
    }
    return text;
}

DeclarationWriter::Shape DeclarationWriter::shapeOf(const TYPEDESC& type, const Bstr& netClass) const {
    Shape shape;
    int pointers = 0;
    const TYPEDESC* inner = &type;
    while (inner->vt == VT_PTR || inner->vt == VT_SAFEARRAY || inner->vt == VT_CARRAY) {
        const TYPEDESC& outer = *inner;
        inner = outer.vt == VT_CARRAY ? &outer.lpadesc->tdescElem : outer.lptdesc;
        if (outer.vt != VT_PTR) {
            shape.bounds = outer.vt == VT_CARRAY ? BoundsText(*outer.lpadesc) : L"()";
            continue;
        }
        ++pointers;
        if (!shape.bounds.empty() && inner->vt != VT_USERDEFINED) break;
    }

    if (inner->vt & VT_ARRAY) shape.typeName += L"_Array_";
    if (inner->vt & VT_VECTOR) shape.typeName += L"_Vector_";
    const VARTYPE plain = inner->vt & ~(VT_BYREF | VT_ARRAY | VT_VECTOR);
    if (plain == VT_USERDEFINED) {
        const ComPtr<ITypeInfo> referenced = ReferencedType(type_, inner->hreftype);
        // An object is a pointer to begin with.
        if (pointers > 0 && IsObjectType(referenced.get())) --pointers;
        shape.typeName += userTypeName(referenced.get());
    } else {
        shape.typeName +=
            plain == VT_DISPATCH && !netClass.empty() ? netClass.c_str() : BuiltInTypeName(plain, style_.style);
    }
    shape.byReference = pointers > 0 || inner->vt & VT_BYREF;
    return shape;
}

std::wstring DeclarationWriter::userTypeName(ITypeInfo* type) const {
    const auto coclass = ComPtr<ITypeInfo>::adopt(OA_GetCoclassType(type));
    Bstr name = coclass ? OA_GetMemberName(*coclass, MEMBERID_NIL) : Bstr();
    const auto library = ComPtr<ITypeLib>::adopt(OA_GetTypeLib(type, nullptr));
    if (name && library && style_.adjustTypeName) style_.adjustTypeName(library.get(), name.address(), style_.context);
    return name ? name.str() : L"_UserType";
}

std::wstring DeclarationWriter::defaultValue(const VARIANT& value, const TYPEDESC& type) const {
    const Bstr constant = HasLiteralForm(value) ? Bstr() : enumConstantName(value, type);
    return constant ? constant.str() : ValueText(value);
}

Bstr DeclarationWriter::enumConstantName(const VARIANT& value, const TYPEDESC& type) const {
    const auto wanted = Converted(value, VT_I4);
    const auto referenced = type.vt == VT_USERDEFINED ? ReferencedType(type_, type.hreftype) : nullptr;
    if (!wanted || !referenced) return {};
    const ComPtr<ITypeInfo> enumeration = OA_ResolveDispatchType(*referenced);
    const TypeAttr attributes(enumeration.get());
    if (!attributes || attributes->typekind != TKIND_ENUM) return {};
    for (UINT index = 0; index < attributes->cVars; ++index) {
        const VarDesc constant(enumeration.get(), index);
        if (!constant || constant->varkind != VAR_CONST) continue;
        const auto number = Converted(*constant->lpvarValue, VT_I4);
        if (number && number->lVal == wanted->lVal)
            return OA_GetMemberName(*enumeration, constant->memid, style_.style, style_.netNames);
    }
    return {};
}

template <class Read> Bstr DeclarationWriter::netClass(Read read) const {
    const auto extended = style_.style == OA_STYLE_NET ? QueryAs<ITypeInfo2>(&type_) : nullptr;
    Variant name;
    const bool found = extended && SUCCEEDED(read(*extended, &name)) && name.vt == VT_BSTR;
    return Bstr::adopt(found ? name.detach().bstrVal : nullptr);
}
