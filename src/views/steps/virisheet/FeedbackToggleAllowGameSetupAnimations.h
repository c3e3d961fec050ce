#pragma once
// Allows or forbids the viri sheet's animations during the game set-up, in
// its start; nothing when the sheet is gone.

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "views/virisheet/IViriSheetView.h"

namespace Vesko::Feedback {

class FeedbackToggleAllowGameSetupAnimations : public Feedback {
public:
  FeedbackToggleAllowGameSetupAnimations(View::IViriSheetView* viriSheetView, bool value)
      : m_View(viriSheetView), m_Value(value) {}

  void OnStart() override {
    if (View::IViriSheetView* view = m_View.get()) view->SetAllowAnimationDuringGameSetup(m_Value);
  }

private:
  Engine::Ref<View::IViriSheetView> m_View;
  bool m_Value;
};

}  // namespace Vesko::Feedback
