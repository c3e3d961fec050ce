#pragma once
// Ref<T>: a weak handle to a scene object or component that reads as null
// once its target is destroyed. Components keep every reference to another
// object as a Ref, never as a raw pointer: a raw pointer dangles, and
// Instantiate can only redirect Refs into the clone.
//
//   Ref<Transform> m_Target;
//   if (Transform* t = m_Target.get()) t->SetPosition(...);

#include <cstddef>
#include <type_traits>

#include "engine/scene/Object.h"

namespace Engine {

class RefBase;

// While a clone is being made, every Ref constructed is recorded so the
// cloner can redirect those that point into the source tree.
class RefCapture {
public:
  virtual ~RefCapture() = default;
  virtual void Add(RefBase* ref) = 0;
  virtual void Remove(RefBase* ref) = 0;

  static RefCapture* Current();
  static void SetCurrent(RefCapture* capture);
};

class RefBase {
public:
  RefBase() noexcept { Track(); }
  RefBase(const RefBase& other) noexcept : m_Handle(other.m_Handle) { Track(); }
  RefBase& operator=(const RefBase& other) noexcept = default;
  ~RefBase() {
    if (RefCapture* c = RefCapture::Current()) c->Remove(this);
  }

  ObjectHandle handle() const { return m_Handle; }
  Object* object() const { return Object::Resolve(m_Handle); }
  bool IsAlive() const { return object() != nullptr; }
  explicit operator bool() const { return IsAlive(); }
  void Reset() { m_Handle = ObjectHandle{}; }

  // Used by the cloner to point a copied Ref at the clone's counterpart.
  void Retarget(ObjectHandle handle) { m_Handle = handle; }

protected:
  explicit RefBase(ObjectHandle handle) noexcept : m_Handle(handle) { Track(); }

private:
  void Track() {
    if (RefCapture* c = RefCapture::Current()) c->Add(this);
  }

  ObjectHandle m_Handle;
};

template <class T>
class Ref : public RefBase {
public:
  Ref() noexcept = default;
  Ref(std::nullptr_t) noexcept {}
  Ref(T* target) noexcept : RefBase(HandleOf(target)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) noexcept : RefBase(other) {}

  Ref& operator=(std::nullptr_t) noexcept {
    Reset();
    return *this;
  }
  Ref& operator=(T* target) noexcept {
    Retarget(HandleOf(target));
    return *this;
  }

  T* get() const {
    Object* o = object();
    if (o == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(o);
    } else {
      return dynamic_cast<T*>(o);
    }
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  // A Ref of a derived type when the target is one; null otherwise.
  template <class U>
  Ref<U> As() const {
    Object* o = object();
    return Ref<U>(o ? dynamic_cast<U*>(o) : nullptr);
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
  static ObjectHandle HandleOf(T* target) {
    if (target == nullptr) return ObjectHandle{};
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<const Object*>(target)->handle();
    } else {
      const Object* o = dynamic_cast<const Object*>(target);
      return o ? o->handle() : ObjectHandle{};
    }
  }
};

template <class T>
void Destroy(const Ref<T>& ref, float delaySeconds = 0.0f) {
  Object::Destroy(ref.object(), delaySeconds);
}
template <class T>
void DestroyImmediate(const Ref<T>& ref) {
  Object::DestroyImmediate(ref.object());
}

}  // namespace Engine
