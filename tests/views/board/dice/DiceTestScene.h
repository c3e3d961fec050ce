#pragma once
// A dice tray in the default physics world: a floor tagged "Tray", four
// walls, and one or two dice (StaticDie, rigid body, unit box) under a
// DicePhysicsSimulator. Throws are drawn from a seed: a start pose per die
// and the throw of a release without drag (DiceUtils' random force).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/utils/SeededRandom.h"
#include "views/board/dice/DicePhysicsSimulator.h"
#include "views/board/dice/DiceUtils.h"
#include "game/content/DieFace.h"
#include "views/board/dice/StaticDie.h"

namespace DiceTesting {

constexpr float kThrowForce = 3.0f;
constexpr float kTorqueForce = 0.5f;

// A die that says it is halted after a given number of steps of its world,
// whatever its motion.
class ScriptedDie : public Engine::Cloneable<ScriptedDie, Vesko::View::StaticDie> {
public:
  bool IsHalted() const override {
    return Engine::PhysicsWorld::Default().stepCount() >= startStep + static_cast<std::uint64_t>(haltAfter);
  }
  std::uint64_t startStep = 0;
  int haltAfter = 0;
};

class DiceTestScene {
public:
  // scripted: ScriptedDie components in place of plain static dice.
  explicit DiceTestScene(int dice, bool scripted = false) {
    Engine::FrameLoop::ResetForTests();
    Engine::PhysicsWorld::ResetForTests();
    Wall("Floor", {0.0f, -0.5f, 0.0f}, {12.0f, 1.0f, 12.0f});
    Wall("North", {0.0f, 5.0f, 5.5f}, {12.0f, 10.0f, 1.0f});
    Wall("South", {0.0f, 5.0f, -5.5f}, {12.0f, 10.0f, 1.0f});
    Wall("East", {5.5f, 5.0f, 0.0f}, {1.0f, 10.0f, 12.0f});
    Wall("West", {-5.5f, 5.0f, 0.0f}, {1.0f, 10.0f, 12.0f});
    dieArray = std::make_shared<Vesko::View::DicePhysicsSimulator::DieArray>();
    for (int i = 0; i < dice; ++i) {
      Engine::SceneObject* object = Engine::SceneObject::Create("Die " + std::to_string(i));
      object->transform()->SetPosition({-1.0f + 2.0f * static_cast<float>(i), 2.0f, 0.0f});
      auto* box = object->AddComponent<Engine::BoxCollider>();
      box->SetSize(Engine::Vector3(1.0f));
      box->SetMaterial({0.6f, 0.25f});
      object->AddComponent<Engine::Rigidbody>();
      Vesko::View::StaticDie* die = scripted ? object->AddComponent<ScriptedDie>()
                                             : object->AddComponent<Vesko::View::StaticDie>();
      const Vesko::View::DiceSettings settings;
      die->ApplySettings(&settings);
      die->Init("Regular", Faces());
      this->dice.push_back(die);
      dieArray->push_back(die);
    }
    Engine::SceneObject* holder = Engine::SceneObject::Create("Dice");
    simulator = holder->AddComponent<Vesko::View::DicePhysicsSimulator>();
    simulator->SetPhysicsScene(Engine::PhysicsWorld::Default().scene());
    simulator->Init(dieArray);
    Engine::Screen::SetHeadlessSize(800, 600);
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Dice Camera");
    cameraObject->transform()->SetPosition({0.0f, 12.0f, 0.0f});
    cameraObject->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    camera = cameraObject->AddComponent<Engine::Camera>();
  }
  ~DiceTestScene() {
    Vesko::View::DiceUtils::SetSeedSource({});
    Engine::FrameLoop::ResetForTests();
    Engine::PhysicsWorld::ResetForTests();
  }
  DiceTestScene(const DiceTestScene&) = delete;
  DiceTestScene& operator=(const DiceTestScene&) = delete;

  // Pip values 1 to 6 on faces 0 to 5 would hide a wrong face order: the
  // records follow the axes (3, 1, 2, 5, 6, 4).
  static std::vector<std::shared_ptr<Vesko::DataStore::DieFace>> Faces();

  // The seed's start poses and release throws.
  std::vector<Vesko::View::SThrowParameters> Prepare(std::uint32_t seed) {
    Vesko::Utils::SeededRandom random(static_cast<std::int32_t>(seed));
    for (std::size_t i = 0; i < dice.size(); ++i) {
      const Engine::Vector3 angles(static_cast<float>(random.Next(0, 360)), static_cast<float>(random.Next(0, 360)),
                                   static_cast<float>(random.Next(0, 360)));
      dice[i]->WriteDieParams({Engine::Vector3(-1.0f + 2.0f * static_cast<float>(i), 2.0f, 0.0f),
                               Engine::Quat::Euler(angles), false});
    }
    Vesko::View::DiceUtils::SetSeedSource([seed] { return seed * 2654435761u; });
    std::vector<Vesko::View::SThrowParameters> throws;
    for (std::size_t i = 0; i < dice.size(); ++i) {
      throws.push_back(Vesko::View::DiceUtils::GetThrowParametersForDie(
          *camera, static_cast<int>(i), {0.0f, 0.0f}, {0.0f, 0.0f}, kThrowForce, kTorqueForce, false, {0.0f, 0.0f}));
    }
    return throws;
  }

  // Ticks the replay to its end; the ticks it took.
  int ReplayToEnd(int limit = 2000) {
    int ticks = 0;
    while (simulator->IsReplaying() && ticks < limit) {
      simulator->ReplayTick();
      ++ticks;
    }
    return ticks;
  }

  std::vector<int> FacesUp() const {
    std::vector<int> faces;
    for (const auto* die : dice) faces.push_back(die->GetCurrentFaceUpIndex());
    return faces;
  }

  std::vector<Vesko::View::Die*> dice;
  std::shared_ptr<Vesko::View::DicePhysicsSimulator::DieArray> dieArray;
  Vesko::View::DicePhysicsSimulator* simulator = nullptr;
  Engine::Camera* camera = nullptr;

private:
  static void Wall(const std::string& name, const Engine::Vector3& position, const Engine::Vector3& size) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->SetTag("Tray");
    object->transform()->SetPosition(position);
    auto* box = object->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    box->SetMaterial({0.6f, 0.25f});
  }
};

inline std::vector<std::shared_ptr<Vesko::DataStore::DieFace>> DiceTestScene::Faces() {
  std::vector<std::shared_ptr<Vesko::DataStore::DieFace>> faces;
  for (int pips : {3, 1, 2, 5, 6, 4}) {
    auto face = std::make_shared<Vesko::DataStore::DieFace>();
    face->DieName = "Regular";
    face->Value = pips;
    faces.push_back(face);
  }
  return faces;
}

}  // namespace DiceTesting
