#pragma once
// Single suggestion steps of the analysis game with a suggestion the test
// chooses, so that a test can make the table answer the way it needs.

#include "game/ai/analysis/VeskoAnalysisGame.h"
#include "game/state/GameData.h"

namespace Vesko::View::Analysis {

struct VeskoAnalysisGameTestSeam {
  // The suggestion by the seat at the current play-order index; the turn
  // does not pass on.
  static void MakeSuggestion(VeskoAnalysisGame& analysisGame, Data::GameCardSet suggestion) {
    Data::GameData& game = *analysisGame.m_Game;
    analysisGame._MakeSuggestion(analysisGame.m_GameMode, game, game.CurrentPlayOrderIndex(), suggestion);
  }
};

}  // namespace Vesko::View::Analysis
