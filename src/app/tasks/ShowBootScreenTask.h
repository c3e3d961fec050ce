#pragma once
// The boot screens' tasks: the screen's menu is made in the context
// "splash" and shown; when it hands back its presentation step, the step is
// queued on the menu manager followed by a terminate step, so the task ends
// (and the boot goes on) once the screen's presentation has played. The
// menu is closed when the task ends. Without the menu or a menu manager the
// task is logged and ends at once, so that the boot does not hang.

#include <memory>

#include "app/tasks/TerminatableAppTask.h"
#include "game/feedback/IFeedback.h"

namespace Vesko::UI::MenuSystem {
class BootScreenMenu;
}

namespace Vesko {

class ShowBootScreenTask : public TerminatableAppTask {
public:
  static constexpr const char* kSplashContextTag = "splash";

  void OnEnd() override;

  const std::shared_ptr<UI::MenuSystem::BootScreenMenu>& Screen() const { return m_Screen; }

protected:
  void _ShowScreen(std::shared_ptr<UI::MenuSystem::BootScreenMenu> screen, const char* screenName);

private:
  void _OnPresentationReady(Feedback::FeedbackPtr step);

  std::shared_ptr<UI::MenuSystem::BootScreenMenu> m_Screen;
};

class ShowSplashScreenTask : public ShowBootScreenTask {
public:
  static constexpr const char* kVQAMarker = "[VQA: SPLASH SCREENS SHOWING]";
  void OnStart() override;
};

// The title comes once the privacy flow (from its age gate) has finished.
class ShowTitleScreenTask : public ShowBootScreenTask {
public:
  void OnStart() override;
};

}  // namespace Vesko
