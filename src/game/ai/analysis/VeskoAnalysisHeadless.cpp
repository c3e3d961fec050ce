/*
 * Runs one analysis game from settings to finished log text, reporting a failed Setup as a result
 * and not as an exception.
 */
#include "game/ai/analysis/VeskoAnalysisHeadless.h"

#include "game/ai/analysis/VeskoAnalysisGame.h"

namespace Vesko::View::Analysis {

HeadlessAnalysisResult PlayAnalysisHeadless(const HeadlessAnalysisSettings& settings) {
  HeadlessAnalysisResult result;
  // No scene: the tool drives the component's steps itself.
  VeskoAnalysisGame game;
  game.m_GameMode = settings.GameMode;
  game.m_NumPlayers = settings.NumPlayers;
  game.m_FirstPlayer = settings.FirstPlayer;
  game.m_RandomSeed = settings.RandomSeed;
  game.m_CardDealerSeed = settings.CardDealerSeed;
  if (!game.Setup()) {
    result.Error = game.SetupError();
    return result;
  }
  // A step in which the seat makes no suggestion still counts, so the log can hold fewer
  // suggestions than Steps.
  for (int step = 0; step < settings.Steps; ++step) game.Next();
  for (const SuggestionLogEntry& entry : game.SuggestionLogEntries()) result.Lines.push_back(entry.ToString());
  result.Ok = true;
  return result;
}

}  // namespace Vesko::View::Analysis
