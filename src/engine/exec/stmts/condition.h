// The condition of If, While, Do and Loop. Each of those statements is written once, against test(); its
// Quick form replaces test() for a condition that needs neither the value stack nor a frame.
#pragma once

#include <optional>
#include <utility>

#include "engine/types/proc/stmt.h"

class OV_Expr;

// Both give nothing while the expression waits or after it failed. Null counts as False.
// The first uses stages 0 and 1 of the frame; the second leaves it at stage 1.
std::optional<bool> TestCondition(OV_CodeImp& unit, ExecFrame& frame, OV_Expr& condition);
std::optional<bool> TestQuickCondition(OV_CodeImp& unit, ExecFrame& frame, OV_Expr& condition);

template <class Base> class Conditional : public Base {
public:
    template <class... Args>
    explicit Conditional(OV_Expr& condition, Args&&... args)
        : Base(std::forward<Args>(args)...), condition_(condition) {}

    OV_Expr& condition() const { return condition_; }

protected:
    virtual std::optional<bool> test(OV_CodeImp& unit, ExecFrame& frame) const {
        return TestCondition(unit, frame, condition_);
    }

private:
    OV_Expr& condition_;
};

template <class Stmt> class QuickCondition final : public Stmt {
public:
    using Stmt::Stmt;

private:
    std::optional<bool> test(OV_CodeImp& unit, ExecFrame& frame) const override {
        return TestQuickCondition(unit, frame, this->condition());
    }
};

struct ParsedCondition {
    OV_Expr& expression; // an empty expression after an error, so that the block still finds its end
    bool quick;
};

ParsedCondition ParseCondition(OV_Parse& parser);

// The statement in the form that suits its condition.
template <class Stmt, class Parser, class... Args>
Stmt* MakeConditional(Parser& parser, const ParsedCondition& condition, Args&&... args) {
    if (condition.quick) {
        return parser.template make<QuickCondition<Stmt>>(condition.expression, std::forward<Args>(args)...);
    }
    return parser.template make<Stmt>(condition.expression, std::forward<Args>(args)...);
}
