#pragma once
// Turns cards over: every card's local rotation goes from the identity to
// half a turn about the vertical axis, linearly, with "SFX_CardsTurn" at the
// start. The first update shows the start; ended early, the cards stay at
// the last rotation shown.

#include <vector>

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Engine {
class Transform;
}

namespace Vesko::Feedback {

class FeedbackFlipCards : public Feedback {
public:
  static constexpr const char* kCardsTurnSound = "SFX_CardsTurn";

  FeedbackFlipCards(const std::vector<Engine::Transform*>& cardTransforms, float duration);

  void OnStart() override;
  void OnUpdate() override;
  bool IsFinished() override { return m_Finished; }

private:
  std::vector<Engine::Ref<Engine::Transform>> m_Cards;
  float m_Duration;
  float m_Elapsed = 0.0f;
  bool m_Finished = false;
};

}  // namespace Vesko::Feedback
