#pragma once
// Colours and shows the older viri sheet's background stroke, in its end;
// nothing when the view is gone.

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "views/virisheet/IViriSheetViewOld.h"

namespace Vesko::Feedback {

class FeedbackColorAndShowViriSheetBackgroundStroke : public Feedback {
public:
  FeedbackColorAndShowViriSheetBackgroundStroke(View::IViriSheetViewOld* view, const Engine::Color& color)
      : m_View(view), m_Color(color) {}

  void OnEnd() override {
    if (View::IViriSheetViewOld* view = m_View.get()) view->FEEDBACK_ColorAndShowBackgroundStroke(m_Color);
  }

private:
  Engine::Ref<View::IViriSheetViewOld> m_View;
  Engine::Color m_Color;
};

}  // namespace Vesko::Feedback
