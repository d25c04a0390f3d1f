#include "engine/exec/core/code_imp.h"

#include "engine/core/help.h"

#include "base/scope_exit.h"
#include "engine/core/thread_info.h"
#include "engine/core/trace.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/project.h"
#include "engine/links/host_link.h"
#include "engine/links/net_link.h"
#include "engine/links/stream_link.h"
#include "engine/parser/parser.h"
#include "engine/types/proc/call_frame.h"
#include "engine/types/proc/user_block.h"
#include "engine/types/type_table.h"
#include "engine/values/eval/direct_eval.h"

OV_CodeImp::OV_CodeImp(CodeUnitHost& host)
    : ExecContext(OV_GetThreadInfo()), HostBridge(host, L"Orvalex Basic"), TypeRegistry(*this) {
    ownparser_ = std::make_unique<OV_Parse>(*this);
    parser_ = ownparser_.get();
    auto project = std::make_unique<OV_Project>(*this);
    thread_.addcodeimp(*this);
    defaultproject_ = project.release();
}

ExecContext& OV_Context(OV_CodeImp& unit) { return unit; }

HelpPool& OV_HelpPool(OV_CodeImp& unit) { return unit.helps(); }

void OV_PushPending(OV_CodeImp& unit, const ExecFrame& frame) { unit.pendingstack().push(frame); }

void OV_Help::unwind(OV_CodeImp& unit) { unit.unwindthrough(this); }

const ExecContext& OV_Context(const OV_CodeImp& unit) { return unit; }

RunControl& OV_RunControl(OV_CodeImp& unit) { return unit; }

const RunControl& OV_RunControl(const OV_CodeImp& unit) { return unit; }

HostBridge& OV_HostBridge(OV_CodeImp& unit) { return unit; }

const HostBridge& OV_HostBridge(const OV_CodeImp& unit) { return unit; }

KeywordControl& OV_Keywords(OV_CodeImp& unit) { return unit; }

const KeywordControl& OV_Keywords(const OV_CodeImp& unit) { return unit; }

TypeRegistry& OV_Types(OV_CodeImp& unit) { return unit; }

const TypeRegistry& OV_Types(const OV_CodeImp& unit) { return unit; }

OV_CodeImp::~OV_CodeImp() {
    if (executiontrace_) {
        try {
            userdump(kUserDumpReason, L"CodeUnit destroyed");
        } catch (const std::bad_alloc&) {
            // The unit goes without its dump.
        }
        endexecutiontrace();
    }
    leavering();
    thread_.removecodeimp(*this);
}

void OV_CodeImp::initialize(bool withNet) {
    installownextension();
    addextensiontext({}, L"$-", host_.basicobject(), false);
    addextensiontext({}, L"$-OVB.", host_.basicobject(), false);
    addextensiontext({}, L"$.Err.", host_.errobject(), false);
    if (withNet) installnet();
}

void OV_CodeImp::close() {
    thread_.updatetrayicon(*this, 0);
    // A member of a ring counts as active between its slices, and would only post the command.
    leavering();
    state.execactive = Activity::None;
    command(Command::End);
    if (std::exchange(pendingnotify_, DeferredNotification::None) == DeferredNotification::End)
        host_.pendingnotify(false);

    for (const auto& project : heldprojects()) closeproject(*project);
    releaseownextension();
    ThreadInfo& caller = OV_GetThreadInfo();
    OV_Project* project = defaultproject_;
    closeproject(*project);
    if (caller.projectselected == project) caller.projectselected = nullptr;
    defaultproject_ = nullptr;
    valuestack_.setfloor(0);
    valuestack_.popto(0);
    closestreams();
    errorstate().clear();
}

bool OV_CodeImp::comparestext() const {
    const OV_Macro* module = currentframe_ ? &currentframe_->block().module() : nullptr;
    if (!module && evalscope) module = evalscope->macro();
    if (!module) module = parser_->macro();
    return module && module->optioncompare == OptionCompare::Text;
}

bool OV_NetAvailable(OV_CodeImp& unit) { return unit.netavailable(); }

bool OV_CodeImp::netavailable() {
    if (isblocked(Token::OvbNet)) return false;
    installnet();
    return netstate_ == NetState::Installed;
}

void OV_CodeImp::installnet() {
    if (netstate_ != NetState::Untried) return;
    netstate_ = NetState::Unavailable;
    if (!host_.trystartnet()) return;
    netstate_ = NetState::Installed;
    // Whichever project asks first, the core library is for all of them.
    const ScopedValue selected(OV_GetThreadInfo().projectselected, defaultproject_);
    addextensiontext({}, L"$#mscorlib", nullptr, false);
}

void OV_CodeImp::setcaption(std::wstring_view caption) {
    name_ = caption;
    thread_.updatetrayicon(*this, tray.flags);
}

void OV_CodeImp::updatetray() {
    thread_.updatetrayicon(*this, tray.flags);
    tray.flags &= ~TrayState::kShown;
}

OV_Macroobject* ExecContext::instancefor(const OV_Macro& module) const {
    return module.isclasslike() ? macroobject_ : module.defaultinstance();
}
