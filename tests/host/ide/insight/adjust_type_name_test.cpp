// The exported type-name callback, as a host may call it with any window.
#include "base/bstr.h"
#include "base/com_ptr.h"

#include "ovb/code_insight.h"
#include "ovb/ide.h"

#include <gtest/gtest.h>

namespace {

TEST(AdjustTypeNameExport, LeavesNamesAloneForLibrariesAndWindowsItDoesNotKnow) {
    ComPtr<ITypeLib> library;
    ASSERT_EQ(LoadTypeLibEx(L"stdole2.tlb", REGKIND_NONE, library.put()), S_OK);
    const HWND frame = QE_CreateOverlappedWindow(0, 0, 400, 300);
    ASSERT_NE(frame, nullptr);

    Bstr name(L"Font");
    BSTR text = name.get();
    AdjustTypeName(library.get(), &text, frame); // a fresh frame knows no library yet
    EXPECT_EQ(BstrView(text), L"Font");
    AdjustTypeName(library.get(), &text, GetDesktopWindow());
    AdjustTypeName(library.get(), &text, nullptr);
    AdjustTypeName(nullptr, &text, frame);
    AdjustTypeName(library.get(), nullptr, frame);
    EXPECT_EQ(BstrView(text), L"Font");
    EXPECT_EQ(text, name.get());

    DestroyWindow(frame);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

} // namespace
