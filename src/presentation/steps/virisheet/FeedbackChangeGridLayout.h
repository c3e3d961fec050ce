#pragma once
// Moves the viri sheet's grid lines from one mode's layout to another's over
// the sheet's transition time, counted by the match's time provider; the
// view gets the unclamped progress. Lands on progress 1 in its end.

#include "engine/scene/Ref.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/feedback/Feedback.h"

namespace Vesko::Logic {
class ITimeProvider;
}
namespace Vesko::View {
class IGridView;
}

namespace Vesko::Feedback {

class FeedbackChangeGridLayout : public Feedback {
public:
  // The duration is the viri-sheet settings' transition time when the step
  // is built. Without a time provider the frame time counts.
  FeedbackChangeGridLayout(View::IGridView* gridView, View::EViriSheetMode oldState, View::EViriSheetMode newState,
                           Logic::ITimeProvider* timeProvider);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override;

  float Duration() const { return m_Duration; }

private:
  Engine::Ref<View::IGridView> m_View;
  View::EViriSheetMode m_OldState;
  View::EViriSheetMode m_NewState;
  Logic::ITimeProvider* m_TimeProvider;
  float m_Duration;
  float m_Elapsed = 0.0f;
};

}  // namespace Vesko::Feedback
