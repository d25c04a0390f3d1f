// The execution core, driven with hand-made runnable objects in place of Basic code.

#include "base/com_object.h"
#include "engine/core/errors.h"
#include "engine/core/api_entry.h"
#include "engine/exec/core/code_imp.h"
#include "engine/links/host_link.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using enum Notification;
using Heard = std::vector<Notification>;

class RecordingHost final : public CodeUnitHost {
public:
    IDispatch* dispatch() override { return nullptr; }
    std::uint32_t id() const override { return 0; }
    ITypeInfo* classtypeinfo() const override { return nullptr; }
    IDispatch* basicobject() const override { return nullptr; }
    IDispatch* errobject() const override { return nullptr; }
    ComPtr<IDispatch> geterrobject(const Errorstate*) override { return nullptr; }
    const PrivateIds& privateids() const override { return ids; }
    bool trystartnet() override { return false; }
    _NetUtil* getnetutil() override { return nullptr; }
    bool netcleanup() override { return false; }
    bool geteventmode() const override { return false; }
    bool getdesignmodevisible() const override { return false; }
    std::uint32_t getactivehandlers() const override { return handlers; }
    bool ishandlertop() const override { return true; }
    void onnotify(Notification code) override { heard.push_back(code); }
    bool pendingnotify(bool) override { return true; }
    void dump(OV_DumpWriter&) override {}

    PrivateIds ids{};
    std::uint32_t handlers = 0;
    Heard heard;
};

// A callback object without members.
class SilentCallback final : public ComObject<IDispatch> {
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }
};

// Waits when it is started, and then calls `action` with 1, 2, ... until that answers true.
class Runnable final : public OV_ {
public:
    explicit Runnable(std::function<bool(int)> action) : action_(std::move(action)) {}

    bool execute(OV_CodeImp&, ExecFrame& frame) override { return frame.stage++ > 0 && action_(frame.stage - 1); }
    void leave(OV_CodeImp& unit, const ExecFrame&) override {
        ++left;
        unit.finishrun();
    }

    int left = 0;

private:
    std::function<bool(int)> action_;
};

struct Unit {
    Unit() {
        imp.callback = ComPtr<IDispatch>::adopt(new SilentCallback);
        imp.usepolltimer(true);
        imp.sethelpfile(L"help.chm");
    }
    ~Unit() {
        const ApiEntryFrame entry(imp);
        imp.close();
    }

    void begin(OV_& program, bool defer = false) {
        imp.beginrun(defer);
        // A program that waits is left to the step machine.
        static_cast<void>(program.start(imp));
        imp.movependingframes();
    }
    RunStatus run(OV_& program, bool defer = false) {
        const ApiEntryFrame entry(imp);
        begin(program, defer);
        return imp.command(Command::Run);
    }

    RecordingHost host;
    OV_CodeImp imp{host};
};

class StepMachine : public testing::Test, public Unit {
    ApiEntryFrame entry_{imp};
};

TEST_F(StepMachine, RunsWaitingChildrenInOrderBeforeTheirParentGoesOn) {
    std::string order;
    Runnable first([&](int) { return order += "1", true; });
    Runnable second([&](int) { return order += "2", true; });
    Runnable parent([&](int turn) {
        order += "p";
        if (turn == 1) {
            static_cast<void>(first.start(imp));
            static_cast<void>(second.start(imp));
        }
        return turn == 2;
    });
    EXPECT_EQ(run(parent), RunStatus::Idle);
    EXPECT_EQ(order, "p12p");
    EXPECT_EQ(first.left + second.left + parent.left, 3);
    EXPECT_EQ(host.heard, (Heard{Begin, End}));
}

TEST_F(StepMachine, AStopInsideAStepIsPostedAndTheRunResumesWhereItWas) {
    int turns = 0;
    Runnable program([&](int turn) {
        turns = turn;
        if (turn == 1) {
            EXPECT_EQ(imp.command(Command::Run), RunStatus::Refused);
            EXPECT_EQ(imp.command(Command::Stop), RunStatus::Running);
        }
        return turn == 3;
    });
    EXPECT_EQ(run(program), RunStatus::Paused);
    EXPECT_EQ(turns, 1);

    OV_RaiseError(Error::Overflow);
    EXPECT_FALSE(imp.failed()) << "a paused run takes no errors";

    EXPECT_EQ(imp.command(Command::Resume), RunStatus::Running);
    EXPECT_EQ(imp.command(Command::Run), RunStatus::Idle);
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(host.heard, (Heard{Begin, CommandPosted, Pause, Resume, End}));
}

TEST_F(StepMachine, AnEndDuringAHandlerCallOnlyStopsUntilTheCallIsOver) {
    Runnable program([&](int) { return imp.command(Command::End), false; });
    host.handlers = 1;
    EXPECT_EQ(run(program), RunStatus::Paused);
    EXPECT_EQ(program.left, 0);

    host.handlers = 0;
    EXPECT_FALSE(imp.enddeferred());
    EXPECT_EQ(imp.status(), RunStatus::Idle);
    EXPECT_EQ(program.left, 1);
    EXPECT_TRUE(imp.enddeferred());
}

