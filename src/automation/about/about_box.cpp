#include "automation/about/drum_picture.h"
#include "automation/support/ansi_text.h"
#include "automation/support/hex_text.h"
#include "base/memory_guard.h"
#include "base/this_module.h"
#include "ovb/automation/about.h"
#include "ovb/automation/language.h"
#include "resources/about_ids.h"

namespace {

constexpr UINT_PTR kTimer = 1;
constexpr DWORD kTickMilliseconds = 50;
constexpr int kBuildNumber = 1400;

class OaAboutState {
public:
    OaAboutState(const wchar_t* title, UINT closeAfter) : title_(title), remaining_(static_cast<int>(closeAfter)) {}

    bool show(HWND owner) {
        return DialogBoxParamW(ThisModule(), L"DL_ABOUT", owner, dialogProcedure, reinterpret_cast<LPARAM>(this)) ==
               IDOK;
    }

private:
    static OaAboutState* of(HWND dialog) {
        return reinterpret_cast<OaAboutState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    }

    static INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            of(dialog)->initialize(dialog);
            return TRUE;
        case WM_TIMER: of(dialog)->tick(); return TRUE;
        case WM_COMMAND:
            if (wParam != IDOK && wParam != IDCANCEL) return FALSE;
            KillTimer(dialog, kTimer);
            EndDialog(dialog, static_cast<INT_PTR>(wParam));
            return TRUE;
        default: return FALSE;
        }
    }

    static LRESULT CALLBACK pictureProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
        const OaAboutState& box = *of(GetParent(control));
        if (message != WM_PAINT) return CallWindowProcW(box.staticProcedure_, control, message, wParam, lParam);
        PAINTSTRUCT painting;
        box.picture_.paint(BeginPaint(control, &painting));
        EndPaint(control, &painting);
        return 0;
    }

    void initialize(HWND dialog) {
        dialog_ = dialog;
        place();
        // Without a timer the control goes on showing its icon.
        if (SetTimer(dialog_, kTimer, kTickMilliseconds, nullptr)) startAnimation();
        GuardExport([&] { setTexts(); });
    }

    void place() const {
        RECT work;
        RECT box;
        OA_GetDesktopRect(&work, dialog_);
        GetWindowRect(dialog_, &box);
        const int x = ((work.right - work.left) - (box.right - box.left)) / 2;
        const int y = ((work.bottom - work.top) - (box.bottom - box.top)) / 3;
        SetWindowPos(dialog_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }

    void startAnimation() {
        const HWND control = GetDlgItem(dialog_, IDC_ABOUT_PICTURE);
        SetWindowPos(control, nullptr, 0, 0, DrumPicture::kSize, DrumPicture::kSize, SWP_NOMOVE | SWP_NOZORDER);
        staticProcedure_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pictureProcedure)));
        lastTick_ = GetTickCount();
    }

    void setTexts() const {
        SetWindowTextW(dialog_, (L"About " + title_).c_str());
        SetDlgItemTextW(dialog_, IDC_ABOUT_TITLE, title_.c_str());

        wchar_t version[16] = L"";
        GetDlgItemTextW(dialog_, IDC_ABOUT_VERSION, version, std::size(version));
        const std::wstring line = L"Version " + std::wstring(version) + L" [" + HexText(LOWORD(OA_NlsGetLangID()), 3) +
                                  L'/' + HexText(OA_NlsGetThreadLocale(), 3) + L"] " + std::to_wstring(kBuildNumber);
        SetDlgItemTextW(dialog_, IDC_ABOUT_VERSION, line.c_str());

        const std::wstring path = ModulePath(OA_NlsGetInstance());
        if (path.empty()) return;
        SetDlgItemTextW(dialog_, IDC_ABOUT_LANGUAGE, (L"Localized with " + path.substr(path.rfind(L'\\') + 1)).c_str());
    }

    // The drum follows the clock, not the timer, whose messages may come late or not at all.
    void tick() {
        const DWORD steps = (GetTickCount() - lastTick_) / kTickMilliseconds % DrumPicture::kPhases;
        if (steps == 0) return;
        const DWORD elapsed = steps * kTickMilliseconds;
        lastTick_ += elapsed;
        if (remaining_ > 0) {
            remaining_ -= static_cast<int>(elapsed);
            if (remaining_ <= 0) PostMessageW(dialog_, WM_COMMAND, IDOK, 0);
        }
        picture_.turn(static_cast<int>(steps), GetDlgItem(dialog_, IDC_ABOUT_PICTURE));
    }

    std::wstring title_;
    // Milliseconds until the box closes itself; it never does when this is not positive.
    int remaining_;
    HWND dialog_ = nullptr;
    DWORD lastTick_ = 0;
    WNDPROC staticProcedure_ = nullptr;
    DrumPicture picture_;
};

} // namespace

int OA_OrvalexAboutBoxW(HWND owner, const wchar_t* title, UINT closeAfter) {
    return GuardExport([&] { return OaAboutState(title ? title : L"", closeAfter).show(owner); });
}

int OA_OrvalexAboutBoxA(HWND owner, const char* title, UINT closeAfter) {
    return OA_OrvalexAboutBoxW(owner, Widened(title).get(), closeAfter);
}

RECT* OA_GetDesktopRect(RECT* area, HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        *area = monitor.rcWork;
    else if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, area, 0))
        GetWindowRect(GetDesktopWindow(), area);
    return area;
}

// Hosts compare this text, so it has not followed the name or the version of the file.
const wchar_t* OA_VersionW() { return L"OVB9_32.DLL v9.0.00"; }
const char* OA_VersionA() { return "OVB9_32.DLL v9.0.00"; }
