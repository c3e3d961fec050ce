#pragma once
// What the board scene needs of the physics back-end, installed once at
// start-up: the physics components named by the scene templates, the
// "WalkPath" layer the board's taps are cast against (on kWalkPathLayer
// unless a layer has that name already) and the token collider factory.

namespace Vesko::View {

class BoardPhysics {
public:
  static constexpr int kWalkPathLayer = 9;
  static constexpr const char* kWalkPathLayerName = "WalkPath";

  static void Install();
  // Takes the collider factory out again (the components stay registered).
  static void Uninstall();
};

}  // namespace Vesko::View
