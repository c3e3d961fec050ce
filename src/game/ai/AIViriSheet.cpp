#include "game/ai/AIViriSheet.h"

#include <algorithm>

#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::AI {

void AIViriSheet::HandInfo::AddResponse(Data::GameCardSet suggestion) {
  Responses.erase(std::remove(Responses.begin(), Responses.end(), suggestion), Responses.end());
  Responses.push_back(suggestion);
}

std::shared_ptr<AIViriSheet> AIViriSheet::Create(const Data::GameData& gameData, const std::string& ownerPlayerId,
                                                 Data::GameCardSet playerCardHand,
                                                 const std::vector<int>& numCardsPerPlayer) {
  auto sheet = std::make_shared<AIViriSheet>();
  sheet->m_PlayerId = ownerPlayerId;
  sheet->m_NumCardsPerPlayer = numCardsPerPlayer;
  const Data::GameCardSet all = gameData.CardDeck() ? gameData.CardDeck()->CardSet() : playerCardHand;
  for (const auto& player : gameData.Players()) {
    HandInfo hand;
    if (player) hand.PlayerId = player->PlayerId();
    if (player && player->PlayerId() == ownerPlayerId) {
      hand.AddHas(playerCardHand);
      hand.AddLack(all.Subtract(playerCardHand));
    } else {
      hand.AddLack(playerCardHand);
    }
    sheet->m_Players.push_back(std::move(hand));
  }
  sheet->m_Envelope.PlayerId = kEnvelopeId;
  sheet->m_Envelope.AddLack(playerCardHand);
  return sheet;
}

AIViriSheet::HandInfo* AIViriSheet::GetHandInfo(const std::string& playerId) {
  return const_cast<HandInfo*>(static_cast<const AIViriSheet*>(this)->GetHandInfo(playerId));
}

const AIViriSheet::HandInfo* AIViriSheet::GetHandInfo(const std::string& playerId) const {
  if (playerId == kEnvelopeId) return &m_Envelope;
  for (const HandInfo& hand : m_Players) {
    if (hand.PlayerId == playerId) return &hand;
  }
  return nullptr;
}

}  // namespace Vesko::AI
