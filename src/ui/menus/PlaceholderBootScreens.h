#pragma once
// Placeholders of the boot screens until the front end's real splash and
// title menus replace them: our name (or the title's prompt) on a plain
// background. The splash hands back a timed wait, the title a wait for a
// key or click (at once without a window).

#include <string>

#include "ui/menus/BootScreenMenu.h"

namespace Vesko::UI::MenuSystem {

class PlaceholderSplashScreen : public SplashScreen {
public:
  static constexpr float kDefaultSeconds = 2.5f;

  explicit PlaceholderSplashScreen(float seconds = kDefaultSeconds) : m_Seconds(seconds) {}
  void BuildView(Engine::SceneObject* root) override;
  void OnShown() override;

private:
  float m_Seconds;
};

class PlaceholderTitleScreen : public TitleScreen {
public:
  static constexpr const char* kPrompt = "press any key or click";

  // Without waiting for input the title ends at once (unattended runs).
  explicit PlaceholderTitleScreen(bool waitForInput = true) : m_WaitForInput(waitForInput) {}

  void BuildView(Engine::SceneObject* root) override;
  void OnShown() override;

private:
  bool m_WaitForInput;
};

// A full-screen plain background with one centred line of text below root.
void BuildPlaceholderScreen(Engine::SceneObject* root, const std::string& text);

}  // namespace Vesko::UI::MenuSystem
