// The attachment point of a module's name in a project. It exists before the module is loaded and outlives
// it, so that the host can attach extensions and handlers, and the debugger breakpoints, to a name alone.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/modules/extension_holder.h"
#include "engine/core/modules/module_kinds.h"

class OV_Project;

class OV_Macrosite final : public ExtensionHolder {
public:
    // Starts with one reference.
    OV_Macrosite(OV_CodeImp& unit, OV_Project& project, std::wstring_view name);
    ~OV_Macrosite() override;

    std::wstring_view getname() const override { return name_; }
    // Null while no module of this name exists.
    OV_Macro* getmacro() const override { return module_; }
    void dump(OV_DumpWriter& writer) override;

    void addref() override { ++refcount_; }
    void release() override {
        if (--refcount_ == 0) delete this;
    }
    OV_Project& project() const override { return project_; }
    OV_Macrosite* asmacrosite() override { return this; }
    OV_WStr qualifiedname() const override;

    void setmacro(OV_Macro* module) { module_ = module; }
    void rename(std::wstring_view name) { name_ = name; }

    // Ends the handlers and forgets the breakpoints; `keep` spares what the application has bound.
    void disconnect(bool keep);

    // The breakpoint lines kept for a module of this name. Line 0 clears them all.
    BreakState togglebreak(std::uint32_t line, BreakMode mode);
    bool isbreak(std::uint32_t line) const;
    const std::vector<std::uint32_t>& breaklines() const { return breakLines_; }
    void breaktext(OV_WStrBuf& out) const;

private:
    OV_Project& project_;
    OV_WStr name_;
    OV_Macro* module_ = nullptr;
    std::vector<std::uint32_t> breakLines_; // holds a reference while not empty
    std::uint32_t refcount_ = 1;
};

// "name|line|line" and CR LF; nothing without lines.
void OV_AppendBreakText(OV_WStrBuf& out, std::wstring_view qualifiedName, std::span<const std::uint32_t> lines);
