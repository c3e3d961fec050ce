#pragma once
// Moves and resizes the older viri sheet's contents from one mode's layout to
// another's over the sheet's transition time, counted by the match's time
// provider; the view gets the unclamped progress. Lands on progress 1 in its end.

#include "engine/scene/Ref.h"
#include "views/steps/virisheet/FeedbackViriSheetModeTransition.h"

namespace Vesko::View {
class IViriSheetViewOld;
}

namespace Vesko::Feedback {

class FeedbackChangeViriSheetContentsPositionAndSize : public FeedbackViriSheetModeTransition {
public:
  // Without a time provider the frame time counts.
  FeedbackChangeViriSheetContentsPositionAndSize(View::IViriSheetViewOld* view, View::EViriSheetMode oldState,
                                                 View::EViriSheetMode newState, Logic::ITimeProvider* timeProvider);

protected:
  void _Apply(View::EViriSheetMode oldState, View::EViriSheetMode newState, float progress) override;

private:
  Engine::Ref<View::IViriSheetViewOld> m_View;
};

}  // namespace Vesko::Feedback
