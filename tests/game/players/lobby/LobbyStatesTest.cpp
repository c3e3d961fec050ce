// The human and computer lobby states, driven through the input dispatchers
// and the seat controllers of a lobby on the built content.

#include <gtest/gtest.h>

#include <map>

#include "engine/localization/Localizer.h"
#include "game/actions/ActionRemoveLobbyPlayer.h"
#include "game/actions/ActionSetLobbyPlayerState.h"
#include "game/actions/ActionSetLobbyPlayerSuspect.h"
#include "game/actions/LobbySettingActions.h"
#include "game/content/GameDifficulty.h"
#include "game/content/Suspect.h"
#include "game/events/InputEventDispatchers.h"
#include "game/host/ILocalProfile.h"
#include "game/host/IMenus.h"
#include "game/host/IPlatformServices.h"
#include "game/host/MatchServices.h"
#include "game/logic/master/LobbyMatchSupport.h"
#include "game/players/ai/ALobbyReadyState.h"
#include "game/players/ai/ALobbyState.h"
#include "support/TestSupport.h"

namespace {

using LobbyTesting::LobbyMatch;
using LobbyTesting::RecordingLogic;
using Vesko::Data::EGameType;
using Vesko::Players::EPlayerState;

// The type name the history and the recording logic give for a ready toggle. It is the same for
// readying and withdrawing, so the direction must be read from the action itself.
constexpr const char* kToggle = "Vesko.Action.ActionToggleLobbyReady, Vesko";

// The device's share sheet and the lobby's menus, recorded; each is there
// only while `present`.
struct SharingPlatform final : Vesko::Host::IPlatformServices {
  std::optional<std::string> UserId() const override { return std::nullopt; }
  void MetPlayer(const std::string&, const std::string&) override {}
  void CreateFriendLobby(const std::string&, int) override {}
  void JoinFriendLobby(const std::string&, int, int) override {}
  void SetFriendLobbyLocked(bool, int, int) override {}
  void ExitFriendLobby() override {}
  // Returns false without recording when the sheet is absent, so a test can tell a refused share
  // from one that was made.
  bool ShowShareSheet(const std::string& text) override {
    if (present) calls.push_back("share " + text);
    return present;
  }
  bool present = true;
  std::vector<std::string> calls;
};
struct RecordingMenus final : Vesko::Host::IMenus {
  void ShowInactivityWarning(int) override {}
  void SetInactivityCountdown(int) override {}
  void ShowInactivityTakeover() override {}
  void DismissInactivityOverlays() override {}
  // A call made with a different context is still recorded, with a suffix, so the mismatch shows
  // up as a readable difference in the compared list.
  bool OpenSuspectSelection(Vesko::Logic::GameContext& context, const std::string& playerId) override {
    if (present) calls.push_back("suspects " + playerId + (&context == match ? "" : " (another match)"));
    return present;
  }
  bool OpenProfile(Vesko::Logic::GameContext& context) override {
    if (present) calls.push_back(std::string("profile") + (&context == match ? "" : " (another match)"));
    return present;
  }
  // Has to be set before the first press; while it is null, any context counts as another match.
  const Vesko::Logic::GameContext* match = nullptr;
  bool present = true;
  std::vector<std::string> calls;
};

// No master client runs here (this device is not master), so only the seat
// states act.
struct SeatOnlyLobby : ::testing::Test {
  // The room is joined as a non-master before the lobby is created. The closing frame lets the
  // seats take up their lobby states, so inputs raised by a test find them listening.
  void SetUp() override {
    match.JoinRoom(false);
    match.Create(EGameType::SinglePlayer, 4);
    match.Frame();
  }
  LobbyMatch match;
  auto& Input() { return match.registry.InputDispachers; }
  // Copies the actions added after the first count ones. Take count from the history before the
  // inputs are raised; it must not exceed the current size.
  std::vector<Vesko::Action::BaseAction::Ptr> Since(int count) const {
    const auto& all = match.Data().LobbyHistory().Actions();
    return {all.begin() + count, all.end()};
  }
};

// Both presses arrive before a frame runs, so the seat has to queue them; keeping a single pending
// action would lose one.
TEST_F(SeatOnlyLobby, TwoQuickReadyPressesAreBothRegisteredInOnePassInOrder) {
  const int before = match.Data().LobbyHistory().Count();
  Input().LobbyLocalPlayerReadyChanged.Dispatch(true);
  Input().LobbyLocalPlayerReadyChanged.Dispatch(false);
  match.Frame();
  int toggles = 0;
  for (const auto& action : Since(before))
    if (std::string(action->JsonTypeName()) == kToggle) ++toggles;
  EXPECT_EQ(toggles, 2);
  // The second press carried false, yet the seat ends up ready: the flag in the event does not
  // decide the direction.
  EXPECT_EQ(match.State("me"), LobbyMatch::Index(EPlayerState::LobbyReady));
  // Readying also stores the number of seats, here the 4 the lobby was created with.
  EXPECT_EQ(Qzt::Storage::PersistentStorage::GetInt("single_player_last_player_count", 0), 4);
}

// Withdrawing takes the computer seats out of ready too, and the player's own toggle has to come
// last.
TEST_F(SeatOnlyLobby, WithdrawingReadyUnreadiesEveryComputerSeatFirstInSeatOrder) {
  // The computer seats are readied by hand, because in a single player game they do not do so
  // themselves.
  for (const auto& seat : match.Data().Players())
    if (seat->PlayerId() != "me")
      match.logic.RegisterAction(match.context,
                                 std::make_shared<Vesko::Action::ActionToggleLobbyReady>(seat->PlayerId(), true), true);
  Input().LobbyLocalPlayerReadyChanged.Dispatch(true);
  match.Frame(2);
  ASSERT_EQ(match.State("me"), LobbyMatch::Index(EPlayerState::LobbyReady));
  // Taken after everyone is ready, so the toggles used for the setup are not counted in the order
  // below.
  const int before = match.Data().LobbyHistory().Count();
  Input().LobbyLocalPlayerReadyChanged.Dispatch(true);  // the state ignores the flag
  match.Frame();
  std::vector<std::string> order;
  // The cast to PlayerAction relies on the type name check just before it.
  for (const auto& action : Since(before))
    if (std::string(action->JsonTypeName()) == kToggle)
      order.push_back(static_cast<const Vesko::Action::PlayerAction&>(*action).PlayerId());
  EXPECT_EQ(order, (std::vector<std::string>{"player_1", "player_2", "player_3", "me"}));
  for (const auto& seat : match.Data().Players())
    EXPECT_EQ(seat->LogicStateIndex(), LobbyMatch::Index(EPlayerState::Lobby)) << seat->PlayerId();
}

// Stepping past either end wraps around. An id missing from the list is handled like an end: down
// gives the last difficulty, up gives the first.
TEST_F(SeatOnlyLobby, DifficultyStepsWrapBothWays) {
  const auto difficulties = UPlayersTesting::BuiltContent()->GetGameDifficulties(true);
  // With fewer than three entries the second and the last would coincide, and the single step up
  // could not be told from a wrap.
  ASSERT_GE(difficulties.size(), 3u);
  const std::string first = difficulties.front()->UniqueId;
  const std::string second = difficulties[1]->UniqueId;
  const std::string last = difficulties.back()->UniqueId;
  struct Case {
    std::string current;
    bool increased;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{{first, false, last}, {last, true, first}, {first, true, second},
                                         {"no such", false, last}, {"no such", true, first}}) {
    // Sets the starting point directly in the data, so the cases do not depend on each other.
    match.Data().ACTION_SetGameDifficulty(c.current);
    Input().LobbyDifficultyCycle.Dispatch(c.increased);
    match.Frame();
    EXPECT_EQ(match.Data().GameDifficulty(), c.expected) << c.current << (c.increased ? " up" : " down");
    // The choice is also stored on the device, not just in the match.
    EXPECT_EQ(Qzt::Storage::PersistentStorage::GetString("last_played_difficulty", ""), c.expected);
  }
}

TEST_F(SeatOnlyLobby, AddedComputerSeatTakesTheFirstFreeSlotAndItsSuspectsName) {
  // Removing the player and giving up the reserved slot are separate actions; the test performs
  // both before it expects slot 2 to be open.
  match.logic.RegisterAction(match.context, std::make_shared<Vesko::Action::ActionRemoveLobbyPlayer>("player_2"), true);
  match.logic.RegisterAction(match.context, std::make_shared<Vesko::Action::ActionUnreserveLobbySlot>("player_2"), true);
  ASSERT_EQ(match.Data().GetPlayerByIndex(2), nullptr);
  // The slot number and the name in the event have no influence: the new seat goes to slot 2, not
  // 5, and is named after its suspect.
  Input().LobbySlotAddCPUDispatcher.Dispatch(5, "ignored");
  match.Frame();
  const auto seat = match.Data().GetPlayerByIndex(2);
  ASSERT_NE(seat, nullptr);
  EXPECT_EQ(seat->PlayerId(), "player_2");
  EXPECT_EQ(seat->PlayerType(), Vesko::Data::EPlayerType::AI);
  ASSERT_TRUE(seat->SuspectId());
  EXPECT_EQ(seat->PlayerName(), UPlayersTesting::BuiltContent()->GetSuspectById(*seat->SuspectId())->Name);
}

// A settings save says nothing about what changed, so the seat compares the stored mode with its
// own and queues an action only for a difference.
TEST_F(SeatOnlyLobby, SavedSettingsQueueAnAssistantModeChangeOnlyWhenItDiffers) {
  const int before = match.Data().LobbyHistory().Count();
  auto& saved = match.context.Services().Profile->SettingsSaved();
  Qzt::Storage::PersistentStorage::SetString(Vesko::Host::kAssistModeSettingKey,
                                             match.Data().GetPlayerById("me")->AssistantModeId());
  // The stored mode was just set to the seat's current one, so this save must leave the history as
  // long as it was.
  saved.Invoke();
  match.Frame();
  EXPECT_EQ(match.Data().LobbyHistory().Count(), before);
  Qzt::Storage::PersistentStorage::SetString(Vesko::Host::kAssistModeSettingKey, "Manual");
  saved.Invoke();
  match.Frame();
  EXPECT_EQ(match.Data().GetPlayerById("me")->AssistantModeId(), "Manual");
}

// The same input has two meanings. During CrimeSceneSelection it moves the setup on and leaves the
// edit flag set; once the setup is at GameModeSelection it ends the edit by clearing the flag.
TEST_F(SeatOnlyLobby, ThemeChoiceAdvancesTheSetupStepOrClearsTheEditFlag) {
  const std::string theme = UPlayersTesting::BuiltContent()->DefaultThemeId();
  match.Data().ACTION_SetLobbySetupPhase(Vesko::Data::EGameSetupStep::CrimeSceneSelection);
  match.Data().ACTION_SetChangingThemeFlag(true);
  Input().NewThemeSelected.Dispatch(theme);
  match.Frame();
  EXPECT_EQ(match.Data().GameSetupStep(), Vesko::Data::EGameSetupStep::GameModeSelection);
  EXPECT_TRUE(match.Data().LocalPlayChangingTheme());
  // Choosing the theme that is already set still counts, so a player can leave the edit without
  // changing anything.
  Input().NewThemeSelected.Dispatch(theme);
  match.Frame();
  EXPECT_FALSE(match.Data().LocalPlayChangingTheme());
  // A player who is not the local-play primary cannot ask to edit.
  Input().EditThemeFromLobby.Dispatch();
  match.Frame();
  EXPECT_FALSE(match.Data().LocalPlayChangingTheme());
}

// The share button offers the room's invitation text through the platform;
// without a room code or a platform nothing is offered and nothing breaks.
TEST_F(SeatOnlyLobby, ShareButtonOffersTheInvitationWithTheRoomCode) {
  using Engine::Localization::Localizer;
  // The Localizer is shared by the whole process, so it is reset here and again at the end to keep
  // these terms out of other tests.
  Localizer::Reset();
  Localizer::AddLanguagesText(R"J([{"name":"English (UK)","code":"en-GB"}])J");
  // {0} takes the room code: with QX7K the text becomes "Code QX7K, come!".
  Localizer::AddTermsText("en-GB", R"({"GeneralFrontend/Text/InviteDescription": "Code {0}, come!"})");
  Localizer::Initialize();
  SharingPlatform platform;
  // The services are copied, changed in one member and set back, which leaves the others as they
  // were.
  Vesko::Host::MatchServices services = match.context.Services();
  services.Platform = &platform;
  match.context.SetServices(services);
  ::Testing::LogCapture log;

  // A missing room name and an empty one are separate cases; each must give one warning and no
  // share, hence the count of 2.
  match.Data().ACTION_SetRoomName(std::nullopt);
  Input().LobbyShareCodeButtonPressed.Dispatch();
  match.Data().ACTION_SetRoomName(std::string());
  Input().LobbyShareCodeButtonPressed.Dispatch();
  EXPECT_TRUE(platform.calls.empty());
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);

