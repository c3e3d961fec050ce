/*
 * Turns the state of a match into the ordered steps for leaving it, without touching the
 * application itself.
 */
#include "frontend/settings/SettingsQuitRoute.h"

namespace Vesko {

std::vector<SettingsQuitRoute::EStep> SettingsQuitRoute::Steps(const Situation& situation) {
  std::vector<EStep> steps{EStep::ClosePopup, EStep::CloseMenu};
  if (situation.ShouldSave) steps.push_back(EStep::SaveGame);
  // A finished match outside the main application falls to the next tests: with LocalPlay false
  // and ShouldResolveTasks true it still gets the case-file progress.
  if (situation.MatchEnded && situation.MainApplication)
    steps.push_back(EStep::GoToCaseFileProgress);
  else if (situation.LocalPlay || !situation.ShouldResolveTasks)
    steps.push_back(EStep::GoToMainMenu);
  else
    steps.push_back(EStep::GoToCaseFileProgress);
  return steps;
}

const char* SettingsQuitRoute::Name(EStep step) {
  switch (step) {
    case EStep::ClosePopup:
      return "close popup";
    case EStep::CloseMenu:
      return "close menu";
    case EStep::SaveGame:
      return "save game";
    case EStep::GoToMainMenu:
      return "main menu";
    case EStep::GoToCaseFileProgress:
      return "case-file progress";
  }
  // Reached only by a value outside the enum.
  return "?";
}

}  // namespace Vesko
