#pragma once
// What confirming the quit popup of the settings screen queues, in order:
// close the popup, close the screen, save the match when its phase says
// so, then the way out: the case-file progress for a finished match on the
// main application; else the main menu for local play or when the match
// resolves no case-file tasks; else the case-file progress (which shows the
// main menu while there is no progress screen).

#include <vector>

namespace Vesko {

class SettingsQuitRoute {
public:
  enum class EStep { ClosePopup, CloseMenu, SaveGame, GoToMainMenu, GoToCaseFileProgress };

  struct Situation {
    bool ShouldSave = false;
    bool MatchEnded = false;
    bool MainApplication = true;
    bool LocalPlay = false;
    bool ShouldResolveTasks = false;
  };

  static std::vector<EStep> Steps(const Situation& situation);
  static const char* Name(EStep step);
};

}  // namespace Vesko
