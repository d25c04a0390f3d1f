#include "engine/types/vars/var_layout.h"

#include "engine/core/errors.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kAlignment = 8;

constexpr std::uint64_t RoundedUp(std::uint64_t size) { return (size + kAlignment - 1) / kAlignment * kAlignment; }

} // namespace

void VarLayout::layout(std::span<OV_Var* const> parameters, std::span<OV_Var* const> variables) {
    *this = {};
    for (OV_Var* parameter : parameters) place(*parameter, builtParameters_);
    for (OV_Var* variable : variables) place(*variable, built_);
    std::ranges::reverse(destructed_);
}

void VarLayout::place(OV_Var& var, std::vector<OV_Var*>& built) {
    const std::uint64_t end = size_ + RoundedUp(var.storagesize());
    if (end > kMaxSize) return OV_RaiseError(Error::VariableSpaceExceeded);
    const std::uint32_t offset = size_;
    var.setoffset(offset);
    if (end == offset) return;
    size_ = static_cast<std::uint32_t>(end);

    const ValueConstructor constructor = var.isconstructedalone() ? var.constructor() : ValueConstructor{};
    if (constructor) {
        constructions_.push_back({offset, constructor});
    } else if (!var.isconstructedalone()) {
        built.push_back(&var);
    }
    if (!constructor || RoundedUp(constructor.size) != end - offset) constructedWhole_ = false;
    if (var.needspostconstruct()) postConstructed_.push_back(&var);
    if (var.needsdestruct()) destructed_.push_back(&var);
}

std::unique_ptr<std::byte[]> OV_AllocVarStorage(std::uint32_t size) {
    return std::unique_ptr<std::byte[]>(size > 0 ? new (std::nothrow) std::byte[size]() : nullptr);
}
