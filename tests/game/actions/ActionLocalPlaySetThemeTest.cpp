// The crime-scene choice of a local-play lobby: which seats get new
// suspects in which setup step, with distinct colours clear of the humans',
// and that only the originating device decides (the mirror replays).

#include <gtest/gtest.h>

#include <set>

#include "ActionTestSupport.h"
#include "game/actions/ActionLocalPlaySetTheme.h"
#include "game/actions/ActionSetLobbyPlayerSuspect.h"
#include "game/actions/LocalPlaySetupActions.h"
#include "game/content/Suspect.h"
#include "game/content/Token.h"

namespace {

using namespace ActionTesting;
using Vesko::Action::ActionLocalPlaySetTheme;
using Vesko::Action::ActionSetLobbyPlayerSuspect;
using Vesko::Data::EGameSetupStep;

constexpr const char* kOldTheme = "Harrowmere";
constexpr const char* kNewTheme = "Saltmarsh";
constexpr const char* kNoTheme = "NoSuchTheme";

// Two phones' seats and two computer seats with the old theme's first four suspects.
std::shared_ptr<GameData> LocalPlayLobby(const VeskoDataStore& store, EGameSetupStep step) {
  auto game = std::make_shared<GameData>();
  game->ACTION_SetGameType(Vesko::Data::EGameType::LocalPlay);
  game->ACTION_SetThemeId(std::string(kOldTheme));
  game->ACTION_SetLobbySetupPhase(step);
  // The first four suspects go to the four seats in order, so the theme must have at least that
  // many.
  const auto suspects = store.GetSuspectIdsForTheme(kOldTheme);
  std::vector<GameData::PlayerPtr> seats{StateTesting::Human("alice"), StateTesting::Human("bob"),
                                         StateTesting::Computer(2), StateTesting::Computer(3)};
  for (std::size_t i = 0; i < seats.size(); ++i) seats[i]->ACTION_SetSuspectId(suspects[i], std::nullopt);
  EXPECT_TRUE(game->ACTION_SetPlayers(seats));
  return game;
}

// An empty string stands for a seat without a known suspect. Two such seats then clash in the
// tests' colour sets, just like two seats of one colour.
std::string Colour(const VeskoDataStore& store, const PlayerData& seat) {
  const auto suspect = seat.SuspectId() ? store.GetSuspectById(*seat.SuspectId()) : nullptr;
  return suspect ? suspect->ColourId : std::string();
}

class LocalPlaySetTheme : public ::testing::Test {
protected:
  void SetUp() override {
    store = Content();
    ASSERT_NE(store, nullptr);
    // Content() registers the general action types; the setup types are added here because the
    // mirror reads the action from JSON.
    Vesko::Action::RegisterLocalPlaySetupActionTypes();
  }
  std::shared_ptr<VeskoDataStore> store;
};

TEST_F(LocalPlaySetTheme, InTheLobbyOnlyComputerSeatsGetNewSuspectsOfFreeColours) {
  // The colours are drawn at random: every draw must keep the rules.
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    // Built separately but alike, so a match between the two afterwards must come from what the
    // action's JSON carried.
    auto origin = LocalPlayLobby(*store, EGameSetupStep::Lobby);
    auto mirror = LocalPlayLobby(*store, EGameSetupStep::Lobby);
    // Copies of the ids, taken before the action runs, so they still hold the old suspects when
    // compared below.
    const auto humansBefore = std::vector{*origin->GetPlayerById("alice")->SuspectId(),
                                          *origin->GetPlayerById("bob")->SuspectId()};
    auto action = std::make_shared<ActionLocalPlaySetTheme>(kNewTheme);
    RunOnBoth(*origin, *mirror, *store, action);

    ASSERT_EQ(action->Consequences().size(), 2u);
    const std::vector<std::string> changed{"player_2", "player_3"};
    for (std::size_t i = 0; i < changed.size(); ++i) {
      // A cast to a reference throws std::bad_cast for another class, which fails the test without
      // a separate null check.
      const auto& set = dynamic_cast<const ActionSetLobbyPlayerSuspect&>(*action->Consequences()[i]);
      EXPECT_EQ(set.PlayerId(), changed[i]) << "computer seats in seat order";
      EXPECT_EQ(set.TokenId(), Vesko::DataStore::Token::GetDefaultTokenForSuspect(set.SuspectId()));
    }
    EXPECT_EQ(*origin->GetPlayerById("alice")->SuspectId(), humansBefore[0]);
    EXPECT_EQ(*origin->GetPlayerById("bob")->SuspectId(), humansBefore[1]);
    std::set<std::string> colours;
    // insert reports false for a colour already in the set. Colour ids are compared rather than
    // suspect ids, because the humans keep suspects of the old theme while the computer seats get
    // new ones.
    for (const auto& seat : origin->Players()) EXPECT_TRUE(colours.insert(Colour(*store, *seat)).second);
    for (const auto& id : changed) {
      EXPECT_EQ(store->GetSuspectById(*origin->GetPlayerById(id)->SuspectId())->ThemeId, kNewTheme);
    }
    for (const auto& seat : origin->Players()) {
      // The received action assigns no suspects itself; the mirror gets them from the consequences
      // recorded on the origin, which RunAction runs after it. A fresh random draw on the mirror
      // would be likely to differ in one of the 25 rounds.
      EXPECT_EQ(mirror->GetPlayerById(seat->PlayerId())->SuspectId(), seat->SuspectId());
      EXPECT_EQ(mirror->GetPlayerById(seat->PlayerId())->TokenId(), seat->TokenId());
    }
    EXPECT_EQ(mirror->ThemeId(), kNewTheme);
  }
}

