#pragma once
// Sets one seat's logic state: the seat now waits for the input that state
// stands for. The seat's controller on the device that drives it reacts at
// its next pass; each concrete class fixes one state.

#include <string>

#include "engine/json/Archive.h"
#include "game/actions/PlayerAction.h"
#include "game/players/EPlayerState.h"

namespace Vesko::Action {

class ActionSetPlayerState : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSetPlayerState, Vesko")

  static constexpr const char* kLogChannel = "ActionSetPlayerState";

  ActionSetPlayerState() = default;
  ActionSetPlayerState(std::string playerId, Players::EPlayerState playerState)
      : PlayerAction(std::move(playerId)), m_PlayerState(playerState) {}

  Players::EPlayerState PlayerState() const { return m_PlayerState; }

  // "Set {0}'s state to {1}" with the player id and the state's name.
  std::string ToString() const override;
  // The seat's logic state becomes m_PlayerState and its changed flag is
  // raised; never creates consequences.
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // A debug step carrying the action's text.
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  // The seat exists, the state is a seat state and the class's own fields
  // hold; as a root, only when _CheckAsRoot allows it.
  std::string CheckSelf(const CheckScope& scope) const override;

  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_PlayerState", m_PlayerState);
  }

protected:
  // Whether a seat or the match flow may set this state now. The base
  // refuses: most states are set only by another action's Do.
  virtual std::string _CheckAsRoot(const CheckScope& scope) const;
  // What the class's own fields must hold; the base has none.
  virtual std::string _CheckFields(const CheckScope& scope) const;

  Players::EPlayerState m_PlayerState = Players::EPlayerState::Idle;
};

}  // namespace Vesko::Action
