// The pipeline's hooks around Do: where an action originates, Prepare runs
// once it has its id and right before its Do; once the whole tree ran,
// OnExecuted runs for each of its actions, root first, saying how the tree
// came to run. A received tree is never prepared.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/logic/MatchTestSupport.h"

namespace {

using MatchTesting::Journal;
using Vesko::Action::EActionRun;

const char* RunName(EActionRun run) {
  switch (run) {
    case EActionRun::Originated:
      return "originated";
    case EActionRun::Received:
      return "received";
    case EActionRun::Replayed:
      return "replayed";
  }
  return "?";
}

// A step that notes its hooks in the journal beside its runs.
class HookedStep : public MatchTesting::StepAction {
public:
  using StepAction::StepAction;
  void Prepare(Vesko::Logic::GameContext& /*context*/) override {
    Journal().push_back("prepare " + std::to_string(m_Value) + (ActionId() != 0 ? " with id" : " without id"));
  }
  void OnExecuted(Vesko::Logic::GameContext& /*context*/, EActionRun run) override {
    Journal().push_back("executed " + std::to_string(m_Value) + " " + RunName(run));
  }
};

class ActionHooks : public ::testing::Test {
protected:
  void SetUp() override {
    MatchTesting::InstallSaves();
    Journal().clear();
  }
};

TEST_F(ActionHooks, AnOriginatingTreeIsPreparedActionByActionAndNotifiedOnceItAllRan) {
  MatchTesting::RoomMatch match;
  match.Start();
  auto root = std::make_shared<HookedStep>("me", 1);
  root->AddConsequence(std::make_shared<HookedStep>("me", 2));
  match.logic.RegisterAction(match.context, root, true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"prepare 1 with id", "run 1", "prepare 2 with id", "run 2",
                                                 "executed 1 originated", "executed 2 originated"}));
}

TEST_F(ActionHooks, AReceivedTreeIsNotPreparedButNotified) {
  MatchTesting::RoomMatch match;
  match.Start();
  auto root = std::make_shared<HookedStep>("player_1", 1);
  root->SetActionId(50);
  root->AddConsequence(std::make_shared<HookedStep>("player_1", 2));
  match.logic.RegisterAction(match.context, root, false);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"run 1", "run 2", "executed 1 received", "executed 2 received"}));
}

}  // namespace
