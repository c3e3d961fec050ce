#pragma once
// Switches the given viri-sheet view to a mode, in its end, while the view
// exists.

#include "engine/scene/Ref.h"
#include "game/events/payloads/EViriSheetMode.h"
#include "game/feedback/Feedback.h"

namespace Vesko::View {
class IViriSheetView;
class IViriSheetViewOld;
}  // namespace Vesko::View

namespace Vesko::Feedback {

class FeedbackViriSheetChangeMode : public Feedback {
public:
  FeedbackViriSheetChangeMode(View::IViriSheetViewOld* viriSheetView, View::EViriSheetMode newMode);
  FeedbackViriSheetChangeMode(View::IViriSheetView* viriSheetView, View::EViriSheetMode newMode);

  void OnEnd() override;

private:
  Engine::Ref<View::IViriSheetViewOld> m_ViewOld;
  Engine::Ref<View::IViriSheetView> m_View;
  View::EViriSheetMode m_NewMode;
};

}  // namespace Vesko::Feedback
