#pragma once
// The main menu until the front end's own arrives: the game's name and one
// entry, Quit, laid out for 1920 x 1080 on the menu manager's canvas (which
// follows the window's size). Quit ends the program in order (the frame
// loop's quit sequence) with code 0. The menu system makes it by name as
// the application's first menu; once its transition has shown it, it logs
// the main menu's marker, and each time its entry becomes interactive the
// prompt line "[VQA: PROMPT MainMenu] Quit".
//
// Quit is a brass button of the match interface's kit: raised at rest,
// lighter under the pointer, sunk while pressed, and sunk with an ivory rim
// while it is the selection. The mouse clicks it; the keyboard and the
// gamepad select it (on open when a gamepad is in use, else with the first
// key or button: Tab, an arrow, the d-pad, the stick, Return, Space or the
// south button) and press it with Return, Space or the south button.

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
  static constexpr const char* kQuitTerm = "Buttons/Button/Quit";
  static constexpr const char* kMarker = "[VQA: MAIN MENU REACHED]";
  static constexpr const char* kPrompt = "[VQA: PROMPT MainMenu] Quit";
  // Quit's place on the 1920 x 1080 canvas: its centre's offset from the
  // canvas's centre (y up), and its size.
  static constexpr float kQuitOffsetY = -140.0f;
  static constexpr float kQuitWidth = 440.0f;
  static constexpr float kQuitHeight = 140.0f;

  // Registers the menus the menu system makes by name until the front end's
  // own arrive: this main menu as the application's first menu. After the
  // application root exists.
  static void RegisterMenus();
  // The menu has been shown (and not closed since) since the menus were
  // last registered.
  static bool Reached();
  // Until the front end switches to its in-game menus, a match presented in
  // the window puts the menu's objects away, and its end brings them back.
  static void SetHiddenByMatch(bool hidden);

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void Update() override;

  UI::VeskoButton* quitButton() const;

private:
  void _SelectQuit();
  // The rim follows the event system's selection; whether Quit has it.
  bool _ShowSelection();

  Engine::Ref<UI::VeskoButton> m_Quit;
  Engine::Ref<Engine::SceneObject> m_SelectionRim;
  std::uint64_t m_QuitListener = 0;
  // A key or button with nothing selected selects Quit in the next frame,
  // so that the same press does not also submit it.
  bool m_SelectNextFrame = false;
};

}  // namespace Vesko::App
