// The consequence table against forged trees: a root of an allowed class
// carrying what no action of that class makes, a child addressing a seat
// its rule forbids, the same seat twice where each seat is addressed once,
// and a forgery hidden deep in an honest-looking tree. Whether the table
// agrees with what the rules really make is SelfCheckAgreementTest's.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionConsequenceRules.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionSuggest.h"

namespace {

using namespace Vesko::Action;
using Vesko::Data::GameCardSet;

// A parent of the real class (its JSON type name is the class's) that
// carries whatever the test attaches.
template <class Parent>
struct Carrying : Parent {
  using Parent::Parent;
  void Attach(BaseAction::Ptr child) { this->_AddConsequence(std::move(child)); }
};

template <class Parent>
std::shared_ptr<Carrying<Parent>> With(std::shared_ptr<Carrying<Parent>> parent,
                                       std::initializer_list<BaseAction::Ptr> children) {
  for (const auto& child : children) parent->Attach(child);
  return parent;
}

template <class Parent, class... Args>
std::shared_ptr<Carrying<Parent>> Make(Args&&... args) {
  return std::make_shared<Carrying<Parent>>(std::forward<Args>(args)...);
}

auto Roll(const std::string& seat) { return Make<ActionRollDice>(seat, std::vector<std::int32_t>{3, 4}, nullptr); }

TEST(ActionConsequenceRules, ForgedTreesAreRefusedAndHonestOnesPass) {
  const GameCardSet cards(0b111);
  struct Case {
    const char* name;
    BaseAction::Ptr root;
    // Empty: the tree fits the table; else a piece of the reason.
    std::string refusal;
  };
  const Case cases[] = {
      {"a roll and its move step", With(Roll("guest"), {std::make_shared<ActionSetPlayerState_Move>("guest")}), ""},
      {"a roll carrying an accusation for the host",
       With(Roll("guest"), {std::make_shared<ActionAccuse>("host", cards)}), "cannot carry"},
      {"a roll carrying the end of the match", With(Roll("guest"), {std::make_shared<ActionEndGame>()}),
       "cannot carry"},
      {"a roll carrying a move of the host's token",
       With(Roll("guest"), {std::make_shared<ActionMove>("host", Vesko::Utils::Coord(-9, -9))}), "cannot carry"},
      {"a roll moving on another seat", With(Roll("guest"), {std::make_shared<ActionSetPlayerState_Move>("host")}),
       "must address the parent's seat"},
      {"the end of the match deep in a tree",
       With(Roll("guest"), {With(Make<ActionSetPlayerState_Move>("guest"), {std::make_shared<ActionEndGame>()})}),
       "cannot carry"},
      {"a suggestion confirming each other seat once",
       With(Make<ActionSuggest>("guest", cards), {std::make_shared<ActionSetPlayerState_ConfirmReady>("host"),
                                                  std::make_shared<ActionSetPlayerState_ConfirmReady>("third")}),
       ""},
      {"a suggestion confirming a seat twice",
       With(Make<ActionSuggest>("guest", cards), {std::make_shared<ActionSetPlayerState_ConfirmReady>("host"),
                                                  std::make_shared<ActionSetPlayerState_ConfirmReady>("host")}),
       "twice"},
      {"a suggestion asking its own seat to refute",
       With(Make<ActionSuggest>("guest", cards), {std::make_shared<ActionSetPlayerState_PickSuggestionReply>("guest")}),
       "cannot address the parent's seat"},
      {"an accusation ending the match", With(Make<ActionAccuse>("guest", cards), {std::make_shared<ActionEndGame>()}),
       ""},
  };
  for (const Case& c : cases) {
    const std::string problem = CheckConsequenceTree(*c.root);
    if (c.refusal.empty())
      EXPECT_EQ(problem, "") << c.name;
    else
      EXPECT_NE(problem.find(c.refusal), std::string::npos) << c.name << ": '" << problem << "'";
  }
}

TEST(ActionConsequenceRules, EachPairIsListedOnceAndFoundByItsNames) {
  std::set<std::pair<std::string_view, std::string_view>> pairs;
  for (const ConsequenceRule& rule : AllowedConsequences()) {
    EXPECT_TRUE(pairs.emplace(rule.Parent, rule.Child).second) << rule.Parent << " -> " << rule.Child;
    EXPECT_EQ(FindConsequenceRule(rule.Parent, rule.Child), &rule);
  }
  EXPECT_EQ(FindConsequenceRule(ActionRollDice::kJsonTypeName, ActionAccuse::kJsonTypeName), nullptr);
}

}  // namespace
