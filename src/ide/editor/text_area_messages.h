// The private messages of the code editor control. Frames, dialogs and hosts drive a TextArea with these and with
// the EDIT messages it emulates; lines are 0-based in them unless a row says otherwise.
#pragma once

#include "base/platform.h"

namespace ide {

#define IDE_TEXT_AREA_MESSAGES(X)                                                                                      \
    X(MarkErrorLine, 1152)                                                                                             \
    X(MarkStatement, 1153)                                                                                             \
    X(GetSel, 1154)                                                                                                    \
    X(HasSel, 1155)                                                                                                    \
    X(SetCaret, 1156)                                                                                                  \
    X(GetSelLines, 1157)                                                                                               \
    X(SetSel, 1158)                                                                                                    \
    X(SelectLines, 1159)                                                                                               \
    X(GetSelText, 1160)                                                                                                \
    X(CanRedo, 1161)                                                                                                   \
    X(Redo, 1162)                                                                                                      \
    X(SetTabs, 1163)                                                                                                   \
    X(FindLines, 1164)                                                                                                 \
    X(GetText, 1165)                                                                                                   \
    X(ScrollCaret, 1166)                                                                                               \
    X(SetKeepSel, 1167)                                                                                                \
    X(GetSelRect, 1168)                                                                                                \
    X(HasInsight, 1169)                                                                                                \
    X(Insight, 1170)                                                                                                   \
    X(Popups, 1171)                                                                                                    \
    X(SetTipWindow, 1172)                                                                                              \
    X(EnableHover, 1173)                                                                                               \
    X(GetCaretLine, 1174)                                                                                              \
    X(SetHideSel, 1175)                                                                                                \
    X(LineFromChar, 1176)                                                                                              \
    X(LineIndex, 1177)                                                                                                 \
    X(GetLineCount, 1178)                                                                                              \
    X(GetLine, 1179)                                                                                                   \
    X(ReplaceSel, 1180)                                                                                                \
    X(SetSheet, 1280)                                                                                                  \
    X(CaretUpdate, 1281)                                                                                               \
    X(Refresh, 1282)                                                                                                   \
    X(PaintTo, 1283)                                                                                                   \
    X(ClickAt, 1284)

// TAM_ message numbers: tam::Refresh is TAM_REFRESH.
namespace tam {
#define IDE_TEXT_AREA_MESSAGE(name, number) inline constexpr UINT name = number;
IDE_TEXT_AREA_MESSAGES(IDE_TEXT_AREA_MESSAGE)
#undef IDE_TEXT_AREA_MESSAGE
} // namespace tam

} // namespace ide
