#pragma once
// Shows its object for a while, fading it by a curve of the elapsed
// fraction (0 at the start, 1 at the end) to opacity, then hides it and
// raises OnComplete. Reset starts the time again (the chat room's warning
// for a refused character is shown and reset each time).

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Qzt::Hub::Utils {

// A piecewise-linear curve through (time, value) keys in time order; before
// the first key its value, after the last the last's. An empty curve is 0.
class FadeCurve {
public:
  FadeCurve() = default;
  explicit FadeCurve(std::vector<std::pair<float, float>> keys) : m_Keys(std::move(keys)) {}
  static FadeCurve Linear(float from, float to) { return FadeCurve({{0.0f, from}, {1.0f, to}}); }
  float Evaluate(float time) const;

private:
  std::vector<std::pair<float, float>> m_Keys;
};

class TimedDisable : public Engine::Component {
public:
  // Set on the template.
  float m_TimeUntilDisappear = 2.0f;
  bool m_FadeCanvasGroup = false;
  bool m_FadeGraphic = false;
  Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
  Engine::Ref<Engine::UI::Image> m_Graphic;
  FadeCurve m_FadeCurve;

  std::function<void()> OnComplete;

  float RemainingTime() const { return m_RemainingTime; }
  void Reset();

  std::string_view className() const override { return "Qzt.Hub.Utils.TimedDisable"; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  void ApplyFade();
  void Complete();

  float m_RemainingTime = 0.0f;
  bool m_HasCanvasGroup = false;
  bool m_HasGraphic = false;
  bool m_Completing = false;
};

}  // namespace Qzt::Hub::Utils
