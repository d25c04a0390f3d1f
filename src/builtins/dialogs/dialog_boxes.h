// The modal boxes that routines put before the user. Each can be stopped by Pause, End or a command of the host; it then
// has no answer, and its routine is called again once the command has taken effect.
#pragma once

#include "base/platform.h"

#include <commdlg.h>
#include <optional>
#include <string>

class OV_CodeImp;

// The id of the button that was pressed. `font` is a font description, or null.
std::optional<int> OV_ShowMessageBox(OV_CodeImp& unit, const wchar_t* text, const wchar_t* caption, UINT style,
                                     const wchar_t* font);

struct InputBoxRequest {
    static constexpr int kCentred = -1;

    const wchar_t* prompt = L"";
    const wchar_t* title = nullptr;
    const wchar_t* text = L"";
    int x = kCentred;
    int y = kCentred;
    const wchar_t* font = nullptr;
};

// The edited text, which is empty when the user cancelled or the box could not be shown.
std::optional<std::wstring> OV_ShowInputBox(OV_CodeImp& unit, const InputBoxRequest& request);

enum class FileDialog { Open, Save };

// False when stopped. The file buffer is emptied when the user cancels.
bool OV_ShowFileDialog(OV_CodeImp& unit, OPENFILENAMEW& request, FileDialog kind);
// False when stopped.
bool OV_ShowAboutBox(OV_CodeImp& unit, const wchar_t* title, UINT milliseconds);

// The window that is to own a popup menu: that of the thread's innermost dialog, of which there must be one.
HWND OV_TopDialogOwnerWindow(OV_CodeImp& unit);
