#pragma once
// A seat names a suspect and a weapon in the room it stands in. The
// suspect's token is pulled into that room and the seats after the
// suggester in order of play are examined for a refutation; every sheet and
// every seat's knowledge learns what the examination revealed, on every
// device, so that all devices know the same. Which card is shown is the
// refuter's own choice (ActionSuggestionReply).

#include <optional>
#include <string>

#include "game/actions/PlayerAction.h"
#include "game/state/GameCardSet.h"
#include "game/state/ViriSheetChanges.h"

namespace Vesko::Action {

class ActionSuggest : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSuggest, Vesko")

  static constexpr const char* kLogChannel = "ActionSuggest";

  ActionSuggest() = default;
  ActionSuggest(std::string playerId, Data::GameCardSet suggestion)
      : PlayerAction(std::move(playerId)), m_Suggestion(suggestion) {}

  Data::GameCardSet Suggestion() const { return m_Suggestion; }
  // Derived on every device by Do: outside Variant the first seat in order
  // of play that holds a suggested card, in Variant the last; none when no
  // seat can refute.
  const std::optional<std::string>& RespondingPlayerId() const { return m_RespondingPlayerId; }
  const std::string& SuspectId() const { return m_SuspectId; }
  const View::ViriSheetChanges& Changes() const { return m_ChangesDone; }

  // "player '{0}': suggested {1}"
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // The turn seat at its suggestion step, naming one deck card of each
  // category.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_Suggestion", m_Suggestion);
  }

private:
  void _PullSuspectIntoRoom(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore);

  std::optional<std::string> m_RespondingPlayerId;
  Data::GameCardSet m_Suggestion;
  std::string m_SuspectId;
  View::ViriSheetChanges m_ChangesDone;
};

}  // namespace Vesko::Action
