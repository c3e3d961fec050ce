#pragma once
// Swaps two cards of a pile: each travels on a quadratic curve to the other's
// place, card 0 bulging to the left and card 1 to the right by the
// horizontal offset (world units), linearly over the duration. The first
// time the progress reaches 0.8 the two exchange their stacking order
// (sibling indices recorded at construction), so the card passing over is
// drawn on top from then on. Ended before it finished (skip mode) it puts
// both cards in their end places and exchanges the stacking order if that
// has not happened yet, so a skipped shuffle leaves the pile as a played one.

#include <array>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Engine {
class Transform;
}

namespace Vesko::Feedback {

class FeedbackSwapCards : public Feedback {
public:
  static constexpr float kSwapStackingAt = 0.8f;

  FeedbackSwapCards(const std::array<Engine::Transform*, 2>& pair, float duration, float horizontalOffset);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Finished; }

  bool Swapped() const { return m_Swapped; }

private:
  std::array<Engine::Ref<Engine::Transform>, 2> m_Pair;
  std::array<int, 2> m_SiblingIndices{0, 0};
  std::array<Engine::Vector3, 2> m_Start{};
  std::array<Engine::Vector3, 2> m_End{};
  std::array<Engine::Vector3, 2> m_Control{};
  float m_Duration;
  float m_HorizontalOffset;
  float m_Elapsed = 0.0f;
  bool m_Finished = false;
  bool m_Swapped = false;

  void _ExchangeStacking();
};

}  // namespace Vesko::Feedback
