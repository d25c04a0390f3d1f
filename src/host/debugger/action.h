// The debugger protocol. A debugger, in this process or behind a wire, sends short action texts and hears reply texts:
//
//     action:  <verb> [" " | CR LF] <argument text>
//     reply:   "!" <verb> " " <argument text> CR LF {<field> "=" <value> CR LF}
//
// Verbs that begin with "?" ask and are answered under the request's id; the others act.
#pragma once

#include "engine/core/modules/project_scope.h"
#include "host/unit/code.h"

inline constexpr std::wstring_view kLineEnd = L"\r\n";
// The id of what the engine says without having been asked.
inline constexpr int kUnrequested = -1;

class Reply : public OV_WStrBuf {
public:
    explicit Reply(std::wstring_view verb) { append(verb).append(kLineEnd); }
    Reply(std::wstring_view verb, std::wstring_view argument) {
        appendterm(verb, L' ').append(argument).append(kLineEnd);
    }

    // Line breaks in the value are written as \r\n.
    Reply& field(std::wstring_view name, std::wstring_view value);
    Reply& field(std::wstring_view name, int number) { return field(name, std::to_wstring(number)); }
};

struct ActionRequest {
    OV_Code& unit;
    std::wstring_view argument;
    int id;

    OV_CodeImp& imp() const { return unit.imp(); }
    void answer(std::wstring_view reply) const { imp().notifyaction(reply, id); }
    // What stands between the first two double quotes.
    std::wstring_view quoted() const;
};

// An argument of up to two numbers and a module's name in quotes. The module's project is selected while this lives.
class ModuleArgument {
public:
    static constexpr int kAbsent = -1;

    explicit ModuleArgument(const ActionRequest& request);

    std::wstring_view name() const { return scope_.name(); }
    // What follows the "|" behind the name.
    std::wstring_view rest() const { return scope_.rest(); }

    int first = kAbsent;
    int second = kAbsent;

private:
    const std::wstring text_;
    const ProjectScope scope_;
};

// run_actions.cpp
void ActionBreak(const ActionRequest& request);
void ActionClearAll(const ActionRequest& request);
void ActionEnd(const ActionRequest& request);
void ActionInto(const ActionRequest& request);
void ActionJump(const ActionRequest& request);
void ActionOut(const ActionRequest& request);
void ActionOver(const ActionRequest& request);
void ActionPause(const ActionRequest& request);
void ActionRun(const ActionRequest& request);
void ActionTo(const ActionRequest& request);

// evaluation_actions.cpp
void AskCall(const ActionRequest& request);
void AskGet(const ActionRequest& request);
void AskGetForHover(const ActionRequest& request);
void AskGetForQuickWatch(const ActionRequest& request);
void AskLet(const ActionRequest& request);
void AskWatch(const ActionRequest& request);

// state_actions.cpp
void AskAttach(const ActionRequest& request);
void AskBreaks(const ActionRequest& request);
void AskLoaded(const ActionRequest& request);
void AskPrototypes(const ActionRequest& request);
void AskRead(const ActionRequest& request);
void AskStack(const ActionRequest& request);
void AskState(const ActionRequest& request);

// folder_listing.cpp
void AskOpenDialog(const ActionRequest& request);
