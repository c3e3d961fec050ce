#pragma once
// The choices a viri card asks of a computer seat: a card of its own to
// reveal (the first one it revealed, again and again, preferably one already
// seen), a card to name, a player to respond, a room to go to. Every
// strategy has one; content cannot replace it.

#include "game/ai/components/AIDecisionComponents.h"

namespace Vesko::AI {

class ViriCardPicker : public IViriCardPicker {
public:
  static constexpr const char* kLogChannel = "ViriCardPicker";

  Data::GameCardId PickHandCard(Utils::SeededRandom& rng, AIViriSheet& viriSheet,
                                const DataStore::ViriCard* viriCard) const override;
  Data::GameCardId PickCard(const std::string& playerId, Utils::SeededRandom& rng, const AIViriSheet& viriSheet,
                            Data::GameCardSet categorySet) const override;
  std::string PickPlayer(Utils::SeededRandom& rng, const AIViriSheet& viriSheet) const override;
  // Any room but the least desired one.
  Utils::Coord PickLocation(const std::string& playerId, Utils::SeededRandom& rng, const AIViriSheet& viriSheet,
                            const Logic::GameContext& gameContext) const override;
};

}  // namespace Vesko::AI
