#pragma once
// The base of the boot screens (splash, title): once shown, the screen hands
// its presentation step to the callback set by whoever showed it, who plays
// it (and learns from its end that the screen is done).

#include <functional>
#include <memory>

#include "game/feedback/IFeedback.h"
#include "ui/menus/Menu.h"

namespace Vesko::UI::MenuSystem {

class BootScreenMenu : public Menu {
public:
  using PresentationReadyCallback = std::function<void(Feedback::FeedbackPtr)>;

  void SetOnPresentationReady(PresentationReadyCallback callback) { m_OnPresentationReady = std::move(callback); }

protected:
  // Hands the step on once; without a callback it is dropped.
  void _PresentationReady(Feedback::FeedbackPtr step) {
    PresentationReadyCallback callback = std::move(m_OnPresentationReady);
    m_OnPresentationReady = nullptr;
    if (callback) callback(std::move(step));
  }

private:
  PresentationReadyCallback m_OnPresentationReady;
};

class SplashScreen : public BootScreenMenu {
public:
  static constexpr const char* kMenuName = "SplashScreen";
};

class TitleScreen : public BootScreenMenu {
public:
  static constexpr const char* kMenuName = "TitleScreen";
};

}  // namespace Vesko::UI::MenuSystem
