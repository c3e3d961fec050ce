#pragma once
// The main menu until the front end's own arrives: the game's name and one
// entry, Quit, on a plain canvas that follows the window's size. Quit ends
// the program in order (the frame loop's quit sequence) with code 0.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/menus/Menu.h"

namespace Engine::UI {
class Button;
}

namespace Vesko::App {

class PlaceholderMainMenu : public Engine::Component {
public:
  static constexpr const char* kQuitButtonName = "QuitButton";

  // Builds the menu (with a camera and an event system when the scene has
  // none) under a new scene object, and logs the main menu's marker.
  static PlaceholderMainMenu* Show();

  // The menu as the menu system makes it by name (the first menu of the
  // application): its view is built when the manager shows it.
  static std::shared_ptr<UI::MenuSystem::Menu> CreateMenu();
  // Registers the menus the menu system makes by name until the front end's
  // own arrive: this main menu as the application's first menu; with no
  // window a splash that does not wait; unattended, a title that waits for
  // no key. After the application root exists.
  static void RegisterMenus(bool headless, bool unattended);
  // The menu is shown (built and not destroyed since).
  static bool Reached();

  Engine::UI::Button* quitButton() const { return m_Quit; }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  Engine::UI::Button* m_Quit = nullptr;
};

}  // namespace Vesko::App
