#pragma once
// The application tasks the popups queue on the application's task runner.
// The popups sit below the application shell, so the shell implements this
// and installs it at start-up; without one a popup logs what it could not
// queue and does nothing else.

#include <memory>

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::Data {
class LoadGameData;
}

namespace Vesko::UI::MenuSystem {

class Menu;

class IPopupTasks {
public:
  virtual ~IPopupTasks() = default;

  // Null until the application installs its runner's front.
  static IPopupTasks* Get() { return Slot(); }
  static void Install(IPopupTasks* tasks) { Slot() = tasks; }

  // Appends a task that closes the menu (with the whole stack when asked).
  virtual void AppendCloseMenu(std::shared_ptr<Menu> menu, bool clearMenuStack) = 0;
  // Appends the task that cleans up the current game and shows the main menu.
  virtual void AppendCleanCurrentGameAndGoToMainMenu(Logic::GameContext& context) = 0;
  // Appends the task that cleans up the current game and shows the case-file
  // progress screen.
  virtual void AppendCleanCurrentGameAndGoToCaseFileProgress(Logic::GameContext& context) = 0;
  // Asks the application controller to load the saved game (its game data,
  // local data and options).
  virtual void LoadGame(const Data::LoadGameData& loadGameData) = 0;

private:
  static IPopupTasks*& Slot() {
    static IPopupTasks* s_Tasks = nullptr;
    return s_Tasks;
  }
};

}  // namespace Vesko::UI::MenuSystem
