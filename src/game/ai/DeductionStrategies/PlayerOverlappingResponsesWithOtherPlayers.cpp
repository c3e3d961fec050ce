#include "game/ai/DeductionStrategies/PlayerOverlappingResponsesWithOtherPlayers.h"

#include "game/ai/AIViriSheet.h"
#include "game/ai/ViriSheetChange.h"
#include "game/ai/DeductionStrategies/DeductionSteps.h"
#include "game/utils/Combinations.h"

namespace Vesko::AI::DeductionStrategies {

namespace {

struct CrossCheck {
  AIViriSheet& sheet;
  ViriSheetChangeList* changes;
  const std::vector<std::vector<Data::GameCardSet>>& open;
  const std::vector<std::int32_t>& seats;
  int num;
  bool added = false;

  // Depth-first over the seats in array order; a response is tried only
  // when it contains the combined set so far or lies within it.
  void Search(int depth, Data::GameCardSet combined, std::uint32_t chosen) {
    if (combined.GetNumCards() > num) return;
    if (depth == num) {
      Conclude(combined, chosen);
      return;
    }
    const std::int32_t seat = seats[static_cast<std::size_t>(depth)];
    chosen |= 1u << seat;
    for (const Data::GameCardSet response : open[static_cast<std::size_t>(seat)]) {
      const Data::GameCardSet both = combined.Intersection(response);
      if (both != combined && both != response) continue;
      Search(depth + 1, combined.Union(response), chosen);
    }
  }

  // num seats hold num distinct cards of a set of at most num cards: all of
  // it is theirs, so every other hand lacks it.
  void Conclude(Data::GameCardSet combined, std::uint32_t chosen) {
    const std::string strategy = std::string(PlayerOverlappingResponsesWithOtherPlayers::kStrategyId) +
                                 std::to_string(combined.GetNumCards());
    for (int seat = 0; seat < static_cast<int>(sheet.m_Players.size()); ++seat) {
      if (chosen & (1u << seat)) continue;
      AIViriSheet::HandInfo& hand = sheet.m_Players[static_cast<std::size_t>(seat)];
      added |= AddPlayerLacks(hand, seat, combined.Subtract(hand.m_Lacks).Subtract(hand.m_Has), strategy, changes);
    }
    AIViriSheet::HandInfo& envelope = sheet.m_Envelope;
    added |= AddEnvelopeLacks(envelope, combined.Subtract(envelope.m_Lacks).Subtract(envelope.m_Has), strategy, changes);
  }
};

}  // namespace

bool PlayerOverlappingResponsesWithOtherPlayers::Run(AIViriSheet& viriSheet, ViriSheetChangeList* changes) const {
  const int seats = static_cast<int>(viriSheet.m_Players.size());
  // Taken once, before anything changes.
  std::vector<std::vector<Data::GameCardSet>> open(static_cast<std::size_t>(seats));
  for (int seat = 0; seat < seats; ++seat) {
    const AIViriSheet::HandInfo& hand = viriSheet.m_Players[static_cast<std::size_t>(seat)];
    for (const Data::GameCardSet suggestion : hand.Responses) {
      if (suggestion.Intersection(hand.m_Has).Empty()) {
        open[static_cast<std::size_t>(seat)].push_back(suggestion.Subtract(hand.m_Lacks));
      }
    }
  }
  bool added = false;
  for (int num : {3, 2}) {
    for (const auto& choice : Utils::Combinations::GetCombinations(seats, num)) {
      CrossCheck check{viriSheet, changes, open, choice, num};
      check.Search(0, Data::GameCardSet(), 0);
      added = added || check.added;
    }
  }
  return added;
}

}  // namespace Vesko::AI::DeductionStrategies
