#pragma once
// A seat hands in its final notes for the post-game comparison. Every
// device stores the same notes and scores the seat from the envelope
// column; a seat already scored (an accuser, at its accusation) keeps its
// entry, since the score register makes one entry per seat.

#include <memory>
#include <string>

#include "game/actions/PlayerAction.h"

namespace Vesko::Data {
class ViriSheetNotes;
}

namespace Vesko::Action::PostGameAnalysis {

class ActionSetViriSheetDataForComparison : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.PostGameAnalysis.ActionSetViriSheetDataForComparison, Vesko")

  static constexpr const char* kLogChannel = "ActionSetViriSheetDataForComparison";

  ActionSetViriSheetDataForComparison();
  ActionSetViriSheetDataForComparison(std::string playerId, std::shared_ptr<Data::ViriSheetNotes> viriSheetNotes);
  ~ActionSetViriSheetDataForComparison() override;

  const std::shared_ptr<Data::ViriSheetNotes>& ViriSheetNotes() const { return m_ViriSheetNotes; }

  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // After the match: the seat at its hand-in step, with its notes.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;
  void Reflect(Engine::Json::Archive& a) override;

private:
  std::shared_ptr<Data::ViriSheetNotes> m_ViriSheetNotes;
};

// Nothing creates it; it closes a seat's comparison where it is run.
class ActionSetViriSheetComparisonFinished : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.PostGameAnalysis.ActionSetViriSheetComparisonFinished, Vesko")

  ActionSetViriSheetComparisonFinished() = default;
  ActionSetViriSheetComparisonFinished(std::string playerId, bool hasFinishedComparison)
      : PlayerAction(std::move(playerId)), m_HasFinishedComparison(hasFinishedComparison) {}

  bool HasFinishedComparison() const { return m_HasFinishedComparison; }

  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // After the match, for a seat of the match.
  std::string CheckSelf(const CheckScope& scope) const override;

private:
  bool m_HasFinishedComparison = false;
};

// Adds the post-game actions to the JSON type registry.
void RegisterPostGameAnalysisActionTypes();

}  // namespace Vesko::Action::PostGameAnalysis
