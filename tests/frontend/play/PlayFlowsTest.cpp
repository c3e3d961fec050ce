// The play menu's start flows on the real menu manager: the single-player
// resume cases, the game-mode screen per game type and connection state,
// local play, the online menu's events, the create-or-join code field and
// the number-of-seats step.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/events/PointerEventData.h"

#include "frontend/play/CreateJoinMenu.h"
#include "frontend/play/GameModesMenu.h"
#include "frontend/play/NumberOfPlayersSelectionMenu.h"
#include "frontend/play/OnlineMultiplayerMenu.h"
#include "frontend/play/PlayMenu.h"
#include "frontend/play/ThemeSelectionMenu.h"
#include "frontend/popups/CrossplayPopup.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "support/TestSupport.h"
#include "tests/frontend/play/PlayTestSupport.h"
#include "ui/popups/PromptJoinExistingGamePopup.h"

namespace {

using namespace PlayTesting;
using namespace Vesko::Play;
using Vesko::Data::EGameMode;
using Vesko::Data::EGameType;
using Vesko::FrontendController;
using Qzt::Network::NetworkRoom;

// Shared base for the plain and parameterized suites below. It marks the cross-play question as
// answered, so a networked button goes straight on to connecting; a test that wants the question
// has to set the flag back to 0 itself.
class PlayFlows : public PlayFixture {
protected:
  // The base set-up runs first, so the flag is written on top of whatever that set-up leaves in
  // storage.
  void SetUp() override {
    PlayFixture::SetUp();
    // The cross-play question is answered.
    Qzt::Storage::PersistentStorage::SetInt(Vesko::CrossplayPopup::KEY_CROSSPLAY_POPUP_SHOWN, 1);
  }
};

// [SECTION] Single player

enum class Save { None, Throws, NoRecord, NoGameData, UnknownTheme, Ended, Unfinished };
// One row per state of the save file. `opens` is the name the active menu must have after the
// click. `logged` is a fragment the log must contain; when it is empty the log is not checked at
// all, so such a row does not prove that nothing was logged.
struct ResumeCase {
  const char* name;
  Save save;
  const char* opens;
  const char* logged;
};

class SinglePlayerResume : public PlayFlows, public ::testing::WithParamInterface<ResumeCase> {};

// The two service callbacks stand in for the save file and the click drives the real menu through
// them. Both capture locals by reference, so they must not be called after the test body ends.
TEST_P(SinglePlayerResume, OpensTheThemesOrOffersTheSaveAndLeavesTheFile) {
  const ResumeCase c = GetParam();
  std::vector<std::string> asked;
  services->saveExists = [&](const std::string& name) {
    asked.push_back(name);
    return c.save != Save::None;
  };
  // Each early exit stops one step further into a valid save: an exception, a null record, a
  // record without game data. `Save::None` has no branch here on purpose of the result: were the
  // load called without a save, it would return a resumable game, the popup would open and the
  // NoSave row would fail.
  services->loadSave = [&](const std::string&) -> std::shared_ptr<Vesko::Data::LoadGameData> {
    if (c.save == Save::Throws) throw std::runtime_error("bad bytes");
    if (c.save == Save::NoRecord) return nullptr;
    auto record = std::make_shared<Vesko::Data::LoadGameData>();
    if (c.save == Save::NoGameData) return record;
    record->GameData = std::make_shared<Vesko::Data::GameData>();
    // UnknownTheme differs from Unfinished by the theme id alone, and Ended by the ended flag
    // alone, so each row isolates the one condition that rules out resuming.
    record->GameData->ACTION_SetThemeId(c.save == Save::UnknownTheme ? "Atlantis" : "Harrowmere");
    record->GameData->ACTION_SetNumPlayers(4);
    if (c.save == Save::Ended) record->GameData->ACTION_SetGameEnded();
    return record;
  };
  auto play = Open<PlayMenu>("PlayMenu");
  ASSERT_NE(play, nullptr);
  // Starts from a different game type, so the later check proves that the click itself stores
  // `SinglePlayer`.
  FrontendController::GameSettings().GameType = EGameType::Online;
  Testing::LogCapture log;
  play->SinglePlayerButton()->InvokeClick();
  menus->Settle();
  EXPECT_EQ(FrontendController::GameSettings().GameType, EGameType::SinglePlayer);
  // Comparing the whole vector also fixes the count: a second lookup, or one under another name,
  // fails.
  EXPECT_EQ(asked, std::vector<std::string>{"auto_SinglePlayer"});
  EXPECT_EQ(ActiveName(), c.opens) << c.name;
  if (*c.logged) EXPECT_TRUE(log.Contains(c.logged)) << c.name;
  if (std::string(c.opens) == "ResumeGamePopup") EXPECT_TRUE(play->IsOpen()) << "the popup is over the play menu";
}

// The last argument turns `name` into the test's suffix, so names must be unique and hold only
// letters, digits or underscores. The text of the Throws row includes "bad bytes", the message
// thrown by the load callback, so the two have to change together.
INSTANTIATE_TEST_SUITE_P(
    Cases, SinglePlayerResume,
    ::testing::Values(ResumeCase{"NoSave", Save::None, "ThemeSelectionMenu", ""},
                      ResumeCase{"Throws", Save::Throws, "ThemeSelectionMenu",
                                 "Failed to load single player save game (auto_SinglePlayer): bad bytes. Stack"},
                      ResumeCase{"NoRecord", Save::NoRecord, "ThemeSelectionMenu", ""},
                      ResumeCase{"NoGameData", Save::NoGameData, "ThemeSelectionMenu", ""},
                      ResumeCase{"UnknownTheme", Save::UnknownTheme, "ThemeSelectionMenu",
                                 "Failed to load single player save game (auto_SinglePlayer)"},
                      ResumeCase{"Ended", Save::Ended, "ThemeSelectionMenu",
                                 "Valid save game file found but game has ended, skipping."},
                      ResumeCase{"Unfinished", Save::Unfinished, "ResumeGamePopup", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// [SECTION] Theme and mode screens

TEST_F(PlayFlows, PickingAThemeStoresItShowsItsBackgroundAndOpensTheModes) {
  auto themes = Open<ThemeSelectionMenu>("ThemeSelectionView");
  ASSERT_NE(themes, nullptr);
  ASSERT_EQ(themes->Row()->Entries().size(), store->GetAllThemes().size());
  // The second card is used so that a menu which always stored the first theme would fail. The id
  // is copied before the click, and the checks afterwards do not need the borrowed card pointer.
  ThemeEntry* second = themes->Row()->Entries().at(1).get();
  const std::string id = second->ThemeId();
  Engine::UI::PointerEventData click(nullptr);
  click.button = Engine::UI::InputButton::Left;
  second->OnPointerClick(click);
  menus->Settle();
  EXPECT_EQ(FrontendController::GameSettings().ThemeId, id);
  // Exactly one background request is expected, for the picked theme.
  EXPECT_EQ(backgrounds, std::vector<std::string>{id});
  EXPECT_EQ(ActiveName(), "GameModesMenu");
  for (const auto& card : themes->Row()->Entries()) EXPECT_FALSE(card->HighlightShown()) << card->ThemeId();
}

// `difficulty` is compared only in rows where the match starts; rows that open a screen leave it
// empty. An empty `storedDifficulty` means the test writes nothing to storage.
struct ModeCase {
  const char* name;
  EGameType type;
  bool connected;
  const char* storedDifficulty;
  const char* opens;  // empty: the match starts
  const char* difficulty;
};

class ModeScreen : public PlayFlows, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeScreen, GoesOnByTheGameTypeAndTheConnection) {
  const ModeCase c = GetParam();
  rooms.connected = c.connected;
  if (*c.storedDifficulty) Qzt::Storage::PersistentStorage::SetString("last_played_difficulty", c.storedDifficulty);
  // This must stay a reference: the click changes the shared settings, and a copy would still hold
  // the old mode when it is checked below.
  FrontendController::Settings& settings = FrontendController::GameSettings();
  settings.GameType = c.type;
  settings.ThemeId = "Saltmarsh";
  // Deliberately not the expected seat count. A started match must report 6 seats, so a flow that
  // merely passed on the stored 3 would fail.
  settings.NumPlayers = 3;
  auto modes = Open<GameModesMenu>("GameModesMenu");
  ASSERT_NE(modes, nullptr);
  GameModeEntry* variant = modes->View()->EntryFor(EGameMode::Variant);
  ASSERT_NE(variant, nullptr);
  variant->Button()->InvokeClick();
  menus->Settle();
  // Checked for every row, connected or not, so the property has to be set on the offline paths
  // too. A missing key or a value of another type throws and fails the test.
  EXPECT_EQ(std::get<std::string>(rooms.LocalPlayerProperties().at("PlayerType")), "spectator");
  EXPECT_EQ(settings.GameMode, EGameMode::Variant);
  if (*c.opens) {
    EXPECT_EQ(ActiveName(), c.opens);
    EXPECT_TRUE(started.empty());
  } else {
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].type, c.type);
    EXPECT_EQ(started[0].mode, EGameMode::Variant);
    EXPECT_EQ(started[0].theme, "Saltmarsh");
    EXPECT_EQ(started[0].seats, 6);
    EXPECT_EQ(started[0].difficulty, c.difficulty);
  }
}

// The two friends rows differ only in the connection: offline gives the error popup, connected
// starts the match. SinglePlayerLastDifficulty starts while offline, which shows that single
// player does not depend on the connection.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModeScreen,
    ::testing::Values(ModeCase{"OnlineAsksTheSeats", EGameType::Online, true, "", "NumberOfPlayersSelectionMenu", ""},
                      ModeCase{"FriendsOffline", EGameType::PlayWithFriends, false, "", "ConnectionErrorPopup", ""},
                      ModeCase{"FriendsConnected", EGameType::PlayWithFriends, true, "", "", "Normal"},
                      ModeCase{"SinglePlayerLastDifficulty", EGameType::SinglePlayer, false, "Hard", "", "Hard"},
                      ModeCase{"SinglePlayerDefault", EGameType::SinglePlayer, true, "", "", "Normal"}),
    [](const auto& info) { return std::string(info.param.name); });

