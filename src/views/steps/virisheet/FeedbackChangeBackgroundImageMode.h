#pragma once
// Moves a picture's rectangle (anchors and size) from where it is at the
// step's start to new values over a duration (linear, by frame time); lands
// on the new values in its end.

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vesko::Feedback {

class FeedbackChangeBackgroundImageMode : public Feedback {
public:
  FeedbackChangeBackgroundImageMode(Engine::UI::RectTransform* imageRectTransform, Engine::Vector2 newAnchorMin,
                                    Engine::Vector2 newAnchorMax, Engine::Vector2 newSizeDelta, float duration);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override;

private:
  Engine::Ref<Engine::UI::RectTransform> m_Rect;
  Engine::Vector2 m_FromAnchorMin{0.0f, 0.0f};
  Engine::Vector2 m_FromAnchorMax{0.0f, 0.0f};
  Engine::Vector2 m_FromSizeDelta{0.0f, 0.0f};
  Engine::Vector2 m_NewAnchorMin;
  Engine::Vector2 m_NewAnchorMax;
  Engine::Vector2 m_NewSizeDelta;
  float m_Duration;
  float m_Elapsed = 0.0f;
};

}  // namespace Vesko::Feedback
