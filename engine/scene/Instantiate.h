#pragma once
// Instantiate: a deep copy of a live object tree or a template.
//
// Every object, transform and component is copied (components through their
// copy constructors, see Cloneable). Each Ref in the copy that pointed into
// the source tree points to the matching object or component of the copy;
// Refs to anything outside stay as they were. The copy's root is named
// "<source name>(Clone)". It goes under parent (keeping the source's local
// pose, or its world pose with worldPositionStays), or without one to the
// root of the active scene at the source's world pose. Its components wake
// (Awake, OnEnable) once the whole copy exists, if it is active.

#include "engine/scene/SceneObject.h"

namespace Engine {

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr, bool worldPositionStays = false);
// Clones the object that original belongs to; *copy receives the copy of original.
SceneObject* InstantiateOwnerOf(const Component* original, SceneObject* parent, bool worldPositionStays,
                                Component** copy);

// Clones the object of original and returns the copy of original.
template <class T>
T* Instantiate(const T* original, SceneObject* parent = nullptr, bool worldPositionStays = false)
  requires std::is_base_of_v<Component, T>
{
  if (original == nullptr) return nullptr;
  Component* copy = nullptr;
  InstantiateOwnerOf(original, parent, worldPositionStays, &copy);
  return dynamic_cast<T*>(copy);
}

}  // namespace Engine