TEST_F(LocalPlaySetTheme, WhileTheSceneIsChosenEverySeatGetsASuspectOfItsOwnColour) {
  auto origin = LocalPlayLobby(*store, EGameSetupStep::CrimeSceneSelection);
  auto mirror = LocalPlayLobby(*store, EGameSetupStep::CrimeSceneSelection);
  auto action = std::make_shared<ActionLocalPlaySetTheme>(kNewTheme);
  RunOnBoth(*origin, *mirror, *store, action);

  // In this step the humans are reassigned too: four seats, four consequences, in seat order.
  ASSERT_EQ(action->Consequences().size(), origin->Players().size());
  std::set<std::string> colours;
  for (std::size_t i = 0; i < origin->Players().size(); ++i) {
    const auto& seat = *origin->Players()[i];
    EXPECT_EQ(dynamic_cast<const ActionSetLobbyPlayerSuspect&>(*action->Consequences()[i]).PlayerId(),
              seat.PlayerId());
    EXPECT_EQ(store->GetSuspectById(*seat.SuspectId())->ThemeId, kNewTheme);
    EXPECT_TRUE(colours.insert(Colour(*store, seat)).second);
    EXPECT_EQ(mirror->Players()[i]->SuspectId(), seat.SuspectId());
  }
}

TEST_F(LocalPlaySetTheme, NoReassignmentForTheSameThemeOtherStepsAReceivedCopyOrAnUnknownTheme) {
  struct Case {
    const char* name;
    EGameSetupStep step;
    const char* theme;
    bool originated;
  };
  // Each row has one reason for leaving the seats alone: the theme is already set, the step is not
  // one that assigns suspects, the action came from another device, or the theme does not exist.
  for (const Case& c : {Case{"same theme", EGameSetupStep::Lobby, kOldTheme, true},
                        Case{"gathering players", EGameSetupStep::GatherPlayers, kNewTheme, true},
                        Case{"choosing the mode", EGameSetupStep::GameModeSelection, kNewTheme, true},
                        Case{"received", EGameSetupStep::Lobby, kNewTheme, false},
                        Case{"unknown theme", EGameSetupStep::CrimeSceneSelection, kNoTheme, true}}) {
    SCOPED_TRACE(c.name);
    auto game = LocalPlayLobby(*store, c.step);
    std::vector<std::optional<std::string>> before;
    for (const auto& seat : game->Players()) before.push_back(seat->SuspectId());
    // A new action for each row, since an executed one takes no more consequences and cannot be
    // marked executed again.
    auto action = std::make_shared<ActionLocalPlaySetTheme>(c.theme);
    RunAction(*game, *store, action, c.originated);
    // Compares pointers, not text, which works because the row stores kNoTheme itself. The unknown
    // theme leaves Harrowmere in place; the rows for the other steps and the received one still
    // switch to Saltmarsh, only without new suspects.
    EXPECT_EQ(game->ThemeId(), std::string(c.theme == kNoTheme ? kOldTheme : c.theme));
    EXPECT_TRUE(action->Consequences().empty());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(game->Players()[i]->SuspectId(), before[i]);
  }
}

TEST_F(LocalPlaySetTheme, AFullLobbyUsesUpEveryColourTheHumansLeaveFree) {
  // Six seats, six colours: the four computer seats take the four colours
  // the two humans do not hold, whichever order they are drawn in.
  for (int round = 0; round < 10; ++round) {
    auto game = LocalPlayLobby(*store, EGameSetupStep::Lobby);
    // auto copies the list, so the two extra seats take effect only through ACTION_SetPlayers.
    auto seats = game->Players();
    seats.push_back(StateTesting::Computer(4));
    seats.push_back(StateTesting::Computer(5));
    ASSERT_TRUE(game->ACTION_SetPlayers(seats));
    auto action = std::make_shared<ActionLocalPlaySetTheme>(kNewTheme);
    RunAction(*game, *store, action, true);
    // Two computer seats from the helper and the two added here. With six seats on six colours
    // there is no spare, so one colour drawn wrongly gives a duplicate.
    EXPECT_EQ(action->Consequences().size(), 4u);
    std::set<std::string> colours;
    for (const auto& seat : game->Players()) EXPECT_TRUE(colours.insert(Colour(*store, *seat)).second);
    EXPECT_EQ(colours.size(), 6u);
  }
}

}  // namespace
