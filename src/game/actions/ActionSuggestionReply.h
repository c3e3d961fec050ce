#pragma once
// The card the refuting seat shows the suggester (m_PlayerId is the
// refuter). The suggester learns the card; the refuter notes that it was
// seen; every other seat learns only that the refuter holds one of the
// suggested cards.

#include <string>

#include "game/actions/PlayerAction.h"
#include "game/state/GameCardSet.h"
#include "game/state/ViriSheetChanges.h"

namespace Vesko::Action {

class ActionSuggestionReply : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionSuggestionReply, Vesko")

  static constexpr const char* kLogChannel = "ActionSuggestionReply";

  ActionSuggestionReply() = default;
  ActionSuggestionReply(std::string playerId, Data::GameCardSet suggestion, Data::GameCardSet response,
                        std::string suggestingPlayer)
      : PlayerAction(std::move(playerId)),
        m_Response(response),
        m_SuggestingPlayer(std::move(suggestingPlayer)),
        m_Suggestion(suggestion) {}

  const std::string& SuggestingPlayer() const { return m_SuggestingPlayer; }
  Data::GameCardSet Response() const { return m_Response; }
  Data::GameCardSet Suggestion() const { return m_Suggestion; }
  const View::ViriSheetChanges& ChangesMade() const { return m_ChangesMade; }

  // "player '{0}': responded {1}"
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // The seat the turn's suggestion stopped at, answering that suggestion
  // with one of its cards that the suggestion names.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_Response", m_Response);
    a("m_SuggestingPlayer", m_SuggestingPlayer);
    a("m_Suggestion", m_Suggestion);
  }

private:
  Data::GameCardSet m_Response;
  std::string m_SuggestingPlayer;
  Data::GameCardSet m_Suggestion;
  View::ViriSheetChanges m_ChangesMade;
};

}  // namespace Vesko::Action
