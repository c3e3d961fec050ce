#pragma once
// The source of the gamepad glyphs: one sprite asset per gamepad layout, and
// the sprites that picture the control bound to an action on a gamepad.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"

namespace Engine {
class Gamepad;
class InputAction;
class Sprite;
}  // namespace Engine

namespace Vesko::UI::Input {

template <class TAsset>
class IInputIndicatorProvider {
public:
  virtual ~IInputIndicatorProvider() = default;

  // Raised with the newly loaded asset.
  Engine::Event<const std::shared_ptr<TAsset>&> InputIndicatorAssetLoadedEvent;

  virtual std::shared_ptr<TAsset> GetCurrentAsset() const = 0;
  virtual void LoadDefaultIndicatorAssetCurrentPlatform() = 0;
  // Nothing without a gamepad.
  virtual void UpdateIndicatorAssetForGamepad(const Engine::Gamepad* gamepad) = 0;
  // None without an action, a gamepad, an asset or control names.
  virtual std::optional<std::vector<std::string>> GetSpriteNamesForInputAction(const Engine::InputAction* action,
                                                                               const Engine::Gamepad* gamepad) const = 0;
  virtual std::shared_ptr<Engine::Sprite> GetSpriteForInputAction(const Engine::InputAction* action,
                                                                 const Engine::Gamepad* gamepad) const = 0;
  virtual std::shared_ptr<Engine::Sprite> GetSpriteByName(const std::string& name) const = 0;
  virtual bool HasSprite(const std::string& name) const = 0;
};

}  // namespace Vesko::UI::Input