  match.Data().ACTION_SetRoomName(std::string("QX7K"));
  const int before = match.Data().LobbyHistory().Count();
  Input().LobbyShareCodeButtonPressed.Dispatch();
  match.Frame();
  EXPECT_EQ(platform.calls, (std::vector<std::string>{"share Code QX7K, come!"}));
  EXPECT_EQ(match.Data().LobbyHistory().Count(), before) << "sharing changes nothing in the match";

  platform.present = false;
  // Clears the two earlier warnings, so the check below can match only this press.
  log.Clear();
  Input().LobbyShareCodeButtonPressed.Dispatch();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No platform to share the room code with"));
  Localizer::Reset();
}

// Editing a seat or the profile opens that menu on this match; without the
// menu the press is logged and the lobby goes on unchanged.
TEST_F(SeatOnlyLobby, EditPressesOpenTheSuspectSelectionAndProfileMenus) {
  RecordingMenus menus;
  // Identifies the match the menus expect, so opening one for another context would change the
  // recorded text.
  menus.match = &match.context;
  Vesko::Host::MatchServices services = match.context.Services();
  services.Menus = &menus;
  match.context.SetServices(services);
  const int before = match.Data().LobbyHistory().Count();
  Input().LobbySlotEditPlayerDispatcher.Dispatch(2, "player_2");
  Input().LobbyEditProfilePressed.Dispatch();
  // The suspect selection gets the id of the seat being edited and not that of the local player.
  EXPECT_EQ(menus.calls, (std::vector<std::string>{"suspects player_2", "profile"}));

  menus.present = false;
  ::Testing::LogCapture log;
  Input().LobbySlotEditPlayerDispatcher.Dispatch(2, "player_2");
  Input().LobbyEditProfilePressed.Dispatch();
  match.Frame();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No suspect selection menu to show"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No profile menu to show"));
  EXPECT_EQ(match.Data().LobbyHistory().Count(), before);
}

