#pragma once
// The glyph of an action as an image: the gamepad's sprite for the action,
// from the glyph source of the input manager, shown while
//   - the control scheme is Gamepad,
//   - the target navigable, when one is set, is the UI selection,
//   - the target provider, when one is set, is the manager's current
//     navigable provider,
//   - with show-only-when-responding, the action's map is on,
//   - and the glyph source has a sprite for the action.
// A target set and later destroyed counts as not selected (not current).
// An image on the indicator's own object is enabled and disabled instead.
//
// The state reported after each update is whether the glyph shows. The
// image's object is switched with it; an icon without an image switches its
// fallback object instead and reports whether that is active in the
// hierarchy (false without either).
//
// Sprites found are kept by name until the action or the sprite asset
// changes; when the icon goes it clears the image's sprite.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/Ref.h"
#include "ui/widgets/VeskoInputIndicator.h"

namespace Engine {
class Sprite;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Vesko::UI {

class VeskoInputIndicatorIcon : public Engine::Cloneable<VeskoInputIndicatorIcon, VeskoInputIndicator> {
public:
  VeskoInputIndicatorIcon() = default;
  VeskoInputIndicatorIcon(const VeskoInputIndicatorIcon& other);

  void SetIndicatorIcon(Engine::UI::Image* image);
  Engine::UI::Image* IndicatorIcon() const;
  void SetPreserveTextureAspectRatio(bool value) { m_PreserveTextureAspectRatio = value; }
  void SetApplyTextureNativeSize(bool value) { m_ApplyTextureNativeSize = value; }

  void SetInputAction(Input::EInputAction actionValue) override;
  void InputManagerOnIndicatorSpriteAssetLoadedEvent(
      const std::shared_ptr<Engine::UI::TextSpriteAsset>& asset) override;

  // Whether the glyph shows now.
  bool IsShown() const { return m_Shown; }

  std::string_view className() const override { return "VeskoInputIndicatorIcon"; }

protected:
  void OnDestroy() override;
  void _ReloadIndicator() override;
  void _UpdateIndicatorVisibility() override;

private:
  bool _TargetsAllowGlyph() const;
  std::shared_ptr<Engine::Sprite> _FindSprite();

  Engine::Ref<Engine::UI::Image> m_IndicatorIcon;
  bool m_PreserveTextureAspectRatio = false;
  bool m_ApplyTextureNativeSize = false;
  std::unordered_map<std::string, std::shared_ptr<Engine::Sprite>> m_IndicatorSprites;
  std::shared_ptr<Engine::Sprite> m_Sprite;
  bool m_Shown = false;
};

}  // namespace Vesko::UI
