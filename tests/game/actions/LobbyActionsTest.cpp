// The lobby through its actions: single-player line-ups of distinct
// colours, reservations (a computer seat replaced, a full lobby), seating
// and its invariant, suspect clashes, removal and the close that compacts
// the seats and enters the board. Received copies are run from JSON.

#include <gtest/gtest.h>

#include <set>

#include "ActionTestSupport.h"
#include "engine/core/Random.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/content/Token.h"
#include "game/actions/ActionCloseLobby.h"
#include "game/actions/ActionCreateLobby.h"
#include "game/actions/ActionInvariantError.h"
#include "game/actions/ActionRemoveLobbyPlayer.h"
#include "game/actions/ActionReserveLobbySlot.h"
#include "game/actions/ActionSetLobbyPlayerState.h"
#include "game/actions/ActionSetLobbyPlayerSuspect.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/LobbySettingActions.h"
#include "game/content/Suspect.h"
#include "game/content/Theme.h"
#include "game/host/IMatchShell.h"
#include "game/host/IPlatformServices.h"
#include "game/host/MatchServices.h"
#include "game/logic/MatchTestSupport.h"
#include "game/state/SavedThemeLobbyAIData.h"
#include "game/support/NamedLocalProfile.h"
#include "game/utils/EPlayerNetworkType.h"
#include "support/TestSupport.h"

