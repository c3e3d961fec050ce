#pragma once
// Sets a layout element's preferred width: at once (the single-width form,
// which sets it at its start and at its end), or eased from one width to
// another over a duration (by frame time). The eased form sets the start
// width when it starts, shows progress 0 on its first update and finishes
// on the update whose eased progress reaches 1; a duration of zero or less
// is finished when built. Both land on the target width in their end.

#include "engine/scene/Ref.h"
#include "game/feedback/EEasing.h"
#include "game/feedback/Feedback.h"

namespace Engine::UI {
class LayoutElement;
}

namespace Vesko::Feedback {

class FeedbackSetLayoutPreferredWidth : public Feedback {
public:
  FeedbackSetLayoutPreferredWidth(Engine::UI::LayoutElement* toChange, float fromWidth, float toWidth, float duration,
                                  EEasing easing);
  FeedbackSetLayoutPreferredWidth(Engine::UI::LayoutElement* toChange, float targetWidth);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Finished; }

private:
  void _SetWidth(float width) const;

  Engine::Ref<Engine::UI::LayoutElement> m_ToChange;
  float m_FromWidth;
  float m_ToWidth;
  float m_Duration;
  EEasing m_Easing;
  float m_Time = 0.0f;
  bool m_Finished;
};

}  // namespace Vesko::Feedback