// The profile's settings event outlives the match; the lobby seat of a match
// that is simply dropped must not stay subscribed to it.
TEST(HumanLobbySeat, ADroppedMatchLeavesNoSettingsListenerBehind) {
  // This event belongs to shared services and may already have listeners, so the test compares
  // against the count found at the start, not against zero.
  auto& saved = Vesko::Host::HeadlessServices().Profile->SettingsSaved();
  const std::size_t before = saved.Count();
  {
    // The match simply goes out of scope; nothing here leaves the lobby first, so the clean-up has
    // to come from destruction alone.
    LobbyMatch match;
    match.Create(EGameType::SinglePlayer, 3);
    match.Frame();
    ASSERT_EQ(match.State("me"), LobbyMatch::Index(EPlayerState::Lobby));
    EXPECT_EQ(saved.Count(), before + 1);
  }
  EXPECT_EQ(saved.Count(), before);
  // A listener left behind would now be called for a match that no longer exists.
  saved.Invoke();
}

// [SECTION] Computer seats

// Two suspects of one colour from the built content.
std::pair<std::string, std::string> SameColourPair() {
  // Groups suspects by colour and returns at the first colour that reaches two. The ids differ
  // while the colour is shared, which is what makes two seats clash.
  std::map<std::string, std::vector<std::string>> byColour;
  for (const auto& suspect : UPlayersTesting::BuiltContent()->GetAllSuspects()) {
    auto& ids = byColour[suspect->ColourId];
    ids.push_back(suspect->UniqueId);
    if (ids.size() == 2) return {ids[0], ids[1]};
  }
  // No colour occurs twice: both ids are empty, and the callers assert on that before using them.
  return {};
}

