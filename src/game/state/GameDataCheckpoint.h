#pragma once
// A match's state as it was at one moment, to put back when something that
// changes it fails half way (a peer's action whose rules throw part way
// through its tree). Actions change the game data through shared objects,
// so a plain copy of GameData would change along with it: the checkpoint
// also copies each seat, the seat's knowledge sheet, notes and cosmetics,
// and the viri-card pile, and puts them back into the same objects, which
// the seat controllers and views keep holding.

#include <memory>
#include <vector>

#include "game/state/GameData.h"

namespace Vesko::AI {
class AIViriSheet;
}

namespace Vesko::Data {

class PlayerCustomisationData;
class PlayerData;
class ViriSheetNotes;

class GameDataCheckpoint {
public:
  explicit GameDataCheckpoint(const GameData& gameData);
  ~GameDataCheckpoint();
  GameDataCheckpoint(const GameDataCheckpoint&) = delete;
  GameDataCheckpoint& operator=(const GameDataCheckpoint&) = delete;

  // gameData must be the object the checkpoint was taken of.
  void Restore(GameData& gameData) const;

private:
  struct SeatCopy;

  GameData m_Data;
  std::vector<SeatCopy> m_Seats;
  std::shared_ptr<GameData::ViriCardDeck> m_ViriCards;
};

}  // namespace Vesko::Data
