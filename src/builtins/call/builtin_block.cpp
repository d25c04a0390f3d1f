#include "builtins/call/builtin_block.h"

#include "engine/core/dump_writer.h"
#include "engine/links/builtin_link.h"
#include "engine/values/stack_helpers.h"

#include <deque>

namespace {

constexpr int kFirstMemberArgument = 3; // of CallByName

class DialectRoutines {
public:
    DialectRoutines(Language language, Dialects dialect) {
        for (const BuiltinEntry& entry : BuiltinEntries()) {
            if (entry.dialects == dialect || entry.dialects == Dialects::Both)
                list_.push_back(&blocks_.emplace_back(entry, language));
        }
    }
    std::span<OV_Block* const> list() const { return list_; }

private:
    std::deque<OV_BuiltinBlock> blocks_;
    std::vector<OV_Block*> list_;
};

} // namespace

std::span<OV_Block* const> BuiltinRoutines(Language language) {
    static const DialectRoutines com(Language::Com, Dialects::Com), net(Language::Net, Dialects::Net);
    return (language == Language::Net ? net : com).list();
}

bool OV_BuiltinBlock::Parameter::accepts(TypeId argument) const {
    if (!type) return true;
    if (type == signature_letters::kStringLike)
        return argument.isstringlike() || (argument.isarray() && argument.element() == TypeId::UInt8);
    if (type == TypeId::AnyArray) return argument.isarray() || argument.isvariantlike() || argument.ismanaged();
    return type.accepts(argument);
}

OV_BuiltinBlock::OV_BuiltinBlock(const BuiltinEntry& entry, Language language) : entry_(entry) {
    for (const char letter : entry.signature.letters()) {
        const int index = static_cast<int>(parameters_.size());
        Parameter& added = parameters_.emplace_back(SignatureLetterType(letter, language));
        if (entry.signature.isoptional(index)) added.mode = ArgMode::Optional;
        if (letter == 'p') added.mode = ArgMode::ParamArray;
        if (entry.token == Token::CallByName && index >= kFirstMemberArgument) added.passing = Passing::ByRef;
        added.takespound = entry.token == Token::Input && index == 1;
        added.converted = std::string_view("Svp*").find(letter) == std::string_view::npos;
    }
}

int OV_BuiltinBlock::argcount() const {
    const int letters = static_cast<int>(parameters_.size());
    return letters < BuiltinEntry::kVariableList ? letters : BuiltinEntry::kMaxArguments;
}

std::wstring_view OV_BuiltinBlock::argname(int index) const {
    static constexpr std::wstring_view kNames[] = {L"Arg1", L"Arg2", L"Arg3", L"Arg4", L"Arg5",
                                                   L"Arg6", L"Arg7", L"Arg8", L"Arg9"};
    return index < std::ssize(kNames) ? kNames[index] : L"ArgN";
}

void OV_BuiltinBlock::dump(OV_DumpWriter& writer) {
    OV_DumpWriter section(writer, L"Builtin");
    section.field(L"name").append(getname());
}

bool SkippedArgument::start(OV_CodeImp& unit) {
    OV_PushMissing(unit);
    return true;
}
