/*
 * Stamps each rect transform with its driver and the properties driven, and keeps an entry per Add
 * so that Clear can undo the stamps.
 */
#include "engine/ui/core/DrivenRectTransformTracker.h"

#include "engine/ui/core/RectTransform.h"

namespace Engine::UI {

void DrivenRectTransformTracker::Add(const Object* driver, RectTransform* rectTransform,
                                     DrivenTransformProperties properties) {
  if (rectTransform == nullptr) return;
  // A new driver replaces the old record whole; the same driver adds to it, so AnchorMinX followed
  // by SizeDeltaY leaves both flags set.
  if (rectTransform->m_DrivenBy != driver) {
    rectTransform->m_DrivenBy = driver;
    rectTransform->m_DrivenProperties = properties;
  } else {
    rectTransform->m_DrivenProperties |= properties;
  }
  m_Entries.push_back(Entry{Ref<RectTransform>(rectTransform), driver});
}

void DrivenRectTransformTracker::Clear() {
  for (Entry& e : m_Entries) {
    RectTransform* rt = e.target.get();
    // Another driver may have taken the transform over since.
    if (rt != nullptr && rt->m_DrivenBy == e.driver) {
      rt->m_DrivenBy = nullptr;
      rt->m_DrivenProperties = DrivenTransformProperties::None;
    }
  }
  m_Entries.clear();
}

}  // namespace Engine::UI
