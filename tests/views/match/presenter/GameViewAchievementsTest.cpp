// The end of a match as the platform's achievement handlers see it: the
// whole end-of-match presentation (the rules' own steps and the
// presenter's) played through recording presentation services, as a table
// over the outcome, the last accuser's kind, the assistant mode, the token,
// the difficulty, the game type and the equipped cosmetics. No identifier
// reaches the platform twice in a match.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionStartTurn.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/ILocalProfile.h"
#include "game/host/IPresentationServices.h"
#include "game/host/MatchServices.h"
#include "game/state/GameCardDeck.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "support/TestSupport.h"
#include "ui/menus/LobbyMenus.h"
#include "views/match/presenter/GameView.h"

namespace {

using namespace Vesko;
using Strings = std::vector<std::string>;

// The presentation services of the platform's side: every achievement and
// statistic handed on, in order ("ACH_X", "STAT_Y +1").
class RecordingAchievements : public Feedback::IPresentationServices {
public:
  void StopAudio(const std::vector<std::string>&) override {}
  void GainAchievement(const std::string& achievementId) override { granted.push_back(achievementId); }
  // Achievements and statistics go into one list, so their order relative to each other is
  // compared too. An increment of 1 on "STAT_GAMES_WON" is kept as "STAT_GAMES_WON +1", so a wrong
  // amount fails the comparison as surely as a wrong name.
  void IncrementAchievementStatProgress(const std::string& statId, int increment) override {
    granted.push_back(statId + " +" + std::to_string(increment));
  }
  void Rumble(Feedback::ERumbleMode) override {}
  void OpenLobby(Logic::GameContext&) override {}
  Strings granted;
};

// A profile with the assistant mode and the cosmetics of the row.
class RowProfile : public Host::ILocalProfile {
public:
  std::string DisplayName(const DataStore::VeskoDataStore&) override { return "Ada"; }
  std::optional<std::string> EquippedItemId(DataStore::EVanityItemType type) const override {
    // The card back is the one cosmetic a row can equip; a question about another item type gets
    // the answer that nothing is equipped.
    if (type == DataStore::EVanityItemType::CardBack) return cardBack;
    return std::nullopt;
  }
  std::shared_ptr<Data::PlayerCustomisationData> LocalCustomisation() const override {
    return std::make_shared<Data::PlayerCustomisationData>();
  }
  const Host::IVanityRules* VanityRules() const override { return nullptr; }
  // Without a value in the row the caller's own fallback comes back, so the rows with std::nullopt
  // test the default the caller chose and not one picked here.
  std::string AssistMode(const std::string& fallback) const override { return assistMode.value_or(fallback); }
  Engine::Event<>& SettingsSaved() override { return saved; }

