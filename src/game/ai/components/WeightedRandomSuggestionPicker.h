#pragma once
// Chooses a suggestion with a chance proportional to its score, and key
// questions from any player whose holding is still open. No content record
// can select it; tools and tests build it directly.

#include <string>
#include <vector>

#include "core/datastore/OrderedMap.h"
#include "game/ai/AIViriSheet.h"
#include "game/ai/components/AIDecisionComponents.h"

namespace Vesko::AI::SuggestionPicker {

class WeightedRandomSuggestionPicker : public ISuggestionPicker {
public:
  using Targets = Qzt::DataStore::OrderedMap<std::string, std::vector<AIViriSheet::CardInfo>>;

  static constexpr const char* kLogChannel = "SuggestionPicker";

  WeightedRandomSuggestionPicker(float reduceProbIfTargetHasCoins, float reduceProbIfRandom);

  // Also sorts the sheet's suggestion list best first (stable).
  Data::GameCardSet Pick(Utils::SeededRandom& rng, AIViriSheet& viriSheet, Data::GameCardId roomCardId) const override;
  bool ShouldDoFollowUpQuestion(Utils::SeededRandom& rng, const Logic::GameContext& gameContext,
                                Data::PlayerData& player) override;
  std::string GetInterrogationPlayerId() const override { return m_InterrogatePlayerId; }
  Data::GameCardId GetInterrogationPlayerCard() const override { return m_CardInterrogate.CardId; }

  float m_ReduceProbIfTargetHasCoins = 0.2f;
  float m_ReduceProbIfRandom = 0.6f;
  std::string m_InterrogatePlayerId;
  AIViriSheet::CardInfo m_CardInterrogate;

private:
  void _PickCardToInterrogate(Utils::SeededRandom& rng, Data::PlayerData& player,
                              const std::vector<AIViriSheet::CardInfo>& cards);
};

}  // namespace Vesko::AI::SuggestionPicker
