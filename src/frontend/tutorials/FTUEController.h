#pragma once
// The first-time tutorials: which steps the player has seen (kept under
// "FTUE_STEPS", the steps' names joined by "|" in the order seen), whether
// a step shows, the front end's tutorial popups and the match's tutorial
// events. A front-end step counts as seen once its popup is closed; an
// in-game step once its message is made. With the hint setting on, in-game
// steps show again in every match (one message per step at a time).

#include <functional>
#include <memory>
#include <vector>

#include "game/events/payloads/EFTUEStep.h"

namespace Engine {
class SceneObject;
}
namespace Vesko::Feedback {
class IFeedback;
class ParallelFeedback;
}  // namespace Vesko::Feedback
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class FTUESteps;

class FTUEController {
public:
  static constexpr const char* FTUE_KEY = "FTUE_STEPS";
  static constexpr const char* kLogChannel = "FTUE";

  // Loads the seen list (an unknown name is skipped with a warning).
  static void Init();
  static bool HasSeenStep(EFTUEStep step);
  static const std::vector<EFTUEStep>& StepsSeen() { return m_FTUEStepsSeen; }
  static const std::vector<EFTUEStep>& ShownInThisGame() { return m_FTUEShownInThisGame; }
  static void SaveFTUEProgress();
  // Every step not seen yet is seen from now on (saved): the QA command
  // that turns the tutorials off for runs that are not about them.
  static void MarkAllStepsSeen();
  static FTUESteps& Steps();

  // Every hint on screen hidden at once (the take-over of a seat shows it
  // first).
  static std::shared_ptr<Feedback::ParallelFeedback> HideAllFTUE();

  // The front end's tutorial of that step over the current menu, unless it
  // was seen or tutorials are off; onFinished (may be empty) runs when it
  // is closed.
  static void ShowFrontendFtue(EFTUEStep step, std::function<void()> onFinished);
  // The popup of that step was closed: it is seen from now on.
  static void CloseFrontendFtue(EFTUEStep step);

  // The match presenter joins and leaves a match's events.
  static void SubscribeFtueEvents(Logic::GameContext& gameContext);
  static void UnSubscribeFtueEvents(Logic::GameContext& gameContext);
  static Logic::GameContext* Context() { return m_Context; }

  // The master switch, on until someone turns it off: a saved-game replay
  // does for its length, so that replayed moves raise no tutorials.
  static bool FTUEEnabled() { return m_FTUEEnabled; }
  static void SetFTUEEnabled(bool enabled) { m_FTUEEnabled = enabled; }
  static void ToggleFTUE(bool enabled) { m_FTUEEnabled = enabled; }

  // The answer to a match's tutorial event: the step's presentation, or a
  // wait of no time when it is not shown.
  static std::shared_ptr<Feedback::IFeedback> OnFTUEStep(const EFTUEStep& step);
  // The default parent of hints (the in-game layout's left container).
  static Engine::SceneObject* IngameFTUEParent();

private:
  static inline std::vector<EFTUEStep> m_FTUEStepsSeen;
  static inline std::vector<EFTUEStep> m_FTUEShownInThisGame;
  static inline bool m_FTUEEnabled = true;
  static inline Logic::GameContext* m_Context = nullptr;
};

}  // namespace Vesko
