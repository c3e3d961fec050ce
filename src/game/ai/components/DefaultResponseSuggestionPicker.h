#pragma once
// Which matching card a seat shows: preferably one the asker has already
// seen from it (that gives nothing away), a new one with the configured chance.

#include "game/ai/components/AIDecisionComponents.h"

namespace Vesko::AI::ResponsePicker {

class DefaultResponseSuggestionPicker : public IResponsePicker {
public:
  static constexpr const char* kLogChannel = "ResponsePicker";

  explicit DefaultResponseSuggestionPicker(float weightShowNewCard);

  Data::GameCardSet Pick(Utils::SeededRandom& rng, const std::string& playerId, Data::GameCardSet crosscheck,
                         const AIViriSheet& viriSheet) const override;

  // The chance of showing a card the asker has not seen from this seat when one it has seen is available.
  float m_WeightShowNewCard = 0.0f;
};

}  // namespace Vesko::AI::ResponsePicker
