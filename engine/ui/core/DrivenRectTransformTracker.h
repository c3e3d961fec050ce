#pragma once
// DrivenRectTransformTracker: what a layout controller records about the
// rect transforms it sets, so that others (tests, tools, a second
// controller) can see which of their values are driven and by whom.
//
//   m_Tracker.Clear();
//   m_Tracker.Add(this, child, DrivenTransformProperties::SizeDelta);
//
// Clear releases every transform added since the last Clear. Copies start
// empty: a copied controller drives nothing until it lays out.

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {
class Object;
}

namespace Engine::UI {

class RectTransform;

enum class DrivenTransformProperties : std::uint32_t {
  None = 0,
  AnchoredPositionX = 1u << 1,
  AnchoredPositionY = 1u << 2,
  AnchoredPositionZ = 1u << 3,
  Rotation = 1u << 4,
  ScaleX = 1u << 5,
  ScaleY = 1u << 6,
  ScaleZ = 1u << 7,
  AnchorMinX = 1u << 8,
  AnchorMinY = 1u << 9,
  AnchorMaxX = 1u << 10,
  AnchorMaxY = 1u << 11,
  SizeDeltaX = 1u << 12,
  SizeDeltaY = 1u << 13,
  PivotX = 1u << 14,
  PivotY = 1u << 15,
  AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
  AnchoredPosition3D = AnchoredPosition | AnchoredPositionZ,
  Scale = ScaleX | ScaleY | ScaleZ,
  AnchorMin = AnchorMinX | AnchorMinY,
  AnchorMax = AnchorMaxX | AnchorMaxY,
  Anchors = AnchorMin | AnchorMax,
  SizeDelta = SizeDeltaX | SizeDeltaY,
  Pivot = PivotX | PivotY,
  All = 0xFFFFFFFEu,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
  return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b) {
  return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr DrivenTransformProperties& operator|=(DrivenTransformProperties& a, DrivenTransformProperties b) {
  return a = a | b;
}
constexpr bool HasAny(DrivenTransformProperties value, DrivenTransformProperties flags) {
  return (static_cast<std::uint32_t>(value) & static_cast<std::uint32_t>(flags)) != 0;
}

class DrivenRectTransformTracker {
public:
  DrivenRectTransformTracker() = default;
  DrivenRectTransformTracker(const DrivenRectTransformTracker&) {}
  DrivenRectTransformTracker& operator=(const DrivenRectTransformTracker&) { return *this; }
  ~DrivenRectTransformTracker() { Clear(); }

  // Marks those properties of rectTransform as driven by driver (added to
  // what the transform already records for the same driver).
  void Add(const Object* driver, RectTransform* rectTransform, DrivenTransformProperties properties);
  void Clear();
  int count() const { return static_cast<int>(m_Entries.size()); }

private:
  struct Entry {
    Ref<RectTransform> target;
    const Object* driver;
  };
  std::vector<Entry> m_Entries;
};

}  // namespace Engine::UI
