#pragma once
// Fits a UI panel into the screen's safe area, clamped to a default margin
// measured against the 3840 x 2160 reference screen, and scales listed
// objects on screens narrower than the reference. Its shared operations
// answer the safe area and its edge margins for any view.

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/RectTransform.h"

namespace Engine {
class Transform;
}

namespace Vesko::View {

class SafeArea : public Engine::Cloneable<SafeArea, Engine::Component> {
public:
  static constexpr float REF_WIDTH_PIXELS = 3840.0f;
  static constexpr float REF_HEIGHT_PIXELS = 2160.0f;
  static constexpr float REF_HMARGIN_PIXELS = 80.0f;
  static constexpr float REF_VMARGIN_PIXELS = 80.0f;
  static constexpr float REF_RATIO_LANDSCAPE = 1.7777778f;
  static constexpr float MIN_SCALE_MULTIPLIER = 0.8f;
  static constexpr float MAX_SCALE_MULTIPLIER = 1000.0f;
  static constexpr int DEFAULT_WIDTH = 3840;
  static constexpr int DEFAULT_HEIGHT = 2160;
  static constexpr const char* kLogChannel = "SafeArea";

  using Edge = Engine::UI::RectTransform::Edge;

  // The default safe area of a window, in pixels from its bottom-left
  // corner: empty for a portrait (or square) window, else the margin
  // ((w / h) / 1.7777778) x 80 x ((w / 3840 + h / 2160) / 2) on every side.
  static Engine::Rect GetDefaultSafeArea(int width, int height);
  static float GetDefaultMargin(int width, int height);
  // The device's safe area clamped into the default one; the default alone
  // when the device reports the whole window.
  static Engine::Rect GetSafeArea();
  static Engine::Rect GetSafeArea(const Engine::Rect& deviceSafeArea, int width, int height);
  // Pixels between that window edge and the safe area.
  static float GetSafeAreaMarginValue(Edge edge);
  static float GetSafeAreaMarginValue(Edge edge, const Engine::Rect& safeArea, int width, int height);
  // The uniform scale of the scale-down list for a width-to-height ratio:
  // 1 at or above the reference, else ratio / reference clamped to [0.8, 1].
  static float ScaleDownFactor(float aspect);

  // Remembers the panel's scale and fits it at once.
  void Awake() override;

  // Applies the safe area when it differs from the last one applied.
  void Refresh();
  // The same with the default safe area.
  void SetDefaultSafeArea();
  // Anchors the panel to r (pixels of the current window), then scales.
  void ApplySafeArea(const Engine::Rect& r);
  // With m_Use: the scale-down objects get ScaleDownFactor (1 when reset),
  // the scale-up objects 2 minus it.
  void ScaleAdjustment(bool reset);
  // The current ratio over the reference, times the additional multiplier
  // of its side, clamped to [0.8, 1000].
  float GetScaleMultiplier() const;
  // Steps through the simulated devices (none, a phone with a notch) and
  // refreshes.
  void ToggleSafeArea();

  const Engine::Rect& LastSafeArea() const { return m_LastSafeArea; }
  int SimulatedDevice() const { return m_SimulatedDevice; }

  // Authored on the panel's object; public for templates and tests.
  Engine::Ref<Engine::UI::RectTransform> Panel;
  bool m_Use = false;
  std::vector<Engine::Ref<Engine::Transform>> m_ObjectsToScaleDown;
  std::vector<Engine::Ref<Engine::Transform>> m_ObjectsToScaleUp;
  float m_ScaleUpAdditionalMult = 1.0f;
  float m_ScaleDownUpAdditionalMult = 1.0f;

private:
  Engine::Rect m_LastSafeArea{0.0f, 0.0f, 0.0f, 0.0f};
  Engine::Vector3 m_OrigScale{1.0f, 1.0f, 1.0f};
  int m_SimulatedDevice = 0;
};

}  // namespace Vesko::View
