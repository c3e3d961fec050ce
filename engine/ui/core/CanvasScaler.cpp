/*
 * Works out a canvas's scale factor and reference pixels per unit and writes them to the Canvas on
 * the same object. The setters sanitise and store their values without touching the canvas, so a
 * change shows only when Handle next runs. Handle passes fixed values to a world-space canvas and
 * computes them from screen size or DPI for the others. Disabling puts the canvas back to a scale
 * of 1 and 100 pixels per unit.
 */
#include "engine/ui/core/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/ui/core/Canvas.h"

namespace Engine::UI {

namespace {

// Smallest reference side allowed, which keeps the divisions by the reference resolution away from
// zero.
constexpr float kMinReference = 1e-5f;

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

float UnitsPerInch(CanvasScaler::Unit unit) {
  switch (unit) {
    case CanvasScaler::Unit::Centimeters: return 2.54f;
    case CanvasScaler::Unit::Millimeters: return 25.4f;
    case CanvasScaler::Unit::Inches: return 1.0f;
    case CanvasScaler::Unit::Points: return 72.0f;
    case CanvasScaler::Unit::Picas: return 6.0f;
  }
  return 72.0f;
}

}  // namespace

void CanvasScaler::SetUiScaleMode(ScaleMode mode) { m_ScaleMode = mode; }

// Finite runs first so that NaN or infinity becomes 1; the floor of 0.01 then keeps zero and
// negative factors from collapsing the canvas.
void CanvasScaler::SetScaleFactor(float factor) { m_ScaleFactor = std::max(0.01f, Finite(factor, 1.0f)); }

void CanvasScaler::SetReferencePixelsPerUnit(float value) {
  // NaN fails the comparison and takes the outer 100, while positive infinity passes it and is
  // caught by Finite.
  m_ReferencePixelsPerUnit = value > 0.0f ? Finite(value, 100.0f) : 100.0f;
}

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
  m_ReferenceResolution = Vector2(std::max(kMinReference, Finite(resolution.x, kMinReference)),
                                  std::max(kMinReference, Finite(resolution.y, kMinReference)));
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) { m_ScreenMatchMode = mode; }

void CanvasScaler::SetMatchWidthOrHeight(float match) { m_MatchWidthOrHeight = std::clamp(Finite(match, 0.0f), 0.0f, 1.0f); }

void CanvasScaler::SetPhysicalUnit(Unit unit) { m_PhysicalUnit = unit; }

void CanvasScaler::SetFallbackScreenDPI(float dpi) { m_FallbackScreenDPI = dpi > 0.0f ? dpi : 96.0f; }

void CanvasScaler::SetDefaultSpriteDPI(float dpi) { m_DefaultSpriteDPI = std::max(1.0f, Finite(dpi, 96.0f)); }

void CanvasScaler::SetDynamicPixelsPerUnit(float value) { m_DynamicPixelsPerUnit = value > 0.0f ? Finite(value, 1.0f) : 1.0f; }

float CanvasScaler::ComputeScaleWithScreenSize(const Vector2& screenSize, const Vector2& referenceResolution,
                                               ScreenMatchMode mode, float matchWidthOrHeight) {
  // Clamped again because this static function accepts any reference, not just one that went
  // through SetReferenceResolution.
  const Vector2 reference(std::max(kMinReference, referenceResolution.x), std::max(kMinReference, referenceResolution.y));
  // An empty screen (a minimised window) keeps the canvas usable.
  if (!(screenSize.x > 0.0f) || !(screenSize.y > 0.0f)) return 1.0f;
  // For a 1920x1080 screen and an 800x600 reference, rx is 2.4 and ry is 1.8. Expand then picks
  // 1.8, so the whole reference area fits, and Shrink picks 2.4, so the canvas is never larger
  // than the reference on either axis.
  const float rx = screenSize.x / reference.x;
  const float ry = screenSize.y / reference.y;
  switch (mode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      // Blending in log space treats halving and doubling alike: a match of
      // 0.5 between x2 and x0.5 gives x1.
      const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      const float logWidth = std::log2(rx);
      const float logHeight = std::log2(ry);
      // Match 0 gives the width ratio and 1 the height ratio. With ratios 4 and 1 the logs are 2
      // and 0, so a match of 0.5 blends to 1 and returns a scale of 2.
      const float blended = logWidth + (logHeight - logWidth) * match;
      return std::pow(2.0f, blended);
    }
    case ScreenMatchMode::Expand: return std::min(rx, ry);
    case ScreenMatchMode::Shrink: return std::max(rx, ry);
  }
  return 1.0f;
}

float CanvasScaler::ComputeScaleFactor(const Vector2& screenSize, float dpi) const {
  switch (m_ScaleMode) {
    case ScaleMode::ConstantPixelSize: return m_ScaleFactor;
    case ScaleMode::ScaleWithScreenSize:
      return ComputeScaleWithScreenSize(screenSize, m_ReferenceResolution, m_ScreenMatchMode, m_MatchWidthOrHeight);
    case ScaleMode::ConstantPhysicalSize: {
      // A DPI of zero or less counts as unknown and uses the fallback.
      const float currentDpi = dpi > 0.0f ? dpi : m_FallbackScreenDPI;
      // Gives pixels per chosen unit: 96 DPI with Points is 96 / 72, about 1.33 pixels to a point.
      return currentDpi / UnitsPerInch(m_PhysicalUnit);
    }
  }
  return 1.0f;
}

void CanvasScaler::Handle() {
  Canvas* canvas = GetComponent<Canvas>();
  // Nested canvases are left alone, as is the canvas of a scaler that is disabled or inactive.
  if (canvas == nullptr || !canvas->isRootCanvas() || !isActiveAndEnabled()) return;
  if (canvas->renderMode() == RenderMode::WorldSpace) {
    HandleWorldCanvas(*canvas);
  } else {
    HandleScreenCanvas(*canvas);
  }
}

void CanvasScaler::HandleWorldCanvas(Canvas& canvas) {
  canvas.SetScaleFactor(m_DynamicPixelsPerUnit);
  canvas.SetReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
}

void CanvasScaler::HandleScreenCanvas(Canvas& canvas) {
  const Rect area = canvas.pixelRect();
  canvas.SetScaleFactor(ComputeScaleFactor(area.size(), Screen::dpi()));
  float referencePpu = m_ReferencePixelsPerUnit;
  // Restates the sprite density in the physical unit: 100 pixels per unit with Points and a sprite
  // DPI of 96 becomes 100 * 72 / 96 = 75.
  if (m_ScaleMode == ScaleMode::ConstantPhysicalSize) referencePpu *= UnitsPerInch(m_PhysicalUnit) / m_DefaultSpriteDPI;
  canvas.SetReferencePixelsPerUnit(referencePpu);
}

void CanvasScaler::OnEnable() { Handle(); }

void CanvasScaler::OnDisable() {
  if (Canvas* canvas = GetComponent<Canvas>()) {
    canvas->SetScaleFactor(1.0f);
    canvas->SetReferencePixelsPerUnit(100.0f);
  }
}

}  // namespace Engine::UI
