// One full Evaluate of a seat's knowledge sheet late in a six-seat match:
// every rule to the fixed point (the reference strategy has no analysis). The match is 30 suggestions deep: many answers are still open, so
// the two enumerating rules have real work.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchLateSheet.h"
#include "tests/game/ai/AIViriSheetTestSeam.h"

namespace {

using namespace BenchLateSheet;

constexpr int kSeats = 6;
constexpr int kObserver = 0;

struct LateMatch {
  std::shared_ptr<GameData> game;
  std::shared_ptr<AIViriSheet> sheet;
  // The fact the timed Evaluate digests: a seat answering a suggestion unseen.
  HeldBack answer;
};

// Envelope S0, W0, R0; 30 suggestions asked around, the 31st held back.
LateMatch Build() {
  LoadReferenceStrategy();
  const auto deck = Deck();
  const std::vector<GameCardSet> hands = RoundRobin(*deck, kSeats);
  LateMatch match;
  match.game = Match(hands, deck);
  match.sheet = SheetOf(*match.game, kObserver);
  match.answer = AskAround(*match.sheet, *deck, hands, kObserver, 31, [&] {
    AIViriSheet::Evaluate(*match.game, *match.sheet, EAIStrategy::Default);
  });
  return match;
}

// The fact arrives and the sheet is evaluated; each iteration starts from a
// copy of the same sheet (the copy is timed too: see BM_CopySixSeatSheet).
void BM_EvaluateSixSeatSheetLate(benchmark::State& state) {
  const LateMatch match = Build();
  int responses = 0;
  for (const auto& hand : match.sheet->Players()) responses += static_cast<int>(hand.Responses.size());
  for (auto _ : state) {
    AIViriSheet sheet = *match.sheet;
    sheet.GetHand(match.answer.answerer).AddResponse(match.answer.suggestion);
    AIViriSheet::Evaluate(*match.game, sheet, EAIStrategy::Default);
    benchmark::DoNotOptimize(sheet.m_Envelope.m_Lacks);
  }
  state.counters["responses"] = responses;
  state.counters["unknown"] = match.sheet->GetNumUnknownCards();
}
BENCHMARK(BM_EvaluateSixSeatSheetLate);

void BM_CopySixSeatSheet(benchmark::State& state) {
  const LateMatch match = Build();
  for (auto _ : state) {
    AIViriSheet sheet = *match.sheet;
    benchmark::DoNotOptimize(sheet.m_Envelope.m_Lacks);
  }
}
BENCHMARK(BM_CopySixSeatSheet);

// Nothing new: one pass of every rule that finds nothing. Evaluate itself
// skips that pass for facts it has already settled; this is its price when
// the facts are new but deduce nothing.
void BM_EvaluateSixSeatSheetLate_Settled(benchmark::State& state) {
  const LateMatch match = Build();
  AIViriSheet sheet = *match.sheet;
  const auto strategy = AIStrategyManager::GetAIStrategy(EAIStrategy::Default);
  for (auto _ : state) {
    Vesko::AI::AIViriSheetTestSeam::Deduce(sheet, *strategy);
    benchmark::DoNotOptimize(sheet.m_Envelope.m_Lacks);
  }
}
BENCHMARK(BM_EvaluateSixSeatSheetLate_Settled);

// Three seats of six cards (the most unidentified cards per seat, so the
// widest choices for the disjoint-answers rule) and an observer that never
// sees a card, 40 turns in.
void BM_EvaluateThreeSeatsObserverSeesNothing(benchmark::State& state) {
  LoadReferenceStrategy();
  const std::vector<GameCardSet> hands = RoundRobin(*Deck(), 3);
  const auto game = Match(hands);
  auto sheet = BlankSheet(*game);
  Vesko::Utils::SeededRandom rng(7);
  for (int turn = 0; turn < 40; ++turn) {
    const GameCardSet suggestion =
        GameCardSet().Add(Card(rng.Next(6))).Add(Card(6 + rng.Next(6))).Add(Card(12 + rng.Next(9)));
    for (int step = 1; step < 3; ++step) {
      const int asked = (turn + step) % 3;
      if (suggestion.Intersection(hands[static_cast<std::size_t>(asked)]).Empty()) {
        sheet->GetHand(asked).AddLack(suggestion);
      } else {
        sheet->GetHand(asked).AddResponse(suggestion);
        break;
      }
    }
    AIViriSheet::Evaluate(*game, *sheet, EAIStrategy::Default);
  }
  int open = 0;
  for (const auto& hand : sheet->Players()) {
    for (const GameCardSet response : hand.Responses) open += response.Intersection(hand.m_Has).Empty();
  }
  // The rules' own pass: Evaluate would skip it on the copy of a settled sheet.
  const auto strategy = AIStrategyManager::GetAIStrategy(EAIStrategy::Default);
  for (auto _ : state) {
    AIViriSheet copy = *sheet;
    Vesko::AI::AIViriSheetTestSeam::Deduce(copy, *strategy);
    benchmark::DoNotOptimize(copy.m_Envelope.m_Lacks);
  }
  state.counters["open"] = open;
}
BENCHMARK(BM_EvaluateThreeSeatsObserverSeesNothing);

}  // namespace
BENCHMARK_MAIN();
