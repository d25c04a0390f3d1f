// [<attributes>] [Private | Public | Friend] [Declare | Default]
//     (Sub | Function | Property [Get | Let | Set] | ReadOnly Property | WriteOnly Property) name ...
#include "ide/text/line_classifier.h"

#include <optional>
#include <string_view>

namespace ide {

namespace {

struct HeaderWord {
    // Empty when the words are no procedure header; the caller tests this before it uses the
    // suffix.
    std::optional<ProcedureKind> kind;
    std::wstring_view suffix;
};

// Reads the words that say what kind of procedure follows; no kind when they are no procedure header.
HeaderWord ReadKind(Tokenizer& tokenizer, bool netMode, bool isDeclare) {
    const std::wstring_view declared = isDeclare ? L" [Declare]" : L"";
    if (tokenizer.Accept(L"Sub")) return {ProcedureKind::Sub, declared};
    if (tokenizer.Accept(L"Function")) return {ProcedureKind::Function, declared};
    if (tokenizer.Accept(L"Property")) {
        // The .NET form names no accessor in its header, so the next token is left to be read as
        // the property's name.
        if (netMode) return {ProcedureKind::Property, {}};
        if (tokenizer.Accept(L"Get")) return {ProcedureKind::PropertyGet, L" [PropertyGet]"};
        if (tokenizer.Accept(L"Let")) return {ProcedureKind::PropertyLet, L" [PropertyLet]"};
        if (tokenizer.Accept(L"Set")) return {ProcedureKind::PropertySet, L" [PropertySet]"};
        // Outside netMode a bare Property is no header: `Property Value` gives no kind, though the
        // tokenizer has already moved past Property.
        return {};
    }
    if (tokenizer.Accept(L"ReadOnly")) {
        if (tokenizer.Accept(L"Property")) return {ProcedureKind::ReadOnlyProperty, {}};
        return {};
    }
    if (tokenizer.Accept(L"WriteOnly")) {
        if (tokenizer.Accept(L"Property")) return {ProcedureKind::WriteOnlyProperty, {}};
        return {};
    }
    return {};
}

} // namespace

WideString ParseProcedureHeader(Tokenizer& tokenizer, bool netMode, bool* isPublic, ProcedureKind* kind,
                                bool* isDeclare) {
    if (tokenizer.Token() == std::wstring_view(L"<")) tokenizer.SkipTo(L">");
    const bool isPrivate = tokenizer.Accept(L"Private");
    if (!isPrivate && !tokenizer.Accept(L"Public")) tokenizer.Accept(L"Friend");
    // Public, Friend and no modifier at all count as public; only Private clears it.
    if (isPublic) *isPublic = !isPrivate;
    const bool declared = tokenizer.Accept(L"Declare");
    if (!declared) tokenizer.Accept(L"Default");

    const HeaderWord header = ReadKind(tokenizer, netMode, declared);
    // A keyword with no name after it, such as a lone `Sub`, fails here, before kind or isDeclare
    // is touched.
    if (!header.kind || !tokenizer.HasToken()) return {};
    if (kind) *kind = *header.kind;
    if (isDeclare) *isDeclare = declared;
    // With netMode off, `Private Property Let Value` ends as `Value [PropertyLet]`, with kind
    // PropertyLet and isPublic false.
    WideString name = tokenizer.Token();
    name.Append(header.suffix);
    return name;
}

} // namespace ide
