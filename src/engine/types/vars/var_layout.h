// The storage of a module instance or a call frame: where each variable lies, and the quickest way to build and tear
// down all of them. Most new values are zeros and an object made by its class's constructor, so the block is cleared
// and those constructors are called from a list; only the other variables are visited, and only those that can own
// something are visited again at the end.
#pragma once

#include "engine/types/vars/var.h"

#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class VarLayout {
public:
    static constexpr std::uint32_t kMaxSize = 0x1000000;

    // Gives the variables their offsets, parameters first; raises when they take more than kMaxSize.
    void layout(std::span<OV_Var* const> parameters, std::span<OV_Var* const> variables);
    // A multiple of 8.
    std::uint32_t size() const { return size_; }

    // The life of a block of size() bytes: prepare, bind the arguments, construct, ..., destruct. The context must lead
    // to the block.

    // With `clearOnlyIfNeeded` the block is cleared only when some variable's object does not fill its place.
    void prepare(const VarContext& context, std::byte* storage, bool clearOnlyIfNeeded = false) const {
        if (!clearOnlyIfNeeded || !constructedWhole_) std::memset(storage, 0, size_);
        for (const Construction& construction : constructions_) construction.build(storage);
        for (OV_Var* parameter : builtParameters_) parameter->constructvalue(context);
    }
    void construct(const VarContext& context) const {
        build(context);
        postconstruct(context);
    }
    void build(const VarContext& context) const {
        for (OV_Var* var : built_) var->constructvalue(context);
    }
    void postconstruct(const VarContext& context) const {
        for (OV_Var* var : postConstructed_) var->postconstruct(context);
    }
    // In reverse order of declaration.
    void destruct(const VarContext& context) const {
        for (OV_Var* var : destructed_) {
            var->disconnect(context);
            var->destructvalue(context);
        }
    }

    // A value object to build at an offset.
    struct Construction {
        std::uint32_t offset;
        ValueConstructor constructor;

        void build(std::byte* storage) const { constructor(storage + offset); }
    };

    // The constructions, when clearing the block and making them is all that prepare() and construct() do; otherwise
    // nothing.
    std::optional<std::span<const Construction>> constructionsalone() const {
        if (!builtParameters_.empty() || !built_.empty() || !postConstructed_.empty()) return std::nullopt;
        return constructions_;
    }
    // Whether prepare() and build() reach any variable through the context, and whether postconstruct() and destruct()
    // visit any: when not, they need no context that leads to the block.
    bool buildsvariables() const { return !builtParameters_.empty() || !built_.empty(); }
    bool postconstructsvariables() const { return !postConstructed_.empty(); }
    bool destructsvariables() const { return !destructed_.empty(); }
    // Whether each variable is one object that its construction builds whole. The block then need not be cleared
    // first, since nothing reads the bytes that the objects leave alone.
    bool isconstructedwhole() const { return constructedWhole_; }

private:
    void place(OV_Var& var, std::vector<OV_Var*>& built);

    std::uint32_t size_ = 0;
    std::vector<Construction> constructions_;
    bool constructedWhole_ = true;
    std::vector<OV_Var*> builtParameters_;
    std::vector<OV_Var*> built_;
    std::vector<OV_Var*> postConstructed_;
    std::vector<OV_Var*> destructed_;
};

// A block for a module instance's variables; null when `size` is 0 or there is no memory.
std::unique_ptr<std::byte[]> OV_AllocVarStorage(std::uint32_t size);
