/*
 * Renders a signature as declaration text, compares it with a real procedure, and keeps each
 * prototype registered with its holder from construction to destruction. Both registering and
 * removing are followed by a notice to the engine that the prototypes have changed.
 */
#include "host/handlers/prototype.h"

#include "base/memory_guard.h"
#include "engine/core/parameter_mismatch.h"
#include "engine/core/trace.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/extensions/prototype_registry.h"
#include "engine/types/proc/user_block.h"

namespace {

void AppendType(OV_WStrBuf& text, const PrototypeType& type) {
    text.append(L" As ");
    if (!type.qualifier.empty()) text.appendterm(type.qualifier, L'.');
    text.append(type.id.element().name());
}

} // namespace

OV_WStr OV_Entrypoint::declarationtext(std::wstring_view fullName) const {
    const bool hasParamArray = !parameters.empty() && parameters.back().mode == ArgMode::ParamArray;
    // Outside .NET a ParamArray at the end drops the word ByRef from all parameters of the
    // declaration, not just from its own.
    const std::wstring_view byRef = hasParamArray && !holder->codeimp().isnet() ? L"" : L"ByRef ";

    OV_WStrBuf text;
    text.append(holder->asmacrosite() ? L"Private " : L"Public ").append(result.id ? L"Function " : L"Sub ");
    text.appendterm(fullName, L'(');
    for (const PrototypeParameter& parameter : parameters) {
        if (&parameter != &parameters.front()) text.append(L", ");
        text.append(parameter.passing == Passing::ByVal ? L"ByVal " : byRef);
        if (parameter.mode == ArgMode::Optional) text.append(L"Optional ");
        if (parameter.mode == ArgMode::ParamArray) text.append(L"ParamArray ");
        parameter.type.id.unparserank(text.append(parameter.name));
        AppendType(text, parameter.type);
    }
    text.appendchar(L')');
    if (result.id) {
        AppendType(text, result);
        // The rank of a result follows its type, as in "F() As Long()", while that of a parameter
        // follows its name, as in "A() As Long".
        result.id.unparserank(text);
    }
    return text;
}

// The count is compared before the loop, which indexes `parameters` by the procedure's own count.
// The result type comes last, so a wrong parameter is reported ahead of it.
Error OV_Entrypoint::mismatchof(const OV_UserBlock& procedure) const {
    if (procedure.isproperty() || procedure.hasresult() != static_cast<bool>(result.id)) return Error::TypeMismatch;
    if (procedure.argcount() != std::ssize(parameters)) return Error::WrongParameterCount;
    for (int index = 0; index < procedure.argcount(); ++index) {
        const PrototypeParameter& expected = parameters[index];
        if (!procedure.argmatches(index, expected.mode, expected.passing, expected.type.id))
            return MismatchOfParameter(index);
    }
    return procedure.gettype().compatible(result.id) ? Error::None : Error::TypeMismatch;
}

OV_Prototype::OV_Prototype(OV_Handler& handler, SharedEntrypoint entrypoint, std::wstring_view name, PrototypeKind kind)
    : handler_(handler), entrypoint_(std::move(entrypoint)), name_(name), kind_(kind) {
    ExtensionHolder& holder = *entrypoint_->holder;
    if (const OV_TraceScope* trace = holder.codeimp().trace.scope) trace->handler(TraceEvent::Add, &handler_, name_);
    holder.prototypes().addprototype(*this);
    holder.codeimp().postprototypeschanged();
}

OV_Prototype::~OV_Prototype() {
    ExtensionHolder& holder = *entrypoint_->holder;
    // The registry picks the list by kind, holder and name, which are members that still exist
    // while the destructor body runs.
    holder.prototypes().removeprototype(*this);
    holder.codeimp().postprototypeschanged();
    if (const OV_TraceScope* trace = holder.codeimp().trace.scope)
        GuardExport([&] { trace->handler(TraceEvent::Remove, &handler_, name_); });
}

// A Listed prototype of a project still goes to the Application list; only one at a macrosite goes
// to User.
ExtensionList OV_Prototype::list() const {
    return kind_ == PrototypeKind::Listed && macrosite() ? ExtensionList::User : ExtensionList::Application;
}

// "My_Form_Load" gives "My_Form". The view points into `name_`, so it must not outlive the
// prototype.
std::wstring_view OV_Prototype::objectname() const {
    const std::size_t end = name_.rfind(L'_');
    return end == name_.npos ? std::wstring_view() : name_.view().substr(0, end);
}
