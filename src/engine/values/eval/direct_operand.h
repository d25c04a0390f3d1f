// One operand of the direct evaluator: a head, then any number of indexes, fields and members. Every link but the last is
// read. The last is used as the caller asks, and when that is an assignment it goes on to read "=" and the value.
#pragma once

#include "base/com_ptr.h"
#include "engine/core/type_id.h"
#include "engine/parser/tokens.h"
#include "engine/values/eval/direct_eval.h"

#include <string>
#include <vector>

class OV_;
class OV_Block;
class OV_Value;
class OV_Var;
struct ExtensionName;
struct NetCallee;

class DirectOperand {
public:
    DirectOperand(EvalScope& scope, Access access);

    void evaluate();

private:
    // The arguments of a member whose parameters are not known. They lie on the value stack.
    struct LateArguments {
        int count = 0;
        std::vector<std::wstring> names; // of the last ones
    };

    // direct_operand.cpp: the head
    void head();
    void addressof();
    void newobject();
    void typetest();
    void cast(Token word);
    void typeobject();
    bool literal();
    bool nestedoperand();
    TypeId requiretype();

    // direct_names.cpp: a head that is a name. The current token is that name.
    void symbol(OV_& found, OV_Macroobject* instance);
    void variable(OV_Var& var, OV_Macroobject* instance);
    void block(OV_Block& named, OV_Macroobject* instance);
    void moduleinstance(OV_Macroobject& instance);
    void qualifiedsymbol(OV_* found, OV_Macroobject* instance);
    void unknownname();
    bool external(const ExtensionName& found);
    bool librarymember();
    bool typemember();
    void constant(OV_Value& value);
    void withobject();

    // direct_members.cpp: the further links
    // False when there is none.
    bool link();
    void index(OV_Value& array);
    void dottedmember();
    void field(OV_Value& record, std::wstring_view name);
    void bang();
    void member(std::wstring_view name);
    void dispatchcall(IDispatch* object, std::wstring_view name, DISPID known = DISPID_UNKNOWN);
    void netcall(const NetCallee& callee);
    bool maycallmembers() const;
    bool latearguments(LateArguments& arguments, Access access);
    bool assignedvalue(int argumentCount, Access access);

    // How the link whose name has just been taken is used.
    Access linkaccess();
    bool atlastname();
    OV_Value& top() const;

    EvalScope& scope_;
    OV_Parse& parser_;
    OV_CodeImp& unit_;
    Access access_;
    bool beforelastname_ = false; // the chain stops at the dot before its last name
    bool used_ = false;           // the last link has been called or assigned
};

// What the current token means in the scope, or null.
OV_* FindDirectSymbol(EvalScope& scope);

// "=" <expression>, assigned to the value on top of the stack. Both stay there.
void AssignDirect(EvalScope& scope, Access access);
