#pragma once
// The table behind handles: slots of live objects with generations, and the
// ownership of every scene object and component. Internal to the scene layer.

#include <memory>
#include <vector>

#include "engine/scene/ObjectHandle.h"

namespace Engine {

class Object;

class ObjectTable {
public:
  static ObjectHandle Register(Object* object);
  // Forgets the slot of an object being deleted that was never released.
  static void Unregister(ObjectHandle handle);
  static Object* Resolve(ObjectHandle handle);
  // The table owns the object until it is released.
  static void Adopt(std::unique_ptr<Object> object);
  // Ends the object's handle and moves its ownership to the caller.
  static std::unique_ptr<Object> Release(Object* object);
  static std::size_t LiveCount();
};

}  // namespace Engine
