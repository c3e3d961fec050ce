/*
 * Turns the angle between a UI element and the viewer into a depth and scale for its layers.
 * LateUpdate reduces the view direction and the element's forward to one facing value, then
 * applies it through LayerDepth and LayerScale. The setters only store parameters, so a change
 * shows at the next late frame.
 */
#include "ui/effects/UIParallaxEffect.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/effects/RootCanvasLookup.h"

namespace Vesko::UI::Effects {

using Engine::Mathf;

float UIParallaxEffect::EaseInOutSine(float t) { return (1.0f - std::cos(t * Mathf::PI)) / 2.0f; }
float UIParallaxEffect::EaseInSine(float t) { return 1.0f - std::cos(t * Mathf::PI / 2.0f); }
float UIParallaxEffect::EaseOutSine(float t) { return std::sin(t * Mathf::PI / 2.0f); }

void UIParallaxEffect::SetRemap(bool remap, float remapMin, float remapMax) {
  m_Remap = remap;
  m_RemapMin = remapMin;
  m_RemapMax = remapMax;
}

void UIParallaxEffect::SetSmooth(bool smooth, bool smoothInOnly) {
  m_Smooth = smooth;
  m_SmoothInOnly = smoothInOnly;
}

void UIParallaxEffect::SetDepthOffsets(float depthOffsetMin, float depthOffsetMax) {
  m_DepthOffsetMin = depthOffsetMin;
  m_DepthOffsetMax = depthOffsetMax;
}

void UIParallaxEffect::SetScaleCompensation(bool scaleCompensation, float scale) {
  m_ScaleCompensation = scaleCompensation;
  m_Scale = scale;
}

void UIParallaxEffect::SetDynamicScaleCompensation(bool dynamicScaleCompensation, float dynamicScale) {
  m_DynamicScaleCompensation = dynamicScaleCompensation;
  m_DynamicScale = dynamicScale;
}

float UIParallaxEffect::FacingValue(float dot) const {
  float a = Mathf::Clamp01(dot);
  // Equal bounds give 0 instead of a division by zero. With bounds 0.5 and 1, a dot product of
  // 0.75 becomes 0.5; ease-in-out sine keeps that at 0.5, ease-in sine makes it about 0.29.
  if (m_Remap) a = m_RemapMin == m_RemapMax ? 0.0f : Mathf::Clamp01((a - m_RemapMin) / (m_RemapMax - m_RemapMin));
  if (m_Smooth) a = m_SmoothInOnly ? EaseInSine(a) : EaseInOutSine(a);
  return a;
}

float UIParallaxEffect::LayerDepth(float a, float depthFactor) const {
  // With offsets 0 and 50, a of 0.5 and a factor of 0.5 give c = 0.25 and a depth of 12.5.
  const float c = Mathf::Clamp01(a * depthFactor);
  return m_DepthOffsetMin + (m_DepthOffsetMax - m_DepthOffsetMin) * c;
}

float UIParallaxEffect::LayerScale(float a, float depthFactor) const {
  if (!m_ScaleCompensation) return 1.0f;
  if (!m_DynamicScaleCompensation) return m_Scale;
  return Mathf::Lerp(m_Scale, m_DynamicScale, Mathf::Clamp01(a * depthFactor));
}

Engine::Vector3 UIParallaxEffect::ViewDirection(const Engine::UI::RectTransform& rect) {
  const Engine::UI::Canvas* root = RootCanvasOf(rect, m_RootCanvas);
  if (root == nullptr) return Engine::Vector3(0.0f);
  switch (root->renderMode()) {
    case Engine::UI::RenderMode::ScreenSpaceCamera:
      if (const Engine::Camera* camera = root->worldCamera()) {
        const Engine::Vector3 toRect = rect.position() - camera->transform()->position();
        const float distance = glm::length(toRect);
        // An element at the camera's own position has no direction; the zero vector makes the dot
        // product 0.
        return distance > 1e-5f ? toRect / distance : Engine::Vector3(0.0f);
      }
      // Without a camera it is drawn as an overlay.
      return root->transform()->forward();
    case Engine::UI::RenderMode::ScreenSpaceOverlay: return root->transform()->forward();
    case Engine::UI::RenderMode::WorldSpace: break;
  }
  return Engine::Vector3(0.0f);
}

void UIParallaxEffect::LateUpdate() {
  Engine::UI::RectTransform* rect = m_Transform.get();
  if (rect == nullptr) return;
  float a = 0.0f;
  // With the effect off the layers are still written, so they return to depthOffsetMin and the
  // base scale instead of keeping their last values.
  if (m_EffectEnabled) a = FacingValue(glm::dot(ViewDirection(*rect), rect->forward()));
  for (const ParallaxLayer& layer : m_Layers) {
    Engine::UI::RectTransform* layerRect = layer.Transform();
    if (layerRect == nullptr) continue;
    m_CurrentDepth = LayerDepth(a, layer.DepthFactor());
    const Engine::Vector3 anchored = layerRect->anchoredPosition3D();
    // x and y are written back as read, so only z belongs to this effect.
    layerRect->SetAnchoredPosition3D(
        Engine::Vector3(anchored.x, anchored.y, m_FakeDepth ? 0.0f : m_CurrentDepth));
    layerRect->SetLocalScale(Engine::Vector3(LayerScale(a, layer.DepthFactor())));
  }
}

}  // namespace Vesko::UI::Effects
