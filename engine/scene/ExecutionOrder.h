#pragma once
// The order in which component classes get their Start, FixedUpdate, Update
// and LateUpdate: lower first, 0 by default, ties in creation order. Set it
// once at start-up for the classes whose order matters:
//
//   ExecutionOrder::Set<AppController>(-200);
//   ExecutionOrder::Set<GameController>(-100);

#include <string_view>
#include <typeinfo>

#include "engine/scene/Object.h"

namespace Engine {

class ExecutionOrder {
public:
  static void Set(std::string_view className, int order);
  template <class T>
  static void Set(int order) {
    Set(BareTypeName(typeid(T)), order);
  }
  static int Get(std::string_view className);
  template <class T>
  static int Get() {
    return Get(BareTypeName(typeid(T)));
  }
  static void ResetForTests();
};

}  // namespace Engine
