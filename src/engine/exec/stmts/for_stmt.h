// For and For Each loops. The test lives in the For line: Next hands its exec frame back to it, and the For
// steps on and tests there. The limit, the step and the enumerator are hidden locals of the procedure.
#pragma once

#include "engine/types/proc/stmt.h"

class OV_Expr;
class OV_ForeachMacroVar;
class OV_MacroVar;
class OV_Var;

// What the three kinds of For line have in common.
class ForLoop : public OV_JumpStmt {
public:
    // The counter, or the element of a For Each.
    OV_Var& counter() const { return counter_; }

    OV_Stmt* parseclose(OV_Parse& parser, bool endSeen) override;
    Token exitkeyword() const override { return Token::For; }
    Token token() const override { return Token::For; }

protected:
    ForLoop(OV_Var& counter, TypeId declaredType) : counter_(counter), declaredType_(declaredType) {}
    // After an error it is a hidden variable, so that the loop still finds its Next.
    static OV_Var& parsecounter(OV_Parse& parser, TypeId& declaredType);
    void countertext(OV_WStrBuf& out) const;

private:
    OV_Var& counter_;
    TypeId declaredType_; // of a counter declared in the For line
};

struct ForRange {
    OV_Expr& start;
    OV_Expr& end;
    OV_Expr* step; // null without Step
};

// For <counter> = <start> To <end> [Step <step>]
class OV_ForJumpStmt : public ForLoop {
public:
    OV_ForJumpStmt(OV_Var& counter, TypeId declaredType, ForRange range, OV_MacroVar& endVar, OV_MacroVar* stepVar)
        : ForLoop(counter, declaredType), range_(range), endVar_(endVar), stepVar_(stepVar) {}
    static OV_Stmt* parse(OV_Parse& parser);

    const ForRange& range() const { return range_; }
    // Of the counter's type. The second is null without Step.
    OV_MacroVar& endvar() const { return endVar_; }
    OV_MacroVar* stepvar() const { return stepVar_; }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

protected:
    // Steps the counter on.
    virtual void advance(OV_CodeImp& unit) const;
    virtual bool ispastend(OV_CodeImp& unit) const;

private:
    // Before the loop's first test. Without Step, the range is evaluated at EvaluatingStep.
    enum class RangeStage : std::int32_t {
        EvaluatingStart = ExecFrame::kFresh,
        StoringStart,
        EvaluatingEnd,
        StoringEnd,
        EvaluatingStep,
        StoringStep,
        Evaluated,
    };

    // Pops the top value into the variable, which must then hold a number.
    static bool assignchecked(OV_CodeImp& unit, OV_Var& variable);
    // Runs the stages up to the first test; false while one waits, or when one failed.
    bool evaluaterange(OV_CodeImp& unit, ExecFrame& frame) const;
    // Runs one stage; false as above.
    bool runstage(OV_CodeImp& unit, RangeStage stage) const;
    // The stage that follows.
    static RangeStage after(RangeStage stage);
    // What the end and the step are while the range is being taken.
    void presetrange(OV_CodeImp& unit) const;

    ForRange range_;
    OV_MacroVar& endVar_;
    OV_MacroVar* stepVar_;
};

// An integer counter without Step, counted in place.
template <class T> class OV_For1JumpStmt final : public OV_ForJumpStmt {
public:
    OV_For1JumpStmt(OV_Var& counter, ForRange range, OV_MacroVar& limit)
        : OV_ForJumpStmt(counter, TypeId{}, range, limit, nullptr) {}

private:
    void advance(OV_CodeImp& unit) const override;
    bool ispastend(OV_CodeImp& unit) const override;
};

using OV_Int8For1JumpStmt = OV_For1JumpStmt<std::int8_t>;
using OV_UInt8For1JumpStmt = OV_For1JumpStmt<std::uint8_t>;
using OV_Int16For1JumpStmt = OV_For1JumpStmt<std::int16_t>;
using OV_UInt16For1JumpStmt = OV_For1JumpStmt<std::uint16_t>;
using OV_Int32For1JumpStmt = OV_For1JumpStmt<std::int32_t>;
using OV_UInt32For1JumpStmt = OV_For1JumpStmt<std::uint32_t>;
using OV_Int64For1JumpStmt = OV_For1JumpStmt<std::int64_t>;
using OV_UInt64For1JumpStmt = OV_For1JumpStmt<std::uint64_t>;

// For Each <element> In <collection>
class OV_ForeachJumpStmt final : public ForLoop {
public:
    OV_ForeachJumpStmt(OV_Var& element, TypeId declaredType, OV_Expr& collection, OV_ForeachMacroVar& iterator)
        : ForLoop(element, declaredType), collection_(collection), iterator_(iterator) {}
    // Called after "For Each".
    static OV_Stmt* parse(OV_Parse& parser);

    OV_Expr& collection() const { return collection_; }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    // Releases the enumerator, and with it the lock on an array.
    void exitblock(OV_CodeImp& unit) const override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_Expr& collection_;
    OV_ForeachMacroVar& iterator_;
};

// Next [<counter>]
class OV_NextEndStmt final : public OV_EndStmt {
public:
    explicit OV_NextEndStmt(ForLoop& loop) : OV_EndStmt(loop, Token::For) {}
    ForLoop& loop() const { return static_cast<ForLoop&>(opener()); }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    Token token() const override { return Token::Next; }
    void text(OV_WStrBuf& out) const override;
};

using OV_NexteachEndStmt = OV_NextEndStmt;
