// The decisions of one computer turn late in a six-seat Classic match on the
// Harrowmere board, with the Default strategy's full analysis: the new fact
// is evaluated (deduction to the fixed point, reachability, outcomes,
// utilities, suggestion scores), then the seat picks where to move, what to
// suggest, whether to accuse, and which card it would show in reply.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchContent.h"
#include "BenchLateSheet.h"
#include "tests/game/ai/AIViriSheetTestSeam.h"
#include "game/ai/AIStrategy.h"
#include "game/ai/components/AIComponentFactory.h"
#include "game/content/AIConfig.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/Suspect.h"
#include "game/logic/GameContext.h"
#include "game/state/PlayerData.h"
#include "game/utils/SeededRandom.h"

namespace {

using namespace BenchLateSheet;

constexpr int kSeats = 6;
constexpr int kObserver = 0;

struct LateTurn {
  std::shared_ptr<GameData> game;
  std::shared_ptr<AIViriSheet> sheet;
  std::shared_ptr<Vesko::Logic::GameContext> context;
  std::shared_ptr<AIStrategy> strategy;
  int answerer = 0;
  GameCardSet answered;
  GameCardSet crosscheck;
  // The room the seat stands in when it suggests.
  GameCardId room;
};

std::unique_ptr<LateTurn> Build(benchmark::State& state) {
  const auto* content = BenchContent::Content();
  if (!content) {
    state.SkipWithError("the built content is missing (build the content target)");
    return nullptr;
  }
  std::shared_ptr<const Vesko::DataStore::VeskoDataStore> store(content, [](const auto*) {});
  auto turn = std::make_unique<LateTurn>();

  std::shared_ptr<const Vesko::DataStore::AIConfig> config;
  for (const auto& record :
       content->GetMetadataCollectionArray<Vesko::DataStore::AIConfig>(Vesko::DataStore::EVeskoDataType::AIConfig)) {
    if (record->Name == "Default") config = record;
  }
  std::string error;
  turn->strategy = config ? Vesko::AI::AIComponentFactory::Build(*config, error) : nullptr;
  if (!turn->strategy) {
    state.SkipWithError(("the Default strategy does not build: " + error).c_str());
    return nullptr;
  }

  std::vector<std::string> suspects;
  for (const auto& suspect : content->GetSuspectsForTheme("Harrowmere")) suspects.push_back(suspect->UniqueId);
  suspects.resize(kSeats);
  auto deck = GameCardDeck::Create(*content, "Harrowmere", suspects);
  if (!deck) {
    state.SkipWithError("no Harrowmere deck");
    return nullptr;
  }
  // One card per category in the envelope, the rest dealt round robin.
  const std::vector<GameCardSet> hands = RoundRobin(*deck, kSeats);
  turn->game = Match(hands, deck);
  turn->room = Card(deck->Categories()[2].Offset + 1);
  turn->game->ACTION_SetBoardId(std::string("Harrowmere"));
  turn->context = std::make_shared<Vesko::Logic::GameContext>(turn->game, store);
  turn->sheet = SheetOf(*turn->game, kObserver);
  auto& seat = *turn->game->Players()[kObserver];
  seat.ACTION_SetViriSheet(turn->sheet);
  for (int t = 0; t < 6; ++t) seat.ACTION_IncrementTurn();

  const auto board = content->GetGameBoardById("Harrowmere");
  const auto starts = board->GetPlayerStartPositions(Vesko::Data::EGameMode::Classic);
  seat.ACTION_SetBoardPosition(starts.front());
  seat.ACTION_SetAllowedSpacesToMove(8);
  seat.SetReachableSpaces(
      board->GetReachableSpaces(Vesko::Data::EGameMode::Classic, {}, starts.front(), 8, {}, false));

  const HeldBack answer = AskAround(*turn->sheet, *deck, hands, kObserver, 31, [&] {
    Vesko::AI::AIViriSheetTestSeam::Evaluate(*turn->game, *turn->sheet, *turn->strategy);
  });
  turn->answerer = answer.answerer;
  turn->answered = answer.suggestion;
  turn->crosscheck = answer.suggestion.Intersection(hands[kObserver]);
  if (turn->crosscheck.Empty()) turn->crosscheck = hands[kObserver].Intersection(GameCardSet(0x7));
  return turn;
}

// Everything a computer seat computes in one turn, from one new fact.
void BM_ComputerTurnSixSeatsLate(benchmark::State& state) {
  const auto turn = Build(state);
  if (!turn) return;
  auto& seat = *turn->game->Players()[kObserver];
  const AIStrategy& c = *turn->strategy;
  int seed = 1;
  for (auto _ : state) {
    auto sheet = std::make_shared<AIViriSheet>(*turn->sheet);
    seat.ACTION_SetViriSheet(sheet);
    sheet->GetHand(turn->answerer).AddResponse(turn->answered);
    Vesko::AI::AIViriSheetTestSeam::Evaluate(*turn->game, *sheet, *turn->strategy);
    Vesko::Utils::SeededRandom rng(seed++);
    benchmark::DoNotOptimize(c.LocationPicker->Pick(rng, seat, *turn->game, *turn->context));
    benchmark::DoNotOptimize(c.SuggestionPicker->Pick(rng, *sheet, turn->room));
    GameCardSet solution;
    benchmark::DoNotOptimize(c.AccusationAnalysis->ShouldDoAccusation(rng, seat, *turn->game, *turn->context, solution));
    benchmark::DoNotOptimize(c.ResponsePicker->Pick(rng, "p1", turn->crosscheck, *sheet));
  }
  state.counters["suggestions"] = static_cast<double>(turn->sheet->Suggestions().size());
  state.counters["unknown"] = turn->sheet->GetNumUnknownCards();
}
BENCHMARK(BM_ComputerTurnSixSeatsLate)->Unit(benchmark::kMicrosecond);

// The analysis alone (nothing new to deduce): the price of every Evaluate.
void BM_FullAnalysisSixSeatsLate(benchmark::State& state) {
  const auto turn = Build(state);
  if (!turn) return;
  AIViriSheet sheet = *turn->sheet;
  for (auto _ : state) {
    Vesko::AI::AIViriSheetTestSeam::Analyse(*turn->game, sheet, *turn->strategy);
    benchmark::DoNotOptimize(sheet.m_SuggestionInfo.front().Score);
  }
}
BENCHMARK(BM_FullAnalysisSixSeatsLate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
