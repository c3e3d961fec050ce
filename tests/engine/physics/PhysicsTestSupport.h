/*
 * Place creates a named scene object and puts a collider on it, Box does the same for a sized box,
 * and MakeBody adds a Rigidbody to the object that already holds the collider. The fixture resets
 * the frame loop and then the physics worlds before and after each test, and a test may call Reset
 * halfway to start again from nothing.
 */
#pragma once
// A clean scene layer and physics worlds per test, and helpers that place
// collider objects.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace PhysicsTesting {

// An object at a position with a collider of class C.
template <class C>
C* Place(const std::string& name, const Engine::Vector3& position, int layer = 0) {
  Engine::SceneObject* object = Engine::SceneObject::Create(name);
  // Layer and position are set before the collider is added, so the collider never sits at the
  // origin or on layer 0 first.
  object->SetLayer(layer);
  object->transform()->SetPosition(position);
  return object->AddComponent<C>();
}

inline Engine::BoxCollider* Box(const std::string& name, const Engine::Vector3& position,
                                const Engine::Vector3& size = Engine::Vector3(1.0f), int layer = 0) {
  Engine::BoxCollider* box = Place<Engine::BoxCollider>(name, position, layer);
  box->SetSize(size);
  return box;
}

inline Engine::Rigidbody* MakeBody(Engine::Collider* collider,
                                   Engine::RigidbodyType type = Engine::RigidbodyType::Dynamic) {
  auto* body = collider->sceneObject()->AddComponent<Engine::Rigidbody>();
  body->SetBodyType(type);
  return body;
}

class PhysicsTest : public ::testing::Test {
protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    Engine::FrameLoop::ResetForTests();
    Engine::PhysicsWorld::ResetForTests();
  }
};

}  // namespace PhysicsTesting
