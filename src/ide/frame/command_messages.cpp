// The frame messages through which a host reaches the commands, the menus, the command texts and the error being
// shown.
#include "ide/controls/wnd.h"
#include "ide/frame/commands.h"
#include "ide/frame/frame_parts.h"

#include "ide/attach.h"
#include "ovb/automation.h"
#include "ovb/code_unit.h"
#include "ovb/ide.h"

namespace ide {
namespace {

// Answers the messages a host sends to the frame: each case turns wParam and lParam into arguments
// for a helper that does the work and leaves the answer in `result`. The return value tells only
// whether the message was one of these; on false `result` is untouched, so the caller can try
// elsewhere. Texts leave through one lambda that copies into the host's buffer, and host command
// numbers enter through another that maps them to command ids.
constexpr int kHostPopupMenu = 97;
constexpr int kAccelerators = 98;
constexpr UINT kUnusedErrorMessages[] = {1373, 1374, 1375}; // after the error source; they answer 0
constexpr int kNoErrorOffset = 65535;

} // namespace

bool HandleCommandMessage(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    constexpr std::size_t kTextBuffer = 256;
    const Wnd window(frame.windows.frame);
    auto textOut = [&](const WideString& text, WPARAM size, LPARAM buffer) {
        return window.TextToBuffer(text.Text(), size, reinterpret_cast<void*>(buffer));
    };
    // The range is checked at full width before the cast to 32 bits, so a large number cannot wrap
    // round to a valid one. Numbers from 93 up give 0.
    auto commandOfHost = [](WPARAM number) {
        const int command = number < kHostCommandCount ? CommandOfHostNumber(static_cast<std::uint32_t>(number)) : 0;
        return command < 0 ? 0 : command;
    };
    switch (message) {
    case FRM_EVALUATE:
        // lParam has two meanings here: -1 asks for the evaluation object, answered as a pointer
        // or 0 when there is no local code unit, and other values are the buffer for the menu
        // text.
        if (lParam == -1) {
            result = 0;
            if (frame.link.unit && !frame.state.remote)
                result = reinterpret_cast<LRESULT>(
                    CU_EvaluateObjectW(frame.link.unit, frame.settings.evaluationName.Text(), 0));
            return true;
        }
        result = textOut(MenuDescriptionText(frame, wParam == 0 || lParam == 0), wParam, lParam);
        return true;
    case FRM_HOSTCOMMAND:
        result = RunHostCommand(frame, static_cast<long>(static_cast<int>(wParam)), lParam != 0) ? 1 : 0;
        return true;
    case FRM_GETCOMMANDCAPTION:
        // wParam is taken by the command number, so no size can come with the message; the host's
        // buffer must hold kTextBuffer characters.
        result = textOut(StatusTextForId(frame, commandOfHost(wParam)), kTextBuffer, lParam);
        return true;
    case FRM_GETCOMMANDDESCRIPTION:
        result = textOut(LoadFrameStringPart(frame, static_cast<UINT>(commandOfHost(wParam))), kTextBuffer, lParam);
        return true;
    case FRM_GETCOMMANDCHECKED: result = CommandChecked(frame, commandOfHost(wParam)) ? 1 : 0; return true;
    // Unlike the three cases above, this one takes a command id of the IDE in wParam, not a host
    // number.
    case FRM_GETCOMMANDTEXT:
        result = textOut(StatusTextForId(frame, static_cast<int>(wParam)), kTextBuffer, lParam);
        return true;
    case FRM_LOADPOPUPMENU: {
        // The host gets the menu handle as the result, or 0 when loading fails; nothing here keeps
        // it.
        HMENU menu = LoadFrameMenu(kHostPopupMenu);
        if (menu) TailorMenuBar(frame, menu, false, 4, 6);
        result = reinterpret_cast<LRESULT>(menu);
        return true;
    }
    case FRM_LOADACCELERATORS: {
        HINSTANCE resources = OA_NlsGetInstance();
        // The language resources come first; the module's own table serves when they are absent or
        // lack this table.
        HACCEL table = resources ? LoadAcceleratorsW(resources, MAKEINTRESOURCEW(kAccelerators)) : nullptr;
        result = reinterpret_cast<LRESULT>(
            table ? table : LoadAcceleratorsW(ModuleInstance(), MAKEINTRESOURCEW(kAccelerators)));
        return true;
    }
    case FRM_PRUNEMENU:
        TailorPopup(frame, reinterpret_cast<HMENU>(wParam), lParam != 0, false);
        result = 0;
        return true;
    case FRM_UPDATEMENU:
        UpdateMenuStates(frame, reinterpret_cast<HMENU>(wParam));
        result = 0;
        return true;
    case FRM_GETMENUDESCRIPTION: result = textOut(DescribeMenuBar(frame), wParam, lParam); return true;
    case FRM_GETSHEETFULLTEXT:
        result = SheetTextToHost(frame, reinterpret_cast<wchar_t*>(lParam), wParam, nullptr);
        return true;
    case FRM_GETERRORMODULE: result = textOut(ErrorMacroName(frame), wParam, lParam); return true;
    case FRM_GETERRORLINENUM: result = ErrorLineNum(frame); return true;
    // The host's offsets count from 1 so that 0 can mean none: offset 0 is answered as 1, offset
    // 12 as 13, and 65535 as 0.
    case FRM_GETERROROFFSET: {
        const int offset = ErrorOffset(frame);
        result = offset == kNoErrorOffset ? 0 : offset + 1;
        return true;
    }
    case FRM_GETERRORDESC: result = textOut(ErrorDesc(frame), wParam, lParam); return true;
    case FRM_GETERRORHELPCONTEXT: result = ErrorHelpContext(frame); return true;
    case FRM_GETERRORHELPFILE: result = textOut(ErrorHelpFile(frame), wParam, lParam); return true;
    case FRM_GETERRORNUMBER: result = ErrorNumber(frame); return true;
    case FRM_GETERRORSOURCE: result = textOut(ErrorSource(frame), wParam, lParam); return true;
    case kUnusedErrorMessages[0]:
    case kUnusedErrorMessages[1]:
    case kUnusedErrorMessages[2]: result = 0; return true;
    case FRM_MESSAGEBOX:
        ShowResourceMessage(frame, static_cast<UINT>(lParam), MB_OK | MB_ICONEXCLAMATION);
        result = 0;
        return true;
    default: return false;
    }
}

} // namespace ide