// [SECTION] Play menu's networked choices

TEST_F(PlayFlows, LocalPlayStartsClassicHarrowmereWithSixSeatsWhateverTheSettingsHold) {
  // All three settings are seeded with values local play must not use, so the started match can
  // match the expectations only if the flow supplies its own.
  FrontendController::Settings& settings = FrontendController::GameSettings();
  settings.GameMode = EGameMode::ViriCards;
  settings.ThemeId = "Saltmarsh";
  settings.NumPlayers = 3;
  auto play = Open<PlayMenu>("PlayMenu");
  ASSERT_NE(play, nullptr);
  play->LocalPlayButton()->InvokeClick();
  EXPECT_EQ(connections, std::vector<std::string>{"simple LocalPlay"});
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].type, EGameType::LocalPlay);
  EXPECT_EQ(started[0].mode, EGameMode::Classic);
  EXPECT_EQ(started[0].theme, "Harrowmere");
  EXPECT_EQ(started[0].seats, 6);
  // The match was started as Classic, yet the settings end with no mode. Code running after the
  // start cannot read the mode of the running match from here.
  EXPECT_EQ(settings.GameMode, EGameMode::None);
  EXPECT_EQ(settings.NumPlayers, 6);
}

TEST_F(PlayFlows, TheLabelsAreTheCellWidthLessTheOffsetAndLocalPlayShows) {
  auto play = Open<PlayMenu>("PlayMenu");
  ASSERT_NE(play, nullptr);
  // Covers label indexes 0 to 3. With a cell 300 wide and an offset of 40, for instance, each
  // label would have to be 260 wide.
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(play->LabelRect(i), nullptr);
    EXPECT_FLOAT_EQ(play->LabelRect(i)->rect().width, play->Grid()->cellSize().x - play->TextOffset()) << i;
  }
  EXPECT_TRUE(play->LocalPlayButton()->sceneObject()->activeInHierarchy());
}