TEST_F(StepMachine, TheFirstUntrappedErrorHaltsTheRunAndIsReported) {
    Runnable program([&](int) {
        imp.raiseerrorinfo(static_cast<Error>(0x800A000B), L"Here", L"First.\r\n[Other|Run#  7] x = 1", {}, 0);
        OV_RaiseError(Error::Overflow);
        return false;
    });
    EXPECT_EQ(run(program), RunStatus::Paused);
    EXPECT_EQ(host.heard, (Heard{Begin, ErrorLog, CommandPosted, Errors, Pause}));
    EXPECT_EQ(imp.errorreport().errordesc, L"(11) First.");
    EXPECT_EQ(imp.errorreport().errorfile, L"Other");
    EXPECT_EQ(imp.errorreport().errorlinenum, 7);
    EXPECT_EQ(imp.errorreport().errorsource, L"Here");

    EXPECT_EQ(imp.command(Command::Resume), RunStatus::Paused) << "there is no going on from an error halt";
    EXPECT_EQ(imp.command(Command::End), RunStatus::Idle);
    EXPECT_FALSE(imp.state.inerrorhalt());
}

TEST_F(StepMachine, RunningOutOfMemoryInsideAStepBecomesAnError) {
    Runnable program([](int) -> bool { throw std::bad_alloc(); });
    EXPECT_EQ(run(program), RunStatus::Paused);
    EXPECT_EQ(imp.errorreport().errordesc, L"(10001) Out of memory.");
    EXPECT_EQ(imp.command(Command::End), RunStatus::Idle);
}

TEST_F(StepMachine, DeferredRunsAreAnnouncedOnlyWhenTheyLastAndThenAsOne) {
    Runnable brief([](int) { return true; });
    run(brief, true);
    EXPECT_EQ(host.heard, Heard{});

    Runnable polled([&](int turn) { return imp.markpoll(), turn == 2; });
    run(polled, true);
    run(brief, true);
    EXPECT_EQ(host.heard, Heard{Begin});
    imp.notify(Pause);
    EXPECT_EQ(host.heard, (Heard{Begin, Pause, End}));
}

TEST_F(StepMachine, AUnitStartedFromAnotherSharesTheThreadWithIt) {
    Unit other;
    int ownTurns = 0;
    int ownTurnsAtOthersEnd = 0;
    Runnable guest([&](int) {
        ownTurnsAtOthersEnd = ownTurns;
        return ownTurns > 1;
    });
    Runnable program([&](int turn) {
        ownTurns = turn;
        if (turn == 1) EXPECT_EQ(other.run(guest), RunStatus::Running);
        return guest.left > 0;
    });
    EXPECT_EQ(run(program), RunStatus::Idle);
    EXPECT_GT(ownTurnsAtOthersEnd, 1);
    EXPECT_EQ(other.host.heard, (Heard{Begin, End}));
}

TEST_F(StepMachine, TheTraceBufferIndentsEscapesAndCutsItsLines) {
    imp.settracebuffer();
    imp.debugtrace(TraceLine::ScopeBegin, L"a\\b\r\n");
    imp.debugtrace(TraceLine::Detail, std::wstring(300, L'x'));
    imp.debugtrace(TraceLine::ScopeEnd, {});
    EXPECT_EQ(imp.trace.buffer, L"|\\ a\\\\b\\r\\n\r\n| | -> " + std::wstring(197, L'x') + L"...\r\n|/\r\n");
}

TEST_F(StepMachine, OptionsFollowTheirRules) {
    struct Case {
        const wchar_t* option;
        int value;
        bool keep;
        int answer;
        const wchar_t* asked;
        int expected;
    };
    // Each case builds on those before it.
    const Case cases[] = {
        {L"BrowseModules", kQueryOption, false, 1, L"HideInterfaces", 0},
        {L"ResolveGlobalsFirst", 0, true, 1, L"ResolveGlobalsFirst", 0},
        {L"ResolveGlobalsFirst", 1, true, 1, L"ResolveGlobalsFirst", 0},
        {L"CoroutineSameThread", 5, true, 1, L"CoroutineSameThread", 5},
        {L"StoreUTF-8", 1, false, 1, L"StoreANSI", 0},
        {L"StoreANSI", 0, false, 1, L"StoreANSI", 1},
        {L"StoreUnicode", 1, false, 0, L"StoreUnicode", 0},
        {L"OVBv9.0", 1, false, 1, L"OVB-COM", 0},
        {L"OVB-COM", 0, false, 0, L"OVBv9.0", 1}, // would select .NET, which this host lacks
        {L"Default=OVBv9.0", 0, false, 1, L"Default=OVB-COM", 1},
        {L"EarlyBindingOptimized", 0, false, 1, L"EarlyBindingAllowed", 1},
        {L"FixBoolean", 7, false, 1, L"FixBoolean", 1},
        {L"fixboolean", 0, false, 0, L"FixBoolean", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(imp.option(OV_OptionIndexFromName(c.option), c.value, c.keep), c.answer);
        EXPECT_EQ(imp.option(OV_OptionIndexFromName(c.asked), kQueryOption), c.expected);
    }
}

TEST_F(StepMachine, CaptionsAreMadeFitForACallStackLine) {
    EXPECT_EQ(imp.getmacrocaption(L"?B12"), L"Module12");
    EXPECT_EQ(imp.getmacrocaption(L"C:\\Scripts\\a|b.bas"), L"a b.bas");
    EXPECT_EQ(imp.getmacrocaption(L">"), L"(General)");
}

} // namespace
