// What a script's comments say that it must do. tests/scripts/README.md describes them.
#pragma once

#include "host/support/recording_callback.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ExpectedError {
    std::wstring text;
    std::wstring module; // empty for the script itself
    long lineNumber = 0; // 0 for any module and line

    bool matches(const ReportedError& error, const std::wstring& scriptName) const;
};

struct Expectations {
    std::vector<std::wstring> output;
    std::optional<ExpectedError> error;
    std::wstring arguments;

    // A file that expects nothing is a module for other scripts to use.
    bool isTest() const { return !output.empty() || error; }
};

// `bytes` is a module's file, in any encoding that the engine reads.
Expectations ParseExpectations(std::string_view bytes);

// Splits at CR LF, CR or LF, and drops the blanks at the end of each line, which editors do not keep.
std::vector<std::wstring> SplitLines(std::wstring_view text);

// "(number) text", which the engine itself gives only for errors at run time.
std::wstring NumberedDescription(const ReportedError& error);
