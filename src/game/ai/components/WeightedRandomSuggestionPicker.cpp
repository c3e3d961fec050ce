/*
 * Draws a suggestion with its score as the weight, and offers a key question to each open player
 * in turn until one draw succeeds. The choice of player and card is kept in m_InterrogatePlayerId
 * and m_CardInterrogate for the getters, and the card is also noted in the player's memory of
 * asked questions. Pick reorders the sheet's suggestions as a side effect, so positions in that
 * list do not survive a call.
 */
#include "game/ai/components/WeightedRandomSuggestionPicker.h"

#include <algorithm>

#include "core/logging/M.h"
#include "game/ai/components/KeyQuestionMemory.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/RandomWeighted.h"
#include "game/utils/SeededRandom.h"

namespace Vesko::AI::SuggestionPicker {

using QztLogger::M;

WeightedRandomSuggestionPicker::WeightedRandomSuggestionPicker(float reduceProbIfTargetHasCoins,
                                                               float reduceProbIfRandom)
    : m_ReduceProbIfTargetHasCoins(reduceProbIfTargetHasCoins), m_ReduceProbIfRandom(reduceProbIfRandom) {}

Data::GameCardSet WeightedRandomSuggestionPicker::Pick(Utils::SeededRandom& rng, AIViriSheet& viriSheet,
                                                       Data::GameCardId roomCardId) const {
  const bool anyRoom = roomCardId == Data::GameCardId(Data::GameCardId::NONE);
  std::vector<Data::GameCardSet> candidates;
  std::vector<float> weights;
  for (const AIViriSheet::SuggestionInfo& entry : viriSheet.Suggestions()) {
    // Written as a negated comparison so that a NaN score is dropped along with zero and negative
    // ones.
    if ((!anyRoom && !entry.Suggestion.Contains(roomCardId)) || !(entry.Score > 0.0f)) continue;
    // Copied by value, because the sort below moves the sheet's entries; candidates and weights
    // must stay parallel, as the drawn index is used for both.
    candidates.push_back(entry.Suggestion);
    weights.push_back(entry.Score);
  }
  auto& list = viriSheet.Suggestions();
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.Score > b.Score; });
  const float total = Utils::RandomWeighted::Sum(weights);
  const int index = Utils::RandomWeighted::Next(rng, weights, total);
  // Also covers an empty candidate list, for which no index is valid.
  if (index < 0 || index >= static_cast<int>(candidates.size())) {
    M::LogError(kLogChannel, viriSheet.PlayerId() + " has no suggestion with a positive score to choose from");
    return Data::GameCardSet();
  }
  return candidates[static_cast<std::size_t>(index)];
}

bool WeightedRandomSuggestionPicker::ShouldDoFollowUpQuestion(Utils::SeededRandom& rng,
                                                              const Logic::GameContext& gameContext,
                                                              Data::PlayerData& player) {
  if (player.NumCoins() <= 0) return false;
  const Data::GameData* game = gameContext.GetGameData();
  const auto& sheet = player.AIViriSheet();
  if (!game || !sheet) {
    M::LogError(kLogChannel, player.PlayerId() + " has no game or knowledge sheet; no key question");
    return false;
  }
  const int players = game->GetNumPlayers(false);
  const Targets targets = sheet->GetValidInterrogationTargets(*game, players - 1);
  if (!targets.empty()) {
    // The first player whose draw succeeds is asked, which favours those early in the map: at a
    // threshold of 0.5 each, the first three are asked with chances 0.5, 0.25 and 0.125.
    for (const auto& [id, cards] : targets) {
      // Set before the draw because _PickCardToInterrogate looks up the memory under this id;
      // after a false result it names the last player tried.
      m_InterrogatePlayerId = id;
      const float threshold = AskThreshold(*game, id, m_ReduceProbIfTargetHasCoins);
      const double draw = rng.NextDouble();
      if (draw < threshold) {
        _PickCardToInterrogate(rng, player, cards);
        return true;
      }
    }
    return false;
  }
  // The chance of asking anyway is still drawn, but nobody is left to ask:
  // the targets for the same limit are the empty ones just computed.
  rng.NextDouble();
  return false;
}

void WeightedRandomSuggestionPicker::_PickCardToInterrogate(Utils::SeededRandom& rng, Data::PlayerData& player,
                                                            const std::vector<AIViriSheet::CardInfo>& cards) {
  std::vector<Data::GameCardSet>& asked = AskedCards(player, m_InterrogatePlayerId, false);
  std::vector<AIViriSheet::CardInfo> viable = UnaskedCards(cards, asked);
  // Once every card was asked, asking again is allowed here.
  if (viable.empty()) viable = cards;
  if (viable.empty()) return;
  m_CardInterrogate = viable[static_cast<std::size_t>(rng.Next(0, static_cast<std::int32_t>(viable.size())))];
  // The fallback above can choose a card that is already in the list, so it is checked first to
  // avoid a duplicate.
  if (!WasAsked(asked, m_CardInterrogate.CardId)) asked.push_back(Data::GameCardSet(m_CardInterrogate.CardId));
}

}  // namespace Vesko::AI::SuggestionPicker
