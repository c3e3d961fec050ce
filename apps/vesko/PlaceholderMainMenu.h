#pragma once
// The main menu until the front end's own arrives: the game's name and one
// entry, Quit, laid out for 1920 x 1080 on the menu manager's canvas (which
// follows the window's size). Quit ends the program in order (the frame
// loop's quit sequence) with code 0. The menu system makes it by name as
// the application's first menu; once its transition has shown it, it logs
// the main menu's marker.

#include <cstdint>
#include <memory>

#include "engine/scene/Ref.h"
#include "ui/menus/Menu.h"

namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::App {

class PlaceholderMainMenu : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "MainMenu";
  static constexpr const char* kQuitButtonName = "QuitButton";
  static constexpr const char* kMarker = "[VQA: MAIN MENU REACHED]";

  // Registers the menus the menu system makes by name until the front end's
  // own arrive: this main menu as the application's first menu; with no
  // window a splash that does not wait; unattended, a title that waits for
  // no key. After the application root exists.
  static void RegisterMenus(bool headless, bool unattended);
  // The menu has been shown (and not closed since).
  static bool Reached();
  // Until the front end switches to its in-game menus, a match presented in
  // the window puts the menu's objects away, and its end brings them back.
  static void SetHiddenByMatch(bool hidden);

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;

  UI::VeskoButton* quitButton() const;

private:
  Engine::Ref<UI::VeskoButton> m_Quit;
  std::uint64_t m_QuitListener = 0;
};

}  // namespace Vesko::App