  std::optional<std::string> assistMode;
  std::optional<std::string> cardBack;
  Engine::Event<> saved;
};

// Chooses the accusing seat in Play: ThisDevice is "ada" (human logic), Computer is "bo" (AI
// logic) and Elsewhere is "cy" (remote logic).
enum class Accuser { ThisDevice, Computer, Elsewhere };

struct Row {
  std::string name;
  bool won;
  Accuser accuser;
  std::optional<std::string> assistMode;  // none: the default
  std::string tokenId;                    // empty: the suspect's own token
  std::string difficulty;
  Data::EGameType type;
  std::optional<std::string> cardBack;  // the equipped card back; none: the base one
  Strings expected;                     // the presenter's, before the rules' own
};

class AchievementsTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    services = std::make_shared<RecordingAchievements>();
    // The installed services are reached through a static call, not through the match's context,
    // so TearDown has to install null again or a later test would still write into this recorder.
    Feedback::IPresentationServices::Install(services);
  }
  void TearDown() override {
    Feedback::IPresentationServices::Install(nullptr);
    FrameTest::TearDown();
  }

  // The granted identifiers of the row's end of the match, played to its end.
  Strings Play(const Row& row) {
    // One recorder serves all rows of the table, so what the row before was granted has to go
    // first.
    services->granted.clear();
    UPlayersTesting::Match match({{"ada", Data::EPlayerType::Human, "Harrowmere_Vantreece", "Ada"},
                                  {"bo", Data::EPlayerType::AI, "Harrowmere_Quell", "Bo"},
                                  {"cy", Data::EPlayerType::Human, "Harrowmere_Sallow", "Cy"}},
                                 "ada");
    match.gameLogic.SetPlayerLogicType("ada", Logic::EPlayerLogicType::Human);
    match.gameLogic.SetPlayerLogicType("bo", Logic::EPlayerLogicType::AI);
    // "cy" is a Human by player type but Remote by logic type. An accusation from this seat
    // therefore shows that being a person is not enough: the person must play on this device.
    match.gameLogic.SetPlayerLogicType("cy", Logic::EPlayerLogicType::Remote);
    Events::EventDispatcherRegistry registry;
    Feedback::FeedbackController queue;
    RowProfile profile;
    profile.assistMode = row.assistMode;
    profile.cardBack = row.cardBack;
    Host::MatchServices matchServices = Host::HeadlessServices();
    // The profile, the registry and the queue are locals handed over by address, so the end of the
    // match has to be played out completely before this function returns.
    matchServices.Profile = &profile;
    match.context.SetServices(matchServices);
    match.context.SetEventDispatcher(&registry);
    match.context.SetFeedbackController(&queue);
    match.gameData->ACTION_SetGameType(row.type);
    match.gameData->ACTION_SetGameDifficulty(row.difficulty);
    match.gameData->ACTION_SetThemeId(std::string("Harrowmere"));
    const auto& store = *match.context.GetDataStore();
    match.gameData->ACTION_SetCardDeck(Data::GameCardDeck::Create(
        store, "Harrowmere", {"Harrowmere_Vantreece", "Harrowmere_Quell", "Harrowmere_Sallow"}));
    const auto& deck = *match.gameData->CardDeck();
    // Looks the card up in the deck and wraps it as a set of one, so the deck must be set before
    // the first call. Sets are joined with |, as the solution below does with three cards.
    const auto card = [&](const std::string& id) { return Data::GameCardSet(deck.GetGameCardIdForCardId(id)); };
    const Data::GameCardSet solution =
        card("Harrowmere_Vantreece") | card("Harrowmere_Sextant") | card("Harrowmere_Boathouse");
    match.gameData->ACTION_SetSolution(solution);

    const std::string seat = row.accuser == Accuser::ThisDevice ? "ada" : row.accuser == Accuser::Computer ? "bo" : "cy";
    auto& accuserData = match.Player(seat);
    // The seat's suspect is passed back unchanged, so a row with a token changes the token alone.
    if (!row.tokenId.empty()) accuserData.ACTION_SetSuspectId(accuserData.SuspectId(), row.tokenId);
    // The turn's start goes into the history before the accusation, so that the accusation lies
    // inside a turn of the seat that makes it.
    match.gameData->GameHistory().RegisterAction(std::make_shared<Action::ActionStartTurn>(seat));
    // A losing accusation differs from the solution in the suspect alone: Quell stands in for
    // Vantreece, while the Sextant and the Boathouse are right.
    auto accusation = std::make_shared<Action::ActionAccuse>(
        seat, row.won ? solution : card("Harrowmere_Quell") | card("Harrowmere_Sextant") | card("Harrowmere_Boathouse"));
    accusation->Do(*match.gameData, store, false);
    match.gameData->GameHistory().RegisterAction(accusation);

    auto* gameView = Engine::SceneObject::Create("GameView")->AddComponent<View::GameView>();
    match.context.SetGameView(gameView);
    gameView->SetContext(match.context);
    // Init subscribes the presenter to the registry, so it has to come before CreateFeedback
    // below: the presenter can add its part to the end-of-match steps only once it listens.
    gameView->Init();
    Action::ActionEndGame end;
    queue.Add(end.CreateFeedback(match.context));
    bool finished = false;
    // The limit of 100 frames turns a step that never finishes into a failed expectation instead
    // of a test that hangs.
    for (int frame = 0; frame < 100 && !finished; ++frame) {
      Frame();
      queue.OnUpdate();
      finished = queue.IsFinished();
    }
    EXPECT_TRUE(finished);
    // The presenter leaves the registry here, while the registry still exists; both it and the
    // queue end with this call.
    gameView->Cleanup();
    return services->granted;
  }

  std::shared_ptr<RecordingAchievements> services;
};

