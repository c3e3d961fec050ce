#pragma once
// The decisions a computer seat takes through its strategy: which suggestion
// to make and whether to ask a key question, which card to show, where to
// move, whether to accuse, and the viri-card choices. Every decision draws
// only from the generator the caller made for it (never a clock or a stored
// generator), so every device reaches the same decision.
//
// One instance serves every seat of a strategy; only the suggestion picker
// remembers something between calls: its last key-question choice, read
// within the same state entry that made it.

#include <string>

#include "game/state/GameCardId.h"
#include "game/state/GameCardSet.h"
#include "game/utils/Coord.h"

namespace Vesko::Data {
class GameData;
class PlayerData;
}  // namespace Vesko::Data
namespace Vesko::DataStore {
class ViriCard;
}
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::Utils {
class SeededRandom;
}

namespace Vesko::AI {

class AIViriSheet;

class ISuggestionPicker {
public:
  virtual ~ISuggestionPicker() = default;
  // One card per category; roomCardId NONE means any room. May reorder the
  // sheet's suggestion list (never adds or removes entries).
  virtual Data::GameCardSet Pick(Utils::SeededRandom& rng, AIViriSheet& viriSheet,
                                 Data::GameCardId roomCardId) const = 0;
  // When true, the target and card are stored for the two getters. Records
  // the chosen card in the seat's asked list.
  virtual bool ShouldDoFollowUpQuestion(Utils::SeededRandom& rng, const Logic::GameContext& gameContext,
                                        Data::PlayerData& player) = 0;
  virtual std::string GetInterrogationPlayerId() const = 0;
  virtual Data::GameCardId GetInterrogationPlayerCard() const = 0;
};

class IResponsePicker {
public:
  virtual ~IResponsePicker() = default;
  // crosscheck: the answering seat's cards in the suggestion; playerId: the
  // suggester; viriSheet: the answering seat's own. A one-card set, or the
  // empty set when crosscheck is empty.
  virtual Data::GameCardSet Pick(Utils::SeededRandom& rng, const std::string& playerId, Data::GameCardSet crosscheck,
                                 const AIViriSheet& viriSheet) const = 0;
};

class ILocationPicker {
public:
  virtual ~ILocationPicker() = default;
  // The square the seat moves to this turn; UNINITIALISED (logged) when the
  // board offers nothing to aim at.
  virtual Utils::Coord Pick(Utils::SeededRandom& rng, const Data::PlayerData& playerData, const Data::GameData& game,
                            const Logic::GameContext& gameContext) const = 0;
};

class IAccusationAnalysis {
public:
  virtual ~IAccusationAnalysis() = default;
  // deducedSolution is always written: the envelope's known cards, or the
  // guessed solution when the seat takes a risk.
  virtual bool ShouldDoAccusation(Utils::SeededRandom& rng, const Data::PlayerData& player, const Data::GameData& game,
                                  const Logic::GameContext& gameContext, Data::GameCardSet& deducedSolution) const = 0;
};

class IViriCardPicker {
public:
  virtual ~IViriCardPicker() = default;
  // The card the seat reveals from its own hand; remembers the first choice
  // in the sheet's reveal set and keeps revealing from it.
  virtual Data::GameCardId PickHandCard(Utils::SeededRandom& rng, AIViriSheet& viriSheet,
                                        const DataStore::ViriCard* viriCard) const = 0;
  // The card the seat names from categorySet.
  virtual Data::GameCardId PickCard(const std::string& playerId, Utils::SeededRandom& rng,
                                    const AIViriSheet& viriSheet, Data::GameCardSet categorySet) const = 0;
  // The player who must respond.
  virtual std::string PickPlayer(Utils::SeededRandom& rng, const AIViriSheet& viriSheet) const = 0;
  // A free square of the chosen room.
  virtual Utils::Coord PickLocation(const std::string& playerId, Utils::SeededRandom& rng,
                                    const AIViriSheet& viriSheet, const Logic::GameContext& gameContext) const = 0;
};

}  // namespace Vesko::AI
