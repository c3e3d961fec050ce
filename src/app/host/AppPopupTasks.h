#pragma once
// The application's task runner as the popups queue on it: each call appends
// the shell's task to the runner of the current application controller (an
// error is logged when there is none).

#include "ui/popups/IPopupTasks.h"

namespace Vesko {

class AppPopupTasks final : public UI::MenuSystem::IPopupTasks {
public:
  // The one the application installs.
  static AppPopupTasks& Shared();

  void AppendCloseMenu(std::shared_ptr<UI::MenuSystem::Menu> menu, bool clearMenuStack) override;
  void AppendCleanCurrentGameAndGoToMainMenu(Logic::GameContext& context) override;
  void AppendCleanCurrentGameAndGoToCaseFileProgress(Logic::GameContext& context) override;
  void LoadGame(const Data::LoadGameData& loadGameData) override;
};

}  // namespace Vesko