// `button` indexes the array built in the test, so the order of that array and these numbers must
// stay in step.
struct OnlineCase {
  const char* name;
  int button;  // 0 quick, 1 find, 2 create
  const char* kind;
};

class OnlineChoices : public PlayFlows, public ::testing::WithParamInterface<OnlineCase> {};

// The same button is pressed twice, first with the connection refused and then granted. The single
// event at the end therefore also shows that the refused press left nothing queued and that the
// menu still worked after it.
TEST_P(OnlineChoices, SendOneEventOnlyAfterConnecting) {
  const OnlineCase c = GetParam();
  auto play = Open<PlayMenu>("PlayMenu");
  ASSERT_NE(play, nullptr);
  play->OnlineButton()->InvokeClick();
  menus->Settle();
  EXPECT_TRUE(events.empty()) << "the play menu's online button sends none";
  auto online = std::dynamic_pointer_cast<OnlineMultiplayerMenu>(Active());
  ASSERT_NE(online, nullptr) << ActiveName();
  EXPECT_EQ(FrontendController::GameSettings().GameType, EGameType::Online);
  // These are raw pointers into the menu; the `online` shared pointer keeps the menu itself alive
  // while they are used.
  Vesko::UI::VeskoButton* buttons[] = {online->QuickGameButton(), online->FindGameButton(), online->CreateGameButton()};
  connectionAnswer = false;
  buttons[c.button]->InvokeClick();
  EXPECT_TRUE(events.empty()) << "no event without a connection";
  connectionAnswer = true;
  buttons[c.button]->InvokeClick();
  menus->Settle();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Name(), "JoinedMultiplayerLobby");
  const auto* kind = events[0].Find("MultiplayerGameJoinedType");
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(std::get<std::string>(*kind), c.kind);
  // Only the quick game joins a random room; find and create must leave the counter at 0.
  EXPECT_EQ(randomJoins, c.button == 0 ? 1 : 0);
  if (c.button == 2) EXPECT_EQ(ActiveName(), "ThemeSelectionMenu");
}

