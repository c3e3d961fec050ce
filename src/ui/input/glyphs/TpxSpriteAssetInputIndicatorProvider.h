#pragma once
// The glyph source: one rich-text sprite asset per gamepad layout, loaded
// from "Input/InputIndicators/<layout>" in the collection
// "ui_inputindicators" under the context tag "global". It holds at most one
// asset; asking for the layout already loaded changes nothing, asking for
// another unloads the old asset first and raises the loaded event once with
// the new one. An action's sprite is found under the asset's name, "_" and
// each candidate control name of the action (see InputIndicatorUtils).

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/text/TextSpriteAsset.h"
#include "ui/input/IInputIndicatorProvider.h"

namespace Vesko::UI::Input {

class TpxSpriteAssetInputIndicatorProvider : public IInputIndicatorProvider<Engine::UI::TextSpriteAsset> {
public:
  static constexpr const char* kContextTag = "global";
  // The channel of the sprite lookups.
  static constexpr const char* kLookupLogChannel = "VeskoInputManager";

  std::shared_ptr<Engine::UI::TextSpriteAsset> GetCurrentAsset() const override;
  void LoadDefaultIndicatorAssetCurrentPlatform() override;
  void UpdateIndicatorAssetForGamepad(const Engine::Gamepad* gamepad) override;
  std::optional<std::vector<std::string>> GetSpriteNamesForInputAction(const Engine::InputAction* action,
                                                                       const Engine::Gamepad* gamepad) const override;
  std::shared_ptr<Engine::Sprite> GetSpriteForInputAction(const Engine::InputAction* action,
                                                         const Engine::Gamepad* gamepad) const override;
  // The sprite of the glyph of the first character of that exact name.
  std::shared_ptr<Engine::Sprite> GetSpriteByName(const std::string& name) const override;
  bool HasSprite(const std::string& name) const override;

protected:
  void _LoadIndicatorAssetForLayout(const std::string& layoutName);

  std::shared_ptr<Engine::UI::TextSpriteAsset> m_IndicatorSpriteAsset;

private:
  // The sprites made so far for the current asset, by character index.
  mutable std::unordered_map<int, std::shared_ptr<Engine::Sprite>> m_SpritesByCharacter;
};

}  // namespace Vesko::UI::Input
