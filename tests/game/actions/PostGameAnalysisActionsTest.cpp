// The post-game exchange after a match played to its end through actions:
// whether sheets are compared, every seat scored once (an accuser keeps the
// score of its accusation, the others are scored from the sheet they hand
// in), and the same notes and scores on a mirror device that only reads
// each action's JSON.

#include <gtest/gtest.h>

#include "ActionTestSupport.h"
#include "MatchDriver.h"
#include "ReplayHarness.h"
#include "game/actions/ActionEnterPostGameAnalysisPhase.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionSetViriSheetDataForComparison.h"
#include "game/content/Score.h"
#include "game/state/EViriSheetNote.h"
#include "game/state/ScoreController.h"
#include "game/state/ViriSheetNotes.h"

namespace {

using namespace Vesko;
using Action::BaseAction;
using Action::PostGameAnalysis::ActionEnterPostGameAnalysisPhase;
using Action::PostGameAnalysis::ActionSetViriSheetComparisonFinished;
using Action::PostGameAnalysis::ActionSetViriSheetDataForComparison;
using Data::EGameMode;
using Data::EGameType;
using Data::GameData;
using Data::ScoreController;
using Data::ScoreControllerInstance;
using Players::EPlayerState;
using Component = DataStore::Score::EScoreComponent;

// A sheet of the seat whose envelope column ticks the given cards.
std::shared_ptr<Data::ViriSheetNotes> SheetTicking(const GameData& game, const std::string& owner,
                                                   Data::GameCardSet ticked) {
  auto notes = std::make_shared<Data::ViriSheetNotes>(Data::ViriSheetNotes::Create(game, owner, {}));
  std::vector<int> indices;
  ticked.UnpackIndicesInto(indices);
  for (int index : indices) notes->GetEnvelopeInfo()->SetCell(index, Utils::BitSet32(Data::ToBits(Data::EViriSheetNote::Tick)));
  return notes;
}

// A match played to its end on an origin and a mirror, each device with
// its own score register from the post-game phase on.
class PostGame : public ::testing::Test {
protected:
  void Play(int seats, EGameType type, const ReplayTesting::MatchDriver::WrongAccusationRule& wrong, unsigned seed) {
    store = ReplayTesting::Content();
    Action::PostGameAnalysis::RegisterPostGameAnalysisActionTypes();
    originScores = std::make_shared<ScoreControllerInstance>();
    {
      // Both devices score into one register while the board phase runs (a
      // seat is scored once, so the mirror's calls change nothing).
      ScoreController::Scope scope(originScores);
      harness = std::make_unique<ReplayTesting::ReplayHarness>(ReplayTesting::NewMatch(seats, EGameMode::Classic, type));
      ReplayTesting::MatchDriver driver(*harness, seed);
      driver.accuseWrongly = wrong;
      ASSERT_TRUE(driver.PlayToEnd(4000));
    }
    ASSERT_TRUE(harness->Origin().Ended());
    mirrorScores = std::make_shared<ScoreControllerInstance>(*originScores);
  }

  // Runs the root on the origin as originated and its JSON on the mirror,
  // each against its own register, and keeps it in the post-game histories.
  void RunOnDevices(const BaseAction::Ptr& action) {
    {
      ScoreController::Scope scope(originScores);
      ActionTesting::RunAction(harness->Origin(), *store, action, true);
    }
    auto received = ActionTesting::ThroughJson(action);
    ASSERT_NE(received, nullptr);
    {
      ScoreController::Scope scope(mirrorScores);
      ActionTesting::RunAction(harness->Mirror(), *store, received, false);
    }
    harness->Origin().PostGameHistory().RegisterAction(action);
    harness->Mirror().PostGameHistory().RegisterAction(received);
  }

  int Value(Component c) const { return store->GetScoreComponentValue(c); }

