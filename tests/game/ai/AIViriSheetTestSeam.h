#pragma once
// The steps of AIViriSheet::Evaluate one by one, for tests and benchmarks:
// deduction and analysis run now with a given strategy, and the analysis
// cleared.

#include "game/ai/AIViriSheet.h"

namespace Vesko::AI {

struct AIViriSheetTestSeam {
  static void Evaluate(const Data::GameData& gameData, AIViriSheet& sheet, const AIStrategy& strategy) {
    AIViriSheet::_Evaluate(gameData, sheet, strategy);
  }
  static bool Deduce(AIViriSheet& sheet, const AIStrategy& strategy) { return AIViriSheet::_Deduce(sheet, strategy); }
  static void Analyse(const Data::GameData& gameData, AIViriSheet& sheet, const AIStrategy& strategy) {
    AIViriSheet::_Analyse(gameData, sheet, strategy);
  }
  static void ClearAnalysis(AIViriSheet& sheet) { sheet._ClearAnalysis(); }
};

}  // namespace Vesko::AI
