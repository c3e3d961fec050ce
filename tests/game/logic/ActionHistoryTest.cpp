// The action histories of a match: ids, searches, filters and their JSON.

#include <gtest/gtest.h>

#include "game/state/StateTestSupport.h"
#include "engine/core/Random.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/actions/ActionStartTurn.h"
#include "game/logic/ActionHistory.h"
#include "game/state/StateJson.h"

namespace {

using Vesko::ActionHistory;
using Vesko::Action::BaseAction;
using Dir = ActionHistory::ESearchDirection;


// A filter on the recorded value, so that the visit order shows in the result.
class ValueAtLeast : public Vesko::Logic::IActionFilter {
public:
  explicit ValueAtLeast(int v) : m_Min(v) {}
  bool Check(const BaseAction& action) const override {
    auto* r = dynamic_cast<const StateTesting::RecordedAction*>(&action);
    return r && r->m_Value >= m_Min;
  }

private:
  int m_Min;
};

std::shared_ptr<BaseAction> Turn(int id) {
  auto t = std::make_shared<Vesko::Action::ActionStartTurn>("p1");
  t->SetActionId(id);
  return t;
}

// roots: [1 {2, 3 {4}}], [turn 10], [5 {6}]  (ids; values equal ids)
ActionHistory Sample() {
  ActionHistory h;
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
  EXPECT_EQ(h.FindAction(99), nullptr);
}

TEST(ActionHistory, SearchOrderAndHalts) {
  const ActionHistory h = Sample();
  const ValueAtLeast any(0);
  const ActionHistory::FilterList everything;
  // Backwards: consequences from the last, depth first, before their root.
  EXPECT_EQ(h.FindAction(any, Dir::Backwards, everything)->ActionId(), 6);
  EXPECT_EQ(h.FindAction(ValueAtLeast(7), Dir::Backwards, everything), nullptr);
  // Without a halt list a backwards search stops at the latest turn start.
  EXPECT_EQ(h.FindAction(ValueAtLeast(1))->ActionId(), 6);
  EXPECT_EQ(h.FindAction(*Vesko::Logic::ActionTypeFilter::Of<StateTesting::RecordedAction>(), Dir::Backwards)
                ->ActionId(),
            6);
  auto lowValues = [](int v) { return v <= 4; };
  class Low : public Vesko::Logic::IActionFilter {
  public:
    explicit Low(std::function<bool(int)> f) : m_F(std::move(f)) {}
    bool Check(const BaseAction& a) const override {
      auto* r = dynamic_cast<const StateTesting::RecordedAction*>(&a);
      return r && m_F(r->m_Value);
    }
    std::function<bool(int)> m_F;
  } low(lowValues);
  EXPECT_EQ(h.FindAction(low), nullptr) << "older than the turn start";
  EXPECT_EQ(h.FindAction(low, Dir::Backwards, everything)->ActionId(), 4);
  // Forwards: the root, then its consequences from the first.
  EXPECT_EQ(h.FindAction(low, Dir::Forward)->ActionId(), 1);
  // A halt filter that matches ends the search without returning the node.
  const ActionHistory::FilterList haltAtThree{std::make_shared<ValueAtLeast>(3)};
  EXPECT_EQ(h.FindAction(ValueAtLeast(5), Dir::Backwards, haltAtThree), nullptr);

  EXPECT_EQ(IdsOf(h.FindActions(any, Dir::Backwards, everything)), (std::vector<int>{6, 4}))
      << "at most one per root; the turn start is no recorded action";
  EXPECT_EQ(IdsOf(h.FindActions(any, Dir::Forward, everything)), (std::vector<int>{1, 5}));
  EXPECT_EQ(IdsOf(h.FindActions(any)), (std::vector<int>{6}));
}

TEST(ActionHistory, UniqueIdsCarryTheClientNumberAboveTwentySevenRandomBits) {
  Engine::Random::InitState(3);
  const ActionHistory h;
  for (int i = 0; i < 200; ++i) {
    const std::int32_t id = h.GenerateUniqueId(3);
    EXPECT_EQ(static_cast<std::uint32_t>(id) >> 27, 0b00011u) << id;
    EXPECT_EQ(id & ActionHistory::CLIENT_NUMBER_MASK, 3 << 27);
  }
  for (int client : {0, 1, 5, 15, 31}) {
    const std::int32_t id = h.GenerateUniqueId(client);
    EXPECT_EQ(static_cast<std::uint32_t>(id) >> 27, static_cast<std::uint32_t>(client));
  }
  // Offline the client number is -1: all five top bits set, so the id is negative.
  const std::int32_t offline = h.GenerateUniqueId(-1);
  EXPECT_EQ(static_cast<std::uint32_t>(offline) >> 27, 0b11111u);
  EXPECT_LT(offline, 0);
  EXPECT_EQ(h.ComposeUniqueId(-1, 0x7FFFFFFF), -1);
  EXPECT_EQ(h.ComposeUniqueId(2, 0x08000005), (2 << 27) | 5) << "only the low 27 random bits are used";
}

TEST(ActionHistory, AZeroIdBecomesOneOnlyWhenTheHistoryAlreadyHoldsZero) {
  ActionHistory h;
  EXPECT_EQ(h.ComposeUniqueId(0, 0), 0);
  h.RegisterAction(std::make_shared<StateTesting::RecordedAction>());  // id 0: not set yet
  EXPECT_EQ(h.ComposeUniqueId(0, 0), 1);
  EXPECT_EQ(h.ComposeUniqueId(0, 1 << 27), 1) << "the random part masks to 0 as well";
  EXPECT_EQ(h.ComposeUniqueId(0, 7), 7);
}

TEST(ActionHistory, ABackwardSearchStopsAtTheTurnStartByDefault) {
  // [old 1] [turn 10 {2}] [3]: the default search covers only what follows the turn start.
  ActionHistory h;
  h.RegisterAction(StateTesting::MakeAction(1, 1));
  auto turn = Turn(10);
  h.RegisterAction(turn);
  h.RegisterAction(StateTesting::MakeAction(3, 3));
  const auto recorded = Vesko::Logic::ActionTypeFilter::Of<StateTesting::RecordedAction>();
  const auto lowValue = ValueAtLeast(0);
  EXPECT_EQ(h.FindAction(lowValue)->ActionId(), 3);
  EXPECT_EQ(IdsOf(h.FindActions(*recorded)), (std::vector<int>{3}));
  // The turn start halts before it is tested, so it is never found by default...
  const auto startTurn = Vesko::Logic::ActionTypeFilter::Of<Vesko::Action::ActionStartTurn>();
  EXPECT_EQ(h.FindAction(*startTurn), nullptr);
  // ...but is with an empty halt list, which also reaches the previous turn.
  EXPECT_EQ(h.FindAction(*startTurn, Dir::Backwards, ActionHistory::FilterList{})->ActionId(), 10);
  EXPECT_EQ(IdsOf(h.FindActions(*recorded, Dir::Backwards, ActionHistory::FilterList{})),
            (std::vector<int>{3, 1}));
  // A history whose last root is the turn start finds nothing of the previous turn.
  ActionHistory fresh;
  fresh.RegisterAction(StateTesting::MakeAction(1, 1));
  fresh.RegisterAction(Turn(10));
  EXPECT_EQ(fresh.FindAction(*recorded), nullptr);
  EXPECT_EQ(fresh.FindAction(*recorded, Dir::Backwards, ActionHistory::FilterList{})->ActionId(), 1);
}

TEST(ActionHistory, TheFourFilters) {
  using namespace Vesko::Logic;
  auto lobbyA = std::make_shared<Vesko::Action::ActionAddLobbyPlayer>("a", nullptr);
  lobbyA->SetActionId(21);
  auto turnA = std::make_shared<Vesko::Action::ActionStartTurn>("a");
  turnA->SetActionId(22);
  auto turnB = std::make_shared<Vesko::Action::ActionStartTurn>("b");
  turnB->SetActionId(23);
  const auto recorded = StateTesting::MakeAction(24, 0);

  struct Case {
    const char* name;
    std::shared_ptr<IActionFilter> filter;
    std::vector<bool> expected;  // lobbyA, turnA, turnB, recorded
  };
  const std::vector<Case> cases = {
      {"type", ActionTypeFilter::Of<Vesko::Action::ActionStartTurn>(), {false, true, true, false}},
      {"a base class matches no subclass", ActionTypeFilter::Of<Vesko::Action::PlayerAction>(),
       {false, false, false, false}},
      {"player and type", PlayerActionTypeFilter::Of<Vesko::Action::ActionStartTurn>("a"),
       {false, true, false, false}},
      {"player of another type", PlayerActionTypeFilter::Of<Vesko::Action::ActionAddLobbyPlayer>("b"),
       {false, false, false, false}},
      {"not a player action", std::make_shared<PlayerActionTypeFilter>(StateTesting::RecordedAction::kJsonTypeName, ""),
       {false, false, false, false}},
      {"type skipping an id",
       std::make_shared<ActionTypeFilterSkipAction>(Vesko::Action::ActionStartTurn::kJsonTypeName, 22),
       {false, false, true, false}},
  };
  const std::vector<BaseAction*> actions = {lobbyA.get(), turnA.get(), turnB.get(), recorded.get()};
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < actions.size(); ++i)
      EXPECT_EQ(c.filter->Check(*actions[i]), c.expected[i]) << c.name << " #" << i;
  }

  // The iteration filter is true exactly at the n-th counted action.
  IterationActionFilter third(3);
  std::vector<bool> seen;
  for (int i = 0; i < 5; ++i) seen.push_back(third.Check(*recorded));
  EXPECT_EQ(seen, (std::vector<bool>{false, false, true, false, false}));
  IterationActionFilter secondTurn(2, turnA);
  EXPECT_FALSE(secondTurn.Check(*turnA));
  EXPECT_FALSE(secondTurn.Check(*lobbyA)) << "another class is not counted";
  EXPECT_TRUE(secondTurn.Check(*turnB));
  // Used as a halt filter it bounds how many roots a backward search visits.
  ActionHistory h;
  for (int id = 1; id <= 4; ++id) h.RegisterAction(StateTesting::MakeAction(id, id));
  const ActionHistory::FilterList twoRoots{std::make_shared<IterationActionFilter>(3)};
  EXPECT_EQ(IdsOf(h.FindActions(ValueAtLeast(0), Dir::Backwards, twoRoots)), (std::vector<int>{4, 3}));
}

