// The References dialog on a real frame, answered from a second thread as a person would: a click on an entry's box
// checks it, OK or Cancel closes the dialog.
#include "ide/dialogs/references.h"
#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_parts.h"
#include "unit/ide/controls/ide_attached.h"

#include "ovb/automation/language.h"
#include "ovb/ide.h"

#include "base/com_ptr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr const wchar_t* kProbeGuid = L"{5D0C7A10-61B4-4E0B-9C57-2F1A8E6B3C00}";
constexpr int kComList = 130;

// The test library built with the tests, next to the test programs' folder.
std::wstring ProbeLibraryPath() {
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring path = exe;
    path.resize(path.rfind(L'\\'));
    path.resize(path.rfind(L'\\'));
    return path + L"\\tests\\probe.tlb";
}

HWND FindDialog(DWORD thread) {
    HWND found = nullptr;
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM data) -> BOOL {
            wchar_t name[32] = {};
            GetClassNameW(window, name, 32);
            if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND*>(data) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring ItemText(HWND list, int index) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, index, 0);
    if (length < 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

class ReferencesDialogTest : public testing::Test {
protected:
    ReferencesDialogTest() {
        EnsureIdeAttached();
        window_ = QE_CreateOverlappedWindow(0, 0, 600, 400);
        frame_ = ide::EditorFrame::Of(window_);
        if (frame_) SendMessageW(window_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\nEnd Sub\r\n"));
        path_ = ProbeLibraryPath();
        if (SUCCEEDED(LoadTypeLibEx(path_.c_str(), REGKIND_NONE, library_.put())))
            registered_ = SUCCEEDED(RegisterTypeLib(library_.get(), path_.data(), nullptr));
    }
    ~ReferencesDialogTest() override {
        if (registered_)
            UnRegisterTypeLib(GUID{0x5D0C7A10, 0x61B4, 0x4E0B, {0x9C, 0x57, 0x2F, 0x1A, 0x8E, 0x6B, 0x3C, 0x00}}, 1, 0,
                              0, SYS_WIN64);
        if (window_) DestroyWindow(window_);
    }

    // Runs the command while a second thread checks the test library's entry and presses `button`; gives what the
    // thread saw of the list, one display text a line.
    std::wstring RunDialog(int button, bool checkProbe) {
        const DWORD thread = GetCurrentThreadId();
        std::atomic<bool> done = false;
        std::atomic<bool> returned = false;
        std::wstring seen;
        std::thread answer([&] {
            HWND dialog = nullptr;
            // Filling the list loads every registered library, which takes a while; a command that returns without a
            // dialog ends the wait.
            for (int tries = 0; tries < 1200 && !dialog && !returned; ++tries) {
                Sleep(25);
                dialog = FindDialog(thread);
            }
            if (!dialog) return;
            const HWND list = GetDlgItem(dialog, kComList);
            const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
            int probe = -1;
            for (int i = 0; i < count; ++i) {
                const std::wstring text = ItemText(list, i);
                seen += text + L"\n";
                if (_wcsnicmp(text.c_str(), path_.c_str(), path_.size()) == 0) probe = i;
            }
            if (checkProbe && probe >= 0) {
                SendMessageW(list, LB_SETTOPINDEX, probe, 0);
                RECT item{};
                SendMessageW(list, LB_GETITEMRECT, probe, reinterpret_cast<LPARAM>(&item));
                const LPARAM at = MAKELPARAM(2, item.top + 2);
                SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
                SendMessageW(list, WM_LBUTTONUP, 0, at);
            }
            if (const char* hold = std::getenv("OVB_REFERENCES_HOLD_MS")) Sleep(static_cast<DWORD>(std::atoi(hold)));
            Sleep(100);
            // Under load the dialog's loop may lose a posted message: the button is pressed again until it is gone.
            for (int tries = 0; tries < 100 && IsWindow(dialog); ++tries) {
                if (tries % 10 == 0) PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
                Sleep(50);
            }
            done = true;
        });
        ide::DispatchCommand(*frame_, ide::kEditReferencesCommand, true);
        returned = true;
        answer.join();
        EXPECT_TRUE(done.load()) << "the dialog did not open";
        return seen;
    }

    HWND window_ = nullptr;
    ide::EditorFrame* frame_ = nullptr;
    std::wstring path_;
    ComPtr<ITypeLib> library_;
    bool registered_ = false;
};

// A project line and a line for a library that is not there: neither can be shown, both must stay.
const std::wstring kProjectLine = L"'#Reference *Other>C:\\proj.obm";
const std::wstring kGoneLine = L"'#Reference {99999999-0000-0000-0000-000000000001}#1.0#0#C:\\gone.tlb#Gone";
const std::wstring kBefore = kProjectLine + L"\r\n" + kGoneLine + L"\r\n";

TEST_F(ReferencesDialogTest, CancelAndSuppressedDialogsChangeNothing) {
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(registered_) << "the test library could not be registered from "
                             << std::string(path_.begin(), path_.end());
    ide::Sheet& sheet = *frame_->sheets.current;
    sheet.referenceText = ide::WideString(std::wstring_view(kBefore));

    const std::wstring listed = RunDialog(IDCANCEL, true);
    EXPECT_NE(listed.find(path_ + L" (1.0)"), std::wstring::npos) << "the registered test library is not listed";
    EXPECT_EQ(std::wstring(sheet.referenceText.View()), kBefore);
    EXPECT_FALSE(sheet.modified);

    // While the thread suppresses dialogs the command shows nothing.
    const DWORD thread = GetCurrentThreadId();
    std::atomic<bool> shown = false;
    std::thread watch([&] {
        for (int tries = 0; tries < 40; ++tries) {
            Sleep(25);
            if (const HWND dialog = FindDialog(thread)) {
                shown = true;
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                return;
            }
        }
    });
    OA_IgnoreDialogsSet(1);
    ide::DispatchCommand(*frame_, ide::kEditReferencesCommand, true);
    OA_IgnoreDialogsSet(0);
    watch.join();
    EXPECT_FALSE(shown.load());
}

TEST_F(ReferencesDialogTest, CheckingTheTestLibraryAddsItsLineAndKeepsTheOthers) {
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(registered_) << "the test library could not be registered from "
                             << std::string(path_.begin(), path_.end());
    ide::Sheet& sheet = *frame_->sheets.current;
    sheet.referenceText = ide::WideString(std::wstring_view(kBefore));
    const std::wstring code(ide::GetSheetText(sheet).View());

    RunDialog(IDOK, true);
    const std::wstring probeLine =
        L"'#Reference " + std::wstring(kProbeGuid) + L"#1.0#0#" + path_ + L"#Probe Library#ProbeLib\r\n";
    EXPECT_EQ(std::wstring(sheet.referenceText.View()), kBefore + probeLine);
    EXPECT_EQ(std::wstring(ide::GetSheetText(sheet).View()), code) << "the editor's text changed";
    EXPECT_TRUE(sheet.modified);

    // Opened again, the module's own lines come first and OK writes them back as they are.
    RunDialog(IDOK, false);
    EXPECT_EQ(std::wstring(sheet.referenceText.View()), kBefore + probeLine);
}

} // namespace