struct ComputerSeat : ::testing::Test {
  // Replaces the players, game type and bot flag, so a test can call it again for another setup.
  // The human takes seat 0 and computers fill 1 to seats - 1. A state must be built and entered
  // afterwards.
  void Seat(EGameType type, bool onlineBots, int seats) {
    std::vector<std::shared_ptr<Vesko::Data::PlayerData>> players = {StateTesting::Human("me")};
    for (int i = 1; i < seats; ++i) players.push_back(StateTesting::Computer(i));
    match.Data().ACTION_SetPlayers(players);
    match.Data().ACTION_SetGameType(type);
    match.Data().SetHasOnlineBots(onlineBots);
    // Actions now go to the recording logic, so the tests see what a computer seat would send.
    match.context.SetGameLogic(&logic);
  }
  LobbyMatch match;
  RecordingLogic logic;
};

TEST_F(ComputerSeat, OutsideOnlineAndSimulatedGamesItNeverReadiesByItself) {
  for (EGameType type : {EGameType::SinglePlayer, EGameType::PlayWithFriends, EGameType::LocalPlay}) {
    Seat(type, false, 3);
    Vesko::Logic::ALobbyState state("player_1");
    state.Enter(match.context);
    // Many updates are run because a single false could just mean that the seat is still waiting.
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(state.Update(match.context));
    EXPECT_TRUE(logic.registered.empty()) << static_cast<int>(type);
  }
}