namespace {

using namespace ActionTesting;
using namespace Vesko::Action;
using Vesko::Data::EGameType;
using Vesko::Data::EPhase;
using Vesko::Players::EPlayerState;

// Gives each test the shared content, the default theme's id and that theme's suspects. Create
// builds a single-player lobby action that the test still has to run, while Seated skips the
// actions and writes a ready line-up straight into a GameData. Tests may overwrite theme, and
// Create follows it, but suspects stays the default theme's list, so a test that loops over themes
// must not take its expectations from suspects.
class Lobby : public ::testing::Test {
protected:
  // The fatal asserts matter here: googletest skips the test body when SetUp fails fatally, so no
  // test runs with a null store or indexes past the list. Six is the real minimum, since a test
  // uses suspects[5] and the largest line-up needs six colours.
  void SetUp() override {
    store = Content();
    ASSERT_NE(store, nullptr);
    theme = store->DefaultThemeId();
    for (const auto& id : store->GetSuspectIdsForTheme(theme)) suspects.push_back(store->GetSuspectById(id));
    ASSERT_GE(suspects.size(), 6u);
  }
  // Gives an empty string both for a seat without a suspect and for a suspect id the store doesn't
  // know. Comparing two such seats would make them look alike, so a test of distinct colours must
  // also rule out the empty string.
  std::string Colour(const PlayerData& seat) const {
    auto s = seat.SuspectId() ? store->GetSuspectById(*seat.SuspectId()) : nullptr;
    return s ? s->ColourId : std::string();
  }
  std::shared_ptr<ActionCreateLobby> Create(int seats, CreateLobbyPreferences prefs = {}) {
    // Overwrites whatever fill count the caller put in prefs, so here the lobby size and the
    // number of seats to fill are always equal. A test that needs them to differ has to construct
    // ActionCreateLobby itself.
    prefs.FillPlayerSlots = seats;
    return std::make_shared<ActionCreateLobby>("me", EGameType::SinglePlayer, Vesko::Data::EGameMode::Classic, theme,
                                               seats, "Easy", "Assisted", prefs);
  }
  // A lobby of the given seats (null for empty) with each seated player's seat reserved.
  GameData Seated(const std::vector<std::shared_ptr<PlayerData>>& seats) {
    GameData g;
    g.ACTION_SetThemeId(theme);
    g.ACTION_SetGameType(EGameType::PlayWithFriends);
    g.ACTION_SetPlayers(seats);
    // Empty seats get no reservation, so they count as open slots. A test that wants a player on
    // the way to a seat reserves that slot itself afterwards.
    for (std::size_t i = 0; i < seats.size(); ++i)
      if (seats[i]) g.ACTION_ReserveSlot(seats[i]->PlayerId(), static_cast<int>(i));
    return g;
  }
  std::shared_ptr<VeskoDataStore> store;
  std::string theme;
  std::vector<std::shared_ptr<Vesko::DataStore::Suspect>> suspects;
};

TEST_F(Lobby, SinglePlayerLobbiesSeatTheHostAndComputersOfDistinctColours) {
  for (const auto& t : store->GetAllThemes()) {
    theme = t->UniqueId;
    for (int n = 3; n <= 6; ++n) {
      for (int seed = 0; seed < 25; ++seed) {
        SCOPED_TRACE(theme + " seats " + std::to_string(n) + " seed " + std::to_string(seed));
        // Reseeding the shared generator before each run makes a failure repeatable from the seed
        // in the trace, whatever the runs before it drew.
        Engine::Random::InitState(seed);
        GameData origin, mirror;
        auto create = Create(n);
        RunOnBoth(origin, mirror, *store, create);
        // The expected consequences in order: each seat is reserved and then filled, the host's
        // state is set right after its own seating, and the lobby step comes last. For n = 3 that
        // makes 3 * 2 + 1 + 1 = 8 entries, for n = 6 it makes 14.
        std::vector<std::string> expected;
        for (int k = 0; k < n; ++k) {
          expected.insert(expected.end(), {"Vesko.Action.ActionReserveLobbySlot", "Vesko.Action.ActionAddLobbyPlayer"});
          if (k == 0) expected.push_back("Vesko.Action.ActionSetLobbyPlayerState");
        }
        expected.push_back("Vesko.Action.ActionSetLobbyStep");
        ASSERT_EQ(ConsequenceTypes(*create), expected);
        ASSERT_EQ(origin.GetNumPlayers(false), n);
        std::set<std::string> colours;
        for (int k = 0; k < n; ++k) {
          const auto seat = origin.GetPlayerByIndex(k);
          ASSERT_NE(seat, nullptr);
          colours.insert(Colour(*seat));
          if (k == 0) {
            EXPECT_EQ(seat->PlayerId(), "me");
            EXPECT_EQ(seat->LogicStateIndex(), static_cast<int>(EPlayerState::Lobby));
            continue;
          }
          // A computer's id carries its seat index, so with the host on seat 0 the first computer
          // is player_1.
          EXPECT_EQ(seat->PlayerId(), "player_" + std::to_string(k));
          EXPECT_EQ(seat->PlayerType(), Vesko::Data::EPlayerType::AI);
          // A computer seat bears the name of its suspect, so the name has to change whenever the
          // suspect does.
          EXPECT_EQ(seat->PlayerName(), store->GetSuspectById(*seat->SuspectId())->Name);
        }
        // The set drops duplicates, so n entries mean n different colours. The next check is
        // needed as well: a single seat without a suspect would add the empty string and still be
        // counted as a colour of its own.
        EXPECT_EQ(colours.size(), static_cast<std::size_t>(n));
        EXPECT_FALSE(colours.count(""));
        EXPECT_EQ(origin.GameSetupStep(), Vesko::Data::EGameSetupStep::Lobby);
        EXPECT_EQ(origin.CurrentPhase(), EPhase::Lobby);
        // Comparing the whole serialised state catches a difference in any written field, such as
        // a suspect drawn again on the receiving side instead of being taken from the action.
        EXPECT_EQ(Vesko::Data::WriteState(mirror), Vesko::Data::WriteState(origin));
      }
    }
  }
}

TEST_F(Lobby, TheHostsDrawnSuspectFollowsTheSharedGeneratorsSeed) {
  std::set<std::string> drawn;
  for (int seed = 0; seed < 30; ++seed) {
    std::optional<std::string> first;
    // Two fresh games from the same seed must give the host the same suspect. The first run's
    // result is the reference for the second; for run 0 the comparison is trivially true.
    for (int run = 0; run < 2; ++run) {
      Engine::Random::InitState(seed);
      GameData g;
      RunAction(g, *store, Create(3), true);
      const auto host = g.GetPlayerById("me")->SuspectId();
      // Has to be fatal, because first is dereferenced after the loop.
      ASSERT_TRUE(host);
      if (run == 0) first = host;
      EXPECT_EQ(host, first) << "seed " << seed;
    }
    drawn.insert(*first);
  }
  // Asks only for two different suspects over thirty seeds. Without it a draw that ignored the
  // seed and always gave the same suspect would pass the checks above.
  EXPECT_GT(drawn.size(), 1u) << "the draw still varies between seeds";
  // A usable preference is taken as it is.
  CreateLobbyPreferences prefs;
  // No seed is set for this part: with a usable preference the host's suspect must not depend on
  // what the generator holds.
  prefs.PreferredSuspect = suspects[2]->UniqueId;
  GameData g;
  RunAction(g, *store, Create(3, prefs), true);
  EXPECT_EQ(g.GetPlayerById("me")->SuspectId(), suspects[2]->UniqueId);
}

// The host may sit as any theme's suspect (the suspect selection offers every
// theme's); the computer seats are always the match theme's, whatever was saved.
TEST_F(Lobby, ARememberedSuspectOfAnotherThemeSeatsTheHostAndTheComputerSeatsStayInTheTheme) {
  const auto themes = store->GetAllThemes();
  ASSERT_GE(themes.size(), 2u);
  for (const auto& t : themes) {
    theme = t->UniqueId;
    const auto own = store->GetSuspectIdsForTheme(theme);
    const std::set<std::string> ofTheme(own.begin(), own.end());
    std::string foreign;
    // Each match overwrites the last, so the final other theme that has suspects wins. With themes
    // A, B and C, all with suspects, A and B are tested with C's first suspect and C with B's.
    for (const auto& other : themes)
      if (other->UniqueId != theme && !store->GetSuspectIdsForTheme(other->UniqueId).empty())
        foreign = store->GetSuspectIdsForTheme(other->UniqueId).front();
    ASSERT_FALSE(foreign.empty());
    CreateLobbyPreferences prefs;
    prefs.PreferredSuspect = foreign;
    // The saved line-up is filed under the match's own theme but names the foreign suspect for the
    // first computer seat. The theme id therefore matches, and only a check of the suspect itself
    // can keep it off that seat. It is also the host's suspect, so its colour is taken too.
    prefs.SavedThemeLobbyData = std::make_shared<Vesko::Network::SavedThemeLobbyAIData>(
        theme, std::vector<std::shared_ptr<Vesko::Network::SavedAISuspectData>>{
                   std::make_shared<Vesko::Network::SavedAISuspectData>(foreign, "")});
    for (int seed = 0; seed < 10; ++seed) {
      SCOPED_TRACE(theme + " seed " + std::to_string(seed) + " remembered " + foreign);
      Engine::Random::InitState(seed);
      GameData g;
      RunAction(g, *store, Create(6, prefs), true);
      const auto host = g.GetPlayerByIndex(0);
      ASSERT_TRUE(host && host->SuspectId());
      EXPECT_EQ(*host->SuspectId(), foreign);
      // Six seats leave five computers, so both the seat with a saved entry and the four drawn
      // without one are checked against the theme.
      for (int k = 1; k < 6; ++k) {
        const auto seat = g.GetPlayerByIndex(k);
        ASSERT_TRUE(seat && seat->SuspectId()) << "seat " << k;
        EXPECT_TRUE(ofTheme.count(*seat->SuspectId())) << "seat " << k << " sits as " << *seat->SuspectId();
      }
    }
  }
}

TEST_F(Lobby, MoreSeatsToFillThanTheLobbyHasFillsTheLobby) {
  CreateLobbyPreferences prefs;
  prefs.FillPlayerSlots = 6;
  // Built by hand because Create would make both numbers equal. Six seats to fill in a lobby of
  // four must end with four seated players and no slot left open, not with an index past the last
  // seat.
  auto create = std::make_shared<ActionCreateLobby>("me", EGameType::SinglePlayer, Vesko::Data::EGameMode::Classic,
                                                    theme, 4, "Easy", "Assisted", prefs);
  GameData g;
  RunAction(g, *store, create, true);
  EXPECT_EQ(g.GetNumPlayers(false), 4);
  EXPECT_EQ(g.GetNumUnreservedSlots(), 0);
}

TEST_F(Lobby, TheSharedScreenOfALocalPlayLobbyTakesNoSeat) {
  GameData g;
  auto create = std::make_shared<ActionCreateLobby>("screen", EGameType::LocalPlay, Vesko::Data::EGameMode::Classic,
                                                    theme, 6, "Easy", "Assisted");
  RunAction(g, *store, create, true);
  // The step change is the only consequence: there is no reservation and no seating, not even for
  // the creating device.
  EXPECT_EQ(ConsequenceTypes(*create), std::vector<std::string>{"Vesko.Action.ActionSetLobbyStep"});
  // With true the count includes empty slots, with false only seated players, so 6 and 0 together
  // describe a lobby of six open seats.
  EXPECT_EQ(g.GetNumPlayers(true), 6);
  EXPECT_EQ(g.GetNumPlayers(false), 0);
  EXPECT_EQ(g.GameSetupStep(), Vesko::Data::EGameSetupStep::GatherPlayers);
}

TEST_F(Lobby, ASavedComputerSeatKeepsItsSuspectOnlyWhileItsColourIsFree) {
  CreateLobbyPreferences prefs;
  prefs.PreferredSuspect = suspects[0]->UniqueId;
  // A token that really belongs to the suspect is needed for seat 2, to tell a kept token from a
  // dropped one.
  const auto tokens = store->GetTokensForSuspectId(suspects[3]->UniqueId);
  ASSERT_FALSE(tokens.empty());
  // Seat 1 was saved with the host's colour, seat 2 with a free one and a
  // token of its suspect, seat 3 with seat 2's suspect, seat 4 with a free one
  // and a token its suspect does not have.
  prefs.SavedThemeLobbyData = std::make_shared<Vesko::Network::SavedThemeLobbyAIData>(
      theme, std::vector<std::shared_ptr<Vesko::Network::SavedAISuspectData>>{
                 std::make_shared<Vesko::Network::SavedAISuspectData>(suspects[0]->UniqueId, ""),
                 std::make_shared<Vesko::Network::SavedAISuspectData>(suspects[3]->UniqueId, tokens.back()->UniqueId),
                 std::make_shared<Vesko::Network::SavedAISuspectData>(suspects[3]->UniqueId, ""),
                 std::make_shared<Vesko::Network::SavedAISuspectData>(suspects[4]->UniqueId, "no_such_token")});
  // Every seed: the draw for seat 1 comes first and must not take the colour
  // seat 2 or seat 4 keeps.
  for (int seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Engine::Random::InitState(seed);
    GameData g;
    RunAction(g, *store, Create(5, prefs), true);
    EXPECT_EQ(g.GetPlayerByIndex(0)->SuspectId(), suspects[0]->UniqueId);
    // The host holds this colour already, so the saved entry of seat 1 is given up and another
    // suspect drawn.
    EXPECT_NE(Colour(*g.GetPlayerByIndex(1)), suspects[0]->ColourId);
    EXPECT_EQ(g.GetPlayerByIndex(2)->SuspectId(), suspects[3]->UniqueId);
    EXPECT_EQ(g.GetPlayerByIndex(2)->TokenId(), tokens.back()->UniqueId);
    // Seat 2 comes earlier in the saved list and keeps the suspect, so seat 3 loses the same one.
    // On a clash the lower seat wins.
    EXPECT_NE(g.GetPlayerByIndex(3)->SuspectId(), suspects[3]->UniqueId);
    EXPECT_EQ(g.GetPlayerByIndex(4)->SuspectId(), suspects[4]->UniqueId);
    // Suspect and token are judged separately: the unknown token is dropped while the saved
    // suspect stays.
    EXPECT_NE(g.GetPlayerByIndex(4)->TokenId(), std::optional<std::string>("no_such_token"));
    std::set<std::string> colours;
    for (int k = 0; k < 5; ++k) colours.insert(Colour(*g.GetPlayerByIndex(k)));
    EXPECT_EQ(colours.size(), 5u);
  }
}

TEST_F(Lobby, AReservationReplacesAComputerSeatWhenEverySeatIsTaken) {
  const auto computer = StateTesting::Computer(2);
  GameData origin = Seated({StateTesting::Human("a"), StateTesting::Human("b"), computer, nullptr});
  // Seat 3 is empty but promised to c. That leaves no slot without a reservation, so the joiner
  // can only get in by replacing the computer; taking seat 3 would push out a player who is still
  // arriving.
  origin.ACTION_ReserveSlot("c", 3);
  // The copy is taken after the whole setup and before the action runs, so both sides start from
  // the same state and the final comparison means something.
  GameData mirror = origin;
  Testing::LogCapture log;
  auto reserve = std::make_shared<ActionReserveLobbySlot>("joiner");
  RunOnBoth(origin, mirror, *store, reserve);
  EXPECT_EQ(reserve->LobbyIndex(), 2);
  EXPECT_TRUE(log.Contains("Replacing AI player player_2, un-reserving slot."));
  // Freeing the computer's slot is a consequence of its own, while the joiner's reservation is
  // made by the action itself.
  ASSERT_EQ(ConsequenceTypes(*reserve), std::vector<std::string>{"Vesko.Action.ActionUnreserveLobbySlot"});
  for (const GameData* g : {&origin, &mirror}) {
    EXPECT_EQ(g->GetReservedSlotIndex("joiner"), 2);
    // -1 is the answer for an id that holds no reservation.
    EXPECT_EQ(g->GetReservedSlotIndex("player_2"), -1);
  }
  auto joiner = StateTesting::Human("joiner");
  joiner->ACTION_SetSuspectId(suspects[5]->UniqueId, std::nullopt);
  // Reserving and seating are two steps. Only this second action puts the joiner on seat 2, where
  // the computer had been.
  RunOnBoth(origin, mirror, *store, std::make_shared<ActionAddLobbyPlayer>("joiner", joiner));
  EXPECT_EQ(origin.GetPlayerByIndex(2)->PlayerId(), "joiner");
  EXPECT_EQ(Vesko::Data::WriteState(mirror), Vesko::Data::WriteState(origin));
}

TEST_F(Lobby, AJoinerOfAFullLobbyIsNeverSeated) {
  // All three seats are held by humans, and since only computers give way, there is nothing to
  // replace.
  GameData g = Seated({StateTesting::Human("a"), StateTesting::Human("b"), StateTesting::Human("c")});
  Testing::LogCapture log;
  auto reserve = std::make_shared<ActionReserveLobbySlot>("late");
  RunAction(g, *store, reserve, true);
  // A full lobby is an ordinary outcome for the reservation: it throws nothing and reports the
  // failure through Reserved and the log.
  EXPECT_FALSE(reserve->Reserved());
  EXPECT_TRUE(log.Contains("late joined, but couldn't find an empty slot to reserve for him"));
  // Its copy reserves nothing on the other devices either.
  GameData mirror = g;
  RunAction(mirror, *store, ThroughJson(reserve), false);
  EXPECT_EQ(mirror.GetReservedSlotIndex("late"), -1);
  // The joining device takes the lobby-full path instead of registering its seat.
  EXPECT_EQ(ActionAddLobbyPlayer::CreateForReservedSeat(g, StateTesting::Human("late")), nullptr);
  EXPECT_TRUE(log.Contains("late holds no reserved seat: the lobby is full"));
  // Seating without a reservation stays a broken invariant.
  try {
    RunAction(g, *store, std::make_shared<ActionAddLobbyPlayer>("late", StateTesting::Human("late")), true);
    // Reached only if the action did not throw; without it a missing error would pass unnoticed.
    ADD_FAILURE() << "no invariant error";
  } catch (const ActionInvariantError& e) {
    EXPECT_STREQ(e.what(), "late did not have a slot reserved");
  }
}

TEST_F(Lobby, AJoinerWhoseSuspectIsTakenGetsAFreeColour) {
  auto a = StateTesting::Human("a");
  a->ACTION_SetSuspectId(suspects[0]->UniqueId, std::nullopt);
  for (int seed = 0; seed < 20; ++seed) {
    Engine::Random::InitState(seed);
    GameData g = Seated({a, nullptr, nullptr});
    g.ACTION_ReserveSlot("b", 1);
    // b is built anew for every seed and starts with the taken suspect each time, so a suspect
    // given to it in one pass can't hide the clash in the next.
    auto b = StateTesting::Human("b");
    b->ACTION_SetSuspectId(suspects[0]->UniqueId, std::nullopt);
    auto add = ActionAddLobbyPlayer::CreateForReservedSeat(g, b);
    // The factory returns null when the player holds no reservation, so the reservation has to
    // come before this call.
    ASSERT_NE(add, nullptr);
    RunAction(g, *store, add, true);
    EXPECT_EQ(add->LobbyIndex(), 1);
    EXPECT_NE(Colour(*g.GetPlayerByIndex(1)), suspects[0]->ColourId);
    EXPECT_EQ(g.GetPlayerByIndex(1)->LogicStateIndex(), static_cast<int>(EPlayerState::Lobby));
  }
}

TEST_F(Lobby, AHumansPickMovesTheComputerOfThatColour) {
  auto me = StateTesting::Human("me");
  me->ACTION_SetSuspectId(suspects[0]->UniqueId, std::nullopt);
  auto bot = StateTesting::Computer(1);
  bot->ACTION_SetSuspectId(suspects[1]->UniqueId, std::nullopt);
  GameData origin = Seated({me, bot, nullptr});
  // Seated sets the game type to PlayWithFriends, so the single-player type must be set after it,
  // and before the mirror is copied.
  origin.ACTION_SetGameType(EGameType::SinglePlayer);
  GameData mirror = origin;
  auto pick = std::make_shared<ActionSetLobbyPlayerSuspect>("me", suspects[1]->UniqueId, std::nullopt);
  RunOnBoth(origin, mirror, *store, pick);
  // The pick was made without a token, so the origin chooses one and stores it in the action. A
  // receiver that chose for itself could end up with a different token.
  EXPECT_EQ(pick->TokenId(), origin.GetPlayerById("me")->TokenId()) << "the token travels with the action";
  // The single consequence is the computer's move to another colour. The human's own change
  // belongs to the action.
  ASSERT_EQ(pick->Consequences().size(), 1u);
  const auto& moved = *origin.GetPlayerById("player_1");
  EXPECT_NE(Colour(moved), suspects[1]->ColourId);
  // The colour the human gave up is free again.
  EXPECT_EQ(moved.PlayerName(), store->GetSuspectById(*moved.SuspectId())->Name);
  EXPECT_EQ(Vesko::Data::WriteState(mirror), Vesko::Data::WriteState(origin));
}

TEST_F(Lobby, RemovingTheSecondToLastPlayerTakesBackTheLastOnesReady) {
  GameData g = Seated({StateTesting::Human("a"), StateTesting::Human("b")});
  // Dereferences every seat without a null check, which works because this lobby has no empty one.
  for (const auto& seat : g.Players()) seat->ACTION_SetLogicState(static_cast<int>(EPlayerState::LobbyReady));
  GameData mirror = g;
  auto remove = std::make_shared<ActionRemoveLobbyPlayer>("a");
  RunOnBoth(g, mirror, *store, remove);
  EXPECT_EQ(remove->LobbyIndex(), 0);
  // With b alone in the lobby its ready is withdrawn. The toggle only announces this and the state
  // action after it does the work, so both have to be present and in this order.
  EXPECT_EQ(ConsequenceTypes(*remove),
            (std::vector<std::string>{"Vesko.Action.ActionToggleLobbyReady", "Vesko.Action.ActionSetLobbyPlayerState"}));
  for (const GameData* d : {&g, &mirror}) {
    EXPECT_EQ(d->GetPlayerByIndex(0), nullptr);
    EXPECT_EQ(d->GetPlayerById("b")->LogicStateIndex(), static_cast<int>(EPlayerState::Lobby));
    EXPECT_EQ(d->GetReservedSlotIndex("a"), 0) << "the reservation stays";
  }
  // A player who never got a seat leaving is no removal at all...
  Testing::LogCapture log;
  // The factory filters out players without a seat by returning null, so the caller must test the
  // result before running it.
  EXPECT_EQ(ActionRemoveLobbyPlayer::CreateForSeatedPlayer(g, "ghost"), nullptr);
  EXPECT_TRUE(log.Contains("ghost left the room without ever taking a seat"));
  EXPECT_NE(ActionRemoveLobbyPlayer::CreateForSeatedPlayer(g, "b"), nullptr);
  // ...and removing one stays a broken invariant.
  try {
    RunAction(g, *store, std::make_shared<ActionRemoveLobbyPlayer>("ghost"), true);
    ADD_FAILURE() << "no invariant error";
  } catch (const ActionInvariantError& e) {
    EXPECT_STREQ(e.what(), "LobbyLogic: Player ghost left the room, but we couldn't find the slot he was occupying");
  }
  // A received toggle changes nothing by itself: its state change is its consequence.
  auto toggle = std::make_shared<ActionToggleLobbyReady>("b", true);
  // b is in the Lobby state at this point. The copy asks for ready, yet the state must stay as it
  // is, since on a receiving device the change arrives as a separate action.
  RunAction(g, *store, toggle, false);
  EXPECT_EQ(g.GetPlayerById("b")->LogicStateIndex(), static_cast<int>(EPlayerState::Lobby));
}

TEST_F(Lobby, ClosingCompactsTheSeatsAndEntersTheBoard) {
  // Seats 0, 2, 3 and 5 are taken. Closing keeps their order and moves them to 0, 1, 2 and 3.
  GameData origin = Seated({StateTesting::Human("a"), nullptr, StateTesting::Computer(2), StateTesting::Human("c"),
                            nullptr, StateTesting::Computer(5)});
  GameData mirror = origin;
  auto close = std::make_shared<ActionCloseLobby>();
  RunOnBoth(origin, mirror, *store, close);
  for (const GameData* g : {&origin, &mirror}) {
    // Counting with true includes empty slots, so 4 shows that the two gaps are gone rather than
    // merely skipped.
    ASSERT_EQ(g->GetNumPlayers(true), 4);
    EXPECT_EQ(g->GetPlayerIndexForId("a"), 0);
    // The id stays player_2 although the seat is now 1. After the close a computer's id no longer
    // tells its index, so look seats up by id.
    EXPECT_EQ(g->GetPlayerIndexForId("player_2"), 1);
    EXPECT_EQ(g->GetPlayerIndexForId("c"), 2);
    EXPECT_EQ(g->GetPlayerIndexForId("player_5"), 3);
    EXPECT_EQ(g->CurrentPhase(), EPhase::Board);
    EXPECT_EQ(g->BoardId(), store->GetThemeById(theme)->BoardId);
    for (const auto& seat : g->Players())
      EXPECT_EQ(seat->LogicStateIndex(), static_cast<int>(EPlayerState::EnterBoardFromLobby));
  }
  EXPECT_EQ(close->Consequences().size(), 4u);
  EXPECT_EQ(close->ToString(), "Lobby closed!");
}

TEST_F(Lobby, ThroughTheMatchLogicTheLobbyFillsClosesAndHandsOverToTheBoard) {
  MatchTesting::Match match(EGameType::SinglePlayer, EPhase::Lobby);
  // Empties the match's player list, so every seat found later comes from the create action.
  match.gameData->ACTION_SetPlayers({});
  match.context.SetDataStore(store);
  match.Start();
  Engine::Random::InitState(3);
  match.logic.RegisterAction(match.context, Create(4), true);
  const auto& history = match.Data().LobbyHistory();
  // One entry although creating a lobby of four has many consequences: they are not counted as
  // history entries of their own.
  ASSERT_EQ(history.Count(), 1);
  EXPECT_NE(history.Actions()[0]->ActionId(), 0) << "originated here";
  EXPECT_EQ(match.Data().GetNumPlayers(false), 4);
  match.logic.RegisterAction(match.context, std::make_shared<ActionCloseLobby>(), true);
  EXPECT_EQ(history.Count(), 2);
  // The phase logic is checked only after an Update has followed the close; registering the action
  // is not relied on for the hand-over.
  match.logic.Update(match.context);
  EXPECT_EQ(match.logic.GetCurrentPhaseType(), EPhase::Board);
  for (const auto& seat : match.Data().Players())
    EXPECT_EQ(seat->LogicStateIndex(), static_cast<int>(EPlayerState::EnterBoardFromLobby));
}

// The device's side of the lobby, as its services see it: the profile's
// name and the platform's user for the host, every seated player met.
class DeviceServices {
public:
  // Records the account ids passed to MetPlayer, in call order and with repeats. The other calls
  // do nothing, and UserId always gives the same user so that tests can recognise it.
  class Platform : public Vesko::Host::IPlatformServices {
  public:
    std::optional<std::string> UserId() const override { return "platform-user"; }
    void MetPlayer(const std::string&, const std::string& accountId) override { met.push_back(accountId); }
    void CreateFriendLobby(const std::string&, int) override {}
    void JoinFriendLobby(const std::string&, int, int) override {}
    void SetFriendLobbyLocked(bool, int, int) override {}
    void ExitFriendLobby() override {}
    bool ShowShareSheet(const std::string&) override { return false; }
    std::vector<std::string> met;
  };
  // Starts from the headless services and replaces only the profile and the platform. The result
  // holds plain pointers into this object, so it must outlive every match that uses them; the
  // tests declare the device before the match for that reason.
  Vesko::Host::MatchServices Services() {
    Vesko::Host::MatchServices services = Vesko::Host::HeadlessServices();
    services.Profile = &profile;
    services.Platform = &platform;
    return services;
  }
  GameTesting::NamedLocalProfile profile{"Ada"};
  Platform platform;
};

TEST_F(Lobby, TheCreatingDeviceNamesTheHostTellsTheRoomItPlaysAndMeetsEverySeatedPlayer) {
  struct Case {
    EGameType type;
    const char* networkType;
    std::optional<std::string> spectatorName;
    std::size_t seated;
  };
  for (const Case& c : {Case{EGameType::SinglePlayer, "Player", std::nullopt, 4},
                        Case{EGameType::LocalPlay, "Spectator", std::string("Ada"), 0}}) {
    SCOPED_TRACE(Engine::Json::EnumToString(c.type));
    DeviceServices device;
    // Gives the profile recognisable cosmetics, so the host's seat can be shown to carry them.
    device.profile.customisation = Vesko::Data::PlayerCustomisationData::WithStoredAvatar("Sheet", "Back", "Dice");
    MatchTesting::Match match(c.type, EPhase::Lobby);
    match.gameData->ACTION_SetPlayers({});
    // Store and services are put into the context before the action is registered, since its run
    // reads the profile and reports to the platform.
    match.context.SetDataStore(store);
    match.context.SetServices(device.Services());
    match.Start();
    auto create = std::make_shared<ActionCreateLobby>("me", c.type, Vesko::Data::EGameMode::Classic, theme, 4, "Easy",
                                                      "Assisted", CreateLobbyPreferences{4});
    match.logic.RegisterAction(match.context, create, true);
    EXPECT_EQ(device.profile.nameReads, 1) << "the name is read once, before Do draws";
    EXPECT_EQ(match.Data().GetNumPlayers(false), static_cast<int>(c.seated));
    if (c.seated > 0) {
      const auto host = match.Data().GetPlayerById("me");
      ASSERT_NE(host, nullptr);
      EXPECT_EQ(host->PlayerName(), "Ada");
      EXPECT_EQ(host->PlayerPlatformAccountId(), std::optional<std::string>("platform-user"));
      EXPECT_EQ(host->Customisation(), device.profile.customisation) << "the profile's cosmetics";
      // The host is seated first and so is also the first one met.
      EXPECT_EQ(device.platform.met.front(), "platform-user");
    }
    // In single-player this is 4, the host and three computers, so computer seats are reported
    // too. In local play nobody is seated and nobody is met.
    EXPECT_EQ(device.platform.met.size(), c.seated);
    const auto& properties = match.multiplayer.MockController().LocalPlayerProperties();
    const auto type = properties.find(Vesko::Data::kPlayerNetworkTypeProperty);
    ASSERT_NE(type, properties.end());
    EXPECT_EQ(std::get<std::string>(type->second), c.networkType);
    const auto name = properties.find(Vesko::Data::kSpectatorNameProperty);
    // A missing property becomes nullopt, so one comparison covers both cases: Ada for the
    // spectator and no spectator name at all for the player.
    EXPECT_EQ(name != properties.end() ? std::optional<std::string>(std::get<std::string>(name->second)) : std::nullopt,
              c.spectatorName);
  }
}

TEST_F(Lobby, AReceivedSeatingMeetsThePlayerButAReceivedLobbyLeavesTheRoomAlone) {
  DeviceServices device;
  MatchTesting::Match match(EGameType::PlayWithFriends, EPhase::Lobby);
  match.context.SetDataStore(store);
  match.context.SetServices(device.Services());
  match.Start();
  auto create = std::make_shared<ActionCreateLobby>("master", EGameType::PlayWithFriends,
                                                    Vesko::Data::EGameMode::Classic, theme, 4, "Easy", "Assisted");
  // Only the follow-up step is called, with the run marked as received. It must not write the
  // local player's properties, because they describe the device that created the lobby.
  create->OnExecuted(match.context, EActionRun::Received);
  EXPECT_TRUE(match.multiplayer.MockController().LocalPlayerProperties().empty());

  auto seat = std::make_shared<PlayerData>("guest", Vesko::Data::EPlayerType::Human, "Guest", "guest", "Linux",
                                           std::optional<std::string>("guest-account"));
  GameData g = Seated({StateTesting::Human("master"), nullptr});
  g.ACTION_ReserveSlot("guest", 1);
  auto add = ActionAddLobbyPlayer::CreateForReservedSeat(g, seat);
  ASSERT_NE(add, nullptr);
  // Copied after the reservation and before the seating, which is the state a receiving device has
  // when the action arrives.
  GameData received = g;
  RunAction(g, *store, add, true);
  auto copy = ThroughJson(add);
  RunAction(received, *store, copy, false);
  // The follow-up runs on the copy that went through JSON, so the account id it reports must have
  // survived the trip.
  copy->OnExecuted(match.context, EActionRun::Received);
  EXPECT_EQ(device.platform.met, std::vector<std::string>{"guest-account"});

  // A seating that found no seat meets nobody.
  GameData small = Seated({StateTesting::Human("master")});
  auto late = ThroughJson(add);
  Testing::LogCapture log;
  RunAction(small, *store, late, false);
  EXPECT_TRUE(log.Contains("is not in the lobby"));
  late->OnExecuted(match.context, EActionRun::Received);
  // Still the one meeting from before: the follow-up depends on whether the run really seated the
  // player.
  EXPECT_EQ(device.platform.met.size(), 1u);
}

TEST_F(Lobby, TheLobbyStateActionSetsOnlyLobbyStates) {
  GameData g = Seated({StateTesting::Human("a")});
  Testing::LogCapture log;
  // Move is a board state. The action must refuse it and leave the player at 0, the state index
  // the seat began with.
  RunAction(g, *store, std::make_shared<ActionSetLobbyPlayerState>("a", EPlayerState::Move), false);
  EXPECT_EQ(g.GetPlayerById("a")->LogicStateIndex(), 0);
  // An unknown player on a received run gives a log line with the wanted state and the known ids;
  // an exception here would fail the test.
  RunAction(g, *store, std::make_shared<ActionSetLobbyPlayerState>("zed", EPlayerState::Lobby), false);
  EXPECT_TRUE(log.Contains("Couldn't find player with id zed, target state was Lobby. Player ids: a"));
}

}  // namespace
