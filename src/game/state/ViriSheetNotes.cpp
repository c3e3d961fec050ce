/*
 * Builds a note sheet and finds columns in it. Create lays the hands out in seat order with the
 * envelope last, and GetEnvelopeInfo depends on that order by taking the last hand. The lookups
 * return pointers into the sheet's own list, or null when nothing matches. The searching is done
 * in the const versions, which the others call.
 */
#include "game/state/ViriSheetNotes.h"

#include <utility>

#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Data {

ViriSheetNotes ViriSheetNotes::Create(const GameData& gameData, const std::string& ownerPlayerId,
                                      const std::vector<int>& numCardsPerPlayer) {
  std::vector<std::string> seatIds;
  // An empty seat keeps its place with an empty id, so that seat numbers still line up with
  // numCardsPerPlayer.
  for (const auto& player : gameData.Players()) seatIds.push_back(player ? player->PlayerId() : std::string());
  const int numCards = gameData.CardDeck() ? gameData.CardDeck()->NumCards() : 0;
  return Create(seatIds, numCards, ownerPlayerId, numCardsPerPlayer);
}

ViriSheetNotes ViriSheetNotes::Create(const std::vector<std::string>& seatPlayerIds, int numDeckCards,
                                      const std::string& ownerPlayerId, const std::vector<int>& numCardsPerPlayer) {
  std::vector<HandInfo> hands;
  hands.reserve(seatPlayerIds.size() + 1);
  const int numSeats = static_cast<int>(seatPlayerIds.size());
  for (int seat = 0; seat < numSeats; ++seat) {
    HandInfo hand;
    hand.PlayerId = seatPlayerIds[seat];
    hand.PlayerIndex = seat;
    // Seats beyond the given counts get 0: with counts {6, 6} and three seats, the third has 0.
    hand.NumCards = seat < static_cast<int>(numCardsPerPlayer.size()) ? numCardsPerPlayer[seat] : 0;
    hand.ResizeCells(numDeckCards);
    hands.push_back(std::move(hand));
  }
  HandInfo envelope;
  envelope.PlayerId = EnvelopeId;
  // The index after the last seat: with four seats, numbered 0 to 3, the envelope is 4.
  envelope.PlayerIndex = numSeats;
  envelope.NumCards = 3;
  envelope.ResizeCells(numDeckCards);
  hands.push_back(std::move(envelope));
  return ViriSheetNotes(ownerPlayerId, std::move(hands));
}

ViriSheetNotes::HandInfo* ViriSheetNotes::GetPlayerHandInfo(const std::string& playerId) {
  // The cast is sound because this overload runs on a non-const sheet.
  return const_cast<HandInfo*>(std::as_const(*this).GetPlayerHandInfo(playerId));
}

const ViriSheetNotes::HandInfo* ViriSheetNotes::GetPlayerHandInfo(const std::string& playerId) const {
  for (int i = 0; i < NumSeatHands(); ++i) {
    // If two seats share an id, the first one is returned.
    if (m_Hands[i].PlayerId == playerId) return &m_Hands[i];
  }
  return nullptr;
}

ViriSheetNotes::HandInfo* ViriSheetNotes::GetHandInfo(int handIndex) {
  return const_cast<HandInfo*>(std::as_const(*this).GetHandInfo(handIndex));
}

const ViriSheetNotes::HandInfo* ViriSheetNotes::GetHandInfo(int handIndex) const {
  if (handIndex < 0 || handIndex >= static_cast<int>(m_Hands.size())) return nullptr;
  return &m_Hands[handIndex];
}

ViriSheetNotes::HandInfo* ViriSheetNotes::GetEnvelopeInfo() {
  return m_Hands.empty() ? nullptr : &m_Hands.back();
}

const ViriSheetNotes::HandInfo* ViriSheetNotes::GetEnvelopeInfo() const {
  return m_Hands.empty() ? nullptr : &m_Hands.back();
}

std::vector<const ViriSheetNotes::HandInfo*> ViriSheetNotes::GetPlayerHandInfos() const {
  std::vector<const HandInfo*> result;
  // The pointers stay valid only while the list of hands is not resized or replaced.
  for (int i = 0; i < NumSeatHands(); ++i) result.push_back(&m_Hands[i]);
  return result;
}

ViriSheetNotes::HandInfo* ViriSheetNotes::GetColumn(const std::string& targetPlayer) {
  return const_cast<HandInfo*>(std::as_const(*this).GetColumn(targetPlayer));
}

const ViriSheetNotes::HandInfo* ViriSheetNotes::GetColumn(const std::string& targetPlayer) const {
  // The envelope id is tested first, so it wins over a seat with the same id.
  if (targetPlayer == EnvelopeId) return GetEnvelopeInfo();
  return GetPlayerHandInfo(targetPlayer);
}

}  // namespace Vesko::Data
