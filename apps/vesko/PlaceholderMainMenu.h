#pragma once
// The main menu until the front end's own arrives: the game's name and one
// entry, Quit, on a plain canvas that follows the window's size. Quit ends
// the program in order (the frame loop's quit sequence) with code 0.

#include "engine/scene/Component.h"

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

  // The application root's boot queue (splash, title, the main menu's work)
  // has ended, or there is none: the placeholder takes over.
  static bool BootQueueFinished();

  Engine::UI::Button* quitButton() const { return m_Quit; }

protected:
  void Awake() override;

private:
  Engine::UI::Button* m_Quit = nullptr;
};

}  // namespace Vesko::App
