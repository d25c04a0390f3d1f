// A reference is a name with all that may follow it: arguments, indexes, fields and members. It is an operand, or the
// whole of a call statement, or the target of an assignment.
//
// Only the last link of a reference is used as the caller asks; every earlier one is read. The token behind a link tells
// which it is, so each node is built knowing its use. What makes statements hard is that their arguments need no
// parentheses: in "Show (a), b" the "(" opens an argument, in "Item(a).Show b" a list. A look behind the matching ")"
// settles that before anything is built.
#pragma once

#include "engine/parser/parser.h"
#include "engine/values/expr/expr.h"

class OV_Macroobject;
struct ExtensionName;

// Where a reference ends.
enum class ReferenceEnd {
    Natural,
    BeforeBounds,   // before its last parentheses
    BeforeLastName, // behind its last dot
};

class ReferenceParser {
public:
    // With Access::Assign or Access::Let the assignment operator behind the reference decides; without one it is a call.
    ReferenceParser(OV_Parse& parser, Access mode, ReferenceEnd end = ReferenceEnd::Natural)
        : parser_(parser), mode_(mode), end_(end) {}

    // `symbol` is what the current token stands for, if anything. Null after a report.
    OV_Op* parse(OV_* symbol) { return parsehead(symbol) ? parsememberchain() : nullptr; }
    // The members of an operand that is no name.
    OV_Op* parsefrom(OV_Op* operand) { return append(operand) ? parsememberchain() : nullptr; }

    // How the last link is used, when the reference ends at the current token.
    Access finalaccess() const;

private:
    // How the arguments of a link are written.
    enum class ArgumentForm { None, Enclosed, Bare };

    // references.cpp: the first link. Each routine answers false, or null, after a report.
    bool parsehead(OV_* symbol);
    bool parsevariable(OV_Var& variable);
    bool isrecursivecall(const OV_Var& variable);
    bool parseunknownname();
    bool parsewithmember();
    bool parsedialogfunction();
    bool parsefunctionstatement();
    bool parsemodule(OV_Macroobject& instance);
    bool parsetypemember();
    bool parseundeclaredcall(TypeId type, std::wstring_view name);
    bool parseexternal(const ExtensionName& found, std::wstring_view member);
    bool parseextension(const ExtensionName& found, std::wstring_view member);

    // member_chains.cpp: the further links.
    OV_Op* parsememberchain();
    bool parseindexes(TypeId array);
    bool parsefield(TypeId record);
    bool parsemember(TypeId type);
    bool parsebang(TypeId type);
    bool parseclassmember(OV_Macro& module);
    bool parselatemember(TypeId type, std::wstring_view name);
    OV_* parsemembername(OV_Macro& module);
    OV_Op* parsemodulemember(OV_& symbol);
    OV_Op* parsecall(OV_Block& block);
    bool parselatearguments(ExprList& arguments, bool mayBeBare);
    OV_Op* finish();

    bool isstatement() const { return mode_ == Access::Call || mode_ == Access::Assign; }
    bool atmemberaccess() const;
    bool atdot() const { return leadingDot_ || parser_.atadjacentdot(); }
    bool atbounds();
    bool atlastname();
    bool continues(TypeId type);
    Access accessfor(TypeId type) { return continues(type) ? Access::Read : finalaccess(); }
    ArgumentForm argumentform(bool mayBeTarget);
    TypeId latetype(TypeId declared, Access access) const;

    bool append(OV_Op* link);
    // Takes all the links so far as one node.
    OV_Op* takechain();
    static bool refuse(Error error);

    OV_Parse& parser_;
    Access mode_;
    ReferenceEnd end_;
    PtrArray<OV_Op> links_;
    bool leadingDot_ = false; // the current token is the dot of a With member
};

// The module of a script class; null for any other type.
OV_Macro* ClassModuleOf(TypeId type);
// A standard module is no symbol, but the module itself and those that use it can qualify names with it.
OV_Macroobject* FindStandardModule(OV_Macro* from, std::wstring_view name);
// Whether a type character behind a name agrees with its declaration.
bool SuffixFits(TypeId suffix, TypeId declared);
