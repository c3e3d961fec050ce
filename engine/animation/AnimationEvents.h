#pragma once
// The methods animation events may call. A component class registers its
// methods under the names clips use, once at start-up:
//
//   AnimationEvents::Register<PassageSounds>("ANIMATION_PlayOpenSound",
//                                            &PassageSounds::ANIMATION_PlayOpenSound);
//
// An event then calls the method of that name on every component of the
// animated object that has it (a class and its subclasses). Methods take
// nothing, the event's float, int or string, or the event itself.

#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"

namespace Engine {

class Component;
class SceneObject;

class AnimationEvents {
public:
  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    Add(std::move(name), Caller<T>([method](T& t, const AnimationEvent&) { (t.*method)(); }));
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(float)) {
    Add(std::move(name), Caller<T>([method](T& t, const AnimationEvent& e) { (t.*method)(e.floatParameter); }));
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(int)) {
    Add(std::move(name), Caller<T>([method](T& t, const AnimationEvent& e) { (t.*method)(e.intParameter); }));
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(const std::string&)) {
    Add(std::move(name), Caller<T>([method](T& t, const AnimationEvent& e) { (t.*method)(e.stringParameter); }));
  }
  template <class T>
  static void Register(std::string name, void (T::*method)(const AnimationEvent&)) {
    Add(std::move(name), Caller<T>([method](T& t, const AnimationEvent& e) { (t.*method)(e); }));
  }

  // Calls the event's method on the object's components; the number called.
  // A method that throws is logged and the others still run.
  static int Invoke(SceneObject& object, const AnimationEvent& event);
  // Forgets every registration (tests).
  static void ResetForTests();

private:
  // Calls the method when the component is of its class; false otherwise.
  using Call = std::function<bool(Component&, const AnimationEvent&)>;

  template <class T, class F>
  static Call Caller(F f) {
    return [f](Component& c, const AnimationEvent& e) {
      T* t = dynamic_cast<T*>(&c);
      if (t == nullptr) return false;
      f(*t, e);
      return true;
    };
  }
  static void Add(std::string name, Call call);
};

}  // namespace Engine
