#pragma once
// Switches the viri sheet's overlay on, in its end; nothing when it is gone.

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "views/virisheet/IViriSheetView.h"

namespace Vesko::Feedback {

class FeedbackActivateViriSheetOverlay : public Feedback {
public:
  explicit FeedbackActivateViriSheetOverlay(View::IViriSheetView* view) : m_View(view) {}

  void OnEnd() override {
    if (View::IViriSheetView* view = m_View.get()) view->ActivateOverlay();
  }

private:
  Engine::Ref<View::IViriSheetView> m_View;
};

}  // namespace Vesko::Feedback
