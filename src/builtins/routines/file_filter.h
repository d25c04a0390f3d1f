// GetFilePath's second argument, in the form that the system's file dialogs want.
#pragma once

#include <string>
#include <string_view>

struct FileFilter {
    std::wstring filter; // descriptions and patterns, each followed by a null
    std::wstring defaultExtension;
};

// `extensions` is a list such as "txt;log", which is offered under `description`, or else a whole filter such as
// "Text|*.txt|All|*.*".
FileFilter MakeFileFilter(std::wstring_view extensions, std::wstring_view description);
