// The action histories the match state carries: searches and their JSON.

#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "engine/core/Random.h"
#include "game/logic/ActionHistory.h"
#include "game/state/StateJson.h"

namespace {

using Vesko::ActionHistory;
using Vesko::Action::BaseAction;
using Dir = ActionHistory::ESearchDirection;

// Stands for the turn start in searches only (never registered).
class TurnStart : public BaseAction {
public:
  // The type name is declared like any other action's, but no test here writes or reads one, so no
  // registration is needed.
  ENGINE_JSON_TYPE("Vesko.Action.ActionStartTurn, Vesko")
};


// A filter on the recorded value, so that the visit order shows in the result.
class ValueAtLeast : public Vesko::Logic::IActionFilter {
public:
  // The bound is inclusive. A TurnStart fails the cast in Matches, so even a bound of 0 does not
  // match it.
  explicit ValueAtLeast(int v) : m_Min(v) {}
  bool Matches(const BaseAction& action) const override {
    auto* r = dynamic_cast<const StateTesting::RecordedAction*>(&action);
    return r && r->m_Value >= m_Min;
  }

private:
  int m_Min;
};

// Hands back a base pointer, so the history holds the turn start beside recorded actions and a
// filter can tell them apart by dynamic type alone.
std::shared_ptr<BaseAction> Turn(int id) {
  auto t = std::make_shared<TurnStart>();
  t->SetActionId(id);
  return t;
}

// roots: [1 {2, 3 {4}}], [turn 10], [5 {6}]  (ids; values equal ids)
ActionHistory Sample() {
  ActionHistory h;
  // MakeAction takes the id first, then the value. Using the same number for both lets a search by
  // value be checked through the id it returns.
  auto a = StateTesting::MakeAction(1, 1);
  auto b = StateTesting::MakeAction(3, 3);
  b->AddConsequence(StateTesting::MakeAction(4, 4));
  a->AddConsequence(StateTesting::MakeAction(2, 2));
  a->AddConsequence(b);
  h.RegisterAction(a);
  h.RegisterAction(Turn(10));
  auto c = StateTesting::MakeAction(5, 5);
  c->AddConsequence(StateTesting::MakeAction(6, 6));
  h.RegisterAction(c);
  return h;
}

std::vector<int> IdsOf(const std::vector<BaseAction::Ptr>& actions) {
  std::vector<int> ids;
  for (const auto& a : actions) ids.push_back(a->ActionId());
  return ids;
}

TEST(ActionHistory, FindsByIdAnywhereInTheTrees) {
  const ActionHistory h = Sample();
  EXPECT_EQ(h.FindAction(4)->ActionId(), 4);
  EXPECT_EQ(h.FindAction(6)->ActionId(), 6);
  // An id that no node carries gives null, not an error.
  EXPECT_EQ(h.FindAction(99), nullptr);
}

TEST(ActionHistory, SearchOrderAndHalts) {
  const ActionHistory h = Sample();
  const ValueAtLeast any(0);
  // An empty halt list is not the same as leaving the argument out: nothing halts the search, so
  // it runs past turn 10 into the oldest root.
  const ActionHistory::FilterList everything;
  // Backwards: consequences from the last, depth first, before their root.
  EXPECT_EQ(h.FindAction(any, Dir::Backward, everything)->ActionId(), 6);
  // The highest value is 6, so this search visits each tree to the end and still finds nothing.
  EXPECT_EQ(h.FindAction(ValueAtLeast(7), Dir::Backward, everything), nullptr);
  // Without a halt list a backwards search stops at the latest turn start.
  EXPECT_EQ(h.FindAction(ValueAtLeast(1))->ActionId(), 6);
  // The type filter also leaves the halt list out. The turn start does not get in the way, because
  // 6 is newer than turn 10 and is met first.
  EXPECT_EQ(h.FindAction(*Vesko::Logic::ActionTypeFilter::Of<StateTesting::RecordedAction>(), Dir::Backward)
                ->ActionId(),
            6);
  // Values up to 4 occur only in the first root, which is older than turn 10. That makes this
  // filter tell a halted search from an unhalted one.
  auto lowValues = [](int v) { return v <= 4; };
  class Low : public Vesko::Logic::IActionFilter {
  public:
    explicit Low(std::function<bool(int)> f) : m_F(std::move(f)) {}
    bool Matches(const BaseAction& a) const override {
      auto* r = dynamic_cast<const StateTesting::RecordedAction*>(&a);
      return r && m_F(r->m_Value);
    }
    std::function<bool(int)> m_F;
  } low(lowValues);
  EXPECT_EQ(h.FindAction(low), nullptr) << "older than the turn start";
  // The backwards visit runs 6, 5, 10, 4, 3, 2, 1. Node 4 is the first with a low value, since it
  // comes before its parent 3.
  EXPECT_EQ(h.FindAction(low, Dir::Backward, everything)->ActionId(), 4);
  // Forwards: the root, then its consequences from the first.
  EXPECT_EQ(h.FindAction(low, Dir::Forward)->ActionId(), 1);
  // A halt filter that matches ends the search without returning the node.
  const ActionHistory::FilterList haltAtThree{std::make_shared<ValueAtLeast>(3)};
  // Node 6 is visited first and satisfies both filters. The null result shows that the halt list
  // is asked before the search filter.
  EXPECT_EQ(h.FindAction(ValueAtLeast(5), Dir::Backward, haltAtThree), nullptr);

  // Root 5 yields its consequence 6 and root 1 yields 4, the first match of each tree in backwards
  // order. Forwards, the roots themselves match first, giving 1 and 5.
  EXPECT_EQ(IdsOf(h.FindActions(any, Dir::Backward, everything)), (std::vector<int>{6, 4}))
      << "at most one per root; the turn start is no recorded action";
  EXPECT_EQ(IdsOf(h.FindActions(any, Dir::Forward, everything)), (std::vector<int>{1, 5}));
  EXPECT_EQ(IdsOf(h.FindActions(any)), (std::vector<int>{6}));
}

TEST(ActionHistory, UniqueIdsCarryTheClientNumberAboveTwentySevenRandomBits) {
  // A fixed seed makes the random low bits the same on each run.
  Engine::Random::InitState(3);
  const ActionHistory h;
  for (int client : {0, 1, 5, 15}) {
    const std::int32_t id = h.GenerateUniqueId(client);
    // The casts to unsigned make the shift fill with zeros and compare like with like. For client
    // 15 the top part is 15 << 27 = 0x78000000, the largest client number here that leaves the
    // sign bit clear.
    EXPECT_EQ(static_cast<std::uint32_t>(id) >> 27, static_cast<std::uint32_t>(client));
  }
}

TEST(ActionHistory, RoundTripsWithEachActionsOwnType) {
  // Reading creates each action from its "$type" name through the registry, so the types must be
  // registered before TryReadState.
  StateTesting::RegisterTypes();
  ActionHistory h;
  auto root = StateTesting::MakeAction(1, 10);
  root->AddConsequence(StateTesting::MakeAction(2, 20));
  h.RegisterAction(root);
  const std::string json = Vesko::Data::WriteState(h);
  // The text fixes the member order too: the members of the base class come first, with the nested
  // consequences, and the derived m_Value last.
  EXPECT_EQ(json,
            R"({"$type":"Vesko.ActionHistory, Vesko","m_Actions":[{"$type":"Vesko.Tests.RecordedAction, VeskoTests",)"
            R"("m_ActionId":1,"m_Timestamp":0.5,"m_Consequences":[{"$type":"Vesko.Tests.RecordedAction, VeskoTests",)"
            R"("m_ActionId":2,"m_Timestamp":1.0,"m_Consequences":[],"m_Value":20}],"m_Value":10}]})");
  ActionHistory back;
  ASSERT_TRUE(Vesko::Data::TryReadState(json, back));
  EXPECT_EQ(Vesko::Data::WriteState(back), json);
  // The search by id reaches the nested action, so the consequence was attached to its root again.
  EXPECT_EQ(back.FindAction(2)->ActionId(), 2);
}

}  // namespace
