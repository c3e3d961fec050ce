/*
 * Answers a component's questions through its owner, giving null, an empty name or false while it
 * has none, and reports changes of the enabled flag to Lifecycle.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
// name() returns a reference, so the ownerless case needs a string that outlives the call.
const std::string kNoName;
}

Component::Component() = default;

Component::Component(const Component& other) : Object(other), m_Enabled(other.m_Enabled) {}

Component::~Component() = default;

Transform* Component::transform() const { return m_Owner ? m_Owner->transform() : nullptr; }

const std::string& Component::name() const { return m_Owner ? m_Owner->name() : kNoName; }

bool Component::CompareTag(std::string_view tag) const { return m_Owner && m_Owner->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
  if (m_Enabled == enabled) return;
  if (!enabled && !canBeDisabled()) {
    Log::Warning("A " + std::string(className()) + " cannot be disabled");
    return;
  }
  m_Enabled = enabled;
  // Reached only on a real change, so setting the same value twice syncs once.
  Lifecycle::Sync(this);
}

bool Component::isActiveAndEnabled() const { return m_Enabled && m_Owner && m_Owner->activeInHierarchy(); }

}  // namespace Engine
