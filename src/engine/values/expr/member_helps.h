// One late-bound call in progress. A help holds the object while the arguments are evaluated, which may take any number
// of steps and may well drop every other reference to it.
#pragma once

#include "engine/core/help.h"
#include "engine/values/expr/members.h"

#include <vector>

class OV_UserBlock;
struct _Box;

class MemberCallHelp : public OV_Help {
public:
    void text(OV_WStrBuf& out) const final;

protected:
    explicit MemberCallHelp(const OV_Op& node) : node_(node) {}
    const OV_Op& node_;
};

// Through IDispatch. The frame's stage is the position in the arguments.
class OV_DispOpHelp final : public MemberCallHelp {
public:
    OV_DispOpHelp(const OV_DispOp& call, ComPtr<IDispatch> object)
        : MemberCallHelp(call), call_(call), object_(std::move(object)) {}
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;

private:
    bool bindnames();

    const OV_DispOp& call_;
    ComPtr<IDispatch> object_;
    std::vector<DISPID> ids_; // with named arguments: the member's, then theirs from the last to the first
};

// To a procedure of a script object.
class OV_UserBlockMacrodispOpHelp final : public MemberCallHelp {
public:
    OV_UserBlockMacrodispOpHelp(const OV_DispOp& call, ComPtr<IDispatch> object, OV_Macroobject& instance,
                                OV_UserBlock& procedure);
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;

private:
    enum class Phase { Fresh, Arguments, ParamArray, ReadingProperty, Calling, Indexing };

    bool prepare(OV_CodeImp& unit);
    Error matcharguments();
    Error matchnamed() const;
    OV_Expr* argumentfor(int parameter) const;
    bool runfixedarguments(OV_CodeImp& unit);
    bool runparamarray(OV_CodeImp& unit);
    bool indexresult(OV_CodeImp& unit);

    const OV_DispOp& call_;
    ComPtr<IDispatch> object_;
    OV_Macroobject& instance_;
    OV_UserBlock& procedure_;
    int fixedCount_; // the parameters without a property's value and a ParamArray
    bool hasParamArray_;
    bool indexesResult_ = false; // the procedure takes no arguments: they index what it returns
    Phase phase_ = Phase::Fresh;
    std::int32_t next_ = 0;
};

// To a member of a .NET object or, without an instance, to a constructor or a static member.
class OV_BoxOpHelp final : public MemberCallHelp {
public:
    // The result goes to `target`, when there is one.
    OV_BoxOpHelp(const OV_Op& node, const FrozenExprs& arguments, ComPtr<_Box> box, TypeId type,
                 bool noInstance = false, OV_Var* target = nullptr);
    ~OV_BoxOpHelp() override;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;

private:
    const FrozenExprs& arguments_;
    ComPtr<_Box> box_;
    TypeId type_;
    bool noInstance_;
    OV_Var* target_;
};

// For a Let or a compound assignment: makes the value on top a copy that the arguments cannot change.
bool OV_DetachAssigned(OV_CodeImp& unit, Access access);
// OV_DispCall, with the result of a read pushed.
bool OV_CallAndPush(OV_CodeImp& unit, IDispatch* object, DISPID member, std::uint32_t argumentCount,
                    std::span<const DISPID> named, Access access);
