// How the code editor turns a routine's declaration into the text of its parameter tip.
//
// The tip shows "Foo(a As String, [b]) As Integer": optional parameters in square brackets, types without their
// library qualifier (outside the .NET dialect), an optional parameter of the default type without a type at all,
// and blanks only where they separate words. The editor also keeps each parameter's full type, one a line, and the
// result type: they decide which list an argument offers.
#pragma once

#include "ide/text/wide_string.h"

namespace ide {

struct ShapedPrototype {
    WideString shown;
    WideString parameterTypes; // one line, ending in CR LF, for each parameter
    int parameterCount = 0;
    WideString resultType;
};

ShapedPrototype ShapePrototype(std::wstring_view declaration, bool dotNet);

// The index of the parameter named `name` in a shown prototype, or -1; a ParamArray parameter ends the search.
int NamedParameterIndex(std::wstring_view shown, std::wstring_view name);

} // namespace ide
