/*
 * Takes a deep enough copy of a match to undo changes made through its shared objects. The
 * constructor copies the game data, then each occupied seat with the objects hanging from it.
 * Restore works from the outside in: pointers first, then the contents behind them.
 */
#include "game/state/GameDataCheckpoint.h"

#include "game/ai/AIViriSheet.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetNotes.h"
#include "game/utils/Deck.h"

namespace Vesko::Data {

namespace {

template <class T>
std::shared_ptr<T> CopyOf(const std::shared_ptr<T>& object) {
  // A null object gives a null copy, which PutBack later skips.
  return object ? std::make_shared<T>(*object) : nullptr;
}

// Writes the copy back into the object the seat held at the checkpoint.
template <class T>
void PutBack(const std::shared_ptr<T>& object, const std::shared_ptr<T>& copy) {
  if (object && copy) *object = *copy;
}

}  // namespace

struct GameDataCheckpoint::SeatCopy {
  // Keeps the seat object alive, so Restore can write into it even if the match has since dropped
  // it.
  std::shared_ptr<PlayerData> Seat;
  PlayerData Copy;
  std::shared_ptr<AI::AIViriSheet> Sheet;
  std::shared_ptr<ViriSheetNotes> AssistedNotes;
  std::shared_ptr<ViriSheetNotes> NotesToCompare;
  std::shared_ptr<PlayerCustomisationData> Customisation;
};

GameDataCheckpoint::GameDataCheckpoint(const GameData& gameData)
    : m_Data(gameData), m_ViriCards(CopyOf(gameData.ViriCardDeckPile())) {
  for (const auto& seat : gameData.Players()) {
    if (!seat) continue;
    m_Seats.push_back({seat, *seat, CopyOf(seat->AIViriSheet()), CopyOf(seat->AssistedViriSheetNotes()),
                       CopyOf(seat->ViriSheetNotesToCompare()), CopyOf(seat->Customisation())});
  }
}

GameDataCheckpoint::~GameDataCheckpoint() = default;

void GameDataCheckpoint::Restore(GameData& gameData) const {
  // The seat list, histories and pile pointer first, then the contents of
  // the objects they point to.
  gameData = m_Data;
  for (const SeatCopy& seat : m_Seats) {
    *seat.Seat = seat.Copy;
    // Needs the seat assignment above: that brings back the seat's old pointers, so a sheet
    // swapped in since the checkpoint is not the one written to.
    PutBack(seat.Seat->AIViriSheet(), seat.Sheet);
    PutBack(seat.Seat->AssistedViriSheetNotes(), seat.AssistedNotes);
    PutBack(seat.Seat->ViriSheetNotesToCompare(), seat.NotesToCompare);
    PutBack(seat.Seat->Customisation(), seat.Customisation);
  }
  PutBack(gameData.ViriCardDeckPile(), m_ViriCards);
}

}  // namespace Vesko::Data
