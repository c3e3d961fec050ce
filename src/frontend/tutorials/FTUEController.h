#pragma once
// The first-time tutorials as the match sees them. The tutorials' work
// registers the steps that hide what is on screen.

#include <functional>
#include <memory>

#include "game/events/payloads/EFTUEStep.h"

namespace Vesko::Feedback {
class IFeedback;
class ParallelFeedback;
}  // namespace Vesko::Feedback
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class FTUEController {
public:
  using HideStepFactory = std::function<std::shared_ptr<Feedback::IFeedback>()>;

  // A parallel step that hides every tutorial step shown; empty (finished
  // at once) while no tutorial has registered its hide step.
  static std::shared_ptr<Feedback::ParallelFeedback> HideAllFTUE();
  // Null clears.
  static void SetHideStepFactory(HideStepFactory factory);

  // The front end's tutorial of that step over the menus; onFinished (may
  // be empty) runs once it is closed. Until the tutorial screens exist none
  // shows: the request is logged and onFinished runs at once.
  static void ShowFrontendFtue(EFTUEStep step, std::function<void()> onFinished);

  // The match presenter joins a match's events: the controller keeps the
  // match and answers its tutorial dispatchers (FTUEInGameDispatcher,
  // FTUEHideDispatcher) until it leaves them again. Joining twice has no
  // further effect; leaving a match it never joined changes nothing.
  static void SubscribeFtueEvents(Logic::GameContext& gameContext);
  static void UnSubscribeFtueEvents(Logic::GameContext& gameContext);
  // The match joined last; null while none.
  static Logic::GameContext* Context() { return m_Context; }

  // The master switch of the first-time-user hints, on until someone turns
  // it off: a saved-game replay does for its length, so that replayed moves
  // raise no hints.
  static bool FTUEEnabled() { return m_FTUEEnabled; }
  static void SetFTUEEnabled(bool enabled) { m_FTUEEnabled = enabled; }

private:
  // No hint shows on the main screen's board yet: both answer no step.
  static std::shared_ptr<Feedback::IFeedback> OnFTUEStep(const EFTUEStep& step);
  static std::shared_ptr<Feedback::IFeedback> OnFTUEHide(const EFTUEStep& step);

  static inline bool m_FTUEEnabled = true;
  static inline Logic::GameContext* m_Context = nullptr;
};

}  // namespace Vesko
