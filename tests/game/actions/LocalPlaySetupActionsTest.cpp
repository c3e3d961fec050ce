// The small local-play setup actions: what each sets on the origin and on a
// mirror that reads its JSON, the single primary player, the changing flags
// that now travel (absent in older JSON: false), unknown seats, and that
// each is presented on its own dispatcher.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "ActionTestSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionLocalPlaySetTheme.h"
#include "game/actions/LocalPlaySetupActions.h"
#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/logic/GameContext.h"
#include "game/state/StateJson.h"

namespace {

using namespace ActionTesting;
using namespace Vesko::Action;
using Vesko::Data::EGameMode;

// Builds a new local-play game with two human seats and one computer seat. Each call gives a
// separate game, so an origin and a mirror made from it start alike but share nothing. The check
// inside is an EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
std::shared_ptr<GameData> Lobby() {
  auto game = std::make_shared<GameData>();
  game->ACTION_SetGameType(Vesko::Data::EGameType::LocalPlay);
  EXPECT_TRUE(game->ACTION_SetPlayers({StateTesting::Human("alice"), StateTesting::Human("bob"),
                                       StateTesting::Computer(2)}));
  return game;
}

// Gives each test the content store and the registered action types. Tests that look up a seat
// rely on the ids set in Lobby.
class LocalPlaySetup : public ::testing::Test {
protected:
  // A fatal failure here keeps the test body from running, so the bodies can dereference the store
  // without checking it.
  void SetUp() override {
    store = Content();
    ASSERT_NE(store, nullptr);
    RegisterLocalPlaySetupActionTypes();
  }
  std::shared_ptr<VeskoDataStore> store;
};

// Each row runs on its own pair of lobbies, so no row can pass thanks to a field set by an earlier
// one.
TEST_F(LocalPlaySetup, EachActionSetsItsFieldOnTheOriginAndOnTheMirror) {
  struct Case {
    const char* name;
    // Builds the action when its row is run, not when the table is filled.
    std::function<BaseAction::Ptr()> make;
    // Reads the one field the action should change. It is asked before the run as well as after
    // it.
    std::function<bool(const GameData&)> applied;
  };
  // The predicates dereference the result at once, so the ids in the table must be seats of Lobby.
  // They hold this lambda by reference, which works because the table does not outlive it.
  const auto seat = [](const GameData& g, const char* id) { return g.GetPlayerById(id); };
  const std::vector<Case> cases{
      {"game mode", [] { return std::make_shared<ActionLocalPlaySetGameMode>(EGameMode::ViriCards); },
       [](const GameData& g) { return g.GameMode() == EGameMode::ViriCards; }},
      {"changing theme", [] { return std::make_shared<ActionLocalPlaySetChangingThemeFlag>(true); },
       [](const GameData& g) { return g.LocalPlayChangingTheme(); }},
      {"changing mode", [] { return std::make_shared<ActionLocalPlaySetChangingGameModeFlag>(true); },
       [](const GameData& g) { return g.LocalPlayChangingGameMode(); }},
      {"username confirmed", [] { return std::make_shared<ActionLocalPlaySetConfirmUsername>("bob", true, false); },
       [&](const GameData& g) { return seat(g, "bob")->LocalPlayUsernameConfirmed(); }},
      {"platform user", [] { return std::make_shared<ActionLocalPlaySetPlatformUser>("bob", true); },
       [&](const GameData& g) { return seat(g, "bob")->LocalPlayPlatformPlayer(); }},
      {"name", [] { return std::make_shared<ActionSetLocalPlayPlayerName>("bob", "Robert"); },
       [&](const GameData& g) { return seat(g, "bob")->PlayerName() == "Robert"; }},
      {"primary", [] { return std::make_shared<ActionLocalPlaySetPrimaryPlayer>("bob", true); },
       [&](const GameData& g) { return seat(g, "bob")->LocalPlayPrimaryPlayer(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto origin = Lobby();
    auto mirror = Lobby();
    // The field must start out unset; otherwise the checks after the run would pass even if the
    // action did nothing.
    ASSERT_FALSE(c.applied(*origin));
    auto action = c.make();
    RunOnBoth(*origin, *mirror, *store, action);
    EXPECT_TRUE(c.applied(*origin));
    EXPECT_TRUE(c.applied(*mirror));
    // Setting the field is the whole effect: no further actions follow from it.
    EXPECT_TRUE(action->Consequences().empty());
  }
}

// One game is carried through all the steps, so their order matters: each starts from the primary
// seat that the previous one left.
TEST_F(LocalPlaySetup, ThereIsAtMostOnePrimaryPlayer) {
  auto game = Lobby();
  RunAction(*game, *store, std::make_shared<ActionLocalPlaySetPrimaryPlayer>("alice", true), true);
  EXPECT_TRUE(game->GetPlayerById("alice")->LocalPlayPrimaryPlayer());
  // Appointing another seat clears the previous one in the same action.
  RunAction(*game, *store, std::make_shared<ActionLocalPlaySetPrimaryPlayer>("bob", true), true);
  EXPECT_FALSE(game->GetPlayerById("alice")->LocalPlayPrimaryPlayer());
  EXPECT_TRUE(game->GetPlayerById("bob")->LocalPlayPrimaryPlayer());
  // Withdrawing leaves none.
  RunAction(*game, *store, std::make_shared<ActionLocalPlaySetPrimaryPlayer>("bob", false), true);
  // Goes over all the seats, the computer's too, so a flag that had moved elsewhere would be seen.
  for (const auto& seat : game->Players()) EXPECT_FALSE(seat->LocalPlayPrimaryPlayer()) << seat->PlayerId();
  // A seat that is not there changes nothing, not even the others' flags.
  RunAction(*game, *store, std::make_shared<ActionLocalPlaySetPrimaryPlayer>("alice", true), true);
  // Alice is primary again at this point. If the old flag were cleared before the new seat was
  // looked up, she would lose it here.
  RunAction(*game, *store, std::make_shared<ActionLocalPlaySetPrimaryPlayer>("nobody", true), true);
  EXPECT_TRUE(game->GetPlayerById("alice")->LocalPlayPrimaryPlayer());
}

// Imitates older JSON by writing the action with its flag set to true and then erasing the member,
// so the true cannot come back from anywhere but a default.
TEST_F(LocalPlaySetup, ChangingFlagsMissingFromOlderJsonReadAsFalse) {
  for (const char* member : {"m_NewChangingThemeFlag", "m_NewChangingGameModeFlag"}) {
    SCOPED_TRACE(member);
    // Turned into a string first, because comparing two character pointers would compare
    // addresses.
    const bool theme = std::string(member) == "m_NewChangingThemeFlag";
    BaseAction::Ptr action;
    if (theme)
      action = std::make_shared<ActionLocalPlaySetChangingThemeFlag>(true);
    else
      action = std::make_shared<ActionLocalPlaySetChangingGameModeFlag>(true);
    // The ordered variant keeps the members in their written order, so the text dumped below
    // differs from the original by the erased member alone.
    auto json = nlohmann::ordered_json::parse(Vesko::Data::WriteState(action));
    // Checked before the subscript below, which would add a missing member as null.
    ASSERT_TRUE(json.contains(member));
    EXPECT_EQ(json[member], true);
    json.erase(member);
    BaseAction::Ptr back;
    ASSERT_TRUE(Vesko::Data::TryReadState(json.dump(), back));
    auto game = Lobby();
    // Both flags start as true, so a false afterwards can only have been set by the action, and
    // the flag it does not concern can be seen to stay true.
    game->ACTION_SetChangingThemeFlag(true);
    game->ACTION_SetChangingGameModeFlag(true);
    RunAction(*game, *store, back, false);
    EXPECT_FALSE(theme ? game->LocalPlayChangingTheme() : game->LocalPlayChangingGameMode());
    EXPECT_TRUE(theme ? game->LocalPlayChangingGameMode() : game->LocalPlayChangingTheme()) << "the other flag is left";
  }
}

TEST_F(LocalPlaySetup, TextsAndUnknownSeats) {
  // This action has a text of its own; the next one shows its type name instead.
  EXPECT_EQ(ActionSetLocalPlayPlayerName("bob", "Robert").ToString(), "Player bob changed name to Robert");
  EXPECT_EQ(ActionLocalPlaySetConfirmUsername("bob", true, false).ToString(),
            "Vesko.Action.ActionLocalPlaySetConfirmUsername");
  // The name action always says the name is no platform user's.
  const auto json = nlohmann::ordered_json::parse(
      Vesko::Data::WriteState(BaseAction::Ptr(std::make_shared<ActionSetLocalPlayPlayerName>("bob", "Robert"))));
  // Reading with at throws when the member is absent, so it must really be written, not just count
  // as false.
  EXPECT_EQ(json.at("m_IsPlatformUser"), false);

  auto game = Lobby();
  // The whole state as text, so that a change to any written member shows, not just to a seat.
  const std::string before = Vesko::Data::WriteState(*game);
  // The element type is spelled out because the three pointers have different types. All three run
  // on the same game, and one comparison afterwards covers them together.
  for (BaseAction::Ptr action : std::vector<BaseAction::Ptr>{
           std::make_shared<ActionLocalPlaySetConfirmUsername>("ghost", true, true),
           std::make_shared<ActionLocalPlaySetPlatformUser>("ghost", true),
           std::make_shared<ActionSetLocalPlayPlayerName>("ghost", "Casper")}) {
    RunAction(*game, *store, action, false);
  }
  EXPECT_EQ(Vesko::Data::WriteState(*game), before);
}

// Counts the raises of one dispatcher.
template <class A>
struct Listener {
  int calls = 0;
  // Not owned: it is good only while the caller still holds the action, and serves to compare
  // identity.
  A* last = nullptr;
  Vesko::Feedback::FeedbackPtr On(A* action) {
    ++calls;
    last = action;
    return nullptr;
  }
};

// Plays an action's feedback step by hand through start, updates and end, and checks that the
// chosen dispatcher was raised with it. The dispatcher comes as a pointer to member, so one helper
// serves them all; only that dispatcher is listened to.
template <class A>
void ExpectPresentedOn(ActionDispatcherMember<A> member, std::shared_ptr<A> action) {
  SCOPED_TRACE(action->ToString());
  // Declared before the context, which keeps its address, so it is destroyed after it.
  Vesko::Events::EventDispatcherRegistry registry;
  // Only the game, the content and the registry are supplied; the step has to manage without the
  // other services.
  Vesko::Logic::GameContext context(Lobby(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Content(),
                                    &registry, nullptr, nullptr);
  // Subscribed by address, so it has to stay in place until the step has ended.
  Listener<A> listener;
  (registry.ActionFeedbackDispatchers.*member).template Subscribe<&Listener<A>::On>(&listener);
  auto step = action->CreateFeedback(context);
  // Returns from this helper only, so the caller still goes on to the remaining actions.
  ASSERT_NE(step, nullptr);
  step->OnStart();
  // At most ten updates, so a step that never finishes fails the check below instead of hanging
  // the test.
  for (int i = 0; i < 10 && !step->IsFinished(); ++i) step->OnUpdate();
  EXPECT_TRUE(step->IsFinished());
  step->OnEnd();
  // Counted over the step's whole life, so a second raise from an update or from the end would
  // fail too.
  EXPECT_EQ(listener.calls, 1);
  // The listener must get this very object, not an equal copy.
  EXPECT_EQ(listener.last, action.get());
}

// Each line pairs an action with its dispatcher. Both parameters of the helper depend on the same
// action type, which ties the pair together at compile time.
TEST_F(LocalPlaySetup, EachIsPresentedOnItsOwnDispatcher) {
  using D = Vesko::Events::Feedback::ActionFeedbackEventDispatchers;
  ExpectPresentedOn(&D::LocalPlayThemeChanged, std::make_shared<ActionLocalPlaySetTheme>("Saltmarsh"));
  ExpectPresentedOn(&D::LocalPlayGameModeChanged, std::make_shared<ActionLocalPlaySetGameMode>(EGameMode::Variant));
  ExpectPresentedOn(&D::LobbyChangeThemeEditFlag, std::make_shared<ActionLocalPlaySetChangingThemeFlag>(true));
  ExpectPresentedOn(&D::LobbyChangeGameModeEditFlag, std::make_shared<ActionLocalPlaySetChangingGameModeFlag>(true));
  ExpectPresentedOn(&D::PrimaryPlayerSelectedDispatcher, std::make_shared<ActionLocalPlaySetPrimaryPlayer>("bob", true));
  ExpectPresentedOn(&D::PlayerUsernameConfirmationStateChangedDispatcher,
                    std::make_shared<ActionLocalPlaySetConfirmUsername>("bob", false, true));
  ExpectPresentedOn(&D::PlayerUsingPlatformDataChangeDispatcher,
                    std::make_shared<ActionLocalPlaySetPlatformUser>("bob", true));
  ExpectPresentedOn(&D::PlayerChangedNameDispatcher, std::make_shared<ActionSetLocalPlayPlayerName>("bob", "Robert"));
}

}  // namespace
