#pragma once
// Slides a drawn viri card to the side: the caller has put the card under
// the left target already, and the step moves its anchored position from
// where it is at the start to (0, 0), its new parent's anchor, linearly over
// the duration. Each update first adds the frame's time; the end sets
// (0, 0). The left target itself is not read. A card destroyed meanwhile is
// left alone.

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vesko::Feedback {

class FeedbackViriCardMoveToLeft : public IFeedback {
public:
  FeedbackViriCardMoveToLeft(Engine::UI::RectTransform* toMove, Engine::UI::RectTransform* leftTarget,
                             float duration);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override;

private:
  Engine::Ref<Engine::UI::RectTransform> m_ToMove;
  Engine::Ref<Engine::UI::RectTransform> m_LeftTarget;
  float m_Duration;
  float m_Elapsed = 0.0f;
  Engine::Vector2 m_From{0.0f, 0.0f};
};

}  // namespace Vesko::Feedback
