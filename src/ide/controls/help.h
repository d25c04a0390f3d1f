// How a WinHelp request becomes an HTML Help one (`Wnd::ShowHelp` makes the call).
#pragma once

#include "base/platform.h"

namespace ide {

// HTML Help's commands that WinHelp's are mapped to; others pass unchanged.
enum class HtmlHelpCommand : UINT { KeywordLookup = 13, HelpContext = 15, CloseAll = 18 };

struct HtmlHelpRequest {
    HtmlHelpCommand command;
    ULONG_PTR data;
    // The data is a keyword, to be sent in a keyword-link record that shows the index when it is not found.
    bool keywordLink;
};

// Context keeps its data, quit closes all, contents is context 0, a partial key looks the keyword up.
HtmlHelpRequest HtmlHelpRequestFor(UINT winHelpCommand, ULONG_PTR data);

} // namespace ide
