// The state machine's passes, nesting and misuse.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/core/FSM.h"
#include "game/core/FSMAction.h"
#include "game/core/GameFSM.h"
#include "tests/support/EngineFixture.h"

using namespace moonvale;

namespace {

// Drives a small FSM by hand and checks which action hooks it calls, in what order, and what it
// logs when misused. Recorders append each hook call to one shared list, which the tests compare
// with an expected sequence. The fixture builds state 0 with A, B and C, state 1 with D and state
// 2 with E, and leaves the machine unstarted. Many tests clear the list after Start, so that only
// the calls of the step under test remain.
std::vector<std::string> g_calls;

// Records every hook as "<name>.<hook>"; an optional reaction runs inside a hook.
class Recorder : public FSMAction {
public:
    Recorder(FSMState* owner, std::string name) : FSMAction(owner), name_(std::move(name)) {}
    std::function<void()> onUpdate, onEnter, onExit;
    void OnEnter() override { Hook("enter", onEnter); }
    void OnUpdate() override { Hook("update", onUpdate); }
    void OnLateUpdate() override { g_calls.push_back(name_ + ".late"); }
    void OnFixedUpdate() override { g_calls.push_back(name_ + ".fixed"); }
    void OnExit() override { Hook("exit", onExit); }

private:
    void Hook(const char* what, std::function<void()>& reaction) {
        g_calls.push_back(name_ + "." + what);
        if (reaction) {
            // Taking the reaction out before running it keeps nesting finite: when A's exit
            // reaction sends an event that exits A again, the second exit finds nothing to run.
            // Called in place, it would send the event again from each nested exit.
            auto r = std::move(reaction);  // once
            r();
        }
    }
    std::string name_;
};

class FsmTest : public mvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is a global and outlives the fixture, so calls from an earlier test would
        // otherwise show up here.
        g_calls.clear();
        s0 = fsm.AddState(0);
        s1 = fsm.AddState(1);
        s2 = fsm.AddState(2);
        a = Add(s0, "A");
        b = Add(s0, "B");
        c = Add(s0, "C");
        d = Add(s1, "D");
        e = Add(s2, "E");
    }
    Recorder* Add(FSMState* s, const char* name) {
        auto* r = new Recorder(s, name);
        // The state holds the raw pointer from here on. A test deletes an action itself only after
        // RemoveAction has handed it back.
        s->AddAction(r);
        return r;
    }
    FSM fsm{"Test FSM"};
    FSMState *s0, *s1, *s2;
    Recorder *a, *b, *c, *d, *e;
};

using Calls = std::vector<std::string>;

TEST_F(FsmTest, HooksRunOverTheCurrentStateInListOrder) {
    fsm.Update();  // no current state: nothing
    EXPECT_TRUE(g_calls.empty());
    fsm.Start(0);
    fsm.Update();
    fsm.LateUpdate();
    fsm.FixedUpdate();
    EXPECT_EQ(g_calls, (Calls{"A.enter", "B.enter", "C.enter", "A.update", "B.update", "C.update", "A.late", "B.late",
                              "C.late", "A.fixed", "B.fixed", "C.fixed"}));
    EXPECT_EQ(fsm.GetCurrentState(), 0);
}

TEST_F(FsmTest, ChangeInOnUpdateEndsThePassOverTheOldState) {
    fsm.Start(0);
    g_calls.clear();
    // B's change takes effect inside the pass: C gets no update but still gets its exit, and D is
    // entered without an update until the next pass.
    b->onUpdate = [&] { fsm.ChangeToState(s1); };
    fsm.Update();
    EXPECT_EQ(g_calls, (Calls{"A.update", "B.update", "A.exit", "B.exit", "C.exit", "D.enter"}));
    EXPECT_EQ(fsm.GetCurrentState(), 1);
}

TEST_F(FsmTest, ChangeToTheCurrentStateExitsAndReenters) {
    fsm.Start(1);
    g_calls.clear();
    // A change to the state that is already current is not skipped; it runs the full exit and
    // enter.
    fsm.ChangeToState(s1);
    EXPECT_EQ(g_calls, (Calls{"D.exit", "D.enter"}));
}

TEST_F(FsmTest, EventSentFromOnExitNestsAgainstTheStateBeingExited) {
    s0->AddTransition(7, s2);
    fsm.Start(0);
    g_calls.clear();
    // State 0 is still current while its exit hooks run, so event 7 is looked up among its
    // transitions and leads to state 2.
    a->onExit = [&] { fsm.SendEvent(7); };
    fsm.ChangeToState(s1);
    // The nested change exits state 0 again from its first action and enters 2;
    // the outer pass then stops, and the outer change makes 1 current without
    // exiting 2.
    EXPECT_EQ(g_calls, (Calls{"A.exit", "A.exit", "B.exit", "C.exit", "E.enter", "D.enter"}));
    EXPECT_EQ(fsm.GetCurrentState(), 1);
}

