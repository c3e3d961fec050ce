#pragma once
// Starts the countdown after which the notice shown after a wrong
// accusation hides itself. Acts in its end, so a skipped step starts it as
// well; while a saved game is being replayed it does nothing, so a restored
// match does not close a notice the replay has not shown for real. A
// missing notice is logged. Finished at once.

#include "game/feedback/Feedback.h"

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::View {
class IPostWrongAccusationView;
}

namespace Vesko::Feedback {

class FeedbackBeginPostWrongAccusationViewAutoHide : public Feedback {
public:
  static constexpr const char* kLogChannel = "Feedback";

  FeedbackBeginPostWrongAccusationViewAutoHide(View::IPostWrongAccusationView* postWrongAccusationPopup,
                                               Logic::GameContext* gameContext)
      : m_GameContext(gameContext), m_PostWrongAccusationPopup(postWrongAccusationPopup) {}

  void OnEnd() override;

private:
  Logic::GameContext* m_GameContext;
  View::IPostWrongAccusationView* m_PostWrongAccusationPopup;
};

}  // namespace Vesko::Feedback
