#include "builtins/routines/file_filter.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(FileFilter, ListsAndWholeFilters) {
    const struct {
        const wchar_t *extensions, *filter;
    } cases[] = {{L"*", L"Files (*.*)|*.*|"},
                 {L"txt|log;ini", L"Files (*.txt;*.log;*.ini)|*.txt;*.log;*.ini|"},
                 {L"Text  | *.txt|All|*.*", L"Text (*.txt)|*.txt|All (*.*)|*.*|"},
                 {L"Text (plain)|*.txt|All|*.*|", L"Text (plain)|*.txt|All|*.*|"}};
    for (const auto& c : cases) {
        std::wstring expected = c.filter;
        std::ranges::replace(expected, L'|', L'\0');
        EXPECT_EQ(MakeFileFilter(c.extensions, L"Files").filter, expected);
    }
    EXPECT_EQ(MakeFileFilter(L"txt;log", L"Files").defaultExtension, L"txt");
}
