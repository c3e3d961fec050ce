#pragma once
// The small steps of a viri-card flow: a seat's pick of its own card to
// reveal, a seat's choice of room, and the end of the flow, which hands the
// drawing seat back its turn (a suggestion after a room card, its move
// otherwise).

#include <cstdint>
#include <string>

#include "engine/json/Archive.h"
#include "game/actions/PlayerAction.h"

namespace Vesko::Action {

class ActionCardPickedToRevealForViriCard : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionCardPickedToRevealForViriCard, Vesko")
  ActionCardPickedToRevealForViriCard() = default;
  ActionCardPickedToRevealForViriCard(std::string playerId, std::int64_t cardId)
      : PlayerAction(std::move(playerId)), m_CardId(cardId) {}
  std::int64_t CardId() const { return m_CardId; }
  // "{seat} has selected {card} to reveal"
  std::string ToString() const override { return m_PlayerId + " has selected " + m_CardName + " to reveal"; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // During a viri card: the seat at its card choice, picking a card of its
  // own hand.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_CardId", m_CardId);
  }

private:
  std::int64_t m_CardId = 0;
  std::string m_CardName;
};

class ActionPickLocationToMoveForViriCard : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionPickLocationToMoveForViriCard, Vesko")
  ActionPickLocationToMoveForViriCard() = default;
  ActionPickLocationToMoveForViriCard(std::string playerId, std::string locationToMoveTo)
      : PlayerAction(std::move(playerId)), m_LocationToMoveTo(std::move(locationToMoveTo)) {}
  const std::string& LocationToMoveTo() const { return m_LocationToMoveTo; }
  std::string ToString() const override {
    return "Player " + m_PlayerId + " chose to move to " + m_LocationToMoveTo;
  }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // During a viri card: the seat at its room choice, naming a room of the
  // board.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_LocationToMoveTo", m_LocationToMoveTo);
  }

private:
  std::string m_LocationToMoveTo;
};

class ActionExitViriCardFlow : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionExitViriCardFlow, Vesko")
  ActionExitViriCardFlow() = default;
  explicit ActionExitViriCardFlow(std::string playerId) : PlayerAction(std::move(playerId)) {}
  std::string ToString() const override { return "Exiting Viri Card flow"; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // During a viri card, handing the turn seat its turn back.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
};

// Adds every viri-card action to the JSON type registry.
void RegisterViriCardActionTypes();

}  // namespace Vesko::Action
