#pragma once
// A key question of the Variant mode: the asking seat (m_PlayerId) pays the
// target one coin to learn whether it holds one card. Only the two of them
// learn the answer. A question without a coin to pay is refused: it would
// drive the asker's coins below zero.

#include <string>

#include "game/actions/KeyQuestionAction.h"
#include "game/state/GameCardSet.h"
#include "game/state/ViriSheetChanges.h"

namespace Vesko::Action {

class ActionFollowUpQuestion : public KeyQuestionAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionFollowUpQuestion, Vesko")

  static constexpr const char* kLogChannel = "ActionFollowUpQuestion";

  ActionFollowUpQuestion() = default;
  ActionFollowUpQuestion(std::string playerId, std::string targetPlayerId, Data::GameCardSet cardSet)
      : KeyQuestionAction(std::move(playerId), std::move(targetPlayerId)), m_QuestionMade(cardSet) {}

  Data::GameCardSet QuestionMade() const { return m_QuestionMade; }
  const View::ViriSheetChanges& ChangesDoneToViriSheet() const { return m_ChangesDoneToViriSheet; }

  // "player '{0}': asked '{1}' about {2}"
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // Variant mode: the turn seat at its key-question step, with a coin,
  // asking another seat about one deck card.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override {
    KeyQuestionAction::Reflect(a);
    a("m_QuestionMade", m_QuestionMade);
  }

private:
  Data::GameCardSet m_QuestionMade;
  View::ViriSheetChanges m_ChangesDoneToViriSheet;
};

}  // namespace Vesko::Action