  std::shared_ptr<const DataStore::VeskoDataStore> store;
  std::unique_ptr<ReplayTesting::ReplayHarness> harness;
  std::shared_ptr<ScoreControllerInstance> originScores;
  std::shared_ptr<ScoreControllerInstance> mirrorScores;
};

TEST(PostGameRule, SheetsAreComparedExceptAfterASinglePlayerMatchWithoutAWinner) {
  struct Case {
    EGameType type;
    std::optional<std::string> winner;
    bool compared;
  };
  const std::string host = "host";
  for (const Case& c : {Case{EGameType::SinglePlayer, host, true}, Case{EGameType::SinglePlayer, std::nullopt, false},
                        Case{EGameType::SinglePlayer, std::string(), false},
                        Case{EGameType::SinglePlayer, std::string("  "), false},
                        Case{EGameType::PlayWithFriends, std::nullopt, true}, Case{EGameType::Online, std::nullopt, true},
                        Case{EGameType::LocalPlay, std::nullopt, true}, Case{EGameType::LocalPlay, host, true}}) {
    GameData game;
    game.ACTION_SetGameType(c.type);
    if (c.winner) game.ACTION_SetWinnerPlayerId(*c.winner);
    EXPECT_EQ(ActionEnterPostGameAnalysisPhase::ShouldCompareSheets(game), c.compared)
        << static_cast<int>(c.type) << " winner '" << c.winner.value_or("(none)") << "'";
  }
}

TEST_F(PostGame, ASinglePlayerMatchWithoutAWinnerEndsWithEverySeatIdleAndNoExchange) {
  Play(3, EGameType::SinglePlayer, [](const Data::PlayerData&) { return true; }, 21);
  GameData& origin = harness->Origin();
  ASSERT_FALSE(origin.WinnerPlayerId().has_value());
  const bool compare = ActionEnterPostGameAnalysisPhase::ShouldCompareSheets(origin);
  EXPECT_FALSE(compare);
  auto enter = std::make_shared<ActionEnterPostGameAnalysisPhase>("host", compare);
  RunOnDevices(enter);
  EXPECT_TRUE(enter->Consequences().empty());
  for (GameData* game : {&origin, &harness->Mirror()}) {
    for (const auto& seat : game->Players()) EXPECT_EQ(seat->LogicStateIndex(), 0) << seat->PlayerId();
  }
}

TEST_F(PostGame, EverySeatIsScoredOnceAndTheAccusersKeepTheirScores) {
  Play(4, EGameType::PlayWithFriends,
       [](const Data::PlayerData& seat) { return seat.PlayerId() == "player_1" && seat.Turn() == 2; }, 2);
  GameData& origin = harness->Origin();
  ASSERT_TRUE(origin.WinnerPlayerId().has_value());
  const std::string winner = *origin.WinnerPlayerId();
  ASSERT_NE(winner, "player_1");
  // The two accusers were scored as they accused.
  const auto winnerEntry = originScores->GetPlayerScoreEntry(winner);
  const auto wrongEntry = originScores->GetPlayerScoreEntry("player_1");
  ASSERT_NE(winnerEntry, nullptr);
  ASSERT_NE(wrongEntry, nullptr);
  ASSERT_EQ(originScores->ScoreEntries().size(), 2u);

  auto enter = std::make_shared<ActionEnterPostGameAnalysisPhase>(
      "host", ActionEnterPostGameAnalysisPhase::ShouldCompareSheets(origin));
  RunOnDevices(enter);
  ASSERT_EQ(ActionTesting::ConsequenceTypes(*enter),
            std::vector<std::string>(4, "Vesko.Action.PostGameAnalysis.ActionSetPlayerState_SendViriSheetNotes"));
  for (std::size_t i = 0; i < origin.Players().size(); ++i) {
    EXPECT_EQ(dynamic_cast<const Action::PlayerAction&>(*enter->Consequences()[i]).PlayerId(),
              origin.Players()[i]->PlayerId())
        << "seat order";
    EXPECT_EQ(harness->Mirror().Players()[i]->LogicStateIndex(), static_cast<int>(EPlayerState::SendViriSheetNotes));
  }

  // Every seat hands in a sheet that ticks the whole solution, the
  // accusers included.
  for (const auto& seat : origin.Players()) {
    auto handIn = std::make_shared<ActionSetViriSheetDataForComparison>(
        seat->PlayerId(), SheetTicking(origin, seat->PlayerId(), origin.Solution()));
    RunOnDevices(handIn);
    EXPECT_EQ(ActionTesting::ConsequenceTypes(*handIn),
              std::vector<std::string>{"Vesko.Action.PostGameAnalysis.ActionSetPlayerState_CompareViriSheetNotes"});
  }
  // A second hand-in (a repeated message) scores nobody again.
  RunOnDevices(std::make_shared<ActionSetViriSheetDataForComparison>("host", SheetTicking(origin, "host", {})));

  EXPECT_EQ(originScores->ScoreEntries().size(), 4u);
  EXPECT_EQ(originScores->GetPlayerScoreEntry(winner), winnerEntry);
  EXPECT_EQ(originScores->GetPlayerScoreEntry("player_1"), wrongEntry);
  EXPECT_TRUE(winnerEntry->Won);
  EXPECT_EQ(wrongEntry->AccusationScore, Value(Component::IncorrectAccusation));
  EXPECT_FALSE(wrongEntry->Won);
  for (const auto& seat : origin.Players()) {
    const std::string& id = seat->PlayerId();
    SCOPED_TRACE(id);
    const auto entry = originScores->GetPlayerScoreEntry(id);
    ASSERT_NE(entry, nullptr);
    if (id != winner && id != "player_1") {
      EXPECT_FALSE(entry->Won);
      EXPECT_FALSE(entry->MadeAccusation);
      EXPECT_EQ(entry->AccusationScore, Value(Component::NoAccusation));
      EXPECT_EQ(entry->AccusationCardsScore, 3 * Value(Component::CorrectSolution));
    }
    // The mirror stored the same notes and made the same entry.
    const auto mirrorEntry = mirrorScores->GetPlayerScoreEntry(id);
    ASSERT_NE(mirrorEntry, nullptr);
    EXPECT_EQ(mirrorEntry->ToString(), entry->ToString());
    const auto& mirrorSeat = *harness->Mirror().GetPlayerById(id);
    ASSERT_NE(mirrorSeat.ViriSheetNotesToCompare(), nullptr);
    EXPECT_EQ(Engine::Json::Write(*mirrorSeat.ViriSheetNotesToCompare()),
              Engine::Json::Write(*seat->ViriSheetNotesToCompare()));
    EXPECT_EQ(mirrorSeat.LogicStateIndex(), static_cast<int>(EPlayerState::CompareViriSheetNotes));
  }
  EXPECT_EQ(mirrorScores->ScoreEntries().size(), 4u);
  EXPECT_EQ(mirrorScores->WinnerId(), originScores->WinnerId());
}

TEST_F(PostGame, ADamagedSheetIsLoggedAndScoresNothingMarked) {
  Play(3, EGameType::PlayWithFriends, [](const Data::PlayerData&) { return false; }, 1);
  GameData& origin = harness->Origin();
  const std::string winner = *origin.WinnerPlayerId();
  std::vector<std::string> others;
  for (const auto& seat : origin.Players())
    if (seat->PlayerId() != winner) others.push_back(seat->PlayerId());
  ASSERT_EQ(others.size(), 2u);

  // No sheet at all, and a sheet whose columns end in a seat's.
  auto noEnvelope = SheetTicking(origin, others[1], origin.Solution());
  noEnvelope->Hands().pop_back();
  for (auto& [id, notes] : std::vector<std::pair<std::string, std::shared_ptr<Data::ViriSheetNotes>>>{
           {others[0], nullptr}, {others[1], noEnvelope}}) {
    auto handIn = std::make_shared<ActionSetViriSheetDataForComparison>(id, notes);
    RunOnDevices(handIn);
    EXPECT_EQ(handIn->Consequences().size(), 1u) << "the comparison goes on";
    const auto entry = originScores->GetPlayerScoreEntry(id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->AccusationCardsScore, 0);
    EXPECT_EQ(mirrorScores->GetPlayerScoreEntry(id)->ToString(), entry->ToString());
  }
  // An unknown seat changes nothing.
  const std::size_t before = originScores->ScoreEntries().size();
  auto ghost = std::make_shared<ActionSetViriSheetDataForComparison>("ghost", SheetTicking(origin, "ghost", {}));
  RunOnDevices(ghost);
  EXPECT_TRUE(ghost->Consequences().empty());
  EXPECT_EQ(originScores->ScoreEntries().size(), before);
}

TEST_F(PostGame, FinishingTheComparisonIdlesTheSeatAndTravelsWithoutItsFlag) {
  Play(3, EGameType::PlayWithFriends, [](const Data::PlayerData&) { return false; }, 1);
  auto finished = std::make_shared<ActionSetViriSheetComparisonFinished>("host", true);
  RunOnDevices(finished);
  EXPECT_TRUE(harness->Origin().GetPlayerById("host")->HasFinishedViriSheetComparison());
  EXPECT_EQ(harness->Origin().GetPlayerById("host")->LogicStateIndex(), 0);
  // The flag is not among the written members: the receiver applies false.
  EXPECT_FALSE(harness->Mirror().GetPlayerById("host")->HasFinishedViriSheetComparison());
  EXPECT_EQ(harness->Mirror().GetPlayerById("host")->LogicStateIndex(), 0);
}

}  // namespace
