/*
 * Shows a boot screen and keeps its task running until the screen's presentation has played.
 * _ShowScreen registers a callback and shows the menu; the callback queues the presentation step
 * followed by a step that terminates the task, and OnEnd closes the menu. The tasks must be held
 * by shared pointer, since the callbacks refer to them weakly.
 */
#include "app/tasks/ShowBootScreenTask.h"

#include <string>

#include "app/tasks/FeedbackTerminateTask.h"
#include "core/logging/M.h"
#include "game/feedback/SequentialFeedback.h"
#include "ui/menus/BootScreenMenu.h"
#include "ui/menus/GDPRFlow.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace Vesko {

using UI::MenuSystem::MenuManager;

void ShowBootScreenTask::_ShowScreen(std::shared_ptr<UI::MenuSystem::BootScreenMenu> screen, const char* screenName) {
  MenuManager* manager = MenuManager::Instance();
  // Empty when no shared pointer owns the task, in which case shared_from_this in
  // _OnPresentationReady would throw.
  std::weak_ptr<TerminatableAppTask> self = weak_from_this();
  if (!screen || !manager || self.expired()) {
    QztLogger::M::LogError("ShowBootScreenTask", std::string("Cannot show the ") + screenName + " screen (" +
                                                     (!screen ? "no menu" : !manager ? "no menu manager" : "task not shared") +
                                                     "); going on without it");
    Terminate();
    return;
  }
  m_Screen = std::move(screen);
  // Registered before Show, so the step cannot arrive without a receiver. The capture is weak
  // because the task owns the screen, and the screen holds this callback.
  m_Screen->SetOnPreShowCallback([self](Feedback::FeedbackPtr step) {
    if (auto task = std::static_pointer_cast<ShowBootScreenTask>(self.lock())) task->_OnPresentationReady(std::move(step));
  });
  manager->Show(m_Screen);
}

void ShowBootScreenTask::_OnPresentationReady(Feedback::FeedbackPtr step) {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  // A null step is left out, but the terminate step is still queued, so the task ends either way.
  if (step) sequence->Add(std::move(step));
  sequence->Add(std::make_shared<FeedbackTerminateTask>(shared_from_this()));
  if (MenuManager* manager = MenuManager::Instance()) {
    manager->AppendFeedback(sequence);
  } else {
    QztLogger::M::LogError("ShowBootScreenTask", "The menu manager went away; going on without the screen");
    Terminate();
  }
}

void ShowBootScreenTask::OnEnd() {
  if (m_Screen) {
    if (MenuManager* manager = MenuManager::Instance(); manager && m_Screen->IsOpen()) manager->CloseMenu(m_Screen, false);
    m_Screen.reset();
  }
  // The base raises EndResults, so its listeners run after the screen has been closed and
  // released.
  TerminatableAppTask::OnEnd();
}

void ShowSplashScreenTask::OnStart() {
  QztLogger::M::Log("VQA", kVQAMarker);
  _ShowScreen(UI::MenuSystem::MenuFactory::CreateInstance<UI::MenuSystem::SplashScreen>(kSplashContextTag), "splash");
}

void ShowTitleScreenTask::OnStart() {
  std::weak_ptr<TerminatableAppTask> self = weak_from_this();
  UI::MenuSystem::GDPRFlow::Start(
      UI::MenuSystem::GDPRFlow::EStep::AGE_GATE,
      [self, this] {
        // The raw this is only valid while the task lives, so this check must precede any use of
        // it.
        if (self.expired()) return;
        _ShowScreen(UI::MenuSystem::MenuFactory::CreateInstance<UI::MenuSystem::TitleScreen>(kSplashContextTag),
                    "title");
      },
      false);
}

}  // namespace Vesko
