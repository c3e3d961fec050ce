#pragma once
// Where a seat moves: into its most desired room when this move reaches one,
// otherwise as close as it can get to a door of one. In Variant mode moves go
// room to room, so it picks among the rooms the move allows.

#include "game/ai/components/AIDecisionComponents.h"
#include "game/ai/components/LocationDesire.h"
#include "game/state/EGameMode.h"

namespace Vesko::AI::LocationPicker {

class DefaultLocationPicker : public ILocationPicker {
public:
  static constexpr const char* kLogChannel = "LocationPicker";

  DefaultLocationPicker(float penaltyMovesWeight, float desireWaitThreshold, int focusOnMostDesired);

  Utils::Coord Pick(Utils::SeededRandom& rng, const Data::PlayerData& playerData, const Data::GameData& game,
                    const Logic::GameContext& gameContext) const override;

  // The choice on a given board with a given desire list (most desired first).
  Utils::Coord PickOnBoard(Utils::SeededRandom& rng, const Data::PlayerData& playerData, Data::EGameMode gameMode,
                           const GameBoard& board, const LocationDesires& desired) const;

  // Part of the configuration; neither changes the choice.
  float m_PenaltyMovesWeight = 0.1f;
  float m_ChooseMostDesiredLocationWeight = 0.8f;
  // Only the most desired room counts, even when another could be entered.
  bool m_FocusOnMostDesired = true;
};

}  // namespace Vesko::AI::LocationPicker
