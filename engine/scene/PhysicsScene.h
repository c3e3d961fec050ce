#pragma once
// PhysicsScene: a handle to one physics world. Every scene shares the
// default world unless it was loaded with a local physics mode; then it
// gets a world of its own, which goes away when the scene is unloaded (a
// handle to it then reads as not valid). The simulation behind a handle is
// the physics back-end's PhysicsWorld::For(handle).

namespace Engine {

enum class LocalPhysicsMode { None, Physics3D };

class PhysicsScene {
public:
  static constexpr int kDefaultHandle = 1;

  PhysicsScene() = default;
  explicit PhysicsScene(int handle) : m_Handle(handle) {}

  int handle() const { return m_Handle; }
  bool IsValid() const;
  bool IsDefault() const { return m_Handle == kDefaultHandle; }

  // Local worlds alive now (the default world not counted).
  static int LocalSceneCount();

  friend bool operator==(const PhysicsScene& a, const PhysicsScene& b) { return a.m_Handle == b.m_Handle; }
  friend bool operator!=(const PhysicsScene& a, const PhysicsScene& b) { return a.m_Handle != b.m_Handle; }

private:
  int m_Handle = 0;
};

}  // namespace Engine
