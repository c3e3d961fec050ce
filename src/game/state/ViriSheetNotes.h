#pragma once
// One viri sheet: a column of note cells per seat, in seat order, and the
// envelope column last. Each column holds one 32-bit cell per card of the
// match's deck, indexed by the card's deck index; the bits are
// EViriSheetNote flags and number notes (number n is bit n + 7).
//
// Sheets arrive from peers (the post-game comparison) and from save files,
// so every lookup tolerates a sheet whose shape does not match the match:
// a missing column is null and a missing cell reads as no note.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Archive.h"
#include "game/state/EViriSheetNote.h"
#include "game/utils/BitSet32.h"

namespace Vesko::Data {

class GameData;

class ViriSheetNotes {
public:
  ENGINE_JSON_VALUE_TYPE("Vesko.Data.ViriSheetNotes, Vesko")

  // The player id of the envelope column.
  static constexpr const char* EnvelopeId = "Envelope";
  // Number notes: number n (1 .. kMaxNumberNote) is the cell bit 1 << (n + 7).
  static constexpr int kNumberNoteShift = 7;
  static constexpr int kMaxNumberNote = 24;
  // Every cell bit that is a number note.
  static constexpr std::uint32_t kNumberNotesMask = 0xFFFFFF00u;

  class HandInfo {
  public:
    ENGINE_JSON_VALUE_TYPE("Vesko.Data.ViriSheetNotes+HandInfo, Vesko")

    std::string PlayerId;
    // The seat index; for the envelope, the number of seats.
    int PlayerIndex = 0;
    // Cards in that hand; 3 for the envelope.
    int NumCards = 0;

    const std::vector<Utils::BitSet32>& Notes() const { return m_Notes; }
    int NumCells() const { return static_cast<int>(m_Notes.size()); }
    bool HasCell(int cardIndex) const { return cardIndex >= 0 && cardIndex < NumCells(); }
    // No note for an index outside the column.
    Utils::BitSet32 GetCell(int cardIndex) const { return HasCell(cardIndex) ? m_Notes[cardIndex] : Utils::BitSet32(); }
    bool CellHas(int cardIndex, EViriSheetNote note) const {
      return (GetCell(cardIndex).RawValue() & ToBits(note)) != 0;
    }
    // Writes outside the column are dropped.
    void SetCell(int cardIndex, Utils::BitSet32 value) {
      if (HasCell(cardIndex)) m_Notes[cardIndex] = value;
    }
    void ResizeCells(int numCells) { m_Notes.assign(numCells > 0 ? numCells : 0, Utils::BitSet32()); }

    bool IsEnvelope() const { return PlayerId == EnvelopeId; }

    // The public fields and the note array, under these names.
    void Reflect(Engine::Json::Archive& a) {
      a("PlayerId", PlayerId);
      a("PlayerIndex", PlayerIndex);
      a("NumCards", NumCards);
      a("m_Notes", m_Notes);
    }

  private:
    std::vector<Utils::BitSet32> m_Notes;
  };

  ViriSheetNotes() = default;
  ViriSheetNotes(std::string ownerPlayerId, std::vector<HandInfo> hands)
      : m_PlayerId(std::move(ownerPlayerId)), m_Hands(std::move(hands)) {}

  // A sheet for the owner with one empty column per seat (NumCards from
  // numCardsPerPlayer by seat index, 0 where the list is short) and the
  // envelope column, each with one cell per card of the match's deck.
  static ViriSheetNotes Create(const GameData& gameData, const std::string& ownerPlayerId,
                               const std::vector<int>& numCardsPerPlayer);
  // The same from the bare shape: the seats' ids in seat order and the deck size.
  static ViriSheetNotes Create(const std::vector<std::string>& seatPlayerIds, int numDeckCards,
                               const std::string& ownerPlayerId, const std::vector<int>& numCardsPerPlayer);

  const std::string& PlayerId() const { return m_PlayerId; }
  const std::vector<HandInfo>& Hands() const { return m_Hands; }
  std::vector<HandInfo>& Hands() { return m_Hands; }

  // The seat column with that id; never the envelope. Null when none.
  HandInfo* GetPlayerHandInfo(const std::string& playerId);
  const HandInfo* GetPlayerHandInfo(const std::string& playerId) const;
  // The column at that position (seat index, or the seat count for the
  // envelope). Null outside the sheet.
  HandInfo* GetPlayerHandInfo(int playerIndex) { return GetHandInfo(playerIndex); }
  const HandInfo* GetPlayerHandInfo(int playerIndex) const { return GetHandInfo(playerIndex); }
  HandInfo* GetHandInfo(int handIndex);
  const HandInfo* GetHandInfo(int handIndex) const;
  // The last column; null for a sheet without columns.
  HandInfo* GetEnvelopeInfo();
  const HandInfo* GetEnvelopeInfo() const;
  // Every column but the envelope, in seat order.
  std::vector<const HandInfo*> GetPlayerHandInfos() const;
  int NumSeatHands() const { return m_Hands.empty() ? 0 : static_cast<int>(m_Hands.size()) - 1; }
  // "Envelope" selects the envelope column, any other id a seat column.
  HandInfo* GetColumn(const std::string& targetPlayer);
  const HandInfo* GetColumn(const std::string& targetPlayer) const;

  void Reflect(Engine::Json::Archive& a) {
    a("m_PlayerId", m_PlayerId);
    a("m_Hands", m_Hands);
  }

private:
  std::string m_PlayerId;
  std::vector<HandInfo> m_Hands;
};

}  // namespace Vesko::Data