// A simulated seat does not wait: with three seats the first Update already sends the toggle. With
// two the same call returns false and leaves the decision for a later update.
TEST_F(ComputerSeat, SimulatedSeatReadiesInItsFirstUpdateGivenThreeSeats) {
  Seat(EGameType::Simulation, false, 3);
  Vesko::Logic::ALobbyState state("player_1");
  state.Enter(match.context);
  EXPECT_TRUE(state.Update(match.context));
  EXPECT_EQ(logic.registered, std::vector<std::string>{kToggle});

  // Two seats: not enough; it waits and tries again.
  logic.registered.clear();
  Seat(EGameType::Simulation, false, 2);
  Vesko::Logic::ALobbyState alone("player_1");
  alone.Enter(match.context);
  EXPECT_FALSE(alone.Update(match.context));
  EXPECT_TRUE(logic.registered.empty());
}

// A computer seat may act only while the reservation of its slot is its own. This is checked
// before it is ready, after it gets the slot back, and once it is ready.
TEST_F(ComputerSeat, ASeatWhoseSlotIsReservedForAJoinerSendsNothingMore) {
  Seat(EGameType::Online, true, 3);
  ASSERT_TRUE(match.Data().ACTION_ReserveSlot("player_1", 1));
  Vesko::Logic::ALobbyState state("player_1");
  state.Enter(match.context);
  // The joiner's reservation replaces the computer's.
  ASSERT_TRUE(match.Data().ACTION_ReserveSlot("joiner", 1));
  // Lets time pass with each update: 200 updates of 0.5 add up to 100, so silence cannot be put
  // down to a delay that has not run out.
  match.clock.delta = 0.5f;
  for (int i = 0; i < 200; ++i) EXPECT_FALSE(state.Update(match.context));
  // GoogleTest evaluates the streamed part only on failure, so front() is not called on an empty
  // list.
  EXPECT_TRUE(logic.registered.empty()) << logic.registered.front();

  // Its own reservation back: it readies (or changes first) as before.
  ASSERT_TRUE(match.Data().ACTION_ReserveSlot("joiner", 2));
  bool readied = false;
  for (int i = 0; i < 200 && !readied; ++i) readied = state.Update(match.context);
  EXPECT_TRUE(readied);
  // The exact number is left open, since the seat may change its suspect before it readies.
  EXPECT_FALSE(logic.registered.empty());

  // Ready, and someone takes its colour while a joiner takes its slot: it
  // does not withdraw its ready either.
  const auto [taken, clash] = SameColourPair();
  // The checks after this need a real colour clash; without a pair the silence would prove
  // nothing.
  ASSERT_FALSE(taken.empty());
  match.Data().GetPlayerById("player_1")->ACTION_SetSuspectId(clash, std::nullopt);
  match.Data().GetPlayerById("me")->ACTION_SetSuspectId(taken, std::nullopt);
  ASSERT_TRUE(match.Data().ACTION_ReserveSlot("joiner", 1));
  // Drops the actions recorded while readying, so the list shows only what the ready state sends.
  logic.registered.clear();
  Vesko::Logic::ALobbyReadyState ready("player_1");
  ready.Enter(match.context);
  for (int i = 0; i < 200; ++i) EXPECT_FALSE(ready.Update(match.context));
  EXPECT_TRUE(logic.registered.empty()) << logic.registered.front();
}

