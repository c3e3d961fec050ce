#pragma once
// Tweens: a value moved from a start to a target over a duration, one step
// per frame, in scaled or unscaled time.
//
//   ColorTween tween;
//   tween.startColor = canvasRenderer.GetColor();
//   tween.targetColor = Color::red();
//   tween.duration = 0.1f;
//   tween.onColorChange = [this](const Color& c) { ... };
//   m_Runner.StartTween(std::move(tween));
//
// A TweenRunner runs one tween at a time for its owner: starting another
// replaces the running one (which stops where it is). Runners are ticked
// once per frame before LateUpdate; each tick adds the frame's delta
// (unscaled when ignoreTimeScale) and applies elapsed / duration, clamped,
// with the last step at exactly 1. A tween started on an owner that is not
// active in the hierarchy, or with no duration, jumps to its end at once;
// a running tween stops when its owner is destroyed or deactivated.

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/ObjectHandle.h"

namespace Engine {
class Component;
}

namespace Engine::UI {

// What a runner drives: any value that can be set at a fraction of its way.
class ITweenValue {
public:
  virtual ~ITweenValue() = default;
  virtual void TweenValue(float percentage) = 0;
  virtual bool ignoreTimeScale() const = 0;
  virtual float duration() const = 0;
  // False when there is nothing left to set (the callback was cleared).
  virtual bool ValidTarget() const = 0;
  // Called once after the final step.
  virtual void OnFinished() {}
};

struct ColorTween : ITweenValue {
  enum class ColorTweenMode { All, RGB, Alpha };

  Color startColor;
  Color targetColor;
  ColorTweenMode tweenMode = ColorTweenMode::All;
  float tweenDuration = 0.0f;
  bool tweenIgnoreTimeScale = false;
  std::function<void(const Color&)> onColorChange;
  std::function<void()> onFinish;

  // Only the channels of the mode move; the rest stay at startColor's.
  void TweenValue(float percentage) override;
  bool ignoreTimeScale() const override { return tweenIgnoreTimeScale; }
  float duration() const override { return tweenDuration; }
  bool ValidTarget() const override { return static_cast<bool>(onColorChange); }
  void OnFinished() override {
    if (onFinish) onFinish();
  }
};

struct FloatTween : ITweenValue {
  float startValue = 0.0f;
  float targetValue = 0.0f;
  float tweenDuration = 0.0f;
  bool tweenIgnoreTimeScale = false;
  std::function<void(float)> onValueChange;
  std::function<void()> onFinish;

  void TweenValue(float percentage) override;
  bool ignoreTimeScale() const override { return tweenIgnoreTimeScale; }
  float duration() const override { return tweenDuration; }
  bool ValidTarget() const override { return static_cast<bool>(onValueChange); }
  void OnFinished() override {
    if (onFinish) onFinish();
  }
};

class TweenRunner {
public:
  TweenRunner() = default;
  // A copy is idle: a copied graphic does not share its source's fade.
  TweenRunner(const TweenRunner&) {}
  TweenRunner& operator=(const TweenRunner&) {
    StopTween();
    return *this;
  }
  ~TweenRunner();

  // The component whose life bounds the tweens (usually the one holding the runner).
  void Init(const Component* owner);

  template <class T>
  void StartTween(T tween) {
    StartTween(std::unique_ptr<ITweenValue>(new T(std::move(tween))));
  }
  void StartTween(std::unique_ptr<ITweenValue> tween);
  // Leaves the value where the running tween put it.
  void StopTween();
  bool isRunning() const { return static_cast<bool>(m_Tween); }
  float elapsed() const { return m_Elapsed; }

  // Steps every running tween by this frame's time (the frame loop calls it).
  static void TickAll();
  static int runningCount();

private:
  bool Step(float scaledDelta, float unscaledDelta);

  ObjectHandle m_Owner;
  std::unique_ptr<ITweenValue> m_Tween;
  float m_Elapsed = 0.0f;
  bool m_Registered = false;
};

}  // namespace Engine::UI
