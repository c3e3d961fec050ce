/*
 * Answers which UI roles a component has by running the casts once per concrete class and keeping
 * the resulting bits in a map. UIComponentKindsOf is the entry to that map, and UIRaycastFilterOf
 * tests its bits before casting. UIRectTransformOf works on transforms and does without the map.
 */
#include "engine/ui/core/UIComponentKinds.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/ICanvasRaycastFilter.h"
#include "engine/ui/core/Mask.h"
#include "engine/ui/core/MaskableGraphic.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"

namespace Engine::UI {

namespace {

// The tests are independent, so the bits add up: a class that is both a Graphic and an
// ICanvasRaycastFilter gets at least 16 + 64 = 80.
std::uint8_t Classify(const Component* c) {
  std::uint8_t kinds = 0;
  if (dynamic_cast<const Canvas*>(c) != nullptr) kinds |= kUICanvas;
  if (dynamic_cast<const CanvasGroup*>(c) != nullptr) kinds |= kUICanvasGroup;
  if (dynamic_cast<const RectMask2D*>(c) != nullptr) kinds |= kUIRectMask2D;
  if (dynamic_cast<const Mask*>(c) != nullptr) kinds |= kUIMask;
  if (dynamic_cast<const Graphic*>(c) != nullptr) kinds |= kUIGraphic;
  if (dynamic_cast<const MaskableGraphic*>(c) != nullptr) kinds |= kUIMaskableGraphic;
  if (dynamic_cast<const ICanvasRaycastFilter*>(c) != nullptr) kinds |= kUIRaycastFilter;
  return kinds;
}

// Keyed by the concrete class's type_info; a class seen through two
// type_info objects (two libraries) just has two entries.
std::unordered_map<const std::type_info*, std::uint8_t>& Cache() {
  // Each thread fills its own map, so lookups need no lock and a class is classified once per
  // thread.
  static thread_local std::unordered_map<const std::type_info*, std::uint8_t> cache;
  return cache;
}

}  // namespace

std::uint8_t UIComponentKindsOf(const Component* component) {
  if (component == nullptr) return 0;
  // Dereferencing gives the type of the whole object, not Component; on a null pointer typeid
  // would throw, hence the test above.
  const std::type_info* type = &typeid(*component);
  auto& cache = Cache();
  const auto it = cache.find(type);
  if (it != cache.end()) return it->second;
  const std::uint8_t kinds = Classify(component);
  cache.emplace(type, kinds);
  return kinds;
}

ICanvasRaycastFilter* UIRaycastFilterOf(Component* component) {
  return (UIComponentKindsOf(component) & kUIRaycastFilter) != 0 ? dynamic_cast<ICanvasRaycastFilter*>(component)
                                                                 : nullptr;
}

RectTransform* UIRectTransformOf(Transform* transform) {
  if (transform == nullptr) return nullptr;
  if (typeid(*transform) == typeid(RectTransform)) return static_cast<RectTransform*>(transform);
  // Reached by classes derived from RectTransform, which fail the exact comparison, and by other
  // transforms, which give nullptr.
  return dynamic_cast<RectTransform*>(transform);
}

}  // namespace Engine::UI
