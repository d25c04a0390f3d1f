#include "automation/objects/method_definition.h"

#include "automation/objects/definition_lexer.h"

#include <algorithm>
#include <cstdint>

namespace {

struct TypeSpelling {
    std::wstring_view character;
    std::wstring_view name;
    VARTYPE type;
};

constexpr TypeSpelling kTypes[] = {
    {L"~", L"Boolean", VT_BOOL},    {L"/", L"Byte", VT_UI1},        {L"%", L"Integer", VT_I2},
    {L"&", L"Long", VT_I4},         {L"!", L"Single", VT_R4},       {L"#", L"Double", VT_R8},
    {L"^", L"Date", VT_DATE},       {L"@", L"Currency", VT_CY},     {L"$", L"String", VT_BSTR},
    {L"*", L"Object", VT_DISPATCH}, {L"+", L"Unknown", VT_UNKNOWN}, {L"?", L"Variant", VT_VARIANT},
};

constexpr std::pair<std::wstring_view, DISPID> kReservedNames[] = {
    {L"_NewEnum", DISPID_NEWENUM}, {L"Evaluate", DISPID_EVALUATE}, {L"Item", DISPID_VALUE}, {L"Value", DISPID_VALUE}};

constexpr wchar_t kTypeExpected[] = L"Expecting '~', '%', '&', '!', '#', '^', '@', '$', '*', '+', '?' or As type";
constexpr wchar_t kTypeNameExpected[] = L"Expecting 'Boolean', 'Byte', 'Integer', 'Long', 'Single', 'Double', 'Date', "
                                        L"'Currency', 'String', 'Object', 'Unknown' or 'Variant'";

WORD PutFlags(VARTYPE valueType) {
    if (valueType == VT_VARIANT) return DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;
    return valueType == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
}

// Parsing goes on to the end of a faulty line; only the first error is kept.
class DefinitionParser {
public:
    DefinitionParser(std::wstring_view text, bool ansi) : lexer_(text) { type_.ansi = ansi; }

    // [= name] member...
    TypeDefinition parse() && {
        for (bool first = true; !failed() && lexer_.nextLine(); first = false) {
            if (first && lexer_.accept(L"="))
                type_.name = identifier();
            else
                member();
            if (!lexer_.atLineEnd()) fail(L"Unexpected text");
        }
        if (!failed()) type_.error = inconsistency_;
        return std::move(type_);
    }

private:
    // [number :] name signature [= [value]]
    void member() {
        MethodDefinition method;
        if (lexer_.atNumber()) {
            method.id = number();
            expect(L":");
        }
        method.name = identifier();
        if (method.id == DISPID_UNKNOWN) method.id = OA_NameToDispID(method.name);
        checkUnique(method.id);
        signature(method);

        const bool isProperty = method.resultType != VT_EMPTY && lexer_.accept(L"=");
        if (isProperty) method.flags = DISPATCH_PROPERTYGET;
        type_.methods.push_back(method);
        if (isProperty && !lexer_.atLineEnd()) type_.methods.push_back(putFor(method));
    }

    // character [(parameters)]  |  [(parameters)] As type  |  parameters
    void signature(MethodDefinition& method) {
        method.resultType = acceptType(&TypeSpelling::character);
        const bool parenthesized = lexer_.accept(L"(");
        if (parenthesized) {
            if (!lexer_.atLineEnd() && !lexer_.at(L")")) parameters(method);
            expect(L")");
        }
        if (method.resultType != VT_EMPTY) return;
        if (lexer_.accept(L"As"))
            method.resultType = typeName();
        else if (parenthesized)
            fail(kTypeNameExpected);
        else if (lexer_.atIdentifier())
            parameters(method);
    }

