#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/codec/Bytes.h"
#include "game/state/StateJson.h"

#include "game/content/Suspect.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/LobbyPhaseLogic.h"
#include "game/logic/MasterClientLobbyLogic.h"
#include "game/logic/master/LobbyMatchSupport.h"
#include "game/support/NamedLocalProfile.h"
#include "support/TestSupport.h"

namespace {

using LobbyTesting::LobbyMatch;
using Vesko::Data::EGameType;
using Vesko::Data::EPhase;
using Vesko::Logic::ELobbyPlayerIssues;
using Vesko::Logic::MasterClientLobbyLogic;
using Vesko::Players::EPlayerState;

constexpr const char* kCountdown = "Vesko.Action.ActionStartLobbyCountdown, Vesko";
constexpr const char* kClose = "Vesko.Action.ActionCloseLobby, Vesko";
constexpr const char* kStart = "Vesko.Action.ActionStartGame, Vesko";
constexpr const char* kAdd = "Vesko.Action.ActionAddLobbyPlayer, Vesko";
constexpr const char* kPlatformUser = "Vesko.Action.ActionLocalPlaySetPlatformUser, Vesko";

void PressReady(LobbyMatch& match) { match.registry.InputDispachers.LobbyLocalPlayerReadyChanged.Dispatch(true); }

// A single-player lobby: the human readies, the computer seats follow, the
// countdown and the close come in consecutive frames without the 3 s wait,
// and the master starts the board exactly once.
TEST(MasterClientLobby, SinglePlayerLobbyReadiesClosesAndStartsTheBoardOnce) {
  LobbyMatch match;
  match.Create(EGameType::SinglePlayer, 4);
  ASSERT_EQ(match.Data().GetNumPlayers(false), 4);
  match.Frame(2);
  EXPECT_EQ(match.State("me"), LobbyMatch::Index(EPlayerState::Lobby));
  EXPECT_EQ(match.CountInLobbyHistory(kCountdown), 0);

  PressReady(match);
  match.Frame();  // the human's ready is registered
  ASSERT_EQ(match.State("me"), LobbyMatch::Index(EPlayerState::LobbyReady));
  match.clock.delta = 0.0f;  // no time passes: offline needs none
  match.Frame();  // the master mirrors it onto the computer seats, then counts down
  for (const auto& seat : match.Data().Players())
    EXPECT_EQ(seat->LogicStateIndex(), LobbyMatch::Index(EPlayerState::LobbyReady)) << seat->PlayerId();
  EXPECT_EQ(match.CountInLobbyHistory(kCountdown), 1);
  EXPECT_EQ(match.CountInLobbyHistory(kClose), 0);
  match.Frame();
  EXPECT_EQ(match.CountInLobbyHistory(kClose), 1);
  match.clock.delta = 0.1f;
  match.Frame(5);
  EXPECT_EQ(match.Data().CurrentPhase(), EPhase::Board);
  int starts = 0;
  for (const auto& action : match.Data().GameHistory().Actions())
    if (std::string(action->JsonTypeName()) == kStart) ++starts;
  EXPECT_EQ(starts, 1);
}

// The issue flags, as a table of seat sets.
TEST(MasterClientLobby, IssueFlagsCountSeatsAndHumans) {
  struct Case {
    EGameType type;
    std::vector<bool> humans;  // one per occupied seat
    std::uint32_t issues;
  };
  const auto notEnough = static_cast<std::uint32_t>(ELobbyPlayerIssues::NotEnoughPlayers);
  const auto notHumans = static_cast<std::uint32_t>(ELobbyPlayerIssues::NotEnoughHumanPlayers);
  const std::vector<Case> cases = {
      {EGameType::SinglePlayer, {true, false}, notEnough},
      {EGameType::SinglePlayer, {true, false, false}, 0},
      {EGameType::PlayWithFriends, {true, false, false}, notHumans},
      {EGameType::PlayWithFriends, {true, false}, notEnough | notHumans},
      {EGameType::PlayWithFriends, {true, true, false}, 0},
      {EGameType::Online, {true, false}, notEnough},
  };
  for (const Case& c : cases) {
    LobbyMatch match;
    std::vector<std::shared_ptr<Vesko::Data::PlayerData>> seats;
    for (std::size_t i = 0; i < c.humans.size(); ++i)
      seats.push_back(c.humans[i] ? StateTesting::Human("h" + std::to_string(i))
                                  : StateTesting::Computer(static_cast<int>(i)));
    seats.push_back(nullptr);
    match.Data().ACTION_SetPlayers(seats);
    match.Data().ACTION_SetGameType(c.type);
    EXPECT_EQ(MasterClientLobbyLogic::LobbyPlayerRequirements(match.context), c.issues)
        << static_cast<int>(c.type) << " seats " << c.humans.size();
  }
}

// An online room whose computer seats stand in for people.
struct OnlineLobby : ::testing::Test {
  void SetUp() override {
    match.JoinRoom();
    match.Create(EGameType::Online, 4, true);
    // The creating action sets the phase, so the lobby's phase logic (and
    // with it the master's bot timer) is made anew in the first frame.
    match.Frame();
    master = match.logic.GetCurrentPhaseLogic()->GetMasterClientPhaseLogic();
    ASSERT_NE(master, nullptr);
  }
  // Runs frames until the bots have taken every free seat or the budget is spent.
  bool RunUntilFull(int frames) {
    for (int i = 0; i < frames && match.Data().GetNumPlayers(false) < 4; ++i) match.Frame();
    return match.Data().GetNumPlayers(false) == 4;
  }
  // Runs frames until every seat is ready or the budget is spent.
  bool RunUntilAllReady(int frames) {
    for (int i = 0; i < frames; ++i) {
      match.Frame();
      bool all = match.Data().GetNumPlayers(false) == 4;
      for (const auto& seat : match.Data().Players())
        all = all && seat && seat->LogicStateIndex() == LobbyMatch::Index(EPlayerState::LobbyReady);
      if (all) return true;
    }
    return false;
  }
  LobbyMatch match;
  Vesko::Logic::MasterClientPhaseLogic* master = nullptr;
};

TEST_F(OnlineLobby, BotsArriveOnTheBotTimerWithDistinctColours) {
  const float timer = static_cast<MasterClientLobbyLogic*>(master)->BotTimer();
  EXPECT_GE(timer, 4.0f);  // the online table's range for the bot timer
  EXPECT_LE(timer, 9.0f);
  ASSERT_EQ(match.Data().GetNumPlayers(false), 1);
  // Just short of the timer: nobody yet.
  match.Frame(static_cast<int>(timer / match.clock.delta) - 2);
  EXPECT_EQ(match.Data().GetNumPlayers(false), 1);
  match.Frame(4);
  EXPECT_EQ(match.Data().GetNumPlayers(false), 2);
  EXPECT_EQ(match.CountInLobbyHistory(kAdd), 2);  // the host's seat, then the bot's
  match.Frame(400);
  ASSERT_EQ(match.Data().GetNumPlayers(false), 4);
  std::set<std::string> colours;
  const auto store = UPlayersTesting::BuiltContent();
  for (const auto& seat : match.Data().Players())
    colours.insert(store->GetSuspectById(*seat->SuspectId())->ColourId);
  EXPECT_EQ(colours.size(), 4u);
}

TEST_F(OnlineLobby, CountdownWaitsThreeSecondsOfMatchTimeAndUnreadyReopensTheRoom) {
  // Three ready seats would already count down; the host waits for a full room.
  ASSERT_TRUE(RunUntilFull(2000));
  PressReady(match);
  ASSERT_TRUE(RunUntilAllReady(2000));
  match.Frame();
  ASSERT_EQ(match.CountInLobbyHistory(kCountdown), 1);
  EXPECT_FALSE(match.room->options->IsOpen);
  const double stamp = match.Data().LobbyHistory().Actions().back()->Timestamp();
  EXPECT_DOUBLE_EQ(stamp, match.room->syncedTime) << "stamped with the room's server time";
  // The human withdraws before the 3 s are up: no close, the room reopens.
  match.clock.delta = 0.5f;
  match.Frame(2);
  EXPECT_EQ(match.CountInLobbyHistory(kClose), 0);
  PressReady(match);
  match.Frame();
  EXPECT_EQ(match.State("me"), LobbyMatch::Index(EPlayerState::Lobby));
  match.Frame();
  EXPECT_TRUE(match.room->options->IsOpen);
  EXPECT_TRUE(match.room->options->IsVisible);

  // Ready again: a new countdown, closed only once the clock is 3.0 s past it.
  PressReady(match);
  match.clock.delta = 0.25f;
  ASSERT_TRUE(RunUntilAllReady(200));
  match.Frame();
  ASSERT_EQ(match.CountInLobbyHistory(kCountdown), 2);
  const double second = match.Data().LobbyHistory().Actions().back()->Timestamp();
  EXPECT_GT(second, stamp);
  while (match.Now() + match.clock.delta < second + Vesko::Logic::LobbyPhaseLogic::COUNTDOWN_DURATION) {
    match.Frame();
    ASSERT_EQ(match.CountInLobbyHistory(kClose), 0) << "closed at " << match.Now() - second;
  }
  match.Frame(2);
  EXPECT_EQ(match.CountInLobbyHistory(kClose), 1);
}

TEST_F(OnlineLobby, EnteringPlayerGetsAStateWithItsSlotReserved) {
  auto guest = match.room->Add("guest", 2);
  match.room->OnPlayerEnteredRoomEvent.Invoke(guest);
  EXPECT_NE(match.Data().GetReservedSlotIndex("guest"), -1);
  ASSERT_FALSE(match.room->sent.empty());
  const auto& last = match.room->sent.back();
  EXPECT_EQ(last.message.Code, 1);
  EXPECT_EQ(last.receivers, std::vector<int>{2});
  Vesko::Data::GameData received;
  ASSERT_TRUE(Vesko::Data::TryReadState(Engine::ToString(last.message.Message), received));
  EXPECT_NE(received.GetReservedSlotIndex("guest"), -1);

  // Gone for good: the reservation goes too.
  match.room->players.pop_back();
  match.room->OnPlayerLeftRoomEvent.Invoke(guest);
  EXPECT_EQ(match.Data().GetReservedSlotIndex("guest"), -1);
}

// [SECTION] Room parameters

// A room without parameters (re-created after it vanished) gets the match's,
// encoded as every created room is: option indexes under C0 to C4.
TEST_F(OnlineLobby, ARoomWithoutParametersGetsTheMatchsOnesEncoded) {
  using Qzt::Network::PropertyMap;
  const auto store = UPlayersTesting::BuiltContent();
  const auto boards = store->GetBoardIds();
  const auto theme = std::find(boards.begin(), boards.end(), store->DefaultThemeId());
  ASSERT_NE(theme, boards.end());
  master->CheckIfValidRoom(match.context);
  const auto& options = *match.room->options;
  EXPECT_TRUE(options.IsOpen && options.IsVisible && options.PublishUserId);
  EXPECT_EQ(options.MaxPlayers, 4);
  EXPECT_EQ(options.PlayerTtl, 5000);
  EXPECT_EQ(options.EmptyRoomTtl, 5000);
  const PropertyMap expected{{"C0", std::int32_t{0}},  // Classic
                             {"C1", static_cast<std::int32_t>(theme - boards.begin())},
                             {"C2", std::int32_t{1}},  // "4"
                             {"C3", std::int32_t{6}},
                             {"C4", std::int32_t{0}}};  // Online
  EXPECT_EQ(options.CustomProperties, expected);
  EXPECT_EQ(options.CustomRoomPropertiesForLobby, (std::vector<std::string>{"C0", "C1", "C2", "C3", "C4"}));
  EXPECT_EQ(match.room->roomProperties, (std::vector<std::string>{"C0", "C1", "C2", "C3", "C4"}));

  match.room->roomProperties.clear();
  master->CheckIfValidRoom(match.context);
  EXPECT_TRUE(match.room->roomProperties.empty()) << "a room with parameters keeps them";
}

// The master fits the lobby to the parameters of the room it is in; what
// does not read as an option keeps the match's own value.
TEST(MasterClientLobby, TheLobbyFollowsTheRoomsEncodedParameters) {
  using Qzt::Network::PropertyMap;
  constexpr const char* kUpdate = "Vesko.Action.ActionUpdateLobby, Vesko";
  struct Case {
    const char* what;
    PropertyMap properties;
    int updates;
    Vesko::Data::EGameMode mode;
    int seats;
  };
  const Case cases[] = {
      {"ViriCards for five", {{"C0", std::int32_t{2}}, {"C2", std::int32_t{2}}, {"C4", std::int32_t{0}}}, 1,
       Vesko::Data::EGameMode::ViriCards, 5},
      {"no options: the match's values", {{"C0", std::int32_t{99}}, {"C2", std::int32_t{-1}}, {"C4", std::int32_t{0}}},
       0, Vesko::Data::EGameMode::Classic, 4},
      {"the same as the match", {{"C0", std::int32_t{0}}, {"C2", std::string("1")}, {"C4", std::int32_t{0}}}, 0,
       Vesko::Data::EGameMode::Classic, 4},
  };
  for (const Case& c : cases) {
    LobbyMatch match;
    match.JoinRoom();
    match.room->options->CustomProperties = c.properties;
    match.Create(EGameType::Online, 4, false);
    match.Frame(2);
    EXPECT_EQ(match.CountInLobbyHistory(kUpdate), c.updates) << c.what;
    EXPECT_EQ(match.Data().GameMode(), c.mode) << c.what;
    EXPECT_EQ(match.Data().GetNumPlayers(true), c.seats) << c.what;
  }
}

// [SECTION] Local play: the main screen's platform account

// A local-play lobby on the main screen (this device, the master and the
// spectator whose platform account is "Ana") with phones seated as told.
struct LocalPlayLobby {
  struct Phone {
    std::string id;
    std::string name;
    bool confirmed;
    bool platform = false;
    bool primary = false;
  };
  explicit LocalPlayLobby(const std::vector<Phone>& phones, int seed = 7) {
    match.JoinRoom();
    // The lobby's creation names this device's room player after the account.
    Vesko::Host::MatchServices services = match.context.Services();
    services.Profile = &mainScreen;
    match.context.SetServices(services);
    match.Create(EGameType::LocalPlay, 4, false, seed);
    std::vector<std::shared_ptr<Vesko::Data::PlayerData>> seats;
    int actor = 2;
    for (const Phone& phone : phones) {
      match.room->Add(phone.id, actor++, "Player");
      auto seat = StateTesting::Human(phone.id);
      seat->ACTION_SetPlayerName(phone.name);
      seat->ACTION_SetLocalPlayUsernameConfirmed(phone.confirmed);
      seat->ACTION_SetLocalPlayPlatformPlayer(phone.platform);
      seat->ACTION_SetLocalPlaySettingUpGame(phone.primary);
      seats.push_back(seat);
    }
    seats.resize(4);
    match.Data().ACTION_SetPlayers(seats);
  }
  bool Platform(const std::string& id) const { return match.Data().GetPlayerById(id)->LocalPlayPlatformPlayer(); }
  GameTesting::NamedLocalProfile mainScreen{"Ana"};
  LobbyMatch match;
};

// One phone confirmed the account's name: it gets the platform profile and
// every other seat loses it, in one frame, and then nothing more happens.
// A seat of that name that did not confirm it is no candidate.
TEST(MasterClientLobbyLocalPlay, TheSeatNamedAsTheMainScreensAccountGetsThePlatformProfile) {
  LocalPlayLobby lobby({{"p1", "Bo", true, true}, {"p2", "Ana", true}, {"p3", "Ana", false}});
  lobby.match.Frame();
  EXPECT_TRUE(lobby.Platform("p2"));
  EXPECT_FALSE(lobby.Platform("p1"));
  EXPECT_FALSE(lobby.Platform("p3"));
  EXPECT_EQ(lobby.match.CountInLobbyHistory(kPlatformUser), 3) << "one true, one false per other seat";
  lobby.match.Frame(3);
  EXPECT_EQ(lobby.match.CountInLobbyHistory(kPlatformUser), 3) << "settled";
}

TEST(MasterClientLobbyLocalPlay, NoCandidateOrAnAlreadySettledOneChangesNothing) {
  struct Case {
    const char* what;
    std::vector<LocalPlayLobby::Phone> phones;
  };
  const std::vector<Case> cases{
      {"nobody confirmed the account's name", {{"p1", "Ana", false}, {"p2", "Bo", true, true}}},
      {"the one candidate already has it", {{"p1", "Ana", true, true}, {"p2", "Bo", true, true}}},
  };
  for (const Case& c : cases) {
    LocalPlayLobby lobby(c.phones);
    lobby.match.Frame(2);
    EXPECT_EQ(lobby.match.CountInLobbyHistory(kPlatformUser), 0) << c.what;
  }
  // Without the main screen in the room nothing is decided, and nothing is
  // logged for it frame after frame.
  LocalPlayLobby lobby({{"p1", "Ana", true}});
  lobby.match.room->localPlayer->CustomProperties.erase("Vesko.Data.EPlayerNetworkType");
  Testing::LogCapture log;
  lobby.match.Frame(2);
  EXPECT_EQ(lobby.match.CountInLobbyHistory(kPlatformUser), 0);
  EXPECT_FALSE(log.Contains("Failed to fetch spectator player"));
}

// Two phones confirmed the same account's name: one, drawn at random, keeps
// it; the other loses the profile, its confirmation and, if it had it, the
// primary role. Over a few seeds each phone wins at least once.
TEST(MasterClientLobbyLocalPlay, TwoClaimantsOfTheAccountLeaveOneHolder) {
  std::set<std::string> winners;
  for (int seed = 1; seed <= 12; ++seed) {
    LocalPlayLobby lobby({{"p1", "Ana", true, false, true}, {"p2", "Ana", true}, {"p3", "Cy", true}}, seed);
    lobby.match.Frame();
    const auto p1 = lobby.match.Data().GetPlayerById("p1");
    const auto p2 = lobby.match.Data().GetPlayerById("p2");
    ASSERT_NE(p1->LocalPlayPlatformPlayer(), p2->LocalPlayPlatformPlayer()) << "seed " << seed;
    const auto& winner = p1->LocalPlayPlatformPlayer() ? p1 : p2;
    const auto& loser = p1->LocalPlayPlatformPlayer() ? p2 : p1;
    winners.insert(winner->PlayerId());
    EXPECT_TRUE(winner->LocalPlayUsernameConfirmed()) << "seed " << seed;
    EXPECT_FALSE(loser->LocalPlayUsernameConfirmed()) << "seed " << seed;
    EXPECT_FALSE(loser->LocalPlayPrimaryPlayer()) << "seed " << seed;
    EXPECT_FALSE(lobby.Platform("p3"));
    lobby.match.Frame(3);
    EXPECT_TRUE(winner->LocalPlayPlatformPlayer()) << "seed " << seed << ": stable once one holder is left";
  }
  EXPECT_EQ(winners, (std::set<std::string>{"p1", "p2"}));
}

}  // namespace
