#pragma once
// Chooses a suggestion by rank rather than by score: among the best entries
// (at most SuggestionLimiter) a draw shaped by Curve leans to the top ones.
// In Variant mode it also decides on key questions, preferring cards whose
// holder is narrowed to few players.

#include <string>
#include <vector>

#include "core/datastore/OrderedMap.h"
#include "game/ai/AIViriSheet.h"
#include "game/ai/UtilityCurve.h"
#include "game/ai/components/AIDecisionComponents.h"

namespace Vesko::AI::SuggestionPicker {

class ScorePositionBasedSuggestionPicker : public ISuggestionPicker {
public:
  using Targets = Qzt::DataStore::OrderedMap<std::string, std::vector<AIViriSheet::CardInfo>>;

  static constexpr const char* kLogChannel = "AISuggestion";
  // The weight of every further coin in the chance of asking without a preferred target.
  static constexpr float kCoinTerm = -0.333f;

  ScorePositionBasedSuggestionPicker(float reduceProbIfTargetHasCoins, float reduceProbIfRandom,
                                     float percentageUnknowns);

  Data::GameCardSet Pick(Utils::SeededRandom& rng, AIViriSheet& viriSheet, Data::GameCardId roomCardId) const override;
  bool ShouldDoFollowUpQuestion(Utils::SeededRandom& rng, const Logic::GameContext& gameContext,
                                Data::PlayerData& player) override;
  std::string GetInterrogationPlayerId() const override { return m_InterrogatePlayerId; }
  Data::GameCardId GetInterrogationPlayerCard() const override { return m_CardInterrogate.CardId; }

  // The position a draw r picks in a list of count entries: Curve(r) x
  // (count - 1) rounded half to even, so r = 0 gives the last entry.
  int ChooseIndex(double r, int count) const;

  UtilityConversionCurve Curve;
  int SuggestionLimiter = 25;
  float m_ReduceProbIfTargetHasCoins = 0.2f;
  float m_ReduceProbIfRandom = 0.6f;
  float m_PercentageUnknowns = 0.5f;
  std::string m_InterrogatePlayerId;
  AIViriSheet::CardInfo m_CardInterrogate;

private:
  bool _PickPlayerAndCardToInterrogate(Utils::SeededRandom& rng, Data::PlayerData& player,
                                       const std::vector<std::string>& ids, const Targets& targets);
  bool _PickCardToInterrogate(Utils::SeededRandom& rng, Data::PlayerData& player, const Targets& targets);
};

}  // namespace Vesko::AI::SuggestionPicker
