#pragma once
// Gives the layers of a tilted UI element a depth and scale that follow how
// squarely the element faces the viewer. Every late frame the facing value
// a (the dot product of the view direction with the element's forward
// direction, clamped to 0..1; 0 while the effect is off) is remapped from
// remapMin..remapMax to 0..1 and smoothed (ease-in sine, or ease-in-out
// sine); each layer then takes c = a x its depth factor (clamped to 0..1),
// the depth depthOffsetMin + (depthOffsetMax - depthOffsetMin) c (its
// anchored z, or 0 with fake depth) and, with scale compensation, the scale
// of scale moved towards dynamicScale by c (dynamic compensation) or of
// scale alone. The view direction is the root canvas's forward for an
// overlay canvas, the direction from the canvas's camera to the element for
// a camera canvas (forward, as an overlay, when it has no camera), and none
// for a world canvas.

#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class Canvas;
class RectTransform;
}  // namespace Engine::UI

namespace Vesko::UI::Effects {

class UIParallaxEffect : public Engine::Cloneable<UIParallaxEffect> {
public:
  class ParallaxLayer {
  public:
    ParallaxLayer() = default;
    ParallaxLayer(Engine::UI::RectTransform* transform, float depthFactor)
        : m_Transform(transform), m_DepthFactor(depthFactor) {}
    Engine::UI::RectTransform* Transform() const { return m_Transform.get(); }
    float DepthFactor() const { return m_DepthFactor; }

  private:
    Engine::Ref<Engine::UI::RectTransform> m_Transform;
    float m_DepthFactor = 0.0f;
  };

  void SetTransform(Engine::UI::RectTransform* transform) { m_Transform = transform; }
  void SetLayers(std::vector<ParallaxLayer> layers) { m_Layers = std::move(layers); }
  void SetEffectEnabled(bool enabled) { m_EffectEnabled = enabled; }
  void SetRemap(bool remap, float remapMin, float remapMax);
  void SetSmooth(bool smooth, bool smoothInOnly);
  void SetDepthOffsets(float depthOffsetMin, float depthOffsetMax);
  void SetScaleCompensation(bool scaleCompensation, float scale);
  void SetDynamicScaleCompensation(bool dynamicScaleCompensation, float dynamicScale);
  void SetFakeDepth(bool fakeDepth) { m_FakeDepth = fakeDepth; }
  // The depth computed last (of the last layer).
  float currentDepth() const { return m_CurrentDepth; }

  // The facing value from the raw dot product: clamped, remapped, smoothed.
  float FacingValue(float dot) const;
  // A layer's depth and uniform scale at facing value a.
  float LayerDepth(float a, float depthFactor) const;
  float LayerScale(float a, float depthFactor) const;

  static float EaseInOutSine(float t);
  static float EaseInSine(float t);
  static float EaseOutSine(float t);

  std::string_view className() const override { return "UIParallaxEffect"; }

protected:
  void LateUpdate() override;

private:
  Engine::Vector3 ViewDirection(const Engine::UI::RectTransform& rect);

  Engine::Ref<Engine::UI::RectTransform> m_Transform;
  Engine::Ref<Engine::UI::Canvas> m_RootCanvas;
  std::vector<ParallaxLayer> m_Layers;
  bool m_EffectEnabled = true;
  bool m_Remap = true;
  float m_RemapMin = 0.0f;
  float m_RemapMax = 1.0f;
  bool m_Smooth = true;
  bool m_SmoothInOnly = false;
  float m_DepthOffsetMin = 0.0f;
  float m_DepthOffsetMax = 50.0f;
  bool m_ScaleCompensation = true;
  float m_Scale = 1.0f;
  bool m_DynamicScaleCompensation = false;
  float m_DynamicScale = 1.25f;
  float m_CurrentDepth = 0.0f;
  bool m_FakeDepth = true;
};

}  // namespace Vesko::UI::Effects
