#pragma once
// A card of a category has been chosen to be shown to everyone: at random
// by the draw, or by the drawing seat. The originating device finds the
// holder; a card in the envelope (or, for a chosen card, in the chooser's
// own hand) is shown at once, any other goes through its holder's respond
// state first.

#include <cstdint>
#include <string>

#include "engine/json/Archive.h"
#include "game/actions/PlayerAction.h"

namespace Vesko::Action {

class ActionViriCardPickedSingleCardToBeRevealed : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionViriCardPickedSingleCardToBeRevealed, Vesko")

  static constexpr const char* kLogChannel = "ActionViriCardPickedSingleCardToBeRevealed";

  ActionViriCardPickedSingleCardToBeRevealed() = default;
  ActionViriCardPickedSingleCardToBeRevealed(std::string playerId, std::int64_t cardId)
      : PlayerAction(std::move(playerId)), m_CardId(cardId) {}

  std::int64_t PickedCard() const { return m_CardId; }

  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // During a viri card, one deck card; as a root, the turn seat at its
  // card choice.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_CardId", m_CardId);
  }

private:
  std::int64_t m_CardId = 0;
};

}  // namespace Vesko::Action
