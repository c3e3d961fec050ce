// The generator's triggers and the match test of its game logic, on small
// hand-built action trees.

#include "game/simulation/GenerateGameTriggers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionRollDice.h"
#include "game/state/GameData.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionStartTurn.h"
#include "game/logic/GameContext.h"
#include "game/simulation/GenerateGameLogic.h"

namespace {

using Vesko::Action::BaseAction;
using Vesko::Logic::GenerateGameLogic;
using Triggers = Vesko::Logic::GenerateGameTriggers;
using EReturnCode = Triggers::EReturnCode;

// An action of class A (so also derived from it) that takes consequences
// from the test.
template <class A>
class Node : public A {
public:
  void Add(BaseAction::Ptr consequence) { this->_AddConsequence(std::move(consequence)); }
};

template <class A>
std::shared_ptr<Node<A>> Make(std::initializer_list<BaseAction::Ptr> consequences = {}) {
  auto node = std::make_shared<Node<A>>();
  for (const auto& consequence : consequences) node->Add(consequence);
  return node;
}

// Every named trigger answers Post for its own class, also through a class
// derived from it, and None for the others; Pre is never given.
TEST(GenerateGameTriggers, EachAcceptsItsOwnClassAndThoseDerivedFromIt) {
  const std::vector<std::pair<std::string, BaseAction::Ptr>> actions = {
      {"GameStart", Make<Vesko::Action::ActionStartGame>()}, {"FirstTurn", Make<Vesko::Action::ActionStartTurn>()},
      {"FirstMove", Make<Vesko::Action::ActionMove>()},      {"GameEnded", Make<Vesko::Action::ActionEndGame>()},
      {"Accusation", Make<Vesko::Action::ActionAccuse>()},   {"", Make<Vesko::Action::ActionRollDice>()},
  };
  const Vesko::Logic::GameContext context;
  ASSERT_EQ(Triggers::Named().size(), 5u);
  for (const auto& named : Triggers::Named()) {
    for (const auto& [owner, action] : actions) {
      const EReturnCode answer = named.trigger(context, *action);
      EXPECT_EQ(answer, owner == named.name ? EReturnCode::Post : EReturnCode::None)
          << named.name << " on " << action->JsonTypeName();
    }
  }
}

TEST(GenerateGameTriggers, FindConsequenceIsDepthFirstAndSkipsTheActionItself) {
  using Vesko::Action::ActionMove;
  using Vesko::Action::ActionStartTurn;
  auto deep = Make<ActionStartTurn>();
  auto shallow = Make<ActionStartTurn>();
  auto root =
      Make<Vesko::Action::ActionStartGame>({Make<Vesko::Action::ActionRollDice>({Make<ActionMove>({deep})}), shallow});
  EXPECT_EQ(Triggers::_FindConsequence<ActionStartTurn>(*root), deep);
  EXPECT_EQ(Triggers::_FindConsequence<ActionStartTurn>(*shallow), nullptr);
  EXPECT_EQ(Triggers::_FindConsequence<Vesko::Action::ActionStartGame>(*root), nullptr);
  EXPECT_NE(Triggers::_FindConsequence<ActionMove>(*root), nullptr);
  EXPECT_TRUE(Triggers::_IsActionOfType<BaseAction>(*root));
  EXPECT_FALSE(Triggers::_IsActionOfType<ActionMove>(*root));
}

// The root when every trigger accepts it, else the first consequence in
// depth-first order that every trigger accepts; no trigger, or triggers of
// different classes, match nothing. Any answer but None accepts.
TEST(GenerateGameTriggers, TheLogicFindsTheFirstActionEveryTriggerAccepts) {
  using Vesko::Action::ActionStartTurn;
  auto deep = Make<ActionStartTurn>();
  auto later = Make<ActionStartTurn>();
  auto move = Make<Vesko::Action::ActionMove>({deep});
  auto root = Make<Vesko::Action::ActionStartGame>({move, later});
  const Triggers::ActionTriggerDelegate pre = [](const Vesko::Logic::GameContext&, const BaseAction& action) {
    return dynamic_cast<const ActionStartTurn*>(&action) ? EReturnCode::Pre : EReturnCode::None;
  };
  struct Case {
    const char* what;
    std::vector<Triggers::ActionTriggerDelegate> triggers;
    BaseAction::Ptr found;
  };
  const Case cases[] = {
      {"the root", {&Triggers::GameStart}, root},
      {"a consequence's consequence first", {&Triggers::FirstTurn}, deep},
      {"the same trigger twice", {&Triggers::FirstTurn, &Triggers::FirstTurn}, deep},
      {"an answer of Pre", {pre}, deep},
      {"a consequence", {&Triggers::FirstMove}, move},
      {"no trigger", {}, nullptr},
      {"two classes", {&Triggers::FirstTurn, &Triggers::FirstMove}, nullptr},
      {"nothing of the class", {&Triggers::Accusation}, nullptr},
  };
  const Vesko::Logic::GameContext context;
  for (const Case& c : cases) {
    GenerateGameLogic logic(3);
    logic.ActionTriggers = c.triggers;
    EXPECT_EQ(logic._FindTriggeringAction(context, root), c.found) << c.what;
    EXPECT_FALSE(logic.HasTriggered());
  }
}

}  // namespace