INSTANTIATE_TEST_SUITE_P(Cases, OnlineChoices,
                         ::testing::Values(OnlineCase{"Quick", 0, "QuickGame"}, OnlineCase{"Find", 1, "FindGame"},
                                           OnlineCase{"Create", 2, "CreateGame"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayFlows, TheFirstNetworkedChoiceAsksAboutCrossPlayThenConnects) {
  // Undoes what the fixture's set-up stored, and must come before the click that reads it.
  Qzt::Storage::PersistentStorage::SetInt(Vesko::CrossplayPopup::KEY_CROSSPLAY_POPUP_SHOWN, 0);
  auto play = Open<PlayMenu>("PlayMenu");
  ASSERT_NE(play, nullptr);
  play->PlayWithFriendsButton()->InvokeClick();
  menus->Settle();
  auto question = std::dynamic_pointer_cast<Vesko::CrossplayPopup>(Active());
  ASSERT_NE(question, nullptr) << ActiveName();
  EXPECT_TRUE(connections.empty());
  // Answering no still leads to the connection: the answer settles the cross-play question and
  // does not cancel the choice. The results are read only after two settles with two frames
  // between them, so the connection need not happen inside this call.
  question->NoPressed();
  menus->Settle();
  MenuTesting::MenuTestSystem::Frames(2);
  menus->Settle();
  EXPECT_EQ(connections, std::vector<std::string>{"full "});
  EXPECT_EQ(ActiveName(), "CreateJoinMenu");
}

// [SECTION] Create or join

TEST_F(PlayFlows, JoinTakesExactlyFourCharactersAndTheFieldIsClearedAfterEveryAnswer) {
  auto menu = Open<CreateJoinMenu>("CreateOrJoinGameMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->CreateButton()->sceneObject()->name(), "CreateGameButton");
  // The order matters: three characters keep the button off, four turn it on, and the fifth must
  // turn it off again, which a check for "at least four" would miss.
  for (const auto& [code, interactable] : std::vector<std::pair<std::string, bool>>{{"AB1", false}, {"AB12", true}, {"AB123", false}}) {
    menu->_OnCodeValueChanged(code);
    EXPECT_EQ(menu->JoinButton()->IsInteractable(), interactable) << code;
  }
  for (const bool answer : {false, true}) {
    connectionAnswer = answer;
    menu->CodeInputField()->SetText("QX7Z");
    // Calls the handler directly, so the result does not depend on whether the button is
    // interactable at this moment.
    menu->_OnJoinPressed();
    EXPECT_EQ(menu->CodeInputField()->text(), "") << answer;
  }
  // Two presses but one join: the refused pass clears the field without joining.
  EXPECT_EQ(joined, std::vector<std::string>{"QX7Z"});
}

// [SECTION] Number of seats

class SeatStep : public PlayFlows {
protected:
  // Settings are filled in before the menu opens. The result may be null, so each test asserts on
  // it before use.
  std::shared_ptr<NumberOfPlayersSelectionMenu> OpenStep() {
    FrontendController::Settings& settings = FrontendController::GameSettings();
    settings.GameType = EGameType::Online;
    settings.GameMode = EGameMode::Classic;
    settings.ThemeId = "Harrowmere";
    return Open<NumberOfPlayersSelectionMenu>("NumberOfPlayersSelectionMenu");
  }
  // Needs a seat count that has an entry in the view, since the entry is used without a check; the
  // tests press 3 to 6.
  void Press(NumberOfPlayersSelectionMenu& step, int seats) { step.View()->EntryFor(seats)->Button()->InvokeClick(); }
  // Only the name and the player count vary, so rooms in a test differ in nothing else that could
  // sway the choice.
  static NetworkRoom Room(const std::string& name, int players) { return NetworkRoom(name, true, true, 4, 1, {}, players); }
};

TEST_F(SeatStep, APressStoresTheCountAndAsksTheLobbyWithTheSettingsFilter) {
  auto step = OpenStep();
  ASSERT_NE(step, nullptr);
  Press(*step, 4);
  EXPECT_TRUE(step->RegisteredToRoomListUpdate());
  EXPECT_EQ(FrontendController::GameSettings().NumPlayers, 4);
  ASSERT_EQ(rooms.roomListFilters.size(), 1u);
  // The query is rebuilt after the press, so it matches only if the new count was stored before
  // the lobby was asked.
  EXPECT_EQ(rooms.roomListFilters[0], FrontendController::GameSettings().ToRoomParametersQuery());
  // Plays the lobby's answer by hand; an empty list means there is no room to offer.
  rooms.OnRoomListUpdateEvent.Invoke({});
  ASSERT_EQ(started.size(), 1u) << "no room: the game starts";
  EXPECT_EQ(started[0].seats, 4);
}

TEST_F(SeatStep, RoomsOfferTheFullestFirstOfEqualsAndDenyStartsTheGame) {
  auto step = OpenStep();
  ASSERT_NE(step, nullptr);
  Press(*step, 5);
  const std::vector<NetworkRoom> list = {Room("A", 1), Room("B", 3), Room("C", 3), Room("D", 2)};
  // B and C both have 3 players, ahead of D with 2 and A with 1; the tie goes to B because it
  // comes first in the list.
  EXPECT_EQ(NumberOfPlayersSelectionMenu::Candidate(list)->Name, "B");
  rooms.OnRoomListUpdateEvent.Invoke(list);
  menus->Settle();
  auto popup = std::dynamic_pointer_cast<Vesko::UI::MenuSystem::PromptJoinExistingGamePopup>(Active());
  ASSERT_NE(popup, nullptr) << ActiveName();
  popup->Deny();
  menus->Settle();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_TRUE(joined.empty());
}

// Counterpart of the denial: accepting records one join by the room's name and must not start a
// separate game.
TEST_F(SeatStep, JoiningTheOfferedRoomJoinsItByName) {
  auto step = OpenStep();
  ASSERT_NE(step, nullptr);
  Press(*step, 3);
  rooms.OnRoomListUpdateEvent.Invoke({Room("R1", 2)});
  menus->Settle();
  auto popup = std::dynamic_pointer_cast<Vesko::UI::MenuSystem::PromptJoinExistingGamePopup>(Active());
  ASSERT_NE(popup, nullptr) << ActiveName();
  popup->Join();
  menus->Settle();
  EXPECT_EQ(joined, std::vector<std::string>{"R1"});
  EXPECT_TRUE(started.empty());
}

TEST_F(SeatStep, NotConnectedShowsTheConnectionPopupAndAsksNothing) {
  rooms.connected = false;
  auto step = OpenStep();
  ASSERT_NE(step, nullptr);
  Press(*step, 6);
  menus->Settle();
  EXPECT_EQ(ActiveName(), "ConnectionErrorPopup");
  EXPECT_TRUE(rooms.roomListFilters.empty());
  // The count is stored even though the lobby is never asked, so the choice survives a failed
  // attempt.
  EXPECT_EQ(FrontendController::GameSettings().NumPlayers, 6);
}

TEST_F(SeatStep, ListeningEndsWhenTheStepLosesFocus) {
  auto step = OpenStep();
  ASSERT_NE(step, nullptr);
  Press(*step, 4);
  // Opening another menu on top takes the focus away while the lobby's answer is still pending.
  auto cover = Open<GameModesMenu>("GameModesMenu");
  ASSERT_NE(cover, nullptr);
  EXPECT_FALSE(step->RegisteredToRoomListUpdate());
  // The same empty answer starts a game while the step is listening, so an empty `started` here
  // shows that the handler was really removed.
  rooms.OnRoomListUpdateEvent.Invoke({});
  EXPECT_TRUE(started.empty()) << "an answer after the focus went starts nothing";
}

}  // namespace
