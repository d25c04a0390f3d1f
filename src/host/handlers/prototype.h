// A procedure that is expected before the code exists. The entry point is the signature, which the handlers for one event
// of many sources share; the prototype gives it a full name and ties it to one handler.
#pragma once

#include "base/com_ptr.h"
#include "engine/core/error_codes.h"
#include "engine/core/strings.h"
#include "engine/core/modules/extension_holder.h"
#include "engine/parser/declaration_kinds.h"
#include "engine/core/type.h"

#include <memory>
#include <optional>
#include <vector>

class OV_Handler;
class OV_UserBlock;

struct PrototypeType {
    TypeId id{};
    std::wstring qualifier{};   // the library, when the text named one
    ComPtr<OV_Type> declared{}; // keeps `id` meaningful
};

struct PrototypeParameter {
    std::wstring name;
    PrototypeType type;
    Passing passing = Passing::ByRef;
    ArgMode mode = ArgMode::Required;
};

// Two parameters, X and then Y, that an event source gives in OLE units and a script receives as Single.
struct OlePosition {
    int xindex = 0;
    bool inpixels = false;
};

struct OV_Entrypoint {
    ComPtr<ExtensionHolder> holder; // the macrosite, or else the project
    DISPID dispid = 0;              // of the event
    std::wstring name;              // without the prefix
    PrototypeType result;           // none for a Sub
    std::vector<PrototypeParameter> parameters;
    std::optional<OlePosition> position;
    bool handlesoptional = false; // a .NET procedure needs no Handles clause

    OV_WStr declarationtext(std::wstring_view fullName) const;
    // Error::None when the procedure has this signature.
    Error mismatchof(const OV_UserBlock& procedure) const;
};

using SharedEntrypoint = std::shared_ptr<const OV_Entrypoint>;

// Those of all the events of one source interface, kept so that its type information is read only once.
class OV_Entrypoints {
public:
    GUID interfaceid;
    std::vector<SharedEntrypoint> items;
};

enum class PrototypeKind {
    Actual,
    Listed, // at a macrosite it is only shown to editors, and no procedure is bound to it
    Cloned, // serves one instance with the procedure that the actual prototype of its name is bound to
};

// It is registered with its entry point's holder for as long as it lives.
class OV_Prototype final : public OV_ {
public:
    OV_Prototype(OV_Handler& handler, SharedEntrypoint entrypoint, std::wstring_view name, PrototypeKind kind);
    ~OV_Prototype() override;

    std::wstring_view getname() const override { return name_; }
    TypeId gettype() const override { return entrypoint_->result.id; }

    OV_Handler& handler() const { return handler_; }
    const SharedEntrypoint& entrypoint() const { return entrypoint_; }
    OV_Macrosite* macrosite() const { return entrypoint_->holder->asmacrosite(); }
    bool iscloned() const { return kind_ == PrototypeKind::Cloned; }
    ExtensionList list() const;
    // The name up to its last "_"; empty without one.
    std::wstring_view objectname() const;
    OV_WStr prototypetext() const { return iscloned() ? OV_WStr() : entrypoint_->declarationtext(name_); }

private:
    OV_Handler& handler_;
    const SharedEntrypoint entrypoint_;
    const OV_WStr name_;
    const PrototypeKind kind_;
};