// A bot yields in two steps: the ready state withdraws, then the lobby state picks another
// suspect. Each step is run with its own state object.
TEST_F(ComputerSeat, ReadyBotGivesWayWhenSomeoneTakesItsColour) {
  const auto [taken, clash] = SameColourPair();
  ASSERT_FALSE(taken.empty());
  Seat(EGameType::Online, true, 3);
  match.Data().GetPlayerById("player_1")->ACTION_SetSuspectId(clash, std::nullopt);
  Vesko::Logic::ALobbyReadyState ready("player_1");
  ready.Enter(match.context);
  // The bot has the clash suspect, but no other seat has its colour yet, so it must stay ready.
  EXPECT_FALSE(ready.Update(match.context));  // no conflict yet
  match.Data().GetPlayerById("me")->ACTION_SetSuspectId(taken, std::nullopt);
  match.clock.delta = 0.5f;
  bool withdrew = false;
  // The withdrawal need not come at once; up to 100 updates of 0.5 are allowed for it.
  for (int i = 0; i < 100 && !withdrew; ++i) withdrew = ready.Update(match.context);
  ASSERT_TRUE(withdrew);
  EXPECT_EQ(logic.registered, std::vector<std::string>{kToggle});
  // The type name alone does not show the direction, so the flag is checked to be a withdrawal.
  EXPECT_FALSE(static_cast<const Vesko::Action::ActionToggleLobbyReady&>(*logic.actions[0]).Ready());

  // Back in the lobby the conflict leads to a suspect change that keeps the customisation.
  logic.registered.clear();
  logic.actions.clear();
  Vesko::Logic::ALobbyState lobby("player_1");
  lobby.Enter(match.context);
  // Stops after the first update that registers anything. The count of 2 that follows therefore
  // means the suspect and the customisation were sent in the same update.
  for (int i = 0; i < 200 && logic.actions.empty(); ++i) lobby.Update(match.context);
  ASSERT_EQ(logic.registered.size(), 2u);
  const auto& change = static_cast<const Vesko::Action::ActionSetLobbyPlayerSuspect&>(*logic.actions[0]);
  const auto store = UPlayersTesting::BuiltContent();
  // Compares colours and not ids, because a different suspect of the same colour would still
  // clash.
  EXPECT_NE(store->GetSuspectById(change.SuspectId())->ColourId, store->GetSuspectById(taken)->ColourId);
  EXPECT_EQ(logic.registered[1], "Vesko.Action.ActionSetLobbyPlayerCustomisationData, Vesko");
}

}  // namespace
