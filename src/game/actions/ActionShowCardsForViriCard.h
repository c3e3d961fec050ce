#pragma once
// Every seat's pick of its own hand revealed to every seat at once (a
// viri card for all players). The pairs travel; names and note changes are
// derived on every device.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Archive.h"
#include "game/actions/BaseAction.h"

namespace Vesko::View {
class ViriSheetChanges;
}

namespace Vesko::Action {

class ActionShowCardsForViriCard : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionShowCardsForViriCard, Vesko")

  static constexpr const char* kLogChannel = "ActionShowCardsForViriCard";

  // (holder id, card value)
  using CardToReveal = std::pair<std::string, std::int64_t>;

  ActionShowCardsForViriCard();
  explicit ActionShowCardsForViriCard(std::vector<CardToReveal> cardsToReveal);
  ~ActionShowCardsForViriCard() override;

  const std::vector<CardToReveal>& CardsToReveal() const { return m_CardsToReveal; }
  const View::ViriSheetChanges& ChangesForLocalCard() const { return *m_ChangesDoneForLocalCard; }
  const View::ViriSheetChanges& ChangesForOtherReveal() const { return *m_ChangesDoneByOtherReveal; }

  // "Revealing cards: " then "{holder} -> {card}; " per pair.
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // During a viri card: each pair a card of its holder's hand, one pair
  // per seat at most.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    BaseAction::Reflect(a);
    a("m_CardsToReveal", m_CardsToReveal);
  }

private:
  std::vector<CardToReveal> m_CardsToReveal;
  std::vector<std::pair<std::string, std::string>> m_RevealedCardsNames;
  std::shared_ptr<View::ViriSheetChanges> m_ChangesDoneForLocalCard;
  std::shared_ptr<View::ViriSheetChanges> m_ChangesDoneByOtherReveal;
};

}  // namespace Vesko::Action
