#pragma once
// Opens the post-game phase: every seat goes idle and, when sheets are
// compared, each seat is asked to hand in its final notes. Only the master
// client decides whether sheets are compared (a single-player match only
// when it has a winner), so the choice does not travel: receivers replay
// the consequences the master created.

#include <string>

#include "game/actions/PlayerAction.h"

namespace Vesko::Action::PostGameAnalysis {

class ActionEnterPostGameAnalysisPhase : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.PostGameAnalysis.ActionEnterPostGameAnalysisPhase, Vesko")

  ActionEnterPostGameAnalysisPhase() = default;
  ActionEnterPostGameAnalysisPhase(std::string playerId, bool sendViriSheetData)
      : PlayerAction(std::move(playerId)), m_SendViriSheetData(sendViriSheetData) {}

  bool SendViriSheetData() const { return m_SendViriSheetData; }

  // Whether the master compares sheets after this match: always, except in
  // a single-player match that ended without a winner.
  static bool ShouldCompareSheets(const Data::GameData& gameData);

  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // Once the match has ended.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

private:
  bool m_SendViriSheetData = false;
};

}  // namespace Vesko::Action::PostGameAnalysis