TEST_F(FsmTest, ChangeFromOnEnterNestsAndStopsTheOuterEnterPass) {
    // State 0 is already current when its enter hooks run, so the nested change exits B and C
    // although neither was ever entered.
    a->onEnter = [&] { fsm.ChangeToState(s2); };
    fsm.Start(0);
    EXPECT_EQ(g_calls, (Calls{"A.enter", "A.exit", "B.exit", "C.exit", "E.enter"}));
    EXPECT_EQ(fsm.GetCurrentState(), 2);
}

TEST_F(FsmTest, ActionsAppendedDuringAPassAreReached) {
    fsm.Start(0);
    g_calls.clear();
    Recorder* late = nullptr;
    // F joins the list while C, the last action, is updating. A pass that fixed its length at the
    // start would end at C.update.
    c->onUpdate = [&] { late = Add(s0, "F"); };
    fsm.Update();
    EXPECT_EQ(g_calls, (Calls{"A.update", "B.update", "C.update", "F.update"}));
    EXPECT_NE(late, nullptr);
}

TEST_F(FsmTest, DuplicateStateIdReturnsNoneAndKeepsTheFirst) {
    EXPECT_EQ(fsm.AddState(1), nullptr);
    EXPECT_TRUE(mv::Debug::Contains("The FSM already contains: 1"));
    EXPECT_EQ(fsm.GetState(1), s1);
    // The one action is D from SetUp, so the refused call did not replace or empty the existing
    // state.
    EXPECT_EQ(s1->GetActions().size(), 1u);
}

TEST_F(FsmTest, StartWithUnknownIdLeavesNoCurrentState) {
    fsm.Start(9);
    EXPECT_TRUE(mv::Debug::Contains("The FSM doesn't contain: 9"));
    EXPECT_EQ(fsm.CurrentState(), nullptr);
    fsm.Update();
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(FsmTest, TransitionsResolveAndMissingOnesWarn) {
    s0->AddTransition(5, s1);
    s0->AddTransition(5, s2);  // duplicate: the first stays
    EXPECT_TRUE(mv::Debug::Contains("state 0 already contains transition for 5"));
    fsm.Start(0);
    EXPECT_EQ(fsm.ResolveTransition(5), s1);
    EXPECT_EQ(fsm.ResolveTransition(6), nullptr);
    // An event without a transition logs a warning and leaves state 0 current.
    fsm.SendEvent(6);
    EXPECT_TRUE(mv::Debug::Contains("The current state 0 of FSM Test FSM has no transition for event 6"));
    EXPECT_EQ(fsm.GetCurrentState(), 0);
    // Sending through the state drives the machine that owns it, and the transition kept is the
    // first one, to state 1 rather than 2.
    s0->SendEvent(5);
    EXPECT_EQ(fsm.GetCurrentState(), 1);
}

TEST_F(FsmTest, EventWithoutACurrentStateWarnsInsteadOfCrashing) {
    fsm.SendEvent(1);
    EXPECT_EQ(fsm.CurrentState(), nullptr);
    // With no current state the id reads -1, while the pointer getter gives null.
    EXPECT_EQ(fsm.GetCurrentState(), -1);
    EXPECT_EQ(mv::Debug::Messages().back().level, mv::LogLevel::Warning);
}

TEST_F(FsmTest, AddActionWarnsOnDuplicatesAndForeignOwners) {
    s0->AddAction(a);
    EXPECT_TRUE(mv::Debug::Contains("This state already contains "));
    EXPECT_EQ(s0->GetActions().size(), 3u);
    auto* foreign = new Recorder(s1, "G");
    // The two misuses end differently: the duplicate is refused and the count stays at 3, but an
    // action owned by another state is warned about and still appended.
    s0->AddAction(foreign);
    EXPECT_TRUE(mv::Debug::Contains("This state doesn't own "));
    EXPECT_EQ(s0->GetActions().back(), foreign);
}

TEST_F(FsmTest, RemoveActionExitsItOnlyWhenItsStateIsCurrent) {
    fsm.Start(0);
    g_calls.clear();
    EXPECT_TRUE(s0->RemoveAction(b));
    EXPECT_TRUE(s1->RemoveAction(d));
    // D has already left the list, so a second removal reports false and calls no hook.
    EXPECT_FALSE(s1->RemoveAction(d));
    EXPECT_EQ(g_calls, (Calls{"B.exit"}));
    EXPECT_EQ(s0->GetActions().size(), 2u);
    delete b;  // removed actions go back to the caller
    delete d;
}

TEST_F(FsmTest, GameFsmRejectsAnUnknownState) {
    GameFSM game(nullptr);
    EXPECT_EQ(game.Name(), "Game FSM");
    for (int id = 0; id < 3; ++id) EXPECT_EQ(game.GetState(id)->GetActions().size(), 1u);
    game.ChangeState(GameState::LOBBY);
    game.ChangeState(static_cast<GameState>(7));
    EXPECT_TRUE(mv::Debug::Contains("7 has not been set up."));
    EXPECT_EQ(game.GetCurrentState(), 0);
    // The requested value is stored even though the machine stays in state 0, so after a rejected
    // change the two disagree.
    EXPECT_EQ(static_cast<int>(game.CurrentGameState), 7);
}

}  // namespace
