#pragma once
// A seat's knowledge of where the cards are: per seat what it is known to
// hold, known to lack, and the suggestions it answered, and the same for
// the envelope. This is the seam the AI subsystem fills with the deduction
// rules and the evaluation; here it keeps and updates the facts.

#include <memory>
#include <string>
#include <vector>

#include "game/state/GameCardSet.h"

namespace Vesko::Data {
class GameData;
}

namespace Vesko::AI {

class AIViriSheet {
public:
  class HandInfo {
  public:
    std::string PlayerId;
    Data::GameCardSet m_Has;
    Data::GameCardSet m_Lacks;
    // The cards of each suggestion answered by showing one of them, oldest
    // first; answering the same suggestion again moves it to the end.
    std::vector<Data::GameCardSet> Responses;

    void AddHas(Data::GameCardSet cards) { m_Has = m_Has.Union(cards); }
    void AddHas(Data::GameCardId card) { m_Has = m_Has.Add(card); }
    void AddLack(Data::GameCardSet cards) { m_Lacks = m_Lacks.Union(cards); }
    void AddResponse(Data::GameCardSet suggestion);
  };

  static constexpr const char* kEnvelopeId = "Envelope";

  // One hand per seat index (empty seats get an empty hand) and the
  // envelope; the owner holds its own hand and lacks every other card.
  static std::shared_ptr<AIViriSheet> Create(const Data::GameData& gameData, const std::string& ownerPlayerId,
                                             Data::GameCardSet playerCardHand,
                                             const std::vector<int>& numCardsPerPlayer);

  std::string m_PlayerId;
  std::vector<HandInfo> m_Players;
  HandInfo m_Envelope;
  // Cards per hand by seat index, as dealt.
  std::vector<int> m_NumCardsPerPlayer;

  HandInfo* GetHandInfo(const std::string& playerId);
  const HandInfo* GetHandInfo(const std::string& playerId) const;
};

}  // namespace Vesko::AI
