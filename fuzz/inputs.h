// The kinds of input that the driver makes, and how each is given to the engine.
#pragma once

#include "mutate.h"

#include <string>
#include <vector>

enum class Kind { Module, File, Action, Query, Definition };

struct Input {
    Kind kind = Kind::Module;
    // The script test it was made from, for the modules it uses; may be empty.
    std::wstring source;
    // Module text, query text, definition text, or actions separated by kActionSeparator.
    std::wstring text;
    // What Get and Input # read, for Kind::File.
    std::string bytes;
};

inline constexpr wchar_t kActionSeparator = L'\x1F';

struct Corpus {
    std::vector<std::wstring> paths;
    std::vector<std::wstring> texts;
};

Corpus LoadCorpus(const std::wstring& folder);
Input MakeInput(Mutator& mutator, const Corpus& corpus);
// Inputs that load libraries, write dumps or change options on purpose.
bool IsSkipped(const Input& input);
// Runs it in a fresh code unit, which is released before this returns, and tells what came of it. `work` is the
// working folder.
std::wstring RunInput(const Input& input, const std::wstring& work, unsigned budgetMilliseconds);

const wchar_t* KindName(Kind kind);
bool KindFromName(const std::wstring& name, Kind& kind);
std::wstring ReadText(const std::wstring& path);
std::string ReadFileBytes(const std::wstring& path);
void WriteFileBytes(const std::wstring& path, const std::string& bytes);
