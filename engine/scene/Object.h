#pragma once
// Root of scene objects and components: an identity in the object table,
// the destroy protocol, and the bare class name.
//
// Destroy marks an object and takes effect at the end of the frame; until
// then the object works as before. DestroyImmediate takes effect at once:
// OnDisable and OnDestroy run and every handle to it reads as gone. Memory
// of destroyed objects is kept until the end of the frame, so a pointer on
// the stack of the code that destroyed it stays safe to return through.

#include <cstddef>
#include <new>
#include <string_view>
#include <typeinfo>

#include "engine/scene/ObjectHandle.h"

namespace Engine {

class Object {
public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  ObjectHandle handle() const { return m_Handle; }
  // True once the object is gone (its handles no longer resolve).
  bool IsDestroyed() const { return m_Destroyed; }
  // True from Destroy (or the start of DestroyImmediate) on.
  bool IsMarkedForDestroy() const { return m_MarkedForDestroy || m_Destroying || m_Destroyed; }

  // The class name without namespaces ("Transform", "GameController").
  virtual std::string_view className() const;

  // The live object a handle names, or null.
  static Object* Resolve(ObjectHandle handle);

  // Objects are made on zeroed memory, so the padding between their members
  // never holds stale bytes of the heap: a copy (which may copy padding with
  // the members around it) and any check of an object's bytes read the same
  // bytes run after run.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t alignment);
  static void operator delete(void* memory) noexcept;
  static void operator delete(void* memory, std::align_val_t alignment) noexcept;

  // Destroys at the end of the frame (or, with a delay, at the end of the
  // first frame when that many scaled seconds have passed). Null is ignored.
  static void Destroy(Object* object, float delaySeconds = 0.0f);
  static void DestroyImmediate(Object* object);

protected:
  Object();
  // A copy is a new object with an identity of its own.
  Object(const Object&);

private:
  friend class ObjectTable;
  friend class Lifecycle;
  friend class Cloner;
  friend class SceneObject;
  friend class Component;

  ObjectHandle m_Handle;
  bool m_MarkedForDestroy = false;
  bool m_Destroying = false;
  bool m_Destroyed = false;
};

// The bare class name of a type ("Engine::Transform" gives "Transform").
std::string_view BareTypeName(const std::type_info& type);
inline std::string_view TypeName(const Object& object) { return object.className(); }

inline void Destroy(Object* object, float delaySeconds = 0.0f) { Object::Destroy(object, delaySeconds); }
inline void DestroyImmediate(Object* object) { Object::DestroyImmediate(object); }

}  // namespace Engine
