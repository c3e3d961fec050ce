#pragma once
// A popup's show or hide animation as a step of the menu transition: a
// value eased from one end to the other over a duration of frames, handed
// to a setter each update; the end sets the exact end value, so a skipped
// transition lands where a played one would.

#include <functional>

#include "engine/math/Vectors.h"
#include "engine/scene/Ref.h"
#include "engine/tween/GlidexEase.h"
#include "game/feedback/IFeedback.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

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

// The list popups' look: the shade over root (the background that fades,
// its alpha kept in backgroundAlpha) and a panel of that size on it.
Engine::SceneObject* FadingPanel(Engine::SceneObject* root, Engine::Vector2 size, Engine::Ref<Engine::UI::Image>& background,
                                 float& backgroundAlpha);

// The list popups' animations. Show: the panel scales 0 to 1 (ease-out-quad)
// and the background gets its own alpha back. Hide: the panel scales 1 to 0
// while the background fades from backgroundAlpha to 0 (both ease-out-back).
// Each lasts duration seconds.
Feedback::FeedbackPtr PanelScaleIn(Engine::Ref<Engine::UI::RectTransform> panel, Engine::Ref<Engine::UI::Image> background,
                                   float backgroundAlpha, float duration);
Feedback::FeedbackPtr PanelScaleOut(Engine::Ref<Engine::UI::RectTransform> panel,
                                    Engine::Ref<Engine::UI::Image> background, float backgroundAlpha, float duration);

}  // namespace Vesko::UI::MenuSystem
