#pragma once
// The application's input manager: one scene object under the application's
// root with the player input (over the shipped action asset) and the
// manager, which gets the platform's gamepad handler, the settings store and
// the application type from here, is initialised and becomes the
// instance that the match, the menus and the rumble step reach.

#include <memory>
#include <string>

namespace Engine {
class InputActionAsset;
class Transform;
}  // namespace Engine

namespace Vesko {

namespace UI::Input {
class VeskoInputManager;
}

class AppInputManager {
public:
  static constexpr const char* kObjectName = "VeskoInputManager";
  // The action asset among the application's root assets
  // (content/Resources/VeskoInputActions.json).
  static constexpr const char* kActionAssetPath = "VeskoInputActions";

  // The shipped asset; null, with the reason logged, when it is missing or
  // does not read.
  static std::shared_ptr<Engine::InputActionAsset> LoadActionAsset(const std::string& path = kActionAssetPath);

  // Builds the object under root (at the top of the scene without one),
  // initialises the manager and sets VeskoInputManager::Instance() and
  // IDeviceRumbler::Instance(). Without the asset the manager still serves
  // its callers, with no maps to switch.
  static UI::Input::VeskoInputManager* Install(Engine::Transform* root);
};

}  // namespace Vesko