TEST(ActionHistory, RootsOfAPlayerAndFlatteningFromATypeOn) {
  ActionHistory h;
  auto a1 = std::make_shared<Vesko::Action::ActionAddLobbyPlayer>("a", nullptr);
  a1->SetActionId(1);
  h.RegisterAction(a1);
  h.RegisterAction(Turn(2));  // player "p1"
  auto a3 = std::make_shared<Vesko::Action::ActionStartTurn>("a");
  a3->SetActionId(3);
  h.RegisterAction(a3);
  auto r4 = StateTesting::MakeAction(4, 4);
  auto r5 = StateTesting::MakeAction(5, 5);
  r5->AddConsequence(StateTesting::MakeAction(6, 6));
  r4->AddConsequence(r5);
  h.RegisterAction(r4);

  EXPECT_EQ(IdsOf(h.GetRootActionsForPlayer("a", 5)), (std::vector<int>{3, 1}));
  EXPECT_EQ(IdsOf(h.GetRootActionsForPlayer("a", 1)), (std::vector<int>{3}));
  EXPECT_TRUE(h.GetRootActionsForPlayer("a", 0).empty());
  // From the newest turn start: each root with its direct consequences only.
  EXPECT_EQ(IdsOf(h.FlattenFromTypeOnwards<Vesko::Action::ActionStartTurn>()), (std::vector<int>{3, 4, 5}));
  EXPECT_TRUE(h.FlattenFromTypeOnwards<Vesko::Action::PlayerAction>().empty());
}

TEST(ActionHistory, RoundTripsWithEachActionsOwnType) {
  StateTesting::RegisterTypes();
  ActionHistory h;
  auto root = StateTesting::MakeAction(1, 10);
  root->AddConsequence(StateTesting::MakeAction(2, 20));
  h.RegisterAction(root);
  const std::string json = Vesko::Data::WriteState(h);
  EXPECT_EQ(json,
            R"({"$type":"Vesko.ActionHistory, Vesko","m_Actions":[{"$type":"Vesko.Tests.RecordedAction, VeskoTests",)"
            R"("m_ActionId":1,"m_Timestamp":0.5,"m_Consequences":[{"$type":"Vesko.Tests.RecordedAction, VeskoTests",)"
            R"("m_ActionId":2,"m_Timestamp":1.0,"m_Consequences":[],"m_Value":20}],"m_Value":10}]})");
  ActionHistory back;
  ASSERT_TRUE(Vesko::Data::TryReadState(json, back));
  EXPECT_EQ(Vesko::Data::WriteState(back), json);
  EXPECT_EQ(back.FindAction(2)->ActionId(), 2);
}

}  // namespace
