/*
 * Fits a panel to the usable part of the screen by turning a pixel rectangle into anchors. The
 * rectangle is the device's safe area narrowed by a default margin, and it is applied only when it
 * differs from the last one. Each application also rescales two lists of objects for screens
 * narrower than the reference ratio. The static functions do the arithmetic on values passed in,
 * apart from the overloads that read the current screen.
 */
#include "views/layout/SafeArea.h"

#include <algorithm>
#include <cmath>

#include "core/logging/M.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vesko::View {

namespace {

constexpr float kReferenceRatio = SafeArea::REF_WIDTH_PIXELS / SafeArea::REF_HEIGHT_PIXELS;

float CurrentAspect() {
  const int h = Engine::Screen::height();
  // A screen without height counts as having the reference ratio, which gives a scale of 1 and
  // avoids dividing by zero.
  return h > 0 ? static_cast<float>(Engine::Screen::width()) / static_cast<float>(h) : kReferenceRatio;
}

bool SameRect(const Engine::Rect& a, const Engine::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

// Grows with both the aspect ratio and the size: doubling width and height keeps the ratio and
// doubles the margin. Portrait and square screens get none.
float SafeArea::GetDefaultMargin(int width, int height) {
  if (width <= height || height <= 0) return 0.0f;
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  return ((w / h) / REF_RATIO_LANDSCAPE) * REF_HMARGIN_PIXELS *
         ((w / REF_WIDTH_PIXELS + h / REF_HEIGHT_PIXELS) * 0.5f);
}

Engine::Rect SafeArea::GetDefaultSafeArea(int width, int height) {
  if (width <= height) return {0.0f, 0.0f, 0.0f, 0.0f};
  const float m = GetDefaultMargin(width, height);
  // The same margin comes off all four sides: 2000 by 1000 with a margin of 50 gives a rectangle
  // at (50, 50), 1900 by 900.
  return {m, m, static_cast<float>(width) - 2.0f * m, static_cast<float>(height) - 2.0f * m};
}

Engine::Rect SafeArea::GetSafeArea() {
  return GetSafeArea(Engine::Screen::safeArea(), Engine::Screen::width(), Engine::Screen::height());
}

Engine::Rect SafeArea::GetSafeArea(const Engine::Rect& device, int width, int height) {
  const Engine::Rect def = GetDefaultSafeArea(width, height);
  // A device area as large as the screen reserves nothing, so the default margins stand alone.
  if (static_cast<int>(device.width) == width && static_cast<int>(device.height) == height) return def;
  // Otherwise the two areas are intersected. With that default and a device area from x 100 to
  // 1900 at full height, the result runs from 100 to 1900 and from 50 to 950.
  return Engine::Rect::MinMaxRect(std::max(device.x, def.x), std::max(device.y, def.y),
                                  std::min(device.xMax(), def.xMax()), std::min(device.yMax(), def.yMax()));
}

float SafeArea::GetSafeAreaMarginValue(Edge edge) {
  return GetSafeAreaMarginValue(edge, GetSafeArea(), Engine::Screen::width(), Engine::Screen::height());
}

// The rectangle's origin is at the bottom left, so Left and Bottom are read directly and the other
// two are what remains: on a width of 2000, x 100 and width 1800 leave 100 on the right.
float SafeArea::GetSafeAreaMarginValue(Edge edge, const Engine::Rect& safe, int width, int height) {
  switch (edge) {
    case Edge::Left:
      return safe.x;
    case Edge::Right:
      return static_cast<float>(width) - (safe.width + safe.x);
    case Edge::Top:
      return static_cast<float>(height) - (safe.height + safe.y);
    case Edge::Bottom:
      return safe.y;
  }
  // A value outside the four edges is a caller's fault: logged, no margin.
  QztLogger::M::LogErrorF(kLogChannel, "GetSafeAreaMarginValue: edge {0} is out of range", static_cast<int>(edge));
  return 0.0f;
}

// Only ever shrinks: a screen at 90% of the reference ratio gives 0.9, unless the minimum is
// higher.
float SafeArea::ScaleDownFactor(float aspect) {
  if (aspect >= kReferenceRatio) return 1.0f;
  return Engine::Mathf::Clamp(aspect / kReferenceRatio, MIN_SCALE_MULTIPLIER, 1.0f);
}

void SafeArea::Awake() {
  if (Engine::UI::RectTransform* panel = Panel.get()) {
    m_OrigScale = panel->localScale();
    Refresh();
  }
}

void SafeArea::Refresh() {
  const Engine::Rect safe = GetSafeArea();
  // Without a panel the last area is not recorded, so a later call still applies it once a panel
  // is set.
  if (!SameRect(safe, m_LastSafeArea) && Panel.get()) ApplySafeArea(safe);
}

// Leaves the device's own area out; a later Refresh brings it back where the two differ.
void SafeArea::SetDefaultSafeArea() {
  const Engine::Rect safe = GetDefaultSafeArea(Engine::Screen::width(), Engine::Screen::height());
  if (!SameRect(safe, m_LastSafeArea) && Panel.get()) ApplySafeArea(safe);
}

void SafeArea::ApplySafeArea(const Engine::Rect& r) {
  m_LastSafeArea = r;
  const int width = Engine::Screen::width();
  const int height = Engine::Screen::height();
  if (Engine::UI::RectTransform* panel = Panel.get(); panel && width > 0 && height > 0) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Anchors are fractions of the screen: x 100 and width 1800 on 2000 pixels become 0.05 and
    // 0.95.
    panel->SetAnchors({r.x / w, r.y / h}, {(r.x + r.width) / w, (r.y + r.height) / h});
    QztLogger::M::LogF(kLogChannel, "New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                       sceneObject()->name(), r.x, r.y, r.width, r.height, width, height);
  }
  ScaleAdjustment(false);
}

// Scales are set, not multiplied, so repeated calls do not add up. The second list mirrors the
// first around 1: a factor of 0.9 gives 0.9 and 1.1. With m_Use off even a reset does nothing.
void SafeArea::ScaleAdjustment(bool reset) {
  if (!m_Use) return;
  const float c = reset ? 1.0f : ScaleDownFactor(CurrentAspect());
  for (const auto& ref : m_ObjectsToScaleDown)
    if (Engine::Transform* t = ref.get()) t->SetLocalScale(Engine::Vector3(c, c, c));
  for (const auto& ref : m_ObjectsToScaleUp)
    if (Engine::Transform* t = ref.get()) t->SetLocalScale(Engine::Vector3(2.0f - c, 2.0f - c, 2.0f - c));
}

// Unlike ScaleDownFactor this can exceed 1. The extra multiplier comes before the clamp, so the
// limits hold for the result, while the log shows the value before clamping.
float SafeArea::GetScaleMultiplier() const {
  const float current = CurrentAspect();
  float c = current / kReferenceRatio;
  if (c > 1.0f) c *= m_ScaleUpAdditionalMult;
  else if (c < 1.0f) c *= m_ScaleDownUpAdditionalMult;
  QztLogger::M::LogF(kLogChannel, "mult: {0} = currRatio: {1} / defRatio: {2}", c, current, kReferenceRatio);
  return Engine::Mathf::Clamp(c, MIN_SCALE_MULTIPLIER, MAX_SCALE_MULTIPLIER);
}

void SafeArea::ToggleSafeArea() {
  // None, then a landscape phone with a notch on the left and a home bar.
  m_SimulatedDevice = (m_SimulatedDevice + 1) % 2;
  if (m_SimulatedDevice == 0) {
    Engine::Screen::ClearSafeAreaOverride();
  } else {
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // Given as fractions so they fit any resolution. At 2436 by 1125 they are 132 and 63, and the
    // area is 2172 by 1062: the notch width comes off both sides, the bar off the bottom only.
    const float notch = w * (132.0f / 2436.0f);
    const float bar = h * (63.0f / 1125.0f);
    Engine::Screen::SetSafeAreaOverride({notch, bar, w - 2.0f * notch, h - bar});
  }
  // Applies the switched area at once.
  Refresh();
}

}  // namespace Vesko::View
