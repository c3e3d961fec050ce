#pragma once
// The boot screens (splash, title) as the boot tasks know them: a screen
// hands its presentation step to the callback set by whoever showed it, who
// queues it on the menu manager after the screen's transition (and learns
// from its end that the screen is done). By default the step is handed over
// once the screen is about to show (OnPreShow); a screen that must first get
// ready (the title's clips) hands it over itself later.
//
// The two screens here are the plain forms, our name or the title's prompt
// on a plain background, used where the front end's screens are not
// registered (headless runs, tests of the boot): the splash a timed wait,
// the title a wait for a key, a click or a gamepad button (at once without
// a window, or when told not to wait).

#include <functional>
#include <memory>
#include <string>

#include "game/feedback/IFeedback.h"
#include "ui/menus/Menu.h"

namespace Vesko::UI::MenuSystem {

class BootScreenMenu : public Menu {
public:
  using PresentationReadyCallback = std::function<void(Feedback::FeedbackPtr)>;

  void SetOnPreShowCallback(PresentationReadyCallback callback) { m_OnPresentationReady = std::move(callback); }
  void OnPreShow() override;

protected:
  // The screen's step; handed on once, dropped without a callback.
  virtual Feedback::FeedbackPtr _CreatePresentation() = 0;
  // Whether OnPreShow hands the step over (else the screen calls
  // _HandOverPresentation when it is ready).
  virtual bool _PresentsOnPreShow() const { return true; }
  bool _HasPresentationCallback() const { return static_cast<bool>(m_OnPresentationReady); }
  // Builds the step and gives it to the callback, which is then forgotten;
  // nothing without a callback.
  void _HandOverPresentation();
  // A full-screen plain background with one centred line of text below root.
  static void _BuildPlainScreen(Engine::SceneObject* root, const std::string& text);

private:
  PresentationReadyCallback m_OnPresentationReady;
};

class SplashScreen : public BootScreenMenu {
public:
  static constexpr const char* kMenuName = "SplashScreen";
  static constexpr float kDefaultSeconds = 2.5f;

  explicit SplashScreen(float seconds = kDefaultSeconds) : m_Seconds(seconds) {}
  void BuildView(Engine::SceneObject* root) override;

protected:
  Feedback::FeedbackPtr _CreatePresentation() override;

private:
  float m_Seconds;
};

class TitleScreen : public BootScreenMenu {
public:
  static constexpr const char* kMenuName = "TitleScreen";
  static constexpr const char* kPrompt = "press any key or click";

  explicit TitleScreen(bool waitForInput = true) : m_WaitForInput(waitForInput) {}
  void BuildView(Engine::SceneObject* root) override;

protected:
  Feedback::FeedbackPtr _CreatePresentation() override;

private:
  bool m_WaitForInput;
};

}  // namespace Vesko::UI::MenuSystem
