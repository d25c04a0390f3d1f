#include "builtins/routines/file_filter.h"

#include "builtins/routines/text_operations.h"
#include "engine/core/strings.h"

namespace {

OV_WStr FilterOfList(OV_WStr list, std::wstring_view description) {
    list.replacechar(L'|', L';');
    list.replaceall(L";", L";*.");
    return OV_WStr::concat(description, L" (*.", list, L")|*.", list, L"|");
}

// "Text|*.txt|" becomes "Text (*.txt)|*.txt|".
OV_WStr WithPatternsShown(std::wstring_view filter) {
    OV_WStrBuf shown;
    bool isPattern = false;
    filter.remove_suffix(1);
    ForEachPiece(filter, L"|", kNoLimit, [&](std::wstring_view piece) {
        if (isPattern && piece.starts_with(L'*')) shown.insert(shown.size() - 1, OV_WStr::concat(L" (", piece, L")"));
        shown.appendterm(piece, L'|');
        isPattern = !isPattern;
    });
    return shown.tostr();
}

OV_WStr TidiedFilter(OV_WStr filter) {
    for (const std::wstring_view padded : {L" |", L"| "}) {
        while (filter.find(padded) != filter.npos) filter.replaceall(padded, L"|");
    }
    if (!filter.ends_with(L'|')) filter += L'|';
    return filter.find(L'(') == filter.npos ? WithPatternsShown(filter) : filter;
}

} // namespace

FileFilter MakeFileFilter(std::wstring_view extensions, std::wstring_view description) {
    const bool isList = extensions.find(L"*.") == extensions.npos;
    OV_WStr filter = isList ? FilterOfList(extensions, description) : TidiedFilter(extensions);
    filter.replacechar(L'|', L'\0');
    return {std::move(filter), std::wstring(extensions.substr(0, extensions.find_first_of(L"|;")))};
}
