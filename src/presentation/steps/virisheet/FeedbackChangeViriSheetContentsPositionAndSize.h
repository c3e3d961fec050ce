#pragma once
// Moves and resizes the older viri sheet's contents from one mode's layout to
// another's over the sheet's transition time, counted by the match's time
// provider; the view gets the unclamped progress. Lands on progress 1 in its end.

#include "engine/scene/Ref.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/feedback/Feedback.h"

namespace Vesko::Logic {
class ITimeProvider;
}
namespace Vesko::View {
class IViriSheetViewOld;
}

namespace Vesko::Feedback {

class FeedbackChangeViriSheetContentsPositionAndSize : public Feedback {
public:
  // The duration is the viri-sheet settings' transition time when the step
  // is built. Without a time provider the frame time counts.
  FeedbackChangeViriSheetContentsPositionAndSize(View::IViriSheetViewOld* view, View::EViriSheetMode oldState,
                                                 View::EViriSheetMode newState, Logic::ITimeProvider* timeProvider);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override;

  float Duration() const { return m_Duration; }

private:
  Engine::Ref<View::IViriSheetViewOld> m_View;
  View::EViriSheetMode m_OldState;
  View::EViriSheetMode m_NewState;
  Logic::ITimeProvider* m_TimeProvider;
  float m_Duration;
  float m_Elapsed = 0.0f;
};

}  // namespace Vesko::Feedback
