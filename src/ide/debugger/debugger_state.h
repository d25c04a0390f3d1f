// What the debugger client keeps in a frame besides the mirror of a remote engine: the replies held back while the
// engine queues, the flags of a remote connection, and what the panes show.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace ide {

struct DebuggerState {
    // While the engine says "!queued true" replies wait here, whole, in the order they came.
    bool holdReplies = false;
    std::deque<std::wstring> heldReplies;

    bool hoverEvaluation = true; // "?geth" may be sent
    bool attachPending = false;  // "?attach" sent, no "!attach" and no module read yet
    bool rereadPending = false;
    int pendingExecutionLine = 0; // -1 while a re-read is pending; else the line to show after "!read"

    bool trace = false;                    // stack highlighting writes a trace into the Immediate pane
    std::wstring loadedNames;              // the Loaded pane's module names, each followed by CR
    std::vector<std::wstring> dialogNames; // full names of the remote Open dialog's entries
};

} // namespace ide
