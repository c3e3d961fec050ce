#pragma once
// The quit popup of the settings screen in a match: its texts (the save
// wording when the match's phase saves it), sort order 101 over the screen,
// and on confirm the steps of SettingsQuitRoute queued on the application's
// task runner.

#include <memory>
#include <string>

#include "frontend/settings/SettingsQuitRoute.h"
#include "ui/menus/MenuOptions.h"

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::UI::MenuSystem {
class Menu;
class QuitOptionPopup;
}  // namespace Vesko::UI::MenuSystem

namespace Vesko {

class SettingsQuitActions {
public:
  static constexpr const char* kLogChannel = "SettingsMenu";
  static constexpr int kSortOrder = 101;

  // The situation of a running match (none: the front end's defaults).
  static SettingsQuitRoute::Situation SituationOf(const Logic::GameContext* context);
  // Builds and shows the popup; null when it cannot be made (logged).
  static std::shared_ptr<UI::MenuSystem::QuitOptionPopup> ShowQuitPopup(
      std::shared_ptr<UI::MenuSystem::Menu> menu, Logic::GameContext* context, const std::string& contextTag,
      const UI::MenuSystem::MenuOptions& options);
  // Queues the steps on the task runner.
  static void Confirm(std::shared_ptr<UI::MenuSystem::Menu> popup, std::shared_ptr<UI::MenuSystem::Menu> menu,
                      Logic::GameContext* context);
};

}  // namespace Vesko
