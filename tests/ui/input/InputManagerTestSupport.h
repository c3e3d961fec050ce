#pragma once
// Shared pieces of the input manager's tests: a clean frame loop and input
// system, the shipped action asset, a manager on a scene object with its
// player input, and stand-ins for what the application hands over.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Handheld.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "core/logging/M.h"
#include "support/TestSupport.h"
#include "ui/input/IInputGamepadHandler.h"
#include "ui/input/VeskoInputManager.h"

namespace InputManagerTesting {

using Vesko::UI::Input::EInputActionMap;
using Vesko::UI::Input::VeskoInputManager;

// content/Resources/VeskoInputActions.json of this checkout.
inline std::string ShippedAssetPath() {
  const std::string self = Testing::SourcePath(__FILE__);  // tests/ui/input/InputManagerTestSupport.h
  return self.substr(0, self.rfind("/tests/")) + "/content/Resources/VeskoInputActions.json";
}

inline std::shared_ptr<Engine::InputActionAsset> ShippedAsset() {
  return std::shared_ptr<Engine::InputActionAsset>(Engine::InputActionAsset::LoadFromFile(ShippedAssetPath()));
}

// A connected gamepad.
inline Engine::Gamepad* AddGamepad(const char* displayName = "Test Pad") {
  auto pad = std::make_shared<Engine::Gamepad>(displayName, Engine::GamepadType::Xbox);
  return static_cast<Engine::Gamepad*>(Engine::InputSystem::AddDevice(pad));
}

// Records what the manager asks of the platform handler.
class FakeGamepadHandler final : public Vesko::UI::Input::IInputGamepadHandler {
public:
  struct Record {
    int inits = 0;
    int updates = 0;
    std::vector<ERumbleMode> rumbles;
    std::vector<Engine::Gamepad*> gamepads;
  };
  explicit FakeGamepadHandler(std::shared_ptr<Record> record) : m_Record(std::move(record)) {}
  void Init() override { ++m_Record->inits; }
  void Update() override { ++m_Record->updates; }
  void SetCurrentGamepad(Engine::Gamepad* gamepad) override { m_Record->gamepads.push_back(gamepad); }
  void Rumble(ERumbleMode mode) override { m_Record->rumbles.push_back(mode); }
  Engine::Event<Engine::PlayerInput&>& ControlsChanged() override { return m_ControlsChanged; }
  Engine::Event<const Engine::InputActionContext&>& ActionTriggered() override { return m_ActionTriggered; }

  Engine::Event<Engine::PlayerInput&> m_ControlsChanged;
  Engine::Event<const Engine::InputActionContext&> m_ActionTriggered;

private:
  std::shared_ptr<Record> m_Record;
};

class InputManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::InputSystem::ResetForTests();
    Engine::Handheld::ResetForTests();
    Engine::Application::SetCommandLine(std::vector<std::string>{"vesko"});
    QztLogger::M::Init();
  }
  void TearDown() override {
    VeskoInputManager::Instance() = nullptr;
    Engine::FrameLoop::ResetForTests();
    Engine::InputSystem::ResetForTests();
    Engine::Handheld::ResetForTests();
    Engine::Application::SetCommandLine(std::vector<std::string>{"vesko"});
  }

  // A manager over the asset (the shipped one by default) on an active
  // object, initialised.
  VeskoInputManager& CreateManager(std::shared_ptr<Engine::InputActionAsset> asset = ShippedAsset(),
                                   VeskoInputManager::SServices services = {}) {
    Engine::SceneObject* object = Engine::SceneObject::Create("VeskoInputManager");
    playerInput = object->AddComponent<Engine::PlayerInput>();
    playerInput->SetActions(std::move(asset));
    manager = object->AddComponent<VeskoInputManager>();
    manager->SetPlayerInput(playerInput);
    manager->SetServices(std::move(services));
    manager->Init();
    return *manager;
  }

  // The maps of the asset that are on.
  EInputActionMap EnabledMaps() const {
    EInputActionMap enabled = EInputActionMap::None;
    for (const EInputActionMap map : Vesko::UI::Input::kInputActionMapValues)
      if (manager->IsActionMapActive(map)) enabled |= map;
    return enabled;
  }

  static void Step() { Engine::FrameLoop::Step(1.0f / 60.0f); }

  Engine::PlayerInput* playerInput = nullptr;
  VeskoInputManager* manager = nullptr;
};

}  // namespace InputManagerTesting