TEST_F(AchievementsTest, TheEndOfTheMatchGrantsWhatTheOutcomeAndTheAccuserEarned) {
  using Data::EGameType;
  // Each row's list opens with the played count, and the won count closes it where this device's
  // player accused rightly. The extra grants stand between the two.
  const std::string played = "STAT_GAMES_PLAYED_Harrowmere +1";
  const std::string won = "STAT_GAMES_WON +1";
  // The last three kinds of row switch on several conditions at once. The lost one still earns the
  // manual sheet and the cosmetic but neither the token nor the Hard win. The computer's win has
  // the manual sheet, a case-file token, Hard and a cosmetic, and yet leaves just the played
  // count.
  const std::vector<Row> rows = {
      {"won by this device's player, defaults", true, Accuser::ThisDevice, std::nullopt, "", "Normal",
       EGameType::SinglePlayer, std::nullopt, {played, won}},
      {"won on Hard in single player", true, Accuser::ThisDevice, std::nullopt, "", "Hard", EGameType::SinglePlayer,
       std::nullopt, {played, "ACH_GAME_WON_HARD", won}},
      {"won on Hard online: no hard win", true, Accuser::ThisDevice, std::nullopt, "", "Hard", EGameType::Online,
       std::nullopt, {played, won}},
      {"won with a case-file token", true, Accuser::ThisDevice, std::nullopt, "Harrowmere_CaseFile01_Vantreece",
       "Normal", EGameType::SinglePlayer, std::nullopt, {played, "ACH_GAME_PLAYED_ALTERNATIVE_TOKEN", won}},
      {"won with the manual sheet and a cosmetic", true, Accuser::ThisDevice, std::string("Manual"), "", "Normal",
       EGameType::PlayWithFriends, std::string("Harrowmere_CardBack"),
       {played, "ACH_GAME_PLAYED_MANUAL_VIRISHEET", "ACH_GAME_PLAYED_ALTERNATIVE_COSMETIC", won}},
      {"lost with the manual sheet and a cosmetic, a case-file token, on Hard", false, Accuser::ThisDevice,
       std::string("Manual"), "Harrowmere_CaseFile01_Vantreece", "Hard", EGameType::SinglePlayer,
       std::string("Harrowmere_CardBack"),
       {played, "ACH_GAME_PLAYED_MANUAL_VIRISHEET", "ACH_GAME_PLAYED_ALTERNATIVE_COSMETIC"}},
      {"the base card back is no cosmetic", true, Accuser::ThisDevice, std::string("Assisted"), "", "Normal",
       EGameType::SinglePlayer, std::string("BaseCardBack"), {played, won}},
      {"won by a computer in single player", true, Accuser::Computer, std::string("Manual"),
       "Harrowmere_CaseFile01_Quell", "Hard", EGameType::SinglePlayer, std::string("Harrowmere_CardBack"), {played}},
      {"won by a seat elsewhere online", true, Accuser::Elsewhere, std::string("Manual"), "", "Hard",
       EGameType::Online, std::string("Harrowmere_CardBack"), {played}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new capture for each row, so the outcome line looked for below must have been logged by
    // this row's match.
    Testing::LogCapture logs;
    const Strings granted = Play(row);
    // The rules' own steps follow the presenter's: the game played and the
    // game type's count.
    Strings expected = row.expected;
    expected.push_back("ACH_GAME_PLAYED");
    // Single player adds no count of its own. The PlayWithFriends row thus ends in: won,
    // ACH_GAME_PLAYED, ACH_OWF_GAMES_PLAYED.
    if (row.type == Data::EGameType::PlayWithFriends) expected.push_back("ACH_OWF_GAMES_PLAYED");
    if (row.type == Data::EGameType::Online) expected.push_back("STAT_OMP_GAMES_PLAYED +1");
    EXPECT_EQ(granted, expected);
    // A set drops duplicates, so it is smaller than the list as soon as one entry was granted
    // twice.
    EXPECT_EQ(std::set<std::string>(granted.begin(), granted.end()).size(), granted.size());
    EXPECT_TRUE(logs.Contains("achievements - won: " + std::string(row.won ? "True" : "False")));
  }
}

TEST(ProfileMenuTest, OnlyNonBaseCosmeticsCountAsAlternate) {
  struct Case {
    std::optional<std::string> cardBack;
    bool alternate;
  };
  // Absent, empty and "BaseCardBack" are three ways of having nothing special equipped, and each
  // must give false. The rule needs just a profile, so no match is built.
  for (const Case& c : {Case{std::nullopt, false}, Case{std::string("BaseCardBack"), false},
                        Case{std::string(""), false}, Case{std::string("Harrowmere_CardBack"), true}}) {
    RowProfile profile;
    profile.cardBack = c.cardBack;
    EXPECT_EQ(UI::MenuSystem::ProfileMenu::HasAlternateVanityItemEquipped(profile), c.alternate)
        << c.cardBack.value_or("(none)");
  }
}

}  // namespace
