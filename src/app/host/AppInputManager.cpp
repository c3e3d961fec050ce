/*
 * Builds the input stack in a fixed order: scene object, player input, platform gamepad handler,
 * action asset, then the manager with its services. The binding class puts the platform handler
 * behind the interface the manager expects, and ownership of it passes to the manager's services.
 * Settings and application type are handed over as functions, so they are read when asked for and
 * not at installation. The manager is published through two global instance pointers only once it
 * has been initialised.
 */
#include "app/host/AppInputManager.h"

#include "app/AppController.h"
#include "app/services/PlatformGamepadHandlers.h"
#include "app/settings/SettingsController.h"
#include "core/logging/M.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Resources.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/PlayerInput.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/input/IInputGamepadHandler.h"
#include "ui/input/glyphs/TpxSpriteAssetInputIndicatorProvider.h"
#include "ui/input/VeskoInputManager.h"

namespace Vesko {

namespace {

using UI::Input::VeskoInputManager;

// The platform handler as the input manager uses it.
class GamepadHandlerBinding final : public UI::Input::IInputGamepadHandler {
public:
  // Takes sole ownership of the handler. The calls below use it unchecked, so it must not be null.
  explicit GamepadHandlerBinding(std::unique_ptr<PlatformGamepadHandler> handler) : m_Handler(std::move(handler)) {}

  void Init() override { m_Handler->Init(); }
  void Update() override { m_Handler->Update(); }
  void SetCurrentGamepad(Engine::Gamepad* gamepad) override { m_Handler->SetCurrentGamepad(gamepad); }
  // The interface and the platform handler have separate enums of the same name. Hard maps to
  // Hard, and every other value becomes Soft.
  void Rumble(ERumbleMode mode) override {
    m_Handler->Rumble(mode == ERumbleMode::Hard ? Vesko::ERumbleMode::Hard : Vesko::ERumbleMode::Soft);
  }
  // Returns the handler's own event, not a copy, so listeners hang on the handler and the
  // reference is good only while this binding lives.
  Engine::Event<Engine::PlayerInput&>& ControlsChanged() override { return m_Handler->onControlsChanged; }
  Engine::Event<const Engine::InputActionContext&>& ActionTriggered() override {
    return m_Handler->onActionTriggered;
  }

private:
  std::unique_ptr<PlatformGamepadHandler> m_Handler;
};

}  // namespace

// Fails in two separate ways, each with its own log line: the data asset is not found, or its text
// does not parse. Both give null, which Install passes on to the player input.
std::shared_ptr<Engine::InputActionAsset> AppInputManager::LoadActionAsset(const std::string& path) {
  const auto data = Engine::Resources::Load<Engine::DataAsset>(path);
  if (!data) {
    QztLogger::M::LogError(VeskoInputManager::kLogChannel, "no input action asset '" + path + "' in " +
                                                               Engine::Resources::Folder() + ": no action maps");
    return nullptr;
  }
  std::shared_ptr<Engine::InputActionAsset> asset = Engine::InputActionAsset::FromJson(data->text());
  if (!asset)
    QztLogger::M::LogError(VeskoInputManager::kLogChannel, "the input action asset '" + path + "' does not read");
  return asset;
}

// The returned pointer is borrowed: the manager is a component of the new scene object. Calling
// this again builds another object and points both global instances at the newer manager.
VeskoInputManager* AppInputManager::Install(Engine::Transform* root) {
  Engine::SceneObject* object = Engine::SceneObject::Create(kObjectName, root ? root->sceneObject() : nullptr);
  auto* playerInput = object->AddComponent<Engine::PlayerInput>();
  // The handler first: it sets the player input up (its scheme preference
  // among them) before the asset makes the first pairing.
  auto handler = std::make_unique<GamepadHandlerBinding>(CreatePlatformGamepadHandler(*playerInput));
  playerInput->SetActions(LoadActionAsset());

  auto* manager = object->AddComponent<VeskoInputManager>();
  manager->SetPlayerInput(playerInput);
  VeskoInputManager::SServices services;
  // The handler already refers to the player input of this same object, so the two belong together
  // and are handed to one manager.
  services.GamepadHandler = std::move(handler);
  services.GetSettingInt = [](const std::string& key, int defaultValue) {
    return SettingsController::GetInt(key, defaultValue);
  };
  services.AppType = [] {
    const AppController* app = AppController::Instance();
    // Without an application controller the type falls back to the main binary.
    return app ? app->AppType() : Host::EAppType::MainBinary;
  };
  services.CreateIndicatorProvider = [] { return std::make_unique<UI::Input::TpxSpriteAssetInputIndicatorProvider>(); };
  // The services go in before Init, so that initialisation can already use the handler, the
  // settings and the application type.
  manager->SetServices(std::move(services));
  manager->Init();
  // Set after Init, so code that reaches the manager through either instance finds it initialised.
  VeskoInputManager::Instance() = manager;
  UI::Input::IDeviceRumbler::Instance() = manager;
  return manager;
}

}  // namespace Vesko
