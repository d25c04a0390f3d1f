#pragma once

#include "engine/core/error_codes.h"

// The error for an argument that does not suit the parameter with this index. The first nine have messages of their own.
inline Error MismatchOfParameter(int index) {
    const int numbered = static_cast<int>(Error::ParameterMismatch1) + index;
    return numbered <= static_cast<int>(Error::ParameterMismatch9) ? static_cast<Error>(numbered) : Error::TypeMismatch;
}
