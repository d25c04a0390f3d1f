// The small codes in which declarations, variables and the parser speak of each other.
#pragma once

// The word before a module-level declaration. Global is Public.
enum class AccessLevel : int { Private = -1, None = 0, Public = 1, Friend = 2 };

// Where a variable is visible, and so where it is stored: from Static up in the module instance, below in the call frame.
enum class VarScope : int { Parameter = -5, Iterator = -4, Local = -3, Static = -2, Private = -1, Dim = 0, Public = 1 };

enum class InvokeKind : int { Sub = 0, Function = 1, PropertyGet = 2, PropertyLet = 3, PropertySet = 4 };

enum class Passing : int { ByVal = 0, ByRef = 1 };

enum class ArgMode : int { ParamArray = -1, Required = 0, Optional = 1 };

// Which scopes a name is looked up in.
enum class Lookup : int {
    Local = 0,     // the procedure only
    Declaring = 1, // everywhere, but in the procedure only while it belongs to the module that is asked
    Any = 2,       // the procedure, the module, the project
    Static = 3,    // as Local
    Module = 4,    // the module and the project
};

// Module-level lines are read twice. The first pass takes only what must be known before everything else.
enum class PassState : int {
    Handled = -1, // set by a line of the second pass that makes no block and wants no report
    Second = 0,   // also: the first pass is over
    First = 1,
    TopOfFile = 2, // the first pass, before any declaration
};

// What a type clause may look like.
enum class TypeClause : int {
    BuiltinName = -5,   // no As; anything but a built-in type word gives no type
    BareOrVariant = -4, // no As, otherwise like Result
    Bare = -3,          // no As; an unknown name gives no type and no report
    Result = -2,        // without As it is Variant; an unknown name gives no type and no report
    AllowNew = -1,      // "As New" is taken and gives no type: the class name comes next
    Plain = 0,
    AllowAny = 1, // "As Any" gives no type
};

enum class RankSuffix : int { ParamArray = -1, Optional = 0, None = 1 };