    // [ByRef] name type {, [ByRef] name type}
    void parameters(MethodDefinition& method) {
        do {
            const bool byReference = lexer_.accept(L"ByRef");
            ParameterDefinition parameter = typedName();
            if (byReference) parameter.type |= VT_BYREF;
            if (type_.ansi && parameter.type == (VT_BYREF | VT_BSTR))
                reject(L"Ascii interface can't handle ByRef String param.");
            method.parameters.push_back(std::move(parameter));
        } while (lexer_.accept(L","));
        if (lexer_.atIdentifier() && !lexer_.at(L"As")) expect(L",");
    }

    MethodDefinition putFor(MethodDefinition method) {
        const ParameterDefinition value = typedName();
        if (value.type != method.resultType) reject(L"Property put and get types must be the same.");
        method.parameters.push_back(value);
        method.flags = PutFlags(value.type);
        method.resultType = VT_EMPTY;
        return method;
    }

    // name character  |  name As type
    ParameterDefinition typedName() {
        std::wstring name = identifier();
        const VARTYPE type = lexer_.accept(L"As") ? typeName() : acceptType(&TypeSpelling::character);
        if (type == VT_EMPTY) fail(kTypeExpected);
        return {std::move(name), type};
    }

    VARTYPE typeName() {
        const VARTYPE type = acceptType(&TypeSpelling::name);
        if (type == VT_EMPTY) fail(kTypeNameExpected);
        return type;
    }

    VARTYPE acceptType(std::wstring_view TypeSpelling::* spelling) {
        for (const TypeSpelling& row : kTypes)
            if (lexer_.accept(row.*spelling)) return row.type;
        return VT_EMPTY;
    }

    std::wstring identifier() {
        if (lexer_.atIdentifier()) return std::wstring(lexer_.take());
        fail(L"Expecting an identifier");
        return {};
    }

    DISPID number() {
        constexpr size_t kMaxHexLength = std::size(L"0xFFFFFFFF") - 1;
        constexpr std::uint64_t kDecimalLimit = UINT32_MAX / 10 * 10;
        const std::wstring digits(lexer_.token());
        const bool hexadecimal = IsSameWord(digits.substr(0, 2), L"0x");
        const std::uint64_t value = std::wcstoull(digits.c_str(), nullptr, hexadecimal ? 16 : 10);
        if (hexadecimal ? digits.size() > kMaxHexLength : value >= kDecimalLimit) fail(L"Number is too big");
        lexer_.take();
        return static_cast<DISPID>(value);
    }

    void expect(const std::wstring& character) {
        if (!lexer_.accept(character)) fail(L"Expecting'" + character + L"'");
    }

    void checkUnique(DISPID id) {
        for (const MethodDefinition& earlier : type_.methods)
            if (earlier.id == id) reject(L"Same dispatch id used twice." + earlier.name);
    }

    bool failed() const { return !type_.error.empty(); }
    void fail(const std::wstring& message) { keepFirst(type_.error, message); }
    // An error of meaning, which counts only in a text that has no error of syntax.
    void reject(const std::wstring& message) { keepFirst(inconsistency_, message); }
    void keepFirst(std::wstring& report, const std::wstring& message) const {
        if (report.empty()) report = lexer_.markedLine() + L"\n\n" + message;
    }

    OaDefLexer lexer_;
    TypeDefinition type_;
    std::wstring inconsistency_;
};

} // namespace

TypeDefinition ParseTypeDefinition(std::wstring_view text, bool ansi) { return DefinitionParser(text, ansi).parse(); }

DISPID OA_NameToDispID(std::wstring_view name) {
    constexpr DISPID kInPlaceOfZero = 0x40000000;
    for (const auto& [reserved, id] : kReservedNames)
        if (IsSameWord(name, reserved)) return id;
    std::uint32_t hash = 0;
    for (const wchar_t c : name) hash = ((hash >> 26 | hash << 5) ^ AsciiUpper(c)) & INT32_MAX;
    return hash != 0 ? static_cast<DISPID>(hash) : kInPlaceOfZero;
}
