#pragma once
// Takes the tick off a row header, in its end; nothing when it is gone.

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"
#include "views/virisheet/IViriSheetRowHeader.h"

namespace Vesko::Feedback {

class FeedbackDisableTickOnHeader : public Feedback {
public:
  explicit FeedbackDisableTickOnHeader(View::IViriSheetRowHeader* view) : m_View(view) {}

  void OnEnd() override {
    if (View::IViriSheetRowHeader* view = m_View.get()) view->DisableTickNote();
  }

private:
  Engine::Ref<View::IViriSheetRowHeader> m_View;
};

}  // namespace Vesko::Feedback
