// The action base classes: the once-only invariants, time stamps over the
// tree, the default presentation and the seat-state base.

#include <gtest/gtest.h>

#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/actions/ActionInvariantError.h"
#include "game/actions/ActionSetPlayerState.h"
#include "game/actions/ActionStartTurn.h"
#include "game/feedback/FeedbackDebug.h"
#include "game/logic/MatchTestSupport.h"

namespace {

using namespace Vesko;
using Action::ActionInvariantError;
using StateTesting::RecordedAction;

// Runs f and returns the invariant error's message as a value, so one EXPECT_EQ can check both
// that the call threw and what it said. Another exception type passes through and fails the test.
template <class F>
std::string ErrorText(F&& f) {
  try {
    f();
  } catch (const ActionInvariantError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(ActionFramework, IdExecutedFlagAndConsequencesAreOnceOnly) {
  RecordedAction action;
  action.SetActionId(7);
  // The new id differs from the first one, and the check below that it is still 7 shows the throw
  // comes before any write.
  EXPECT_EQ(ErrorText([&] { action.SetActionId(8); }),
            "Attempting to set action id a second time - this is not allowed!");
  EXPECT_EQ(action.ActionId(), 7);

  action.AddConsequence(std::make_shared<RecordedAction>());
  action.SetExecuted(true);
  EXPECT_EQ(ErrorText([&] { action.SetExecuted(true); }),
            "Attempting to set executed flag a second time - this is not allowed!");
  EXPECT_EQ(ErrorText([&] { action.AddConsequence(std::make_shared<RecordedAction>()); }),
            "Attempting to add consequence to an already executed action: 7");
  // The refused call left the list alone: just the consequence added before execution is there.
  EXPECT_EQ(action.Consequences().size(), 1u);
}

TEST(ActionFramework, ATimeStampReachesTheWholeTree) {
  auto root = std::make_shared<RecordedAction>();
  auto child = std::make_shared<RecordedAction>();
  auto grandchild = std::make_shared<RecordedAction>();
  // The tree is three levels deep and has a second leaf beside child, so a stamp that stopped at
  // direct consequences or followed only the first branch would fail. It is fully linked before
  // SetTimestamp runs.
  child->AddConsequence(grandchild);
  root->AddConsequence(child);
  root->AddConsequence(std::make_shared<RecordedAction>());
  root->SetTimestamp(12.5);
  EXPECT_EQ(root->Timestamp(), 12.5);
  EXPECT_EQ(child->Timestamp(), 12.5);
  EXPECT_EQ(grandchild->Timestamp(), 12.5);
  EXPECT_EQ(root->Consequences()[1]->Timestamp(), 12.5);
}

TEST(ActionFramework, TheDefaultPresentationFinishesInTheUpdateItStarts) {
  RecordedAction action;
  Logic::GameContext context;
  auto feedback = action.CreateFeedback(context);
  ASSERT_NE(feedback, nullptr);
  // OnStart alone must finish it: no update call is made here.
  feedback->OnStart();
  EXPECT_TRUE(feedback->IsFinished());
  EXPECT_EQ(action.ToString(), "Vesko.Tests.RecordedAction");
}

TEST(ActionFramework, TheSeatStateBaseSetsTheStateAndPresentsItsText) {
  MatchTesting::Match match;
  Action::ActionSetPlayerState action("me", Players::EPlayerState::PickSuggestion);
  EXPECT_EQ(action.ToString(), "Set me's state to PickSuggestion");
  auto& me = *match.Data().GetPlayerById("me");
  // Reading the flag also clears it. Without this, a change left over from setting up the match
  // could satisfy the check after Do.
  me.CheckAndClearLogicStateChanged();
  action.Do(match.Data(), *match.dataStore, true);
  EXPECT_EQ(me.LogicStateIndex(), 6);
  EXPECT_TRUE(me.CheckAndClearLogicStateChanged());
  EXPECT_TRUE(action.Consequences().empty());
  // The cast gives null for another feedback class, so the ASSERT also checks which presentation
  // the base picks.
  auto feedback = std::dynamic_pointer_cast<Feedback::FeedbackDebug>(action.CreateFeedback(match.context));
  ASSERT_NE(feedback, nullptr);
  EXPECT_EQ(feedback->Text(), "Set me's state to PickSuggestion");
  EXPECT_EQ(feedback->PlayerId(), "me");

  // A seat that is not in the match changes nothing.
  Testing::LogCapture log;
  Action::ActionSetPlayerState("nobody", Players::EPlayerState::Move).Do(match.Data(), *match.dataStore, false);
  EXPECT_TRUE(log.Contains("No seat with id nobody"));
}

TEST(ActionFramework, TheDeclaredActionsTravelUnderTheirTypeNames) {
  // The types are registered before the round trip, because the reader has to turn the $type name
  // back into a class.
  MatchTesting::RegisterTypes();
  auto turn = std::make_shared<Action::ActionStartTurn>("ada");
  turn->SetActionId(3);
  const std::string text = Data::WriteState(Action::BaseAction::Ptr(turn));
  // rfind with position 0 can match only at the very start, which makes this a starts-with test:
  // the type name comes first, then the id set above.
  EXPECT_EQ(text.rfind(R"({"$type":"Vesko.Action.ActionStartTurn, Vesko","m_ActionId":3)", 0), 0u) << text;
  Action::BaseAction::Ptr back;
  ASSERT_TRUE(Data::TryReadState(text, back));
  auto* readTurn = dynamic_cast<Action::ActionStartTurn*>(back.get());
  ASSERT_NE(readTurn, nullptr);
  EXPECT_EQ(readTurn->PlayerId(), "ada");
  EXPECT_EQ(readTurn->ToString(), "starting turn for player: ada");

  auto seat = StateTesting::Human("bo");
  const std::string lobby =
      Data::WriteState(Action::BaseAction::Ptr(std::make_shared<Action::ActionAddLobbyPlayer>("bo", seat)));
  // back is reused, so readTurn must not be touched after this call.
  ASSERT_TRUE(Data::TryReadState(lobby, back));
  auto* add = dynamic_cast<Action::ActionAddLobbyPlayer*>(back.get());
  ASSERT_NE(add, nullptr);
  ASSERT_NE(add->PlayerData(), nullptr);
  EXPECT_EQ(add->PlayerData()->PlayerId(), "bo");
}

}  // namespace
