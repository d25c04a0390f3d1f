// How the Dialog statement and function reach the built-in library.
#pragma once

class OV_CodeImp;
class OV_DlgMacroVar;
class OV_Expr;

enum class DialogMode : int {
    Call = -1, // the function, with its result unused
    Statement = 0,
    Function = 1, // the number of the button is pushed
};

// Starts an OV_DialogHelp, and answers as OV_::start does. `defaultButton` may be null.
bool OV_StartDialog(OV_CodeImp& unit, OV_DlgMacroVar& dialog, OV_Expr* defaultButton, DialogMode mode);
