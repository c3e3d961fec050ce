#pragma once
// A popup's show or hide animation as a step of the menu transition: a
// value eased from one end to the other over a duration of frames, handed
// to a setter each update; the end sets the exact end value, so a skipped
// transition lands where a played one would.

#include <functional>

#include "engine/tween/GlidexEase.h"
#include "game/feedback/IFeedback.h"

namespace Vesko::UI::MenuSystem {

class PopupValueTween : public Feedback::IFeedback {
public:
  PopupValueTween(float from, float to, float duration, Engine::Tween::EGlidexEase ease,
                  std::function<void(float)> onValue);

  void OnStart() override {}
  void OnUpdate() override;
  void OnEnd() override { Apply(1.0f); }
  bool IsFinished() override { return m_Elapsed >= m_Duration; }

private:
  void Apply(float progress);

  float m_From;
  float m_To;
  float m_Duration;
  Engine::Tween::EGlidexEase m_Ease;
  std::function<void(float)> m_OnValue;
  float m_Elapsed = 0.0f;
};

}  // namespace Vesko::UI::MenuSystem
