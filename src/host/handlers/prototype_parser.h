// Reads the text by which a host or a type library declares a procedure. What is wrong with it is only traced.
#pragma once

#include "host/handlers/handler.h"

// What the handlers of one request have in common.
struct HandlerTarget {
    OV_Code& unit;
    ExtensionHolder& holder; // the macrosite, or the project for a global handler
    // The instance for which the host is making a companion, whose handlers are clones of its module's; or null.
    OV_Macroobject* instance = nullptr;
    // Only the handlers of a collection have one, and their names may be reserved words.
    std::optional<std::wstring_view> prefix{};
    PrototypeKind kind = PrototypeKind::Actual;

    // The module of the macrosite, if there is one by now.
    OV_Macro* module() const { return holder.asmacrosite() ? holder.getmacro() : nullptr; }
    Language language() const;
    // Whether the handler is global and the name belongs to something else.
    bool istaken(std::wstring_view name) const;
    ComPtr<OV_Handler> makehandler(SharedEntrypoint entrypoint, std::wstring_view name) const;
    // Null when the macrosite has no prototype of that name.
    ComPtr<OV_Handler> makeclone(std::wstring_view name) const;
};

// Null when the text is wrong.
ComPtr<OV_Handler> NewHandler(const HandlerTarget& target, std::wstring_view text, DISPID event);

// The declared type of that name as the target's code sees it, or null.
OV_Type* FindTargetType(const HandlerTarget& target, std::wstring_view name);
