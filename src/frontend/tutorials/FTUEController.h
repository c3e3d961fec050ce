#pragma once
// The first-time tutorials as the match sees them. The tutorials' work
// registers the steps that hide what is on screen.

#include <functional>
#include <memory>

namespace Vesko::Feedback {
class IFeedback;
class ParallelFeedback;
}  // namespace Vesko::Feedback

namespace Vesko {

class FTUEController {
public:
  using HideStepFactory = std::function<std::shared_ptr<Feedback::IFeedback>()>;

  // A parallel step that hides every tutorial step shown; empty (finished
  // at once) while no tutorial has registered its hide step.
  static std::shared_ptr<Feedback::ParallelFeedback> HideAllFTUE();
  // Null clears.
  static void SetHideStepFactory(HideStepFactory factory);

  // The master switch of the first-time-user hints, on until someone turns
  // it off: a saved-game replay does for its length, so that replayed moves
  // raise no hints.
  static bool FTUEEnabled() { return m_FTUEEnabled; }
  static void SetFTUEEnabled(bool enabled) { m_FTUEEnabled = enabled; }

private:
  static inline bool m_FTUEEnabled = true;
};

}  // namespace Vesko
